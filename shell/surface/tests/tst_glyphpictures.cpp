// SPDX-License-Identifier: GPL-3.0-or-later
// Large glyphs drawn from pictures look as Qt draws them from their outlines,
// each picture is drawn once, and the pictures kept stay within their bound.
#include "surface/captionlabel.h"
#include "surface/fonts.h"
#include "surface/glyphpictures.h"

#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <cmath>

using namespace Tovik;

namespace {

// Lays out text in Arial Bold and paints it twice on matching white images: once through a
// GlyphPictures object and once by Qt's drawGlyphRun. The two images are then compared pixel by
// pixel, and the object's counters (picturesDrawn, outlinesLoaded, bytesKept, glyphsCopied) show
// what it drew, loaded and kept. painted drives both drawings through runs of the same layout and
// the same origin, so only the drawing step differs. drawnByQt rounds the baseline as pictures
// stand when takesPictures says so. The CaptionLabel case compares bands of ink against QLabel's
// instead of exact pixels.
QList<QGlyphRun> layOut(const QString &text, qreal pixelSize)
{
    QTextLayout layout(text, arialBold(pixelSize));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A line width of a million pixels keeps the whole text on one line, so the line's glyph runs
    // cover every character.
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.glyphRuns();
}

// Paints `text` on white by `draw`, on a device of the given pixel ratio.
template <typename Draw>
QImage painted(const QString &text, qreal pixelSize, qreal ratio, const QPointF &at, Draw draw)
{
    // One pixel size of width per character plus one spare, and 1.6 pixel sizes of height: 17
    // characters at 130 give 2340 by 208 logical pixels.
    const QSize logical(int(pixelSize * (text.size() + 1)), int(pixelSize * 1.6));
    // QSize times ratio gives device pixels, 1440 by 128 for 17 characters at 40 with ratio 2; the
    // device pixel ratio keeps the painter working in logical coordinates.
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    // layOut runs afresh for each image, so both images of a case draw runs from identical layouts
    // at the same origin.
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
        // The vertical scale of the device transform, which is the pixel ratio for a painter on an
        // untransformed image.
        const qreal ratio = painter.deviceTransform().m22();
        const qreal baseline = run.positions().constFirst().y();
        // Only y is rounded; x keeps its fraction. With ratio 2, origin y 40 and a baseline of
        // 36.3: (76.3 × 2) = 152.6 rounds to 153, giving 76.5, so origin y becomes 40.2.
        origin.setY(std::round((origin.y() + baseline) * ratio) / ratio - baseline);
    }
    painter.setPen(colour);
    painter.drawGlyphRun(origin, run);
}

struct Difference
{
    // Greatest difference in any one colour channel over all pixels, from 0 to 255.
    int largest = 0;
    qint64 inked = 0; // pixels the reference draws on
};

// Walks the reference's size, so mine must be at least as large; painted gives both images of a
// case the same size. Alpha is left out, and both images are filled opaque white.
Difference compare(const QImage &mine, const QImage &reference)
{
    Difference found;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb a = mine.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            const int d =
                std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            found.largest = std::max(found.largest, d);
            // The bool adds one for each reference pixel that is not pure white.
            found.inked += b != qRgb(255, 255, 255);
        }
    }
    return found;
}

// The bands of rows with ink in them (the lines of a text), each with the
// columns its ink spans.
QList<QRect> inkBands(const QImage &image)
{
    // A row with any pixel darker than grey 128 belongs to a band; a blank row closes it, so rows
    // 10–40 inked, then blank, then 60–90 give two rectangles.
    QList<QRect> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        // left at the width and right at -1 mark a row with no ink yet; right still below zero
        // afterwards means the row is blank.
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (right < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.append(QRect(left, y, right - left + 1, 1));
        else
            bands.last() |= QRect(left, y, right - left + 1, 1);
        inBand = true;
    }
    return bands;
}

} // namespace

class TestGlyphPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before any case lays out text with arialBold.
    void initTestCase() { ensureFonts(); }

    void looksAsQtDrawsIt_data();
    void looksAsQtDrawsIt();
    void eachPictureIsDrawnOnce();
    void oneOutlineServesEverySize_data();
    void oneOutlineServesEverySize();
    void keepsWithinItsBound();
    void captionLabelLaysOutAsQLabel_data();
    void captionLabelLaysOutAsQLabel();
};

