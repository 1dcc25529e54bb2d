// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen letter-number pictures and the five shape buttons: each line
// joins its letter to the number of the answer table, on the drawing's
// geometry and on the rendered pixels; the curves of level 5 cross often and
// clearly; everything stays sharp when drawn large.
#include "matchgeometry.h"
#include "matchpicture.h"
#include "pictures/artkit.h"
#include "shapebutton.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Pathlo;

Q_DECLARE_METATYPE(Pathlo::Shape)

namespace {

// The picture's size on a 3840 x 2160 screen: the design scaled by the
// smaller of the two ratios.
const qreal scale4k = std::min(3840.0 / 11880, 2160.0 / 8595);
const QSize ownSize(324, 346);
const QSize size4k(qRound(4860 * scale4k), qRound(5190 * scale4k));

QImage render(const MatchDrawing &drawing, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintMatchPicture(painter, QRectF(QPointF(), QSizeF(size)), drawing);
    return image;
}

QPoint toPixel(QPointF canvas, QSize size)
{
    return QPoint(int(canvas.x() * size.width() / matchCanvas.width()),
                  int(canvas.y() * size.height() / matchCanvas.height()));
}

bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

bool closeToCrossing(QPointF p, const QList<Crossing> &crossings, qreal radius)
{
    for (const Crossing &c : crossings) {
        if (QLineF(p, c.at).length() < radius)
            return true;
    }
    return false;
}

void addPictureRows()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    for (int level = 2; level < 5; ++level) {
        for (int exercise = 0; exercise < 5; ++exercise)
            QTest::addRow("L%d E%d", level + 1, exercise + 1) << level << exercise;
    }
}

} // namespace

class TestPathloPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyLineJoinsItsLetterToItsNumber_data() { addPictureRows(); }
    void everyLineJoinsItsLetterToItsNumber();
    void renderedLinesJoinTheTablesPairs_data();
    void renderedLinesJoinTheTablesPairs();
    void curvesCrossClearlyAndNeverTouch_data() { addPictureRows(); }
    void curvesCrossClearlyAndNeverTouch();
    void picturesStaySharpWhenLarge_data();
    void picturesStaySharpWhenLarge();
    void glyphsAreTheirOwnOutlines_data();
    void glyphsAreTheirOwnOutlines();
    void shapeButtonsShowShapeAndName_data();
    void shapeButtonsShowShapeAndName();
    void shapeNamesAreOneSizeWithinTheirShapes_data();
    void shapeNamesAreOneSizeWithinTheirShapes();
};

void TestPathloPictures::everyLineJoinsItsLetterToItsNumber()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    const MatchDrawing drawing = matchDrawing(qint16(level), qint16(exercise));
    const Matches matches = *matchesAt(qint16(level), qint16(exercise));
    QVERIFY(drawing.isValid());
    for (int letter = 0; letter < 4; ++letter) {
        const MatchLine &line = drawing.lines[std::size_t(letter)];
        QCOMPARE(line.letter, letter);
        // Leaves its letter, arrives level with its number: within the
        // middle two-thirds of the glyphs' height.
        const qreal within = glyphCapHeight / 3;
        QCOMPARE(line.start().x(), lineStartX);
        QVERIFY(std::abs(line.start().y() - laneY(letter)) <= within);
        QCOMPARE(line.end().x(), lineEndX);
        QVERIFY(std::abs(line.end().y() - laneY(matches[std::size_t(letter)] - 1)) <= within);
        const QColor colour = level == 3 ? lineColours[std::size_t(letter)] : QColor(Qt::black);
        QCOMPARE(line.colour, colour);
        // Runs from left to right without turning back, and stays on the
        // picture, clear of the letters and numbers.
        const QPolygonF points = line.polyline();
        for (qsizetype i = 1; i < points.size(); ++i) {
            QVERIFY(points.at(i).x() >= points.at(i - 1).x());
            QVERIFY(points.at(i).y() > drawing.penWidth &&
                    points.at(i).y() < matchCanvas.height() - drawing.penWidth);
        }
    }
    // The answer in the picture is the table's answer.
    int crossingsOf[4][4] = {};
    for (const Crossing &c : findCrossings(drawing))
        ++crossingsOf[c.lineA][c.lineB];
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            // Two lines cross an odd number of times exactly when their
            // numbers are in the other order than their letters.
            const bool swapped = matches[std::size_t(a)] > matches[std::size_t(b)];
            QCOMPARE(crossingsOf[a][b] % 2 == 1, swapped);
        }
    }
}

void TestPathloPictures::renderedLinesJoinTheTablesPairs_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QSize>("size");
    for (int level = 2; level < 5; ++level) {
        for (int exercise = 0; exercise < 5; ++exercise) {
            QTest::addRow("L%d E%d own size", level + 1, exercise + 1) << level << exercise << ownSize;
            QTest::addRow("L%d E%d 4K", level + 1, exercise + 1) << level << exercise << size4k;
        }
    }
}

