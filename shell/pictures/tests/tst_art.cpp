// SPDX-License-Identifier: GPL-3.0-or-later
// Looks at the pictures the way a person would: colours, where things are, what
// changes from frame to frame. Set TOVIK_ART_DIR to a folder to get every
// rendered picture there as PNG for a look by eye.
#include "pictures/art.h"
#include "pictures/picturebox.h"
#include "testing/pixels.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using Tovik::Art::Picture;
// Registers the enum as a meta-type so the data-driven tests can put it in QTest columns and
// QFETCH it.
Q_DECLARE_METATYPE(Tovik::Art::Picture)

namespace {

// Every test image is filled with this before painting; a pixel still equal to it afterwards was
// not touched.
const QRgb untouched = qRgb(255, 0, 255);
const QColor screenBlue(0, 0, 255);
using Test = std::function<bool(QRgb)>;

// The classifiers accept ranges rather than exact values, so antialiased edges and gradients still
// count; isPupil is looser than isBlack.
bool isRed(QRgb c)
{
    return qRed(c) >= 180 && qGreen(c) <= 90 && qBlue(c) <= 90;
}
bool isGreen(QRgb c)
{
    return qGreen(c) >= 150 && qRed(c) <= 110 && qBlue(c) <= 110;
}
bool isWhite(QRgb c)
{
    return qRed(c) >= 230 && qGreen(c) >= 230 && qBlue(c) >= 230;
}
bool isBlack(QRgb c)
{
    return qRed(c) <= 12 && qGreen(c) <= 12 && qBlue(c) <= 12;
}
bool isPupil(QRgb c)
{
    return qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 60;
}

// Saves only when TOVIK_ART_DIR is set and the image is at least 8 x 8, so the 1 x 1 and 4 x 4
// renders of the tiny-box test are never written.
void keep(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("TOVIK_ART_DIR");
    if (dir.isEmpty() || image.width() < 8 || image.height() < 8)
        return;
    QDir().mkpath(dir);
    // Joins the test function, the caller's name and any data tag, e.g.
    // everyPictureFillsExactlyItsBox_43x29_f4_boy frame 4; the replace below turns each run of
    // other characters into one dash, giving ..._boy-frame-4.
    QString file = QStringLiteral("%1_%2").arg(QString::fromLatin1(QTest::currentTestFunction()), name);
    if (QTest::currentDataTag())
        file += u'_' + QString::fromLatin1(QTest::currentDataTag());
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    image.save(QDir(dir).filePath(file + QStringLiteral(".png")));
}

// The picture painted into box on an image of the given size, first filled with magenta.
QImage render(Picture picture, QSize size, const QRectF &box, int frame = 0, qreal ratio = 1)
{
    // The device pixel ratio makes the painter work in logical units: a 1200 x 1300 image with
    // ratio 2 takes a 600 x 650 box.
    QImage image(size, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(untouched);
    QPainter painter(&image);
    Tovik::Art::paint(painter, box, picture, frame);
    painter.end();
    keep(image, QStringLiteral("%1x%2_f%3").arg(size.width()).arg(size.height()).arg(frame));
    return image;
}

QImage render(Picture picture, QSize size, int frame = 0)
{
    return render(picture, size, QRectF(QPointF(), size), frame);
}

qint64 count(const QImage &image, const Test &test, QRect area = {})
{
    // A null area means the whole image; any other is clipped to it, so the loops never read
    // outside a scan line.
    area = area.isNull() ? image.rect() : area & image.rect();
    qint64 n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Reads each scan line as 32-bit QRgb values; every image counted here is created as or
        // converted to ARGB32.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(line[x]);
    }
    return n;
}

// Stretches of consecutive true values, as [first, last] pairs.
QList<QPair<int, int>> runs(const QList<bool> &hits)
{
    QList<QPair<int, int>> result;
    for (int i = 0; i < hits.size(); ++i) {
        if (!hits[i])
            continue;
        // A true value extends the last run only when that run ended at the previous index: hits F
        // T T F T give [1, 2] and [4, 4].
        if (!result.isEmpty() && result.last().second == i - 1)
            result.last().second = i;
        else
            result.append({i, i});
    }
    return result;
}

QList<bool> columnsWith(const QImage &image, const Test &test, int top, int bottom)
{
    // One entry per column, true where any pixel from top to bottom, both included, passes the
    // test; rowsWith below does the same per row between left and right.
    QList<bool> hits(image.width(), false);
    for (int x = 0; x < image.width(); ++x)
        hits[x] = count(image, test, QRect(QPoint(x, top), QPoint(x, bottom))) > 0;
    return hits;
}

QList<bool> rowsWith(const QImage &image, const Test &test, int left, int right)
{
    QList<bool> hits(image.height(), false);
    for (int y = 0; y < image.height(); ++y)
        hits[y] = count(image, test, QRect(QPoint(left, y), QPoint(right, y))) > 0;
    return hits;
}

} // namespace

class TestArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureFillsExactlyItsBox_data();
    void everyPictureFillsExactlyItsBox();
    void tinyOrEmptyBoxesAreSafe_data() { everyPictureFillsExactlyItsBox_data(); }
    void tinyOrEmptyBoxesAreSafe();
    void paintingLeavesThePainterAsFound_data() { everyPictureFillsExactlyItsBox_data(); }
    void paintingLeavesThePainterAsFound();
    void highDensityDevicesGetFullResolution();
    void vectorDevicesGetTheSamePicture();
    void boyCurtainShrinksFrameByFrame();
    void boyCurtainIsARoundDisc_data();
    void boyCurtainIsARoundDisc();
    void boyFramesOutsideTheAnimation();
    void boyFramesKeepOneImageOfTheFigure();
    void boyWearsARedJumper_data();
    void boyWearsARedJumper();
    void eyeLooksWhereItsNameSays_data();
    void eyeLooksWhereItsNameSays();
    void wordsFillTheBoxInTheirOwnColour_data();
    void wordsFillTheBoxInTheirOwnColour();
    void tryAgainStandsOutFromTheBlue();
    void gapwiseSampleLeavesAGapForTheMissingLetter();
    void pathloSampleJoinsFourLettersToFourDigits();
    void picturesAreDrawnFirstAndKeptAfterTheFrame_data();
    void picturesAreDrawnFirstAndKeptAfterTheFrame();
    void waitingPicturesAreKeptByThemselves();
    void standInIsThePictureKeptAtACloseSize_data();
    void standInIsThePictureKeptAtACloseSize();
    void pictureBoxResizedShowsAStandInThenThePicture_data();
    void pictureBoxResizedShowsAStandInThenThePicture();
    void customCursorIsAPointerWithItsHotSpotAtTheTip();
    void windowIconHasSmallAndLargeSizes();
};

void TestArt::everyPictureFillsExactlyItsBox_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QColor>("background");
    QTest::newRow("boy frame 1") << Picture::Boy << 1 << screenBlue;
    QTest::newRow("boy frame 4") << Picture::Boy << 4 << screenBlue;
    QTest::newRow("boy frame 7") << Picture::Boy << 7 << screenBlue;
    QTest::newRow("eye left") << Picture::EyeLeft << 0 << screenBlue;
    QTest::newRow("eye centre") << Picture::EyeCentre << 0 << screenBlue;
    QTest::newRow("eye right") << Picture::EyeRight << 0 << screenBlue;
    QTest::newRow("good job") << Picture::GoodJob << 0 << screenBlue;
    QTest::newRow("try again") << Picture::TryAgain << 0 << screenBlue;
    QTest::newRow("return icon") << Picture::ReturnIcon << 0 << screenBlue;
    QTest::newRow("printer") << Picture::Printer << 0 << screenBlue;
    QTest::newRow("gapwise sample") << Picture::GapwiseSample << 0 << screenBlue;
    QTest::newRow("pathlo sample") << Picture::PathloSample << 0 << screenBlue;
    QTest::newRow("worksheet boy") << Picture::WorksheetBoy << 0 << QColor(Qt::white);
}

void TestArt::everyPictureFillsExactlyItsBox()
{
    QFETCH(Picture, picture);
    QFETCH(int, frame);
    QFETCH(QColor, background);
    // A 3-pixel magenta margin shows whether a picture draws outside its box; sizes run from 37 x
    // 23 to 3840 x 2160.
    const int margin = 3;
    for (const QSize size : {QSize(37, 23), QSize(600, 650), QSize(3840, 2160)}) {
        const QRect box(QPoint(margin, margin), size);
        const QImage image = render(picture, size + QSize(2 * margin, 2 * margin), box, frame);
        const auto isUntouched = [](QRgb c) { return c == untouched; };
        // Nothing untouched inside the box, and outside it exactly the margin. For 37 x 23 the
        // image is 43 x 29, 1247 pixels, of which 1247 - 851 = 396 must stay magenta.
        QCOMPARE(count(image, isUntouched, box), 0);
        QCOMPARE(count(image, isUntouched),
                 qint64(image.width()) * image.height() - qint64(size.width()) * size.height());
        // Both corners of the box must show the picture's own ground, blue for most rows and white
        // for the worksheet.
        QCOMPARE(QColor(image.pixel(box.topLeft())), background);
        QCOMPARE(QColor(image.pixel(box.bottomRight())), background);
        const QRgb plain = background.rgb();
        const qint64 drawn = count(
            image, [plain](QRgb c) { return c != plain; }, box);
        // More than a twentieth of the box must differ from the ground, so a picture that only
        // fills its background fails.
        QVERIFY2(drawn > qint64(size.width()) * size.height() / 20,
                 qPrintable(QStringLiteral("only %1 pixels drawn at %2x%3")
                                .arg(drawn)
                                .arg(size.width())
                                .arg(size.height())));
    }
}