void TestGlyphPictures::looksAsQtDrawsIt_data()
{
    QTest::addColumn<qreal>("pixelSize");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("fromPictures");
    // 30 pixels is expected to go by Qt; 70 and up by pictures. The doubled screen row expects
    // pictures at 40 logical pixels, so the choice must take the painter's scale into account.
    QTest::newRow("small: Qt's own") << 30.0 << 1.0 << QPointF(3, 30) << QColor(Qt::magenta) << false;
    QTest::newRow("just above Qt's pictures") << 70.0 << 1.0 << QPointF(3, 70) << QColor(Qt::magenta) << true;
    QTest::newRow("4K sentence size") << 130.0 << 1.0 << QPointF(5, 130) << QColor(Qt::magenta) << true;
    // A fractional origin checks that the rounding in drawnByQt matches where pictures stand.
    QTest::newRow("between pixels") << 130.0 << 1.0 << QPointF(5.3, 130.6) << QColor(Qt::black) << true;
    QTest::newRow("small on a doubled screen")
        << 40.0 << 2.0 << QPointF(2.25, 40) << QColor(Qt::blue) << true;
    // Half-transparent red checks that pictures blend onto white as Qt's drawing does.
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
    const QImage mine =
        painted(text, pixelSize, ratio, at, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
            // took holds the answer for the last run drawn.
            took = GlyphPictures::takesPictures(p, run);
            pictures.draw(p, o, run, colour);
        });
    const QImage reference =
        painted(text, pixelSize, ratio, at,
                [&](QPainter &p, QPointF o, const QGlyphRun &run) { drawnByQt(p, o, run, colour); });
    QCOMPARE(took, fromPictures);
    QCOMPARE(pictures.picturesDrawn() > 0, fromPictures);
    // The inked count above 1000 rules out two blank images, which would pass the
    // largest-difference test with 0.
    const Difference d = compare(mine, reference);
    // Every letter is there and in its place: edges move by an eighth of a
    // pixel at most.
    QVERIFY2(d.inked > 1000, qPrintable(QString::number(d.inked)));
    QVERIFY2(d.largest <= 64, qPrintable(QString::number(d.largest)));
}

void TestGlyphPictures::eachPictureIsDrawnOnce()
{
    GlyphPictures pictures;
    // "noon" has two distinct letters, drawn at 120 pixels.
    const QList<QGlyphRun> runs = layOut(QStringLiteral("noon"), 120);
    // The image is left unfilled; this case reads only the counters.
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    auto drawAll = [&](QPointF at, QColor colour) {
        for (const QGlyphRun &run : runs)
            pictures.draw(painter, at, run, colour);
    };
    drawAll({0, 120}, Qt::magenta);
    // Two letters, each at its own part of a pixel.
    const qint64 first = pictures.picturesDrawn();
    // Two letters, each at one or two fractions of a pixel across, give two to four pictures.
    QVERIFY(first >= 2 && first <= 4);
    // Redrawing in place, or moved by whole pixels (50 across, 20 down), must draw no new picture.
    drawAll({0, 120}, Qt::magenta);
    drawAll({50, 140}, Qt::magenta);
    QCOMPARE(pictures.picturesDrawn(), first);
    // A new colour draws every picture again, so pictures are kept per colour.
    drawAll({0, 120}, Qt::white);
    QCOMPARE(pictures.picturesDrawn(), 2 * first);
    // Half a pixel across is a new fraction, so the pictures are drawn afresh.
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
    // The text has 12 distinct non-blank characters (W a g j o l y f x , 7 ?), and each loaded
    // outline gives at least one picture.
    QVERIFY(outlines >= 12 && outlines <= drawn);
    // At the new size every picture is new, and no outline.
    const QImage mine = painted(text, then, 1.0, {3.4, then}, fromPictures);
    // At the new size each outline needs at least one fresh picture, yet outlinesLoaded stays the
    // same: the outlines already loaded serve the new size.
    QVERIFY(pictures.picturesDrawn() >= drawn + outlines);
    QCOMPARE(pictures.outlinesLoaded(), outlines);
    const QImage reference =
        painted(text, then, 1.0, {3.4, then},
                [&](QPainter &p, QPointF o, const QGlyphRun &run) { drawnByQt(p, o, run, Qt::black); });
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
    // 26 different letters drawn once each give exactly 26 pictures, even though earlier ones may
    // be dropped to stay within the bound.
    QCOMPARE(pictures.picturesDrawn(), text.size());
    // A letter larger than the whole bound is still drawn.
    GlyphPictures tiny(4 * 1024);
    const QImage huge =
        painted(QStringLiteral("W"), 300, 1.0, {0, 300},
                [&](QPainter &p, QPointF o, const QGlyphRun &run) { tiny.draw(p, o, run, Qt::black); });
    QCOMPARE(tiny.bytesKept(), 0);
    const QImage reference =
        painted(QStringLiteral("W"), 300, 1.0, {0, 300},
                [&](QPainter &p, QPointF o, const QGlyphRun &run) { drawnByQt(p, o, run, Qt::black); });
    const Difference d = compare(huge, reference);
    // One letter this large inks well over 10000 pixels.
    QVERIFY(d.inked > 10000);
    QVERIFY(d.largest <= 64);
    // Every letter of the alphabet run still matches Qt's drawing after pictures were dropped.
    const Difference all =
        compare(mine, painted(text, 300, 1.0, {0, 300}, [&](QPainter &p, QPointF o, const QGlyphRun &run) {
                    drawnByQt(p, o, run, Qt::black);
                }));
    QVERIFY(all.largest <= 64);
}

