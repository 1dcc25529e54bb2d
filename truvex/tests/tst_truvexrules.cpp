// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of truvex apart from its screen: which typed sentences are
// right, and which levels are typed.
#include "truvexcontent.h"
#include "typing/answertext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace Truvex;

class TestTruvexRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedSentencesAreJudged_data();
    void typedSentencesAreJudged();
    void levelsFourAndFiveAreTyped();
};

// Typed text against its target: after trimBlanks, it must match exactly, case and inner spacing
// included.
void TestTruvexRules::typedSentencesAreJudged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("right");
    const QString dog = QStringLiteral("A dog is a great pal for a child or an adult.");
    const QString puzzles =
        QStringLiteral("Puzzles can be complex or easy. It is according to how your brain works.");
    QTest::newRow("the target") << dog << dog << true;
    // Blanks around the sentence are trimmed before judging.
    QTest::newRow("blanks around it") << u"  "_s + dog + u"   "_s << dog << true;
    QTest::newRow("without the full stop") << dog.chopped(1) << dog << false;
    QTest::newRow("small a at the start") << u"a"_s + dog.mid(1) << dog << false;
    QTest::newRow("two blanks between two words")
        << QString(dog).replace(u"great pal"_s, u"great  pal"_s) << dog << false;
    QTest::newRow("a line break for a blank")
        << QString(dog).replace(u"great pal"_s, u"great\npal"_s) << dog << false;
    // A trailing line break survives trimming, as does the leading tab of the next row, so both
    // answers are wrong.
    QTest::newRow("a line break at the end") << dog + u"\n"_s << dog << false;
    QTest::newRow("a tab at the start") << u"\t"_s + dog << dog << false;
    QTest::newRow("all capitals") << dog.toUpper() << dog << false;
    QTest::newRow("single blank after easy.") << puzzles << puzzles << true;
    // The target has one blank after easy.; the four blanks of the label are not right.
    QTest::newRow("four blanks after easy., as in the label")
        << QString(puzzles).replace(u"easy. It"_s, u"easy.    It"_s) << puzzles << false;
    // The label's mixed sentence for level 4 exercise 1, distractors and all, is wrong against its
    // own target.
    QTest::newRow("the mixed sentence") << QString::fromUtf8(findSentence(3, 0)->mixed) << dog << false;
    QTest::newRow("empty") << u""_s << dog << false;
}

void TestTruvexRules::typedSentencesAreJudged()
{
    QFETCH(QString, typed);
    QFETCH(QString, target);
    // QTEST compares the result with the row's right column.
    QTEST(isRightAnswer(trimBlanks(typed), target), "right");
}

void TestTruvexRules::levelsFourAndFiveAreTyped()
{
    for (qint16 level = 0; level < 5; ++level) {
        // Levels are 0-based. Indices 3 and 4 are levels 4 and 5, which have sentence rows and no
        // click sentence; levels 1 to 3 have the reverse.
        QCOMPARE(isTypingLevel(level), level >= 3);
        for (qint16 exercise = 0; exercise < 5; ++exercise) {
            QCOMPARE(findSentence(level, exercise) != nullptr, level >= 3);
            QCOMPARE(correctSentence(level, exercise).isEmpty(), level >= 3);
        }
    }
}

QTEST_MAIN(TestTruvexRules)
#include "tst_truvexrules.moc"