void TestArt::tinyOrEmptyBoxesAreSafe()
{
    QFETCH(Picture, picture);
    QFETCH(int, frame);
    // A 1 x 1 box must still be painted. The later boxes are zero-sized, of negative width or of
    // NaN width, and for those the 4 x 4 image must stay all magenta.
    const QImage dot = render(picture, QSize(1, 1), QRectF(0, 0, 1, 1), frame);
    QVERIFY(dot.pixel(0, 0) != untouched);
    const double nan = std::nan("");
    for (const QRectF box :
         {QRectF(0, 0, 0, 0), QRectF(2, 2, 0, 3), QRectF(2, 2, -3, 3), QRectF(0, 0, nan, 2)}) {
        const QImage image = render(picture, QSize(4, 4), box, frame);
        QCOMPARE(count(image, [](QRgb c) { return c != untouched; }), 0);
    }
}

void TestArt::paintingLeavesThePainterAsFound()
{
    QFETCH(Picture, picture);
    QFETCH(int, frame);
    // A pen, brush, translation and half opacity are set first. After paint, each of them, the
    // clip and the antialiasing hint must be as they were, at a small and at a large size.
    for (const QSize size : {QSize(120, 90), QSize(3000, 3000)}) {
        QImage image(size, QImage::Format_ARGB32);
        QPainter painter(&image);
        const QPen pen(Qt::green, 3);
        const QBrush brush(Qt::yellow);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.translate(5, 7);
        painter.setOpacity(0.5);
        const QTransform transform = painter.transform();
        Tovik::Art::paint(painter, QRectF(0, 0, size.width() - 10, size.height() - 10), picture, frame);
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), brush);
        QCOMPARE(painter.transform(), transform);
        QCOMPARE(painter.opacity(), 0.5);
        QVERIFY(!painter.hasClipping());
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }
}

void TestArt::highDensityDevicesGetFullResolution()
{
    // The sharp image is 1200 x 1300 device pixels at ratio 2, filled by a 600 x 650 box; the
    // reference paints the same frame at 1200 x 1300 and ratio 1.
    const QImage sharp = render(Picture::Boy, QSize(1200, 1300), QRectF(0, 0, 600, 650), 7, 2);
    const QImage reference = render(Picture::Boy, QSize(1200, 1300), 7);
    QCOMPARE(count(sharp, [](QRgb c) { return c == untouched; }), 0);
    qint64 differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            differing += sharp.pixel(x, y) != reference.pixel(x, y);
    // Fewer than 1% of pixels, under 15600 here, may differ from the reference.
    QVERIFY2(differing < sharp.width() * sharp.height() / 100, qPrintable(QString::number(differing)));
}

void TestArt::vectorDevicesGetTheSamePicture()
{
    // A printer records shapes, not pixels; QPicture stands in for it here.
    const QSize size(300, 325);
    QPicture recording;
    QPainter recorder(&recording);
    Tovik::Art::paint(recorder, QRectF(QPointF(), size), Picture::WorksheetBoy);
    recorder.end();
    QImage played(size, QImage::Format_ARGB32);
    played.fill(untouched);
    QPainter player(&played);
    player.drawPicture(0, 0, recording);
    player.end();
    keep(played, QStringLiteral("played"));
    const QImage direct = render(Picture::WorksheetBoy, size);
    QCOMPARE(count(played, [](QRgb c) { return c == untouched; }), 0);
    const qint64 red = count(direct, isRed);
    QVERIFY(red > 0);
    // The played-back recording must have its red within 5% of the direct render's. Its white must
    // be within 2% of the whole area, 1950 of 97500 pixels at 300 x 325.
    QVERIFY(std::abs(count(played, isRed) - red) < red / 20);
    QVERIFY(std::abs(count(played, isWhite) - count(direct, isWhite)) < size.width() * size.height() / 50);
}

