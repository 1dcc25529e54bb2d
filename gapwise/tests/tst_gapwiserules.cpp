// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of gapwise without a screen: how a submitted text is tidied and
// judged, and what the 25 exercises hold.
#include "gappicture.h"
#include "gapwiseanswer.h"
#include "gapwisecontent.h"
#include "typing/answertext.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace Gapwise;

// Each private slot is a QtTest case; a slot ending in _data fills a table of named rows, and
// QtTest runs the slot of the same name once per row, where QFETCH and QTEST read that row's
// columns.
class TestGapwiseRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normalisingShowsWhatIsJudged_data();
    void normalisingShowsWhatIsJudged();
    void judgingIsExact_data();
    void judgingIsExact();
    void characterLevelsTypeCapitalsPassagesSmallLetters();
    void characterRowsLeaveOutTheAnsweredCharacters_data();
    void characterRowsLeaveOutTheAnsweredCharacters();
    void passagesLeaveOutTheAnsweredWords();
    void repeatedWordsLeaveOutTheMarkedOccurrence_data();
    void repeatedWordsLeaveOutTheMarkedOccurrence();
    void positionsOutsideTheProgramHaveNoContent();
};

// The rows pin down normaliseAnswer. Below passageLevel every plain blank (U+0020) is removed
// wherever it stands, while tabs, case, digits, hyphens and non-ASCII letters are kept. On
// passageLevel only the blanks at the two ends go, so "hill  tree" keeps both inner blanks and
// "\thill\n " loses just its final blank.
void TestGapwiseRules::normalisingShowsWhatIsJudged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint16>("level");
    QTest::addColumn<QString>("shown");
    // Levels are counted from zero here, so first is Level 1 and fourth is Level 4 as the screen
    // numbers them.
    const qint16 first = 0;
    const qint16 fourth = 3;
    const qint16 passage = passageLevel;
    QTest::newRow("no blanks") << u"BDFG"_s << first << u"BDFG"_s;
    QTest::newRow("blanks inside and around") << u"  B D  F G "_s << first << u"BDFG"_s;
    QTest::newRow("only blanks") << u"    "_s << fourth << u""_s;
    QTest::newRow("empty") << u""_s << first << u""_s;
    QTest::newRow("tab is not a blank") << u"B\tD F"_s << first << u"B\tDF"_s;
    QTest::newRow("case is left alone") << u"b D f"_s << fourth << u"bDf"_s;
    QTest::newRow("digits") << u"2 4 6 8"_s << first << u"2468"_s;
    QTest::newRow("non-ASCII letters") << u"Ä ß é"_s << first << u"Äßé"_s;
    QTest::newRow("hyphen") << u"Y O - Y O"_s << fourth << u"YO-YO"_s;
    QTest::newRow("passage: blanks around go") << u"   hill tree  "_s << passage << u"hill tree"_s;
    QTest::newRow("passage: blanks between stay") << u"hill  tree"_s << passage << u"hill  tree"_s;
    QTest::newRow("passage: only blanks") << u"   "_s << passage << u""_s;
    QTest::newRow("passage: tabs and line breaks stay") << u"\thill\n "_s << passage << u"\thill\n"_s;
    QTest::newRow("passage: case is left alone") << u" Hill "_s << passage << u"Hill"_s;
    QTest::newRow("passage: hyphen and umlaut") << u" yo-yo ä "_s << passage << u"yo-yo ä"_s;
}

void TestGapwiseRules::normalisingShowsWhatIsJudged()
{
    QFETCH(QString, typed);
    QFETCH(qint16, level);
    QTEST(normaliseAnswer(typed, level), "shown");
}

