// SPDX-License-Identifier: GPL-3.0-or-later
// The progress worksheet: what is printed on it, where, and how it reads back
// from a printed PDF.
#include "printing/worksheet.h"
#include "programs.h"
#include "surface/fonts.h"
#include "testing/worksheetprobe.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace Tovik;

namespace {

// One text the sheet must draw. left and top are in sheet units (20 to the point, as the PDF test
// uses them), and points is the font size.
struct Expected
{
    QString text;
    int left;
    int top;
    qreal points;
    bool bold = false;
    bool underline = false;
};

// Five levels of five rows, each row top = 1560 + 1440·level + 240·exercise. Level 1, exercise 2
// gives 1560 + 1440 + 480 = 3480; the last row (level 4, exercise 4) gives 8280.
QList<int> standardTops()
{
    QList<int> tops;
    for (int level = 0; level < 5; ++level)
        for (int exercise = 0; exercise < 5; ++exercise)
            tops.append(1560 + 1440 * level + 240 * exercise);
    return tops;
}

// Exercise numbers 1 to 5, repeated for each level, in the same order as standardTops().
QList<int> standardNumbers()
{
    QList<int> numbers;
    for (int level = 0; level < 5; ++level)
        for (int exercise = 1; exercise <= 5; ++exercise)
            numbers.append(exercise);
    return numbers;
}

// Paints the sheet onto a TextRecorder sized like the sheet. The painter is ended before the texts
// are read, so every draw call has reached the device.
QList<TextRecorder::Text> drawn(const Worksheet &sheet)
{
    TextRecorder device(sheet.size);
    QPainter painter(&device);
    paintWorksheet(painter, sheet);
    painter.end();
    return device.texts();
}

// Keeps exact matches in draw order, so rows can be paired by index.
QList<TextRecorder::Text> withText(const QList<TextRecorder::Text> &texts, const QString &text)
{
    QList<TextRecorder::Text> found;
    for (const TextRecorder::Text &t : texts)
        if (t.text == text)
            found.append(t);
    return found;
}

bool near(qreal a, qreal b, qreal tolerance = 1.0)
{
    return qAbs(a - b) <= tolerance;
}

// Writes the sheet at 1200 dpi on the given paper. Returns an empty path when printWorksheet
// fails, which the caller checks.
QString printPdf(const QTemporaryDir &dir, const QString &name, const Worksheet &sheet,
                 const QPageSize &paper)
{
    const QString path = dir.filePath(name + QStringLiteral(".pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(paper);
    writer.setResolution(1200);
    if (!printWorksheet(writer, sheet))
        return {};
    return path;
}

// The pointer points into `words`, so it is valid only while that list lives unchanged.
const PdfWord *firstWord(const QList<PdfWord> &words, const QString &text)
{
    for (const PdfWord &word : words)
        if (word.text == text)
            return &word;
    return nullptr;
}

} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The fonts are loaded before any test draws, so the family checks resolve the same way in
    // every test.
    void initTestCase() { ensureFonts(); }
    void fixedContentIsPrintedExactly_data();
    void fixedContentIsPrintedExactly();
    void tableRowsSitAtTheirTops_data();
    void tableRowsSitAtTheirTops();
    void webAddressLineOnlyWhenSet_data();
    void webAddressLineOnlyWhenSet();
    void figureIsTheBoyInARedJumperOnWhite();
    void printedSheetReadsBackAtItsTrueSize_data();
    void printedSheetReadsBackAtItsTrueSize();
};

// gapwise has its own header spacing and starts it at 5640. The other four programs share one
// header at 5520.
void TestWorksheet::fixedContentIsPrintedExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("headerLeft");
    const QString header = QStringLiteral("Level     Exercise     Grade     Date Completed");
    QTest::newRow("gapwise") << u"gapwise"_s << u"Gapwise?"_s
                             << u"Level   Exercise     Grade     Date Completed"_s << 5640;
    QTest::newRow("pathlo") << u"pathlo"_s << u"Pathlo?"_s << header << 5520;
    QTest::newRow("spotrel") << u"spotrel"_s << u"Spotrel?"_s << header << 5520;
    QTest::newRow("mirrix") << u"mirrix"_s << u"Mirrix?"_s << header << 5520;
    QTest::newRow("truvex") << u"truvex"_s << u"Truvex?"_s << header << 5520;
}