void TestArt::boyCurtainShrinksFrameByFrame()
{
    const QSize size(600, 650);
    const qint64 area = qint64(size.width()) * size.height();
    // Starting above the area lets frame 1 pass the check below, which then needs each frame's
    // black to fall under 90% of the frame before.
    qint64 previous = area + 1;
    for (int frame = 1; frame <= 7; ++frame) {
        const QImage image = render(Picture::Boy, size, frame);
        // By paintBoyCurtain's radius, half the smaller side times ((7 - frame) / 6) squared,
        // frame 1 here is a 300-pixel radius. That is about 282700 black pixels, 72% of 390000.
        // Frame 6 is about 8.3 pixels, some 218, under the 780 allowed.
        const qint64 black = count(image, isBlack);
        // Each step uncovers a good part more, not just a rim of pixels.
        QVERIFY2(black < previous * 9 / 10, qPrintable(QStringLiteral("frame %1").arg(frame)));
        previous = black;
        if (frame == 1) {
            // Frame 1 is the disc on blue only. The corner is blue, and every pixel that is not
            // black must have red plus green of 30 or less, so nothing of the boy shows.
            QVERIFY(black > area * 7 / 10);
            QCOMPARE(QColor(image.pixel(0, 0)), screenBlue);
            QCOMPARE(count(image, [](QRgb c) { return !isBlack(c) && qRed(c) + qGreen(c) > 30; }), 0);
        }
        // What is left of the curtain at the end is a speck, not a blob.
        if (frame == 6)
            QVERIFY(black < area / 500);
        if (frame == 7)
            QCOMPARE(black, 0);
    }
}

void TestArt::boyCurtainIsARoundDisc_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frame");
    // The canvas's own proportions, the title's boxes at 1920 x 1080, and a
    // box stretched far out of proportion: the disc stays round in all.
    for (const QSize size : {QSize(600, 650), QSize(982, 1062), QSize(943, 1023), QSize(500, 300)})
        for (int frame = 1; frame <= 6; ++frame)
            QTest::addRow("%dx%d frame %d", size.width(), size.height(), frame) << size << frame;
}

void TestArt::boyCurtainIsARoundDisc()
{
    QFETCH(QSize, size);
    QFETCH(int, frame);
    const QImage image = render(Picture::Boy, size, frame);
    // Grows a rectangle over every black pixel to get the disc's bounding box; OR-ing an empty
    // rectangle with a pixel gives that pixel, so the first hit starts it.
    QRect black;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBlack(image.pixel(x, y)))
                black |= QRect(x, y, 1, 1);
    QVERIFY(!black.isEmpty());
    // Whole within the box (frame 1 may touch its sides), as wide as high,
    // and filling its square as a disc does.
    const int d = black.width();
    QVERIFY2(qAbs(black.height() - d) <= 2, qPrintable(QStringLiteral("%1 x %2").arg(d).arg(black.height())));
    // Black pixels over the bounding box's area; a disc fills pi / 4 of its square, about 0.785.
    const qreal fill = qreal(count(image, isBlack, black)) / (qreal(black.width()) * black.height());
    // Discs under 20 pixels across get a 0.12 tolerance, since whole edge pixels are a large share
    // of their area; larger ones must be within 0.03.
    QVERIFY2(qAbs(fill - M_PI / 4) < (d < 20 ? 0.12 : 0.03), qPrintable(QString::number(fill)));
}

void TestArt::boyFramesOutsideTheAnimation()
{
    const QSize size(120, 130);
    for (int frame : {0, -3})
        QCOMPARE(count(render(Picture::Boy, size, frame), [](QRgb c) { return c != untouched; }), 0);
    const QImage whole = render(Picture::Boy, size, 7);
    // Frames 8 and 99 must give an image identical to frame 7's.
    QCOMPARE(render(Picture::Boy, size, 8), whole);
    QCOMPARE(render(Picture::Boy, size, 99), whole);
}

void TestArt::boyFramesKeepOneImageOfTheFigure()
{
    // The title animation steps through seven frames; the six curtained ones
    // are the whole figure under a disc, so one kept image serves them all.
    const QSize size(701, 757);
    // What earlier paints left waiting is kept first: it would push the
    // figure out of the cache.
    Tovik::Art::keepWaitingPictures();
    render(Picture::Boy, size, 7);
    Tovik::Art::keepWaitingPictures();
    // The six curtained frames rendered next must leave this total unchanged.
    const qint64 kept = Tovik::Art::keptBytes();
    for (int frame = 1; frame <= 6; ++frame) {
        render(Picture::Boy, size, frame);
        Tovik::Art::keepWaitingPictures();
    }
    QCOMPARE(Tovik::Art::keptBytes(), kept);
}

void TestArt::boyWearsARedJumper_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("title figure") << Picture::Boy << QSize(600, 650);
    QTest::newRow("return icon") << Picture::ReturnIcon << QSize(150, 162);
    QTest::newRow("worksheet") << Picture::WorksheetBoy << QSize(600, 650);
}