// Each row judges the normalised text against the stored answer of the given level and exercise.
// Only blanks are forgiven, so another order, small letters, a tab, one extra character or a final
// full stop all fail.
void TestGapwiseRules::judgingIsExact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<bool>("right");
    const qint16 passage = passageLevel;
    QTest::newRow("the answer") << u"BDFG"_s << qint16(0) << qint16(0) << true;
    QTest::newRow("the answer with blanks") << u" B D F G"_s << qint16(0) << qint16(0) << true;
    QTest::newRow("another order") << u"BDGF"_s << qint16(0) << qint16(0) << false;
    QTest::newRow("small letters") << u"bdfg"_s << qint16(0) << qint16(0) << false;
    QTest::newRow("one too many") << u"BDFGH"_s << qint16(0) << qint16(0) << false;
    QTest::newRow("empty") << u""_s << qint16(0) << qint16(0) << false;
    QTest::newRow("tab inside") << u"BD\tFG"_s << qint16(0) << qint16(0) << false;
    // Level 3, exercise 3 has a letter O in its answer, so a zero typed in its place is wrong.
    QTest::newRow("zero for O") << u"VB380F67"_s << qint16(3) << qint16(3) << false;
    QTest::newRow("O as O") << u"VB38OF67"_s << qint16(3) << qint16(3) << true;
    QTest::newRow("passage with outer blanks")
        << u"  hill tree wind sway forth "_s << passage << qint16(0) << true;
    QTest::newRow("passage with two blanks between")
        << u"hill  tree wind sway forth"_s << passage << qint16(0) << false;
    QTest::newRow("passage with a capital")
        << u"Hill tree wind sway forth"_s << passage << qint16(0) << false;
    QTest::newRow("passage with a full stop")
        << u"hill tree wind sway forth."_s << passage << qint16(0) << false;
    QTest::newRow("passage with a hyphen")
        << u"little with until yo-yo prize"_s << passage << qint16(1) << true;
}

void TestGapwiseRules::judgingIsExact()
{
    QFETCH(QString, typed);
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    // Normalising comes first, as on the screen, so "  B D F G" becomes "BDFG" before the exact
    // comparison.
    QTEST(isRightAnswer(normaliseAnswer(typed, level), expectedAnswer(level, exercise)), "right");
}

// typedCaseAt gives the case that typed keys are put in for a level: capitals on every character
// level and small letters on the passage level.
void TestGapwiseRules::characterLevelsTypeCapitalsPassagesSmallLetters()
{
    for (qint16 level = 0; level < passageLevel; ++level)
        QCOMPARE(typedCaseAt(level), Tovik::TypedCase::Upper);
    QCOMPARE(typedCaseAt(passageLevel), Tovik::TypedCase::Lower);
}

// There is one row per character exercise, named from 1 as the screen counts them, so level 0,
// exercise 0 becomes "level 1 exercise 1".
void TestGapwiseRules::characterRowsLeaveOutTheAnsweredCharacters_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    for (qint16 level = 0; level < passageLevel; ++level)
        for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise)
            QTest::addRow("level %d exercise %d", level + 1, exercise + 1) << level << exercise;
}

// Cross-checks an exercise's stored table with the picture built from it. Rows are separated by "
// / " and items by one blank. The upper text holds every character, the lower text holds "_" where
// a character is left out, and level n has n + 1 rows.
void TestGapwiseRules::characterRowsLeaveOutTheAnsweredCharacters()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    const CharacterExercise &table = characterExercises.at(level).at(exercise);
    const QStringList upperRows = QString::fromLatin1(table.upper).split(QStringLiteral(" / "));
    const QStringList lowerRows = QString::fromLatin1(table.lower).split(QStringLiteral(" / "));
    QCOMPARE(upperRows.size(), level + 1);
    QCOMPARE(lowerRows.size(), upperRows.size());

    const QList<QList<PictureItem>> rows = pictureItems(level, exercise);
    QCOMPARE(rows.size(), upperRows.size());
    // Gives the left-out characters per row, by level. With level + 1 rows this makes answers of
    // 4, 6, 6 and 8 characters; level 2, for example, has three rows of two, hence six characters.
    const int leftOutPerRow[] = {4, 3, 2, 2};
    QString leftOut;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList upper = upperRows.at(r).split(u' ');
        const QStringList lower = lowerRows.at(r).split(u' ');
        // Rows of 8; only the third row of level 3, exercise 2 has 9.
        const int length = level == 2 && exercise == 1 && r == 2 ? 9 : 8;
        QCOMPARE(upper.size(), length);
        QCOMPARE(lower.size(), length);
        QCOMPARE(rows.at(r).size(), length);
        int missing = 0;
        for (int i = 0; i < length; ++i) {
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Z0-9]$")).match(upper.at(i)).hasMatch());
            // Below, every item is blank or the same as above it.
            QVERIFY(lower.at(i) == QLatin1String("_") || lower.at(i) == upper.at(i));
            QCOMPARE(rows.at(r).at(i).text, upper.at(i));
            QCOMPARE(rows.at(r).at(i).missing, lower.at(i) == QLatin1String("_"));
            // Left-out characters are gathered row by row, left to right, which is the order in
            // which the answer must be typed.
            if (rows.at(r).at(i).missing) {
                ++missing;
                leftOut += upper.at(i);
            }
        }
        QCOMPARE(missing, leftOutPerRow[level]);
    }
    // The stored answer is exactly this reading order, with no separators between the characters.
    QCOMPARE(expectedAnswer(level, exercise), leftOut);
}