void TestPathloPictures::renderedLinesJoinTheTablesPairs()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    QFETCH(QSize, size);
    const MatchDrawing drawing = matchDrawing(qint16(level), qint16(exercise));
    const Matches matches = *matchesAt(qint16(level), qint16(exercise));
    const QImage image = render(drawing, size);
    const QList<Crossing> crossings = findCrossings(drawing);
    for (int letter = 0; letter < 4; ++letter) {
        const MatchLine &line = drawing.lines[std::size_t(letter)];
        // The ink all along the line is the line's own colour, away from
        // the places where another line crosses it.
        for (const QPointF &p : line.polyline(12)) {
            if (closeToCrossing(p, crossings, 2 * drawing.penWidth))
                continue;
            const QColor ink = image.pixelColor(toPixel(p, size));
            QVERIFY2(near(ink, line.colour),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(ink.name()).arg(p.x()).arg(p.y())));
        }
        // At the letter's end and at its number's end the same colour.
        const int number = matches[std::size_t(letter)];
        const QColor atLetter = image.pixelColor(toPixel(line.start(), size));
        const QColor atNumber = image.pixelColor(toPixel(line.end(), size));
        QVERIFY(std::abs(line.end().y() - laneY(number - 1)) <= glyphCapHeight / 3);
        QVERIFY(near(atLetter, line.colour));
        QVERIFY(near(atNumber, atLetter));
        // The letter and the number stand in black beside the ends, on white.
        for (const QPointF centre : {letterCentre(letter), numberCentre(letter + 1)}) {
            int black = 0;
            int white = 0;
            const QRect cell(toPixel(centre - QPointF(20, 20), size),
                             toPixel(centre + QPointF(20, 20), size));
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    black += near(c, Qt::black);
                    white += near(c, Qt::white);
                }
            }
            QVERIFY(black > cell.width() * cell.height() / 8);
            QVERIFY(white > cell.width() * cell.height() / 4);
        }
    }
}

void TestPathloPictures::curvesCrossClearlyAndNeverTouch()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    const MatchDrawing drawing = matchDrawing(qint16(level), qint16(exercise));
    const QList<Crossing> crossings = findCrossings(drawing);
    if (level == 4)
        QVERIFY2(crossings.size() >= 6, qPrintable(QString::number(crossings.size())));
    for (const Crossing &c : crossings) {
        QVERIFY2(c.angle >= 30,
                 qPrintable(QStringLiteral("%1 degrees at %2,%3").arg(c.angle).arg(c.at.x()).arg(c.at.y())));
        // One crossing at a time: no third line passes through it, and
        // crossings stand well apart.
        for (const Crossing &other : crossings) {
            if (&other != &c)
                QVERIFY(QLineF(c.at, other.at).length() > 6 * drawing.penWidth);
        }
    }
    // Away from their crossings lines keep a clear gap: several line widths
    // once a crossing is left behind by a few widths.
    const qreal radius = 6 * drawing.penWidth;
    const qreal gap = leastSeparation(drawing, radius);
    QVERIFY2(gap >= radius * 0.5, qPrintable(QString::number(gap)));
    qreal least = 90;
    for (const Crossing &c : crossings)
        least = std::min(least, c.angle);
    qInfo("%lld crossings, the flattest at %.1f degrees, lines at least %.1f apart",
          qlonglong(crossings.size()), least, gap);
}

void TestPathloPictures::picturesStaySharpWhenLarge_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("own size") << ownSize;
    QTest::newRow("4K") << size4k;
    QTest::newRow("8K") << size4k * 2;
}

