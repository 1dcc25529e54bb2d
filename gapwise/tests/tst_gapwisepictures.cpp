// SPDX-License-Identifier: GPL-3.0-or-later
// The 25 exercise pictures as a person looks at them: each is rendered from
// the real screen to a PNG file and read back, then checked for the rule
// across the middle, the complete set above it, and below it the same set in
// the same places with the left-out items blank. Set TOVIK_ART_DIR to keep
// the PNG files for a look by eye.
#include "gappicture.h"
#include "gapwisecontent.h"
#include "gapwisescreen.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Gapwise;

namespace {

bool isInk(QRgb c)
{
    return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128;
}

bool isWhite(QRgb c)
{
    return c == qRgb(255, 255, 255);
}

int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

// Separate stretches of columns holding ink within a band of rows: one per
// character, since no capital or digit falls apart into two.
int inkGroups(const QImage &image, int top, int bottom)
{
    int groups = 0;
    bool inGroup = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool ink = countPixels(image, QRect(QPoint(x, top), QPoint(x, bottom)), isInk) > 0;
        groups += ink && !inGroup;
        inGroup = ink;
    }
    return groups;
}

} // namespace

class TestGapwisePictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPictureShowsTheSetAboveAndTheGapsBelow_data();
    void everyPictureShowsTheSetAboveAndTheGapsBelow();
    void rowsHoldTheirCharacters();
    void digitZeroAndCapitalOLookDifferent();
    void passagesAreEvenFlushLeftLines();
    void rowsKeepEvenGapsBetweenCharacters();
    void leftOutWordsStandInsideEvenlySpacedLines();

private:
    QImage renderToPng(qint16 level, qint16 exercise, const QSize &screenSize, qreal ratio);

    QTemporaryDir m_tmp;
    QString m_folder;
};

void TestGapwisePictures::initTestCase()
{
    m_folder = qEnvironmentVariable("TOVIK_ART_DIR", m_tmp.path());
    QDir().mkpath(m_folder);
}

// The picture as the screen shows it at the given screen size and pixel
// ratio, saved as PNG and loaded back.
QImage TestGapwisePictures::renderToPng(qint16 level, qint16 exercise, const QSize &screenSize, qreal ratio)
{
    GapwiseScreen screen(Tovik::Services{});
    screen.resize(screenSize);
    screen.load();
    screen.show();
    auto *next = screen.findChild<QLineEdit *>(QStringLiteral("tbNext"));
    while (screen.level() != level || screen.exercise() != exercise)
        QTest::mouseClick(next, Qt::LeftButton);
    auto *picture = screen.findChild<QWidget *>(QStringLiteral("imgEx%1(%2)").arg(level).arg(exercise));
    if (!picture || !picture->isVisible())
        return {};
    QImage image(picture->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    picture->render(&image);
    const QString file = QDir(m_folder).filePath(QStringLiteral("gapwise-L%1E%2-%3x%4@%5.png")
                                                     .arg(level + 1)
                                                     .arg(exercise + 1)
                                                     .arg(screenSize.width())
                                                     .arg(screenSize.height())
                                                     .arg(ratio));
    if (!image.save(file))
        return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

void TestGapwisePictures::everyPictureShowsTheSetAboveAndTheGapsBelow_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<qreal>("ratio");
    // At 792 x 573 one twip is 1/15 pixel: every picture has its own size.
    const QList<std::tuple<const char *, QSize, qreal>> sizes = {{"own size", QSize(792, 573), 1.0},
                                                                 {"double size", QSize(1584, 1146), 1.0},
                                                                 {"high density", QSize(792, 573), 2.0}};
    for (const auto &[name, size, ratio] : sizes)
        for (qint16 level = 0; level < levelCount; ++level)
            for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise)
                QTest::addRow("level %d exercise %d, %s", level + 1, exercise + 1, name)
                    << level << exercise << size << ratio;
}

