// SPDX-License-Identifier: GPL-3.0-or-later
// The design surface scales its controls uniformly, centres the design and
// paints the margins blue, at any window size.
#include "surface/designsurface.h"
#include "surface/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

using namespace Tovik;

// Each test builds its own DesignSurface, places widgets by rectangles in design units, resizes
// the surface and reads back pixel geometry, fonts or a grabbed image.
class TestDesignSurface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void uniformScaleCentredWithBlueMargins_data();
    void uniformScaleCentredWithBlueMargins();
    void fontsScaleWithTheDesign();
    void arialIsARealBoldFace();
    void regularFaceWaitsForTheWorksheet();
    void fittedLabelFollowsItsText();
    void centredLabelKeepsItsAxis();
    void wrappedLabelKeepsItsWidthAndGrowsDown();
    void tinyAndHugeSizesDoNotBreak_data();
    void tinyAndHugeSizesDoNotBreak();
};

void TestDesignSurface::uniformScaleCentredWithBlueMargins_data()
{
    QTest::addColumn<QSize>("window");
    // At this size the scale is exactly 1/15, since 11880 / 15 = 792 and 8595 / 15 = 573, so the
    // design fills the window with no margin.
    QTest::newRow("design size at 96 dpi") << QSize(792, 573);
    QTest::newRow("wide 1920x1080") << QSize(1920, 1080);
    QTest::newRow("tall 800x1200") << QSize(800, 1200);
    QTest::newRow("4K") << QSize(3840, 2160);
}

void TestDesignSurface::uniformScaleCentredWithBlueMargins()
{
    QFETCH(QSize, window);
    DesignSurface surface;
    auto *box = new QWidget(&surface);
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::white);
    box->setPalette(pal);
    surface.place(box, QRect(0, 0, DesignSurface::designWidth, DesignSurface::designHeight));
    auto *corner = new QWidget(&surface);
    surface.place(corner, QRect(10440, 7680, 975, 855));
    surface.resize(window);
    surface.show();

    // The expected scale is the smaller ratio, so the design fits both ways; at 1920x1080 that is
    // 1080 / 8595 ≈ 0.1257 against 1920 / 11880 ≈ 0.1616, leaving a design about 1493 pixels wide
    // and margins near 213 pixels each side.
    const qreal s = qMin(window.width() / 11880.0, window.height() / 8595.0);
    QCOMPARE(surface.scale(), s);
    // The whole design fills one dimension and is centred in the other.
    const QRect design = box->geometry();
    QVERIFY(qAbs(design.width() - 11880 * s) <= 1);
    QVERIFY(qAbs(design.height() - 8595 * s) <= 1);
    // QRect::right() is left + width - 1, hence the extra 1 when the right margin is worked out
    // from it; the two margins must agree within a pixel.
    QVERIFY(qAbs(design.left() - (window.width() - design.right() - 1)) <= 1);
    QVERIFY(qAbs(design.top() - (window.height() - design.bottom() - 1)) <= 1);
    // Uniform: a box keeps its aspect.
    const QRect c = corner->geometry();
    // The 0.03 allows for each side of the small corner box being rounded to whole pixels.
    QVERIFY(qAbs(c.width() / qreal(c.height()) - 975.0 / 855.0) < 0.03);

    const QImage shot = surface.grab().toImage();
    QCOMPARE(shot.pixelColor(design.center()), QColor(Qt::white));
    // Margins are sampled only where wider than two pixels: at 792x573 there is none, and at
    // 800x1200 only the top one, about (1200 - 8595 × 800 / 11880) / 2 ≈ 311 pixels.
    if (design.left() > 2)
        QCOMPARE(shot.pixelColor(1, window.height() / 2), QColor(0, 0, 255));
    if (design.top() > 2)
        QCOMPARE(shot.pixelColor(window.width() / 2, 1), QColor(0, 0, 255));
}

void TestDesignSurface::fontsScaleWithTheDesign()
{
    DesignSurface surface;
    auto *label = new QLabel(QStringLiteral("Level  1"), &surface);
    // With Sizing::Fit the label's width follows its text rather than the 2625-unit rectangle,
    // which is what the width comparison below relies on.
    surface.place(label, QRect(120, 120, 2625, 840), 36, DesignSurface::Sizing::Fit);
    surface.resize(792, 573);
    surface.show();
    const qreal small = label->font().pointSizeF();
    const int smallWidth = label->width();
    surface.resize(792 * 2, 573 * 2);
    // Doubling the window doubles the scale, 2/15 instead of 1/15, and the font's point size
    // exactly with it.
    QCOMPARE(label->font().pointSizeF(), small * 2);
    QVERIFY(label->font().bold());
    // Self-sized text grows with the scale, not more, not less.
    QVERIFY(qAbs(label->width() - 2 * smallWidth) <= 4);
}

void TestDesignSurface::arialIsARealBoldFace()
{
    DesignSurface surface; // registers the embedded faces
    const QFontInfo info(surface.scaledFont(20.25));
    QVERIFY2(info.family() == QLatin1String("Arial") || info.family() == QLatin1String("Liberation Sans"),
             qPrintable(info.family()));
    QVERIFY(info.bold());
    // Liberation Sans has Arial's metrics: "Level  1" at 36 pt (48 px) is 176 px wide
    // (advances 1251, 1139, 1139, 1139, 569, 569, 569, 1139 of 2048 units).
    const QFontMetricsF metrics(arialBold(48));
    QVERIFY2(qAbs(metrics.horizontalAdvance(QStringLiteral("Level  1")) - 176) < 2,
             qPrintable(QString::number(metrics.horizontalAdvance(QStringLiteral("Level  1")))));
}

