// SPDX-License-Identifier: GPL-3.0-or-later
// Large glyphs drawn from pictures look as Qt draws them from their outlines,
// each picture is drawn once, and the pictures kept stay within their bound.
#include "surface/fonts.h"
#include "surface/glyphpictures.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <cmath>

using namespace Tovik;

namespace {

QList<QGlyphRun> layOut(const QString &text, qreal pixelSize)
{
    QTextLayout layout(text, arialBold(pixelSize));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.glyphRuns();
}

// Paints `text` on white by `draw`, on a device of the given pixel ratio.
template<typename Draw>
QImage painted(const QString &text, qreal pixelSize, qreal ratio, const QPointF &at, Draw draw)
{
    const QSize logical(int(pixelSize * (text.size() + 1)), int(pixelSize * 1.6));
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const QGlyphRun &run : layOut(text, pixelSize))
        draw(painter, at, run);
    return image;
}

// Qt's own drawing of `run`, the reference for pictures: from the outlines,
// placed exactly. Where the run is drawn from pictures, its baseline goes on
// the whole device pixel nearest, as the pictures' do.
void drawnByQt(QPainter &painter, QPointF origin, const QGlyphRun &run, const QColor &colour)
{
    if (GlyphPictures::takesPictures(painter, run)) {
        const qreal ratio = painter.deviceTransform().m22();
        const qreal baseline = run.positions().constFirst().y();
        origin.setY(std::round((origin.y() + baseline) * ratio) / ratio - baseline);
    }
    painter.setPen(colour);
    painter.drawGlyphRun(origin, run);
}

struct Difference
{
    int largest = 0;
    qint64 inked = 0;   // pixels the reference draws on
};

Difference compare(const QImage &mine, const QImage &reference)
{
    Difference found;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb a = mine.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            const int d = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                    qAbs(qBlue(a) - qBlue(b))});
            found.largest = std::max(found.largest, d);
            found.inked += b != qRgb(255, 255, 255);
        }
    }
    return found;
}

} // namespace

class TestGlyphPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ensureFonts(); }

    void looksAsQtDrawsIt_data();
    void looksAsQtDrawsIt();
    void eachPictureIsDrawnOnce();
    void oneOutlineServesEverySize_data();
    void oneOutlineServesEverySize();
    void keepsWithinItsBound();
};

void TestGlyphPictures::looksAsQtDrawsIt_data()
{
    QTest::addColumn<qreal>("pixelSize");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("fromPictures");
    QTest::newRow("small: Qt's own") << 30.0 << 1.0 << QPointF(3, 30) << QColor(Qt::magenta) << false;
    QTest::newRow("just above Qt's pictures") << 70.0 << 1.0 << QPointF(3, 70) << QColor(Qt::magenta) << true;
    QTest::newRow("4K sentence size") << 130.0 << 1.0 << QPointF(5, 130) << QColor(Qt::magenta) << true;
    QTest::newRow("between pixels") << 130.0 << 1.0 << QPointF(5.3, 130.6) << QColor(Qt::black) << true;
    QTest::newRow("small on a doubled screen") << 40.0 << 2.0 << QPointF(2.25, 40) << QColor(Qt::blue) << true;
    QTest::newRow("half transparent") << 100.0 << 1.0 << QPointF(4, 100) << QColor(255, 0, 0, 128) << true;
}

void TestGlyphPictures::looksAsQtDrawsIt()
{
    QFETCH(qreal, pixelSize);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, at);
    QFETCH(QColor, colour);
    QFETCH(bool, fromPictures);
    const QString text = QStringLiteral("Wag jolly fox, 7?");
    GlyphPictures pictures;
    bool took = false;
    const QImage mine = painted(text, pixelSize, ratio, at, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        took = GlyphPictures::takesPictures(p, run);
        pictures.draw(p, o, run, colour);
    });
    const QImage reference = painted(text, pixelSize, ratio, at, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        drawnByQt(p, o, run, colour);
    });
    QCOMPARE(took, fromPictures);
    QCOMPARE(pictures.picturesDrawn() > 0, fromPictures);
    const Difference d = compare(mine, reference);
    // Every letter is there and in its place: edges move by an eighth of a
    // pixel at most.
    QVERIFY2(d.inked > 1000, qPrintable(QString::number(d.inked)));
    QVERIFY2(d.largest <= 64, qPrintable(QString::number(d.largest)));
}