void TestArt::boyWearsARedJumper()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    const QImage image = render(picture, size, 7);
    // Red is counted in the left half only, where the test expects the jumper. More than 2% of the
    // whole area must be red, 7800 pixels at 600 x 650.
    const QRect leftHalf(0, 0, size.width() / 2, size.height());
    QVERIFY(count(image, isRed, leftHalf) > qint64(size.width()) * size.height() / 50);
}

void TestArt::eyeLooksWhereItsNameSays_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("direction");
    QTest::newRow("left") << Picture::EyeLeft << -1;
    QTest::newRow("centre") << Picture::EyeCentre << 0;
    QTest::newRow("right") << Picture::EyeRight << 1;
}

void TestArt::eyeLooksWhereItsNameSays()
{
    QFETCH(Picture, picture);
    QFETCH(int, direction);
    const QImage image = render(picture, QSize(303, 234)); // the eye's box on the title, 1515 x 1170 twips
    // More than a quarter of the image must be white eyeball.
    QVERIFY(count(image, isWhite) > image.width() * image.height() / 4);
    double sumX = 0;
    double sumY = 0;
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isPupil(image.pixel(x, y))) {
                sumX += x;
                sumY += y;
                ++n;
            }
    QVERIFY(n > 100);
    // The offset of the pupil pixels' mean column from the middle is measured in widths. At 303
    // pixels, the side views need it more than 30.3 pixels toward their side, and the centre view
    // within about 9.
    const double offset = (sumX / n - image.width() / 2.0) / image.width();
    // The pupil's mean row must also lie within a tenth of the height, 23.4 pixels, of the middle.
    QVERIFY2(std::abs(sumY / n - image.height() / 2.0) < image.height() * 0.1, "pupil not at eye level");
    if (direction == 0)
        QVERIFY2(std::abs(offset) < 0.03, qPrintable(QString::number(offset)));
    else
        QVERIFY2(offset * direction > 0.1, qPrintable(QString::number(offset)));
}

void TestArt::wordsFillTheBoxInTheirOwnColour_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<bool>("green");
    QTest::newRow("good job") << Picture::GoodJob << true;
    QTest::newRow("try again") << Picture::TryAgain << false;
}

void TestArt::wordsFillTheBoxInTheirOwnColour()
{
    QFETCH(Picture, picture);
    QFETCH(bool, green);
    const Test wanted = green ? Test(isGreen) : Test(isRed);
    const Test unwanted = green ? Test(isRed) : Test(isGreen);
    for (const QSize size : {QSize(555, 267), QSize(200, 400)}) {
        const QImage image = render(picture, size);
        // More than 1% of the box must be in the wanted colour and no pixel in the other: GoodJob
        // shows no red, and TryAgain no green.
        QVERIFY(count(image, wanted) > size.width() * size.height() / 100);
        QCOMPARE(count(image, unwanted), 0);
        const auto letters = runs(columnsWith(image, wanted, 0, size.height() - 1));
        QVERIFY(!letters.isEmpty());
        // The first and last letter columns must span more than 80% of the width, 444 pixels at
        // 555 wide.
        QVERIFY2(letters.last().second - letters.first().first > size.width() * 8 / 10,
                 "words do not fill the box");
        // Counting one pixel in from every edge must give the same total, so no letter pixel
        // touches the box's border.
        QCOMPARE(count(image, wanted, image.rect().adjusted(1, 1, -1, -1)), count(image, wanted));
        // Centred across the box, clear of its sides: the box starts at the
        // screen's edge.
        const int leftRoom = letters.first().first;
        const int rightRoom = size.width() - 1 - letters.last().second;
        // At least 6% of the width must stay clear on the left, 33 pixels at 555, and the two
        // sides must match within 3%, 16 pixels.
        QVERIFY2(leftRoom >= size.width() * 6 / 100, qPrintable(QString::number(leftRoom)));
        QVERIFY2(qAbs(leftRoom - rightRoom) <= size.width() * 3 / 100,
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(leftRoom).arg(rightRoom)));
    }
}

void TestArt::tryAgainStandsOutFromTheBlue()
{
    // Red letters straight on the blue melt into it; a light halo keeps every
    // red pixel apart from the blue.
    const QImage image = render(Picture::TryAgain, QSize(555, 267));
    const auto isBlue = [](QRgb c) { return qBlue(c) >= 200 && qRed(c) <= 60 && qGreen(c) <= 60; };
    const auto isLight = [](QRgb c) { return qRed(c) >= 230 && qGreen(c) >= 200; };
    // The light halo must be at least a tenth as large as the red it surrounds.
    QVERIFY(count(image, isLight) > count(image, isRed) / 10);
    int touching = 0;
    // Each red pixel's 5 x 5 neighbourhood must hold no blue; starting two pixels in keeps that
    // window inside the image.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (isRed(image.pixel(x, y)))
                touching += count(image, isBlue, QRect(x - 2, y - 2, 5, 5)) > 0;
    QCOMPARE(touching, 0);
}