void TestGapwisePictures::everyPictureShowsTheSetAboveAndTheGapsBelow()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QSize, screenSize);
    QFETCH(qreal, ratio);
    const QImage image = renderToPng(level, exercise, screenSize, ratio);
    QVERIFY(!image.isNull());
    const PictureLayout layout = pictureLayout(level, exercise);
    const qreal sx = image.width() / layout.size.width();
    const qreal sy = image.height() / layout.size.height();
    // Stretched to fill the level's box on the screen.
    const qreal scale = screenSize.width() / 11880.0 * ratio;
    QCOMPARE(image.size(),
             QSize(qRound(pictureBox(level).width() * scale), qRound(pictureBox(level).height() * scale)));

    // The rule: its colour across the whole width at mid-height, 5 of the
    // picture's pixels thick, and nowhere else.
    const int middle = image.height() / 2;
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(QColor(image.pixel(x, middle)), QColor(255, 36, 85));
    const auto isRule = [](QRgb c) { return c == qRgb(255, 36, 85); };
    int thickness = 0;
    for (int y = 0; y < image.height(); ++y)
        thickness += isRule(image.pixel(image.width() / 2, y));
    QCOMPARE(thickness, qRound(5 * sy));
    QVERIFY(isWhite(image.pixel(0, 0)));
    QVERIFY(isWhite(image.pixel(image.width() - 1, image.height() - 1)));

    // Each item: ink in its cell above; below, blank where it is left out and
    // otherwise the very same pixels.
    const int offset = qRound(layout.lowerOffset * sy);
    int missing = 0;
    for (const PictureCell &cell : layout.cells) {
        const QRect upper = QRectF(cell.cell.left() * sx, cell.cell.top() * sy, cell.cell.width() * sx,
                                   cell.cell.height() * sy)
                                .toAlignedRect()
                                .adjusted(1, 1, -1, -1);
        const QRect lower = upper.translated(0, offset);
        QVERIFY2(countPixels(image, upper, isInk) > 20, qPrintable(cell.text));
        if (cell.missing) {
            ++missing;
            QVERIFY2(countPixels(image, lower, isWhite) == lower.width() * lower.height(),
                     qPrintable(cell.text));
            continue;
        }
        int differing = 0;
        for (int y = upper.top(); y <= upper.bottom(); ++y)
            for (int x = upper.left(); x <= upper.right(); ++x)
                differing += image.pixel(x, y) != image.pixel(x, y + offset);
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1: %2 pixels differ").arg(cell.text).arg(differing)));
    }
    QCOMPARE(missing, level == passageLevel ? 5 : level == 0 ? 4 : level == 1 ? 6 : level == 2 ? 6 : 8);
}

void TestGapwisePictures::rowsHoldTheirCharacters()
{
    // Counted by eye: the characters in each row above the rule and below it.
    const QList<QList<int>> expectedRows[4] = {
        {{8}, {8}, {8}, {8}, {8}},
        {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
        {{8, 8, 8}, {8, 8, 9}, {8, 8, 8}, {8, 8, 8}, {8, 8, 8}},
        {{8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}},
    };
    const int missingPerRow[4] = {4, 3, 2, 2};
    for (qint16 level = 0; level < passageLevel; ++level) {
        for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise) {
            const QImage image = renderToPng(level, exercise, QSize(792, 573), 1.0);
            const QList<int> &rows = expectedRows[level][exercise];
            const int half = image.height() / 2;
            const qreal band = (half - 5.0) / rows.size();
            for (int r = 0; r < rows.size(); ++r) {
                const int top = qRound(2.5 + band * r);
                const int bottom = qRound(2.5 + band * (r + 1)) - 1;
                QCOMPARE(inkGroups(image, top, bottom), rows.at(r));
                QCOMPARE(inkGroups(image, top + half, bottom + half), rows.at(r) - missingPerRow[level]);
            }
        }
    }
}