void TestWorksheet::fixedContentIsPrintedExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, header);
    QFETCH(int, headerLeft);

    const QList<Expected> expected = {
        {QStringLiteral("Tovik KVR"), 360, 360, 20.25, true},
        {title, 360, 960, 20.25, true},
        {QStringLiteral("Name: ___________"), 360, 2400, 14.25},
        {QStringLiteral("Date  : ___________"), 360, 3120, 14.25},
        {QStringLiteral("Grade Code:"), 360, 3840, 14.25},
        {QStringLiteral("(+)   correct"), 1200, 4320, 14.25},
        {QStringLiteral("(--)   incorrect"), 1200, 4800, 14.25},
        {QStringLiteral("(0)   did not attempt"), 1200, 5280, 14.25},
        {header, headerLeft, 1080, 14.25, false, true},
    };
    const QList<TextRecorder::Text> texts = drawn(programNamed(name).identity.worksheet);
    for (const Expected &e : expected) {
        const QList<TextRecorder::Text> found = withText(texts, e.text);
        // Each text must be drawn exactly once: a missing or duplicated text fails and names the
        // text.
        QVERIFY2(found.size() == 1, qPrintable(e.text));
        const TextRecorder::Text &t = found.first();
        QVERIFY2(near(t.topLeft.x(), e.left) && near(t.topLeft.y(), e.top), qPrintable(e.text));
        QCOMPARE(t.points(), e.points);
        QCOMPARE(t.font.bold(), e.bold);
        QCOMPARE(t.font.underline(), e.underline);
        // Both sides are resolved through QFontInfo, so whatever family the system uses for Arial
        // is compared like with like.
        QCOMPARE(QFontInfo(t.font).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
        QCOMPARE(t.colour, QColor(Qt::black));
    }
}

// pathlo replaces the first ten rows (levels 1 and 2) with five of its own and keeps the standard
// rows for levels 3 to 5. That gives it 20 rows in all, matching its row count in the PDF test.
void TestWorksheet::tableRowsSitAtTheirTops_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("numbers");
    for (const char *name : {"gapwise", "spotrel", "mirrix", "truvex"})
        QTest::newRow(name) << QString::fromLatin1(name) << standardTops() << standardNumbers();
    // Two exercises at level 1 and three at level 2, around the level's number.
    QList<int> tops = {1800, 2280, 3240, 3480, 3720};
    QList<int> numbers = {1, 2, 1, 2, 3};
    tops += standardTops().mid(10);
    numbers += standardNumbers().mid(10);
    QTest::newRow("pathlo") << u"pathlo"_s << tops << numbers;
}

void TestWorksheet::tableRowsSitAtTheirTops()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, numbers);

    const QList<TextRecorder::Text> texts = drawn(programNamed(name).identity.worksheet);
    QList<int> numberTops;
    QList<int> numberTexts;
    QList<int> levelTops;
    QStringList levelTexts;
    for (const TextRecorder::Text &t : texts) {
        // Only single-digit texts are kept: exercise numbers and level numbers, both 9.75 pt and
        // not bold.
        if (t.text.size() != 1 || !t.text.at(0).isDigit())
            continue;
        QCOMPARE(t.points(), 9.75);
        QVERIFY(!t.font.bold());
        // Each column is told apart by its centre: a 135-wide digit at left 7080 is an exercise
        // number, and any other digit must be centred on the level column at 5880.
        if (near(t.centreX(), 7080 + 135 / 2.0)) {
            numberTops.append(qRound(t.topLeft.y()));
            numberTexts.append(t.text.toInt());
        } else {
            QVERIFY2(near(t.centreX(), 5880 + 135 / 2.0), qPrintable(t.text));
            levelTops.append(qRound(t.topLeft.y()));
            levelTexts.append(t.text);
        }
    }
    QCOMPARE(numberTops, tops);
    QCOMPARE(numberTexts, numbers);
    // Each level number sits 1440 below the previous one. 2040 is level 1's third standard row
    // (1560 + 480); pathlo's two level-1 rows at 1800 and 2280 lie around it.
    QCOMPARE(levelTops, (QList<int>{2040, 3480, 4920, 6360, 7800}));
    QCOMPARE(levelTexts, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));

    // Eight underscores mark a grade blank and nineteen mark a date blank. There is one of each
    // per row, at x 8040 and 9240, on the row's top.
    const QList<TextRecorder::Text> grades = withText(texts, QStringLiteral("________"));
    const QList<TextRecorder::Text> dates = withText(texts, QStringLiteral("___________________"));
    QCOMPARE(grades.size(), tops.size());
    QCOMPARE(dates.size(), tops.size());
    for (int row = 0; row < tops.size(); ++row) {
        QVERIFY(near(grades.at(row).topLeft.x(), 8040) && near(grades.at(row).topLeft.y(), tops.at(row)));
        QVERIFY(near(dates.at(row).topLeft.x(), 9240) && near(dates.at(row).topLeft.y(), tops.at(row)));
    }
}

void TestWorksheet::webAddressLineOnlyWhenSet_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("blank") << QString();
    QTest::newRow("set") << QStringLiteral("www.example.org");
}

void TestWorksheet::webAddressLineOnlyWhenSet()
{
    QFETCH(QString, address);
    Worksheet sheet = programNamed(QStringLiteral("spotrel")).identity.worksheet;
    sheet.webAddress = address;
    QList<TextRecorder::Text> blue;
    // Any non-black text counts as the web-address line, so a blank address must leave every text
    // black.
    for (const TextRecorder::Text &t : drawn(sheet))
        if (t.colour != QColor(Qt::black))
            blue.append(t);
    if (address.isEmpty()) {
        QVERIFY(blue.isEmpty());
        return;
    }
    QCOMPARE(blue.size(), 1);
    QCOMPARE(blue.first().text, address);
    QCOMPARE(blue.first().colour, QColor(0, 0, 255));
    QCOMPARE(blue.first().points(), 14.25);
    QVERIFY(near(blue.first().topLeft.x(), 240) && near(blue.first().topLeft.y(), 8640));
}