void TestDesignSurface::regularFaceWaitsForTheWorksheet()
{
    // Application fonts are numbered from 0 as they are added.
    auto embeddedFaces = [] {
        int count = 0;
        while (!QFontDatabase::applicationFontFamilies(count).isEmpty())
            ++count;
        return count;
    };
    ensureFonts();
    // ensureFonts() registers the bold face alone; the regular one comes only with
    // ensureRegularFont(), and calling that twice must still add just one face.
    QCOMPARE(embeddedFaces(), 1);
    QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList{QStringLiteral("Liberation Sans")});
    ensureRegularFont();
    ensureRegularFont();
    QCOMPARE(embeddedFaces(), 2);
    QFont regular(QStringLiteral("Arial"));
    regular.setPixelSize(40);
    const QFontInfo info(regular);
    QVERIFY(info.family() == QLatin1String("Arial") || info.family() == QLatin1String("Liberation Sans"));
    QVERIFY(!info.bold());
    QCOMPARE(info.styleName(), QStringLiteral("Regular"));
}

void TestDesignSurface::fittedLabelFollowsItsText()
{
    DesignSurface surface;
    auto *label = new QLabel(QStringLiteral("Level  1"), &surface);
    surface.place(label, QRect(120, 120, 2625, 840), 36, DesignSurface::Sizing::Fit);
    surface.resize(1188, 860);
    surface.show();
    const QRect before = label->geometry();
    // The longer caption fits the label again: it keeps its top-left corner and grows to the
    // right, here to more than twice its width.
    surface.setCaption(label, QStringLiteral("Level  1 and a much longer caption"));
    QCOMPARE(label->geometry().topLeft(), before.topLeft());
    QVERIFY(label->width() > before.width() * 2);
}

void TestDesignSurface::centredLabelKeepsItsAxis()
{
    DesignSurface surface;
    auto *label = new QLabel(&surface);
    surface.place(label, QRect(4215, 240, 4485, 435), 18, DesignSurface::Sizing::FitCentred);
    surface.resize(1188, 860);
    surface.show();
    // The axis is the centre of the design rectangle in pixels; with FitCentred every caption, one
    // letter or a long sentence, must leave the label centred on it within a pixel.
    const int axis = surface.toPixels(QRect(4215, 240, 4485, 435)).center().x();
    for (const char *text : {"a", "all the ''A'' or ''a'' letters.", "the words which are REAL."}) {
        surface.setCaption(label, QString::fromLatin1(text));
        QVERIFY(qAbs(label->geometry().center().x() - axis) <= 1);
    }
}

void TestDesignSurface::wrappedLabelKeepsItsWidthAndGrowsDown()
{
    DesignSurface surface;
    auto *label = new QLabel(QStringLiteral("One line."), &surface);
    label->setWordWrap(true);
    const QRect design(3040, 3240, 7935, 765);
    surface.place(label, design, 32.25, DesignSurface::Sizing::Wrap);
    surface.resize(1188, 860);
    surface.show();
    const QRect box = surface.toPixels(design);
    QCOMPARE(label->geometry().topLeft(), box.topLeft());
    QCOMPARE(label->width(), box.width());
    const int oneLine = label->height();
    // A single line must fill the 765-unit box height to within a fifth of it.
    QVERIFY2(qAbs(oneLine - box.height()) <= box.height() / 5, qPrintable(QString::number(oneLine)));
    surface.setCaption(label, QStringLiteral("A much longer text that cannot stand on one line of the "
                                             "box and wraps onto a second and a third line."));
    QCOMPARE(label->width(), box.width());
    QCOMPARE(label->geometry().topLeft(), box.topLeft());
    // With Sizing::Wrap the width stays that of the box and the extra lines push the bottom down
    // from the same top-left.
    QVERIFY(label->height() >= 2 * oneLine);
    // And again at another scale.
    surface.resize(3840, 2160);
    QCOMPARE(label->width(), surface.toPixels(design).width());
    QVERIFY(label->height() >= 2 * surface.toPixels(design).height());
}

void TestDesignSurface::tinyAndHugeSizesDoNotBreak_data()
{
    QTest::addColumn<QSize>("window");
    // At 1x1 the scale is 1/11880, which makes the 72-size font tiny; the surface must still
    // report a positive scale and font size and grab an image.
    QTest::newRow("1x1") << QSize(1, 1);
    QTest::newRow("40x20") << QSize(40, 20);
    QTest::newRow("7680x4320") << QSize(7680, 4320);
}

void TestDesignSurface::tinyAndHugeSizesDoNotBreak()
{
    QFETCH(QSize, window);
    DesignSurface surface;
    auto *label = new QLabel(QStringLiteral("VIK   KVR"), &surface);
    surface.place(label, QRect(3240, 120, 7350, 1665), 72, DesignSurface::Sizing::Fit);
    surface.resize(window);
    surface.show();
    QVERIFY(surface.scale() > 0);
    QVERIFY(label->font().pointSizeF() > 0);
    QVERIFY(!surface.grab().isNull());
}

QTEST_MAIN(TestDesignSurface)
#include "tst_designsurface.moc"