void TestArt::gapwiseSampleLeavesAGapForTheMissingLetter()
{
    const QImage image = render(Picture::GapwiseSample, QSize(411, 339));
    const int middle = image.height() / 2;
    // A _ C D: the widest space follows the first letter; E F _ H: it follows the second.
    const int gapAfter[2] = {0, 1};
    QList<int> ordinary;
    QList<int> letterWidths;
    QList<int> missing;
    for (int row = 0; row < 2; ++row) {
        // The top row is scanned down to the middle line and the bottom row from it. Each must
        // show exactly three letters, and each gap runs from one letter's last red column to the
        // next one's first.
        const auto letters =
            runs(columnsWith(image, isRed, row ? middle : 0, row ? image.height() - 1 : middle));
        QCOMPARE(letters.size(), 3);
        QList<int> gaps;
        for (int i = 1; i < letters.size(); ++i)
            gaps.append(letters[i].first - letters[i - 1].second);
        const int gap = gapAfter[row];
        // The gap where a letter is missing must be more than twice the ordinary one.
        QVERIFY2(gaps[gap] > 2 * gaps[1 - gap], qPrintable(QStringLiteral("row %1").arg(row)));
        ordinary.append(gaps[1 - gap]);
        missing.append(gaps[gap]);
        for (const auto &[first, last] : letters)
            letterWidths.append(last - first);
    }
    // Even rows: the same gap between all neighbours, and the missing
    // letter's place a letter wide between two such gaps.
    QVERIFY2(qAbs(ordinary[0] - ordinary[1]) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(ordinary[0]).arg(ordinary[1])));
    const auto [narrowest, widest] = std::minmax_element(letterWidths.begin(), letterWidths.end());
    for (int row = 0; row < 2; ++row) {
        // The missing gap holds two ordinary gaps and the empty slot. With ordinary gaps of 10 and
        // letters 30 wide, a gap of 50 leaves a slot of 30. The slot must lie between the
        // narrowest and widest letter, give or take 3.
        const int slot = missing[row] - 2 * ordinary[row];
        QVERIFY2(slot >= *narrowest - 3 && slot <= *widest + 3, qPrintable(QString::number(slot)));
    }
}

void TestArt::pathloSampleJoinsFourLettersToFourDigits()
{
    const QImage image = render(Picture::PathloSample, QSize(411, 339));
    const int w = image.width();
    // The left fifth must show four separate bands of white rows, the letters, and the right fifth
    // four, the digits.
    QCOMPARE(runs(rowsWith(image, isWhite, 0, w / 5)).size(), 4);
    QCOMPARE(runs(rowsWith(image, isWhite, w - w / 5, w - 1)).size(), 4);
    // The middle column must cross red four separate times, once per curve, and the middle half
    // must hold no white.
    QCOMPARE(runs(rowsWith(image, isRed, w / 2, w / 2)).size(), 4);
    QCOMPARE(count(image, isWhite, QRect(w / 4, 0, w / 2, image.height())), 0);
}

void TestArt::customCursorIsAPointerWithItsHotSpotAtTheTip()
{
    const QCursor cursor = Tovik::Art::customCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QPixmap pixmap = cursor.pixmap();
    QVERIFY(!pixmap.isNull());
    // The cursor is 32 x 32 logical pixels; its pixmap may have more device pixels.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
    const QPoint hot = cursor.hotSpot();
    QVERIFY(QRect(0, 0, 32, 32).contains(hot));
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    keep(image.scaled(image.size() * 4), QStringLiteral("x4"));
    const qreal ratio = pixmap.devicePixelRatio();
    // The hot spot is in logical pixels, so it is scaled by the pixmap's ratio: at ratio 2, a hot
    // spot of (3, 3) is pixel (6, 6), and the 2 x 2 square becomes 4 x 4.
    const QPoint tip = (QPointF(hot) * ratio).toPoint();
    QVERIFY(count(
                image, [](QRgb c) { return qAlpha(c) > 200; }, QRect(tip, QSize(2, 2) * ratio)) > 0);
    const qint64 opaque = count(image, [](QRgb c) { return qAlpha(c) > 200; });
    const qint64 area = qint64(image.width()) * image.height();
    // Between a tenth and a half of the pixmap must be opaque, a shape rather than a filled
    // square, and its top-right corner must be transparent.
    QVERIFY(opaque > area / 10 && opaque < area / 2);
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
}