void TestWorksheet::figureIsTheBoyInARedJumperOnWhite()
{
    const Worksheet sheet = programNamed(QStringLiteral("truvex")).identity.worksheet;
    // A one-tenth-size image whose window is the full sheet, so sheet units map 10:1 onto pixels.
    // The dark grey fill makes any area the worksheet leaves unpainted fail the white checks.
    QImage page(sheet.size / 10, QImage::Format_RGB32);
    page.fill(Qt::darkGray);
    QPainter painter(&page);
    painter.setWindow(QRect(QPoint(0, 0), sheet.size));
    paintWorksheet(painter, sheet);
    painter.end();

    const QRect figure(84, 588, 245, 266);
    int redInside = 0;
    int colouredOutside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // A pixel counts as grey when its channels differ by less than 40, which covers black,
            // white and antialiased edges. Red needs red above 180 with green and blue below 80.
            const bool grey = qAbs(c.red() - c.green()) < 40 && qAbs(c.green() - c.blue()) < 40;
            const bool red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
            if (figure.contains(x, y))
                redInside += red;
            else
                colouredOutside += !grey;
        }
    // The jumper is a good part of the figure; outside it the page is black on white.
    QVERIFY2(redInside > 400, qPrintable(QString::number(redInside)));
    QCOMPARE(colouredOutside, 0);
    // Two sample pixels, one far from the figure and the bottom-right corner, must be pure white:
    // the sheet paints its own white background over the fill.
    QCOMPARE(page.pixelColor(450, 100), QColor(Qt::white));
    QCOMPARE(page.pixelColor(page.width() - 1, page.height() - 1), QColor(Qt::white));
}

void TestWorksheet::printedSheetReadsBackAtItsTrueSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("rows");
    QTest::newRow("gapwise on A4") << u"gapwise"_s << QPageSize(QPageSize::A4) << 1.0 << 25;
    QTest::newRow("pathlo on A4") << u"pathlo"_s << QPageSize(QPageSize::A4) << 1.0 << 20;
    QTest::newRow("spotrel on Letter") << u"spotrel"_s << QPageSize(QPageSize::Letter) << 1.0 << 25;
    QTest::newRow("mirrix on A4") << u"mirrix"_s << QPageSize(QPageSize::A4) << 1.0 << 25;
    // Paper narrower than the sheet: the whole sheet, shrunk.
    QTest::newRow("truvex on A5") << u"truvex"_s << QPageSize(QPageSize::A5) << 419.5 / 594.0 << 25;
}

void TestWorksheet::printedSheetReadsBackAtItsTrueSize()
{
    QFETCH(QString, name);
    QFETCH(QPageSize, paper);
    QFETCH(qreal, scale);
    QFETCH(int, rows);

    const QTemporaryDir dir;
    const Worksheet sheet = programNamed(name).identity.worksheet;
    const QString pdf = printPdf(dir, name, sheet, paper);
    QVERIFY(!pdf.isEmpty());

    // simplified() collapses runs of spaces, which is why the date and header lines are matched
    // with single spaces.
    const QString text = pdfText(pdf).simplified();
    for (const QString &line :
         {QStringLiteral("Tovik KVR"), sheet.title, QStringLiteral("Name: ___________"),
          QStringLiteral("Date : ___________"), QStringLiteral("Grade Code:"), QStringLiteral("(+) correct"),
          QStringLiteral("(--) incorrect"), QStringLiteral("(0) did not attempt"), sheet.header.simplified()})
        QVERIFY2(text.contains(line), qPrintable(line));

    const QList<PdfWord> words = pdfWords(pdf);
    const QSizeF page = pdfPageSize(pdf);
    QList<const PdfWord *> gradeBlanks;
    for (const PdfWord &word : words) {
        QVERIFY2(QRectF(QPointF(0, 0), page).contains(word.box), qPrintable(word.text));
        if (word.text == QLatin1String("________"))
            gradeBlanks.append(&word);
    }
    QCOMPARE(gradeBlanks.size(), rows);

    // From the family name (top 360) down to the last row (top 8280), at
    // 20 twips to the point.
    const PdfWord *family = firstWord(words, QStringLiteral("Tovik"));
    QVERIFY(family);
    // At scale 1 the gap is (8280 − 360) / 20 = 396 pt. On A5 it is about 396 × 0.706 ≈ 279.7 pt,
    // within 1.5 pt.
    const qreal measured = gradeBlanks.last()->box.top() - family->box.top();
    QVERIFY2(near(measured, (8280 - 360) / 20.0 * scale, 1.5), qPrintable(QString::number(measured)));
    // Centred across the paper.
    const qreal sheetLeft = family->box.left() - 360 / 20.0 * scale;
    QVERIFY2(near(sheetLeft, (page.width() - 594 * scale) / 2, 1.5), qPrintable(QString::number(sheetLeft)));
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