void TestGlyphPictures::captionLabelLaysOutAsQLabel_data()
{
    QTest::addColumn<qreal>("pixelSize");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fromPictures");
    const int top = Qt::AlignHCenter | Qt::AlignTop;
    QTest::newRow("one line, small: Qt's own")
        << 30.0 << int(Qt::AlignLeft | Qt::AlignVCenter) << false << QSize(500, 60) << false;
    QTest::newRow("one line, large") << 110.0 << int(Qt::AlignLeft | Qt::AlignVCenter) << false
                                     << QSize(1600, 150) << true;
    QTest::newRow("one line, centred") << 110.0 << int(Qt::AlignCenter) << false << QSize(1900, 150) << true;
    QTest::newRow("wrapped, small: Qt's own") << 30.0 << top << true << QSize(260, 200) << false;
    QTest::newRow("wrapped, centred, large") << 140.0 << top << true << QSize(1500, 700) << true;
}

void TestGlyphPictures::captionLabelLaysOutAsQLabel()
{
    // A sentence of the real-words program: its lines break where QLabel
    // breaks them and stand where QLabel puts them, to a pixel.
    QFETCH(qreal, pixelSize);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    QFETCH(QSize, size);
    QFETCH(bool, fromPictures);
    const QString text = QStringLiteral("Walking is a form of exersize like runing.");
    // Gives either label the same font, alignment, wrapping, palette and size, then grabs it as
    // RGB32 so the two images compare without alpha.
    const auto shot = [&](QLabel &label) {
        label.setFont(arialBold(pixelSize));
        label.setAlignment(Qt::Alignment(alignment));
        label.setWordWrap(wrap);
        QPalette pal = label.palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Window, Qt::white);
        label.setPalette(pal);
        label.setAutoFillBackground(true);
        label.resize(size);
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QLabel reference(text);
    CaptionLabel caption(text);
    // The shared GlyphPictures' glyphsCopied count rises only if the caption drew from pictures.
    const qint64 drawnBefore = GlyphPictures::shared().glyphsCopied();
    const QImage mine = shot(caption);
    QCOMPARE(GlyphPictures::shared().glyphsCopied() > drawnBefore, fromPictures);
    const QImage theirs = shot(reference);
    if (!fromPictures) {
        QCOMPARE(mine, theirs);
        return;
    }
    // Large captions are compared by ink bands: the same number of lines, each within one pixel on
    // every edge.
    const QList<QRect> lines = inkBands(mine);
    const QList<QRect> expected = inkBands(theirs);
    QCOMPARE(lines.size(), expected.size());
    // Wrapped rows must break into at least two lines, so wrapping was really exercised.
    QVERIFY(lines.size() >= (wrap ? 2 : 1));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect a = lines.at(i);
        const QRect b = expected.at(i);
        QVERIFY2(qAbs(a.left() - b.left()) <= 1 && qAbs(a.right() - b.right()) <= 1 &&
                     qAbs(a.top() - b.top()) <= 1 && qAbs(a.bottom() - b.bottom()) <= 1,
                 qPrintable(QStringLiteral("line %1: %2,%3 %4x%5 against %6,%7 %8x%9")
                                .arg(i)
                                .arg(a.x())
                                .arg(a.y())
                                .arg(a.width())
                                .arg(a.height())
                                .arg(b.x())
                                .arg(b.y())
                                .arg(b.width())
                                .arg(b.height())));
    }
}

QTEST_MAIN(TestGlyphPictures)
#include "tst_glyphpictures.moc"