void TestArt::windowIconHasSmallAndLargeSizes()
{
    const QIcon icon = Tovik::Art::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 64}) {
        // Sizes 16 and 64 must both be offered. Each, taken at ratio 1, must be exactly that size,
        // with over an eighth white and at least one pure blue pixel.
        QVERIFY(sizes.contains(QSize(side, side)));
        const QImage image =
            icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        keep(image, QString::number(side));
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(count(image, isWhite) > side * side / 8);
        QVERIFY(count(image, [](QRgb c) { return c == qRgb(0, 0, 255); }) > 0);
    }
}

// Generates main() running every slot of TestArt; slots defined below it are declared in the class
// above, so they run too.
QTEST_MAIN(TestArt)
void TestArt::picturesAreDrawnFirstAndKeptAfterTheFrame_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("box");
    // Sizes no other test draws at, so that nothing is kept for them yet.
    QTest::newRow("boy, whole") << Picture::Boy << 7 << QSize(401, 433) << QRectF(0, 0, 401, 433);
    // The eye row's fractional box checks that a picture kept for a box off pixel edges is copied
    // back matching its direct drawing.
    QTest::newRow("boy, behind the curtain")
        << Picture::Boy << 3 << QSize(299, 323) << QRectF(0, 0, 299, 323);
    QTest::newRow("eye, at a fraction of a pixel")
        << Picture::EyeCentre << 0 << QSize(203, 157) << QRectF(0.25, 0.5, 201.5, 155.75);
    QTest::newRow("try again") << Picture::TryAgain << 0 << QSize(257, 131) << QRectF(0, 0, 257, 131);
}

void TestArt::picturesAreDrawnFirstAndKeptAfterTheFrame()
{
    QFETCH(Picture, picture);
    QFETCH(int, frame);
    QFETCH(QSize, size);
    QFETCH(QRectF, box);
    Tovik::Art::keepWaitingPictures();
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 0);
    // Not kept: drawn straight onto the device, and kept afterwards.
    const QImage drawn = render(picture, size, box, frame);
    // The first paint at an unkept size leaves exactly one picture waiting; the same paint
    // repeated before keeping must not add a second.
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 1);
    // Asked for again before it is kept, it waits once.
    const QImage again = render(picture, size, box, frame);
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 1);
    QCOMPARE(again, drawn);
    Tovik::Art::keepWaitingPictures();
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 0);
    // Copied from what was kept: the same picture, give or take the rounding
    // of blending it once more.
    const QImage copied = render(picture, size, box, frame);
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 0);
    // After keeping, the copy must leave as many magenta pixels as the drawing, and differ from it
    // by at most 2 by Testing::largestDifference.
    QCOMPARE(count(copied, [](QRgb c) { return c == untouched; }),
             count(drawn, [](QRgb c) { return c == untouched; }));
    QVERIFY2(Testing::largestDifference(copied, drawn) <= 2,
             qPrintable(QString::number(Testing::largestDifference(copied, drawn))));
}

void TestArt::waitingPicturesAreKeptByThemselves()
{
    // A frame at 60 Hz: the frame that needed the picture is out by then.
    QCOMPARE(Tovik::Art::keepDelayMs, 16);
    Tovik::Art::keepWaitingPictures();
    // QTRY_COMPARE_WITH_TIMEOUT below spins the event loop for up to 2 seconds, letting the
    // keepDelayMs timer empty the waiting list without the test calling keepWaitingPictures.
    render(Picture::EyeLeft, QSize(211, 163));
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Tovik::Art::picturesWaitingToBeKept(), 0, 2000);
}

#include "tst_art.moc"