void TestPathloPictures::picturesStaySharpWhenLarge()
{
    // Across a line, the ink goes from white to black within a pixel or two
    // at any size, and the line is as thick as its pen at that size: it is
    // drawn, not an enlarged bitmap. Measured where a curve leaves its
    // letter level.
    QFETCH(QSize, size);
    const MatchDrawing drawing = matchDrawing(4, 0);
    const QImage image = render(drawing, size);
    const qreal unit = size.height() / matchCanvas.height();
    const int x = toPixel(QPointF(lineStartX + 2, 0), size).x();
    const int middle = toPixel(QPointF(0, laneY(0)), size).y();
    int dark = 0;
    int grey = 0;
    for (int y = middle - int(8 * unit); y <= middle + int(8 * unit); ++y) {
        const int value = qGray(image.pixel(x, y));
        if (value < 60)
            ++dark;
        else if (value < 200)
            ++grey;
    }
    QVERIFY2(grey <= 4, qPrintable(QString::number(grey)));
    QVERIFY2(std::abs(dark + grey / 2.0 - drawing.penWidth * unit) <= 2.5,
             qPrintable(QStringLiteral("%1 dark, %2 grey").arg(dark).arg(grey)));
    // The letter A's ink is as tall as its cap height at this size.
    int top = -1;
    int bottom = -1;
    const QPoint centre = toPixel(letterCentre(0), size);
    for (int y = 0; y < size.height() / 4; ++y) {
        for (int dx = -int(20 * unit); dx <= int(20 * unit); ++dx) {
            if (qGray(image.pixel(centre.x() + dx, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
    }
    QVERIFY(std::abs((bottom - top + 1) - glyphCapHeight * unit) <= 2 + unit);
}

void TestPathloPictures::glyphsAreTheirOwnOutlines_data()
{
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QSize>("size");
    for (const auto &[name, size] : {std::pair{"own size", ownSize}, std::pair{"4K", size4k}}) {
        for (int i = 0; i < 4; ++i) {
            const QString letter(QChar(u'A' + i));
            QTest::addRow("%s %s", qPrintable(letter), name) << letter << letterCentre(i) << size;
            QTest::addRow("%d %s", i + 1, name) << QString::number(i + 1) << numberCentre(i + 1) << size;
        }
    }
}

void TestPathloPictures::glyphsAreTheirOwnOutlines()
{
    // Every letter and number of the picture, pixel for pixel, as its own
    // outline filled alone at the same place and size shows it.
    QFETCH(QString, glyph);
    QFETCH(QPointF, centre);
    QFETCH(QSize, size);
    const QImage picture = render(matchDrawing(4, 0), size);
    QImage alone(size, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::white);
    const QPainterPath outline = Tovik::Art::Kit::letter(glyph, centre, glyphCapHeight);
    const QTransform toImage =
        QTransform::fromScale(size.width() / matchCanvas.width(), size.height() / matchCanvas.height());
    {
        QPainter painter(&alone);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toImage);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(outline);
    }
    const QRect box = toImage.mapRect(outline.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            QVERIFY2(near(picture.pixelColor(x, y), alone.pixelColor(x, y), 8),
                     qPrintable(QStringLiteral("%1,%2: %3 against %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(picture.pixelColor(x, y).name(), alone.pixelColor(x, y).name())));
            ink += qGray(alone.pixel(x, y)) < 128;
        }
    }
    QVERIFY(ink > box.width() * box.height() / 8);
}

void TestPathloPictures::shapeButtonsShowShapeAndName_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("side");
    for (const Shape shape : resetOrder) {
        const QString name = QString::fromLatin1(shapeButton(shape).objectName);
        QTest::addRow("%s 100", qPrintable(name)) << shape << 100;
        QTest::addRow("%s 4K", qPrintable(name)) << shape << qRound(1500 * scale4k);
    }
}

void TestPathloPictures::shapeButtonsShowShapeAndName()
{
    QFETCH(Shape, shape);
    QFETCH(int, side);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintShapeButton(painter, QRectF(0, 0, side, side), shape);
    }
    int gray = 0;
    int black = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QColor c = image.pixelColor(x, y);
            gray += c.alpha() == 255 && near(c, shapeGray, 4);
            black += c.alpha() == 255 && near(c, Qt::black, 30);
        }
    }
    const int area = side * side;
    // The shape fills much of the button; the name is written across it,
    // in the middle band, and inside the shape (gray all round it).
    QVERIFY(gray > area / 4);
    QVERIFY(black > area / 60);
    QVERIFY(black < area / 4);
    const int midRow = side * (shape == Shape::Triangle ? 56 : 50) / 100;
    int blackInRow = 0;
    for (int x = 0; x < side; ++x)
        blackInRow += near(image.pixelColor(x, midRow), Qt::black, 30);
    QVERIFY(blackInRow > 0);
    // The corner stays clear for every shape but the square.
    if (shape != Shape::Square)
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
}

void TestPathloPictures::shapeNamesAreOneSizeWithinTheirShapes_data()
{
    QTest::addColumn<Shape>("shape");
    for (const Shape shape : resetOrder)
        QTest::newRow(shapeButton(shape).objectName) << shape;
}

void TestPathloPictures::shapeNamesAreOneSizeWithinTheirShapes()
{
    QFETCH(Shape, shape);
    const QPainterPath name = shapeNameOutline(shape);
    QVERIFY(!name.isEmpty());
    QVERIFY(shapeOutline(shape).contains(name));
    // Every name begins with a capital: its first outline is that letter,
    // as tall in every button as in the rectangle's.
    const qreal capital = name.toSubpathPolygons().first().boundingRect().height();
    const qreal rectangleCapital =
        shapeNameOutline(Shape::Rectangle).toSubpathPolygons().first().boundingRect().height();
    QVERIFY2(qAbs(capital - rectangleCapital) <= rectangleCapital * 0.04,
             qPrintable(QStringLiteral("%1 against %2").arg(capital).arg(rectangleCapital)));
    // Large enough to read: a tenth of the button at least.
    QVERIFY2(capital >= shapeCanvas.height() / 10, qPrintable(QString::number(capital)));
}

QTEST_MAIN(TestPathloPictures)
#include "tst_pathlopictures.moc"