void TestGlyphPictures::eachPictureIsDrawnOnce()
{
    GlyphPictures pictures;
    const QList<QGlyphRun> runs = layOut(QStringLiteral("noon"), 120);
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    auto drawAll = [&](QPointF at, QColor colour) {
        for (const QGlyphRun &run : runs)
            pictures.draw(painter, at, run, colour);
    };
    drawAll({0, 120}, Qt::magenta);
    // Two letters, each at its own part of a pixel.
    const qint64 first = pictures.picturesDrawn();
    QVERIFY(first >= 2 && first <= 4);
    drawAll({0, 120}, Qt::magenta);
    drawAll({50, 140}, Qt::magenta);
    QCOMPARE(pictures.picturesDrawn(), first);
    drawAll({0, 120}, Qt::white);
    QCOMPARE(pictures.picturesDrawn(), 2 * first);
    drawAll({0.5, 120}, Qt::white);
    QCOMPARE(pictures.picturesDrawn(), 3 * first);
    // Down, a glyph stands on a whole pixel: another fraction of one takes
    // the same pictures.
    drawAll({0.5, 120.3}, Qt::white);
    drawAll({0.5, 139.7}, Qt::white);
    QCOMPARE(pictures.picturesDrawn(), 3 * first);
}

void TestGlyphPictures::oneOutlineServesEverySize_data()
{
    QTest::addColumn<qreal>("first");
    QTest::addColumn<qreal>("then");
    // A window made a little smaller, or moved to a screen twice as large.
    QTest::newRow("a little smaller") << 130.0 << 127.6;
    QTest::newRow("twice as large") << 75.0 << 150.0;
}

void TestGlyphPictures::oneOutlineServesEverySize()
{
    QFETCH(qreal, first);
    QFETCH(qreal, then);
    const QString text = QStringLiteral("Wag jolly fox, 7?");
    GlyphPictures pictures;
    const auto fromPictures = [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        pictures.draw(p, o, run, Qt::black);
    };
    painted(text, first, 1.0, {3, first}, fromPictures);
    const qint64 outlines = pictures.outlinesLoaded();
    const qint64 drawn = pictures.picturesDrawn();
    QVERIFY(outlines >= 12 && outlines <= drawn);
    // At the new size every picture is new, and no outline.
    const QImage mine = painted(text, then, 1.0, {3.4, then}, fromPictures);
    QVERIFY(pictures.picturesDrawn() >= drawn + outlines);
    QCOMPARE(pictures.outlinesLoaded(), outlines);
    const QImage reference = painted(text, then, 1.0, {3.4, then}, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        drawnByQt(p, o, run, Qt::black);
    });
    const Difference d = compare(mine, reference);
    QVERIFY2(d.inked > 1000, qPrintable(QString::number(d.inked)));
    QVERIFY2(d.largest <= 64, qPrintable(QString::number(d.largest)));
}

void TestGlyphPictures::keepsWithinItsBound()
{
    // Room for a few letters of this size, not for all of them.
    GlyphPictures pictures(256 * 1024);
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QImage mine = painted(text, 300, 1.0, {0, 300}, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        pictures.draw(p, o, run, Qt::black);
    });
    QVERIFY(pictures.bytesKept() <= 256 * 1024);
    QCOMPARE(pictures.picturesDrawn(), text.size());
    // A letter larger than the whole bound is still drawn.
    GlyphPictures tiny(4 * 1024);
    const QImage huge = painted(QStringLiteral("W"), 300, 1.0, {0, 300}, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        tiny.draw(p, o, run, Qt::black);
    });
    QCOMPARE(tiny.bytesKept(), 0);
    const QImage reference = painted(QStringLiteral("W"), 300, 1.0, {0, 300}, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        drawnByQt(p, o, run, Qt::black);
    });
    const Difference d = compare(huge, reference);
    QVERIFY(d.inked > 10000);
    QVERIFY(d.largest <= 64);
    const Difference all = compare(mine, painted(text, 300, 1.0, {0, 300}, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
        drawnByQt(p, o, run, Qt::black);
    }));
    QVERIFY(all.largest <= 64);
}

QTEST_MAIN(TestGlyphPictures)
#include "tst_glyphpictures.moc"