namespace {

// The picture painted into the whole of an image of `size` (magenta first),
// and whether paint() painted the picture itself.
QPair<QImage, bool> paintAllowingStandIn(Picture picture, const QSizeF &size, Tovik::Art::Drawing drawing)
{
    // toSize() rounds, so 262.5 x 283.5 makes a 263 x 284 image while the box keeps its fractional
    // size.
    QImage image(size.toSize(), QImage::Format_ARGB32);
    image.fill(untouched);
    QPainter painter(&image);
    const bool exact = Tovik::Art::paint(painter, QRectF(QPointF(), size), picture, 0, drawing);
    painter.end();
    return {image, exact};
}

double meanDifference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // The mean absolute difference per colour channel on the 0..255 scale, ignoring alpha; it
    // reads b at a's coordinates, so the two images must be the same size.
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

void TestArt::standInIsThePictureKeptAtACloseSize_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSizeF>("kept");
    QTest::addColumn<QSizeF>("asked");
    QTest::addColumn<bool>("standIn");
    // Rows one, two and four are within a tenth either way: 262.5 / 250 and 283.5 / 270 are 1.05;
    // 300 / 330 is 0.909 and 368 / 350 is 1.051; 451 / 500 is 0.902 and 217 / 240 is 0.904. Row
    // three, 516 / 430 and 552 / 460, is 1.2 and must be drawn.
    QTest::newRow("a twentieth larger")
        << Picture::ReturnIcon << QSizeF(250, 270) << QSizeF(262.5, 283.5) << true;
    QTest::newRow("smaller across, larger down")
        << Picture::ReturnIcon << QSizeF(330, 350) << QSizeF(300, 368) << true;
    QTest::newRow("a fifth larger: drawn")
        << Picture::ReturnIcon << QSizeF(430, 460) << QSizeF(516, 552) << false;
    QTest::newRow("praise, a tenth smaller")
        << Picture::GoodJob << QSizeF(500, 240) << QSizeF(451, 217) << true;
}

void TestArt::standInIsThePictureKeptAtACloseSize()
{
    using Tovik::Art::Drawing;
    QFETCH(Picture, picture);
    QFETCH(QSizeF, kept);
    QFETCH(QSizeF, asked);
    QFETCH(bool, standIn);
    Tovik::Art::keepWaitingPictures();
    paintAllowingStandIn(picture, kept, Drawing::Exact);
    Tovik::Art::keepWaitingPictures();
    // Only a paint that allows it gets a stand-in.
    const auto [shown, exact] = paintAllowingStandIn(picture, asked, Drawing::StandInAllowed);
    QCOMPARE(exact, !standIn);
    // Either way the picture at this size is kept once the frame is out.
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 1);
    Tovik::Art::keepWaitingPictures();
    const auto [copied, copiedExact] = paintAllowingStandIn(picture, asked, Drawing::StandInAllowed);
    QVERIFY(copiedExact);
    QCOMPARE(Tovik::Art::picturesWaitingToBeKept(), 0);
    // The stand-in covers the whole box and looks like the picture: no
    // pixel left untouched, and close to it on average.
    QCOMPARE(count(shown, [](QRgb c) { return c == untouched; }), 0);
    const double difference = meanDifference(shown, copied);
    QVERIFY2(difference < (standIn ? 6.0 : 1.0), qPrintable(QString::number(difference)));
}

void TestArt::pictureBoxResizedShowsAStandInThenThePicture_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<int>("paints"); // of the box, the resize's and any that follow
    // Close to a size kept: the stand-in, and the picture itself a frame
    // later. Far from it: the picture itself at once. (No other test keeps
    // the sample at these sizes.)
    QTest::newRow("a twentieth larger") << QSize(280, 300) << QSize(294, 315) << 2;
    QTest::newRow("a third larger") << QSize(360, 390) << QSize(480, 520) << 1;
}

void TestArt::pictureBoxResizedShowsAStandInThenThePicture()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(int, paints);
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    QWidget window;
    window.resize(900, 800);
    auto *box = new Tovik::PictureBox(Picture::PathloSample, 0, QStringLiteral("Sample"), &window);
    box->setGeometry(QRect(QPoint(31, 17), from));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits for the first showing's picture to be kept, plus three frame delays, so no timer from
    // before the resize adds a paint to the count.
    QTRY_COMPARE_WITH_TIMEOUT(Tovik::Art::picturesWaitingToBeKept(), 0, 2000);
    QTest::qWait(3 * Tovik::Art::keepDelayMs);
    box->installEventFilter(&counter);
    box->resize(to);
    // The keeping and the repaint after it are timers: let them run.
    QTRY_COMPARE_WITH_TIMEOUT(Tovik::Art::picturesWaitingToBeKept(), 0, 2000);
    QTest::qWait(3 * Tovik::Art::keepDelayMs);
    QCOMPARE(counter.paints, paints);
    box->removeEventFilter(&counter);
    // What the box shows in the end is the picture at its size.
    QImage exact(to, QImage::Format_ARGB32_Premultiplied);
    exact.fill(Qt::transparent);
    QPainter painter(&exact);
    painter.setRenderHint(QPainter::Antialiasing);
    Tovik::Art::paint(painter, QRectF(QPointF(), QSizeF(to)), Picture::PathloSample);
    painter.end();
    const QImage seen = box->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(seen.size(), exact.size());
    QVERIFY2(Testing::largestDifference(seen, exact) <= 2,
             qPrintable(QString::number(Testing::largestDifference(seen, exact))));
}