void TestGapwisePictures::digitZeroAndCapitalOLookDifferent()
{
    // Level 4, exercise 4 sets the digit zero right beside the capital O.
    // The O's middle is open; the zero carries a stroke through its middle.
    const QImage image = renderToPng(3, 3, QSize(1584, 1146), 1.0);
    const PictureLayout layout = pictureLayout(3, 3);
    const qreal sx = image.width() / layout.size.width();
    const qreal sy = image.height() / layout.size.height();
    int zeros = 0;
    int os = 0;
    for (const PictureCell &cell : layout.cells) {
        if (cell.text != QLatin1String("0") && cell.text != QLatin1String("O"))
            continue;
        // The middle of the character's ink.
        const int top = qRound(cell.cell.top() * sy);
        const int bottom = qRound(cell.cell.bottom() * sy);
        const int left = qRound(cell.cell.left() * sx);
        const int right = qRound(cell.cell.right() * sx);
        QRect ink;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (isInk(image.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
        const QRect centre(ink.center() - QPoint(2, 2), QSize(5, 5));
        if (cell.text == QLatin1String("0")) {
            ++zeros;
            QVERIFY(countPixels(image, centre, isInk) > 10);
        } else {
            ++os;
            QCOMPARE(countPixels(image, centre, isWhite), 25);
        }
    }
    QCOMPARE(zeros, 1);
    QCOMPARE(os, 1);
}

void TestGapwisePictures::passagesAreEvenFlushLeftLines()
{
    for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise) {
        const QImage image = renderToPng(passageLevel, exercise, QSize(792, 573), 1.0);
        const int half = image.height() / 2 - 3;
        // Lines of text: stretches of rows with ink in the upper half.
        QList<QPair<int, int>> lines;
        bool inLine = false;
        for (int y = 0; y < half; ++y) {
            const bool ink = countPixels(image, QRect(0, y, image.width(), 1), isInk) > 0;
            if (ink && !inLine)
                lines.append({y, y});
            if (ink)
                lines.last().second = y;
            inLine = ink;
        }
        QVERIFY2(lines.size() >= 4 && lines.size() <= 6, qPrintable(QString::number(lines.size())));
        // Every line but the last starts and ends at the same margins.
        QList<int> lefts;
        QList<int> rights;
        for (const auto &[top, bottom] : lines) {
            int left = image.width();
            int right = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (isInk(image.pixel(x, y))) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
            lefts.append(left);
            rights.append(right);
        }
        // Every line starts at the same margin; the lines but the last are
        // about as long as each other, the longest reaching across the picture.
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY(qAbs(lefts.at(i) - lefts.at(0)) <= 3);
        const int widest = *std::max_element(rights.begin(), rights.end());
        QVERIFY2(widest > image.width() * 85 / 100, qPrintable(QString::number(widest)));
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(rights.at(i) > image.width() * 2 / 3, qPrintable(QStringLiteral("line %1").arg(i)));
    }
}

void TestGapwisePictures::rowsKeepEvenGapsBetweenCharacters()
{
    // Measured on the pictures at double size: the white between the drawn
    // shapes of neighbouring characters is the same all along a row, wide
    // letters or narrow; below the rule a left-out character's place spans
    // two such gaps and exactly its own width. Characters stand on whole
    // pixels of the picture, and edges fall between pixels: gaps may differ by
    // two of them (four here), where cells of equal width differ by ten.
    for (qint16 level = 0; level < passageLevel; ++level) {
        for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise) {
            const QImage image = renderToPng(level, exercise, QSize(1584, 1146), 1.0);
            const PictureLayout layout = pictureLayout(level, exercise);
            const qreal sy = image.height() / layout.size.height();
            const int half = qRound(layout.lowerOffset * sy);
            QList<qreal> rowTops;
            for (const PictureCell &cell : layout.cells)
                if (!rowTops.contains(cell.cell.top()))
                    rowTops.append(cell.cell.top());
            for (qsizetype r = 0; r < rowTops.size(); ++r) {
                QList<const PictureCell *> row;
                for (const PictureCell &cell : layout.cells)
                    if (cell.cell.top() == rowTops.at(r))
                        row.append(&cell);
                const int top = qRound(row.first()->cell.top() * sy) + 1;
                const int bottom = qRound(row.first()->cell.bottom() * sy) - 1;
                const auto shapes = [&](int shift) {
                    QList<QPair<int, int>> found;
                    bool inShape = false;
                    for (int x = 0; x < image.width(); ++x) {
                        const bool ink =
                            countPixels(image, QRect(QPoint(x, top + shift), QPoint(x, bottom + shift)),
                                        isInk) > 0;
                        if (ink && !inShape)
                            found.append({x, x});
                        if (ink)
                            found.last().second = x;
                        inShape = ink;
                    }
                    return found;
                };
                const QString where =
                    QStringLiteral("level %1 exercise %2 row %3").arg(level + 1).arg(exercise + 1).arg(r + 1);
                const auto above = shapes(0);
                QCOMPARE(above.size(), row.size());
                QList<int> gaps;
                for (qsizetype i = 1; i < above.size(); ++i)
                    gaps.append(above.at(i).first - above.at(i - 1).second);
                const auto [narrow, wide] = std::minmax_element(gaps.begin(), gaps.end());
                QVERIFY2(*wide - *narrow <= 4,
                         qPrintable(where + QStringLiteral(": gaps %1 to %2").arg(*narrow).arg(*wide)));
                // Wide enough to tell the characters apart at a glance.
                QVERIFY2(*narrow >= 14, qPrintable(where));

                const auto below = shapes(half);
                qsizetype b = 0;
                for (qsizetype i = 0; i < row.size(); ++i) {
                    if (row.at(i)->missing)
                        continue;
                    QCOMPARE(below.at(b), above.at(i));
                    ++b;
                }
                QCOMPARE(b, below.size());
            }
        }
    }
}

void TestGapwisePictures::leftOutWordsStandInsideEvenlySpacedLines()
{
    // A left-out word at either end of a line would read as an indent or a
    // short line; a gap stretched too wide would read as a word left out.
    for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise) {
        const PictureLayout layout = pictureLayout(passageLevel, exercise);
        const qreal blank = QFontMetricsF(layout.font).horizontalAdvance(u' ');
        QMap<qreal, QList<PictureCell>> lines;
        for (const PictureCell &cell : layout.cells)
            lines[cell.cell.top()].append(cell);
        QVERIFY(lines.size() >= 4 && lines.size() <= 6);
        int line = 0;
        int missing = 0;
        for (const QList<PictureCell> &words : std::as_const(lines)) {
            ++line;
            const QString where = QStringLiteral("exercise %1 line %2").arg(exercise + 1).arg(line);
            QVERIFY2(!words.first().missing,
                     qPrintable(where + QStringLiteral(" begins with ") + words.first().text));
            QVERIFY2(!words.last().missing,
                     qPrintable(where + QStringLiteral(" ends with ") + words.last().text));
            for (qsizetype i = 1; i < words.size(); ++i) {
                const qreal gap = words.at(i).cell.left() - words.at(i - 1).cell.right();
                QVERIFY2(qAbs(gap - blank) < 0.01,
                         qPrintable(where + QStringLiteral(": gap of %1 blanks").arg(gap / blank)));
            }
            for (const PictureCell &word : words)
                missing += word.missing;
        }
        QCOMPARE(missing, 5);
    }
}

QTEST_MAIN(TestGapwisePictures)
#include "tst_gapwisepictures.moc"