// Each passage is one row of words with exactly five left out. The answer is those five words
// joined by single blanks, all in small letters, in passage order.
void TestGapwiseRules::passagesLeaveOutTheAnsweredWords()
{
    for (qint16 exercise = 0; exercise < exercisesPerLevel; ++exercise) {
        const QList<QList<PictureItem>> rows = pictureItems(passageLevel, exercise);
        QCOMPARE(rows.size(), 1);
        QStringList leftOut;
        QStringList passage;
        for (const PictureItem &word : rows.at(0)) {
            // Square brackets in the stored passage must never reach a word's text.
            QVERIFY(!word.text.contains(u'[') && !word.text.contains(u']'));
            passage.append(word.text);
            if (word.missing)
                leftOut.append(word.text);
        }
        QCOMPARE(leftOut.size(), 5);
        const QString answer = expectedAnswer(passageLevel, exercise);
        QCOMPARE(answer, leftOut.join(u' '));
        QCOMPARE(answer, answer.toLower());
        QVERIFY(passage.size() > 20);
        // The stored passage, with its brackets removed, must read exactly as the words joined by
        // single blanks, so no word is lost or split differently.
        QCOMPARE(passage.join(u' '),
                 QString::fromLatin1(passageExercises.at(exercise).passage).remove(u'[').remove(u']'));
    }
}

void TestGapwiseRules::repeatedWordsLeaveOutTheMarkedOccurrence_data()
{
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("occurrences");
    // occurrences counts the word in the passage. leftOut is 0 if no occurrence is missing.
    QTest::addColumn<int>("leftOut"); // which occurrence, from 1
    QTest::newRow("second yo-yo") << qint16(1) << u"yo-yo"_s << 2 << 2;
    QTest::newRow("second about") << qint16(2) << u"about"_s << 2 << 2;
    QTest::newRow("second of three would") << qint16(2) << u"would"_s << 3 << 2;
    QTest::newRow("second owner") << qint16(2) << u"owner"_s << 2 << 2;
    QTest::newRow("first table, not the second") << qint16(2) << u"table"_s << 2 << 1;
    QTest::newRow("first wind") << qint16(0) << u"wind"_s << 1 << 1;
}

// Counts the words that match the row's word, ignoring case and one trailing full stop or comma,
// and notes the position of the match that is missing.
void TestGapwiseRules::repeatedWordsLeaveOutTheMarkedOccurrence()
{
    QFETCH(qint16, exercise);
    QFETCH(QString, word);
    int seen = 0;
    int leftOutAt = 0;
    // value(0) yields an empty list instead of failing when the passage has no row.
    for (const PictureItem &item : pictureItems(passageLevel, exercise).value(0)) {
        QString bare = item.text;
        // Only one final "." or "," is removed, so "table," becomes "table".
        bare.remove(QRegularExpression(QStringLiteral("[.,]$")));
        if (bare.compare(word, Qt::CaseInsensitive) != 0)
            continue;
        ++seen;
        if (item.missing) {
            // The test fails here if a second occurrence of the same word is also missing.
            QCOMPARE(leftOutAt, 0);
            leftOutAt = seen;
        }
    }
    QTEST(seen, "occurrences");
    QTEST(leftOutAt, "leftOut");
}

// Each pair here puts the level or the exercise outside 0 to 4, including the pair just past the
// last passage. Every lookup must then answer empty rather than fail.
void TestGapwiseRules::positionsOutsideTheProgramHaveNoContent()
{
    for (const auto &[level, exercise] :
         {std::pair<qint16, qint16>{-1, 0}, {5, 0}, {0, -1}, {0, 5}, {4, 5}}) {
        QVERIFY(!isPosition(level, exercise));
        QVERIFY(expectedAnswer(level, exercise).isEmpty());
        QVERIFY(pictureItems(level, exercise).isEmpty());
        QVERIFY(pictureLayout(level, exercise).cells.isEmpty());
    }
}

QTEST_MAIN(TestGapwiseRules)
#include "tst_gapwiserules.moc"
