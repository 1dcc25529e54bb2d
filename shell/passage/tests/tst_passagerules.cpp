// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the passage engine without a widget: judging a click, cutting
// and numbering a passage, laying out a line, and the content checker (which
// must find every kind of fault it is there for).
#include "passage/passage.h"
#include "passage/passagerules.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;

// Registers ClickVerdict as a Qt metatype so it can be a QTest data column and be compared with
// QTEST.
Q_DECLARE_METATYPE(Tovik::ClickVerdict)

namespace {

// "A cat ate." with every a a target: fragments 0..5.
constexpr PassageExercise catRow{0, 0, 0, 5, 3, {0, 2, 4}, "all the ''A'' or ''a'' letters."};
// Brackets mark targets, so the two lines (tops 2640 and 3840) cut into A*, c, a*, t, a*, te.: six
// fragments for catRow's range 0..5, with the three targets taking its answers 0, 2 and 4.
constexpr PassageText catText{0, 0, {{{2640, "[A] c[a]t"}, {3840, "[a]te."}}}};

// Renders each fragment as "index:caption", with a star for a target, so one list comparison
// checks cutting, numbering and targeting together.
QStringList joined(const Passage &passage)
{
    QStringList captions;
    for (const Fragment &f : passage.fragments)
        captions << QStringLiteral("%1:%2%3").arg(f.index).arg(f.caption,
                                                               f.target ? QStringLiteral("*") : QString());
    return captions;
}

} // namespace

class TestPassageRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickIsJudgedAgainstTheNextTarget_data();
    void clickIsJudgedAgainstTheNextTarget();
    void passageIsCutAroundTargets();
    void targetsTakeTheAnswerIndicesOthersTheRest();
    void surplusTargetsStillGetDistinctIndices();
    void piecesTouchAndWordsKeepTheirGap_data();
    void piecesTouchAndWordsKeepTheirGap();
    void checkerFindsTableFaults_data();
    void checkerFindsTableFaults();
    void checkerFindsContentFaults_data();
    void checkerFindsContentFaults();
    void checkerFindsDrillFaults_data();
    void checkerFindsDrillFaults();
    void checkerFindsLayoutFaults_data();
    void checkerFindsLayoutFaults();
};

// counter is how many targets are already found and index is the clicked fragment; with answers 3,
// 7, 8 a click is Found only when index equals answers[counter], so at counter 1 clicking 3 again
// or 8 is Wrong because 7 is next, and once solved every click is Ignored.
void TestPassageRules::clickIsJudgedAgainstTheNextTarget_data()
{
    QTest::addColumn<qint16>("counter");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<qint16>("index");
    QTest::addColumn<ClickVerdict>("verdict");
    QTest::addColumn<bool>("completes");
    // Answers 3, 7, 8: three targets.
    QTest::newRow("first target") << qint16(0) << false << qint16(3) << ClickVerdict::Found << false;
    QTest::newRow("fragment that is no target")
        << qint16(0) << false << qint16(4) << ClickVerdict::Wrong << false;
    QTest::newRow("target already red") << qint16(1) << false << qint16(3) << ClickVerdict::Wrong << false;
    QTest::newRow("target further on") << qint16(0) << false << qint16(7) << ClickVerdict::Wrong << false;
    QTest::newRow("right neighbour before left")
        << qint16(1) << false << qint16(8) << ClickVerdict::Wrong << false;
    QTest::newRow("second target") << qint16(1) << false << qint16(7) << ClickVerdict::Found << false;
    QTest::newRow("last target completes") << qint16(2) << false << qint16(8) << ClickVerdict::Found << true;
    QTest::newRow("after completion: target")
        << qint16(3) << true << qint16(8) << ClickVerdict::Ignored << false;
    QTest::newRow("after completion: other")
        << qint16(3) << true << qint16(4) << ClickVerdict::Ignored << false;
}

void TestPassageRules::clickIsJudgedAgainstTheNextTarget()
{
    QFETCH(qint16, counter);
    QFETCH(bool, solved);
    QFETCH(qint16, index);
    const qint16 answers[] = {3, 7, 8};
    // The answer count 3 is passed alongside the array; counter 2 plus a Found click is the last
    // target, which is the only row expected to complete.
    const ClickJudgement judgement = judgeClick(answers, 3, counter, solved, index);
    QTEST(judgement.verdict, "verdict");
    QTEST(judgement.completes, "completes");
}

void TestPassageRules::passageIsCutAroundTargets()
{
    // A bar cuts a fragment inside a word without starting a new word, and brackets cut out
    // targets; "[o][o]" gives two separate adjacent targets.
    const PassageText text{0, 0, {{{100, "I w[is]h you|'re d[o][o]r."}, {200, "[w]heels|. tun[a]."}}}};
    const PassageExercise row{0, 0, 0, 13, 5, {2, 6, 7, 10, 12}};
    const Passage passage = buildPassage(row, text);
    QStringList captions;
    for (const Fragment &f : passage.fragments)
        captions << f.caption + (f.target ? QStringLiteral("*") : QString());
    QCOMPARE(captions,
             (QStringList{u"I"_s, u"w"_s, u"is*"_s, u"h"_s, u"you"_s, u"'re"_s, u"d"_s, u"o*"_s, u"o*"_s,
                          u"r."_s, u"w*"_s, u"heels"_s, u"."_s, u"tun"_s, u"a*"_s, u"."_s}));
    QCOMPARE(passage.lineTops, (QList<qint16>{100, 200}));
    QCOMPARE(passage.fragments.at(9).line, qint16(0));
    QCOMPARE(passage.fragments.at(10).line, qint16(1));
    // The six words are I, wish, you're, door., wheels. and tuna.; a word's text joins its pieces
    // across bars, so the "." split off by the bar stays in "wheels.".
    QCOMPARE(passage.wordCount(), 6);
    QCOMPARE(passage.wordText(2), QStringLiteral("you're"));
    QCOMPARE(passage.wordText(4), QStringLiteral("wheels."));
}

void TestPassageRules::targetsTakeTheAnswerIndicesOthersTheRest()
{
    // In reading order where the answers allow it...
    QCOMPARE(joined(buildPassage(catRow, catText)),
             (QStringList{u"0:A*"_s, u"1:c"_s, u"2:a*"_s, u"3:t"_s, u"4:a*"_s, u"5:te."_s}));
    // ...and out of it where they do not: between the last e of "vegetables"
    // (27) and the e of "makes" (29) stand two pieces, "s" and "mak".
    const PassageExercise row{0, 1, 20, 36, 7, {20, 23, 25, 27, 29, 32, 34}};
    // Targets take the answers 20, 23, 25, 27, 29, 32, 34 in reading order, and the others take
    // the unused indices 21, 22, 24, 26, 28, 30, 31, 33, 35, 36 in reading order, so "mak" gets 30
    // although it stands before target 29.
    const PassageText text{0, 1, {{{0, "[E]ating v[e]g[e]tabl[e]s"}, {1, "mak[e]s on[e] strong[e]r."}}}};
    const Passage passage = buildPassage(row, text);
    QCOMPARE(joined(passage),
             (QStringList{u"20:E*"_s, u"21:ating"_s, u"22:v"_s, u"23:e*"_s, u"24:g"_s, u"25:e*"_s,
                          u"26:tabl"_s, u"27:e*"_s, u"28:s"_s, u"30:mak"_s, u"29:e*"_s, u"31:s"_s, u"33:on"_s,
                          u"32:e*"_s, u"35:strong"_s, u"34:e*"_s, u"36:r."_s}));
    PassageRules rules;
    rules.sought = QStringLiteral("e");
    // The checker accepts this numbering out of reading order, and the capital E as the sought
    // "e".
    QVERIFY(checkPassageContent(row, passage, rules).isEmpty());
}

void TestPassageRules::surplusTargetsStillGetDistinctIndices()
{
    const PassageExercise row{0, 0, 0, 3, 1, {1}};
    const PassageText text{0, 0, {{{0, "[a] [b] c"}}}};
    // Two targets but one answer: the first target takes 1, the surplus one the lowest unused
    // index 0, and c the next, 2; index 3 of the range stays unused.
    QCOMPARE(joined(buildPassage(row, text)), (QStringList{u"1:a*"_s, u"0:b*"_s, u"2:c"_s}));
}

// layoutLine starts the line at 100 with a gap of 20 between words and pieceGap between pieces of
// one word; for the pairs row the lefts are 100, 100+10+4=114 and 114+10+20=144.
void TestPassageRules::piecesTouchAndWordsKeepTheirGap_data()
{
    QTest::addColumn<QList<qreal>>("widths");
    QTest::addColumn<QList<bool>>("startsWord");
    QTest::addColumn<qreal>("pieceGap");
    QTest::addColumn<QList<qreal>>("lefts");
    QTest::newRow("one word in three pieces")
        << QList<qreal>{10, 5, 7} << QList<bool>{true, false, false} << 0.0 << QList<qreal>{100, 110, 115};
    QTest::newRow("three words") << QList<qreal>{10, 5, 7} << QList<bool>{true, true, true} << 0.0
                                 << QList<qreal>{100, 130, 155};
    QTest::newRow("word of two pieces, then a word")
        << QList<qreal>{10, 5, 7} << QList<bool>{true, false, true} << 0.0 << QList<qreal>{100, 110, 135};
    QTest::newRow("pairs with their own gap")
        << QList<qreal>{10, 10, 10} << QList<bool>{true, false, true} << 4.0 << QList<qreal>{100, 114, 144};
    QTest::newRow("empty line") << QList<qreal>{} << QList<bool>{} << 0.0 << QList<qreal>{};
}

void TestPassageRules::piecesTouchAndWordsKeepTheirGap()
{
    QFETCH(QList<qreal>, widths);
    QFETCH(QList<bool>, startsWord);
    QFETCH(qreal, pieceGap);
    QTEST(layoutLine(widths, startsWord, 100, 20, pieceGap), "lefts");
}

void TestPassageRules::checkerFindsTableFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("problem");
    QTest::newRow("sound table") << 0 << QString();
    QTest::newRow("gap between ranges") << 1 << QStringLiteral("range starts at 7, not 6");
    QTest::newRow("count is not the list's length") << 2 << QStringLiteral("count 2 but 3 answers");
    QTest::newRow("list does not ascend") << 3 << QStringLiteral("answer 2 does not ascend");
    QTest::newRow("answer outside the range") << 4 << QStringLiteral("answer 9 outside 6-8");
    QTest::newRow("ranges stop short of the array") << 5 << QStringLiteral("ranges end at 7, the array at 8");
}

void TestPassageRules::checkerFindsTableFaults()
{
    QFETCH(int, fault);
    QFETCH(QString, problem);
    // The second row continues catRow (0..5) with 6..8 and answer 7; sizes {9} describes one array
    // of entries 0..8, and each case breaks a single field of this sound table.
    PassageExercise rows[] = {catRow, {0, 1, 6, 8, 1, {7}}};
    switch (fault) {
    case 1:
        // catRow ends at 5, so the next range must start at 6.
        rows[1].first = 7;
        break;
    case 2:
        rows[0].count = 2;
        break;
    case 3:
        rows[0].answers = {0, 4, 2};
        break;
    case 4:
        rows[1].answers = {9};
        break;
    case 5:
        // Ending at 7 leaves entry 8 of the nine-entry array outside every range.
        rows[1].last = 7;
        break;
    }
    const qint16 sizes[] = {9};
    const QStringList problems = checkExerciseTable(rows, sizes);
    // An empty problem demands no problems at all; otherwise the joined report need only contain
    // the text, so other problems it reports too are allowed.
    if (problem.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    else
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(problem),
                 qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestPassageRules::checkerFindsContentFaults_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<QString>("problem");
    QTest::newRow("sound passage") << u"[A] c[a]t [a]te."_s << u"a"_s << QString();
    QTest::newRow("an a that is no target")
        << u"[A] c[a]t [a]te. a"_s << u"a"_s << u"\"a\" in \"a\" is not a target"_s;
    QTest::newRow("a target that is not the letter")
        << u"[A] c[a]t [e]ate."_s << u"a"_s << u"target \"e\" in \"eate.\""_s;
    QTest::newRow("target with its punctuation")
        << u"[A] c[a]t at[e.]"_s << u"e"_s << u"target \"e.\" in \"ate.\""_s;
    QTest::newRow("target holding more than the letter")
        << u"[A] c[at] [a]te."_s << u"a"_s << u"\"a\" in \"cat\" is not a target of its own"_s;
    QTest::newRow("capitalised group")
        << u"[At] c[at] b[at]."_s << u"at"_s << u"\"At\" in \"At\" is not the group"_s;
    QTest::newRow("word cut without a target")
        << u"[A] c[a]t [a]t|e."_s << u"a"_s << u"\"ate.\" is cut where no target"_s;
    QTest::newRow("untargeted word cut")
        << u"[A] c[a]t [a]te. do|g"_s << u"a"_s << u"\"dog\" holds no target but is cut"_s;
    // "Oh" adds a seventh fragment where catRow's range 0..5 has room for six.
    QTest::newRow("too many fragments")
        << u"[A] c[a]t [a]te. Oh"_s << u"a"_s << u"7 fragments for the range 0-5"_s;
    QTest::newRow("targets beyond the answers")
        << u"[A] c[a]t [a]te [a]."_s << u"a"_s << u"targets in reading order"_s;
    QTest::newRow("a bar at a word's end cuts nothing") << u"[A] c[a]t [a]te.|"_s << u"a"_s << QString();
}

void TestPassageRules::checkerFindsContentFaults()
{
    QFETCH(QString, line);
    QFETCH(QString, sought);
    QFETCH(QString, problem);
    // The UTF-8 bytes are held in a named local so the pointer given to PassageText stays valid
    // while the passage is built and checked.
    const QByteArray utf8 = line.toUtf8();
    const PassageText text{0, 0, {{{2640, utf8.constData()}}}};
    PassageRules rules;
    rules.sought = sought;
    // The whole line stands at the single top 2640; the second check below, with top 2160, must
    // report "other tops" in every row, sound or not.
    rules.lineTops = {2640};
    const QStringList problems = checkPassageContent(catRow, buildPassage(catRow, text), rules);
    if (problem.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    else
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(problem),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    rules.lineTops = {2160};
    QVERIFY(checkPassageContent(catRow, buildPassage(catRow, text), rules)
                .join(QLatin1Char('\n'))
                .contains(u"other tops"_s));
}

void TestPassageRules::checkerFindsDrillFaults_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("problem");
    QTest::newRow("sound drill") << u"f[f] [h]h"_s << QString();
    QTest::newRow("two characters in one fragment")
        << u"ff|[f] h[h]"_s << u"\"ff\" is more than one character"_s;
    QTest::newRow("target of two letters")
        << u"f[f] h|[hk]"_s << u"target \"hk\" is not one letter or digit"_s;
    QTest::newRow("punctuation as a target")
        << u"f[f] h|[?]"_s << u"target \"?\" is not one letter or digit"_s;
}

void TestPassageRules::checkerFindsDrillFaults()
{
    QFETCH(QString, line);
    QFETCH(QString, problem);
    // A drill of mirrored characters: targets 1 and 3 of 0..3.
    constexpr PassageExercise drillRow{0, 0, 0, 3, 2, {1, 3}};
    const QByteArray utf8 = line.toUtf8();
    // The sound drill cuts into f, f*, h*, h: the targets take answers 1 and 3, the other pieces 0
    // and 2.
    const PassageText text{0, 0, {{{2520, utf8.constData()}}}};
    PassageRules rules;
    // These two rules are all that separates a drill from a passage; the check at the end runs the
    // same text without them.
    rules.everyCharacterAFragment = true;
    rules.singleCharacterTargets = true;
    const QStringList problems = checkPassageContent(drillRow, buildPassage(drillRow, text), rules);
    if (problem.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    else
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(problem),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    // Without the drill's rules the same passage passes.
    QVERIFY(checkPassageContent(drillRow, buildPassage(drillRow, text), PassageRules{}).isEmpty());
}

void TestPassageRules::checkerFindsLayoutFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("problem");
    QTest::newRow("sound layout") << 0 << QString();
    QTest::newRow("pieces of a word apart") << 1 << u"pieces \"c\" and \"a\" are 150 twips apart"_s;
    QTest::newRow("pieces overlapping") << 2 << u"pieces \"c\" and \"a\" are -100 twips apart"_s;
    QTest::newRow("words too close") << 3 << u"words before \"A\" and \"c\" are 100 twips apart"_s;
    QTest::newRow("words too far apart") << 4 << u"are 900 twips apart"_s;
    QTest::newRow("off its line's top") << 5 << u"stands at 2700, its line at 2640"_s;
    QTest::newRow("line begins too far left") << 6 << u"line 1 begins at 2900"_s;
    QTest::newRow("line runs past the margin") << 7 << u"line 2 ends at 10400"_s;
    QTest::newRow("box leaves the page") << 8 << u"leaves the page"_s;
    QTest::newRow("line close to the page's left side")
        << 9 << u"line 1 is 120 twips from the page's left side"_s;
    QTest::newRow("line close to the page's right side")
        << 10 << u"line 2 is 155 twips from the page's right side"_s;
    QTest::newRow("copies of a spaced pair touching") << 11 << u"pieces \"c\" and \"a\" are 0 twips apart"_s;
}

void TestPassageRules::checkerFindsLayoutFaults()
{
    QFETCH(int, fault);
    QFETCH(QString, problem);
    const Passage passage = buildPassage(catRow, catText);
    // The page rectangle spans x 2880..10455 and y 1800..5775; the boxes below are measured
    // against it and the 240 margin set further down.
    const PassageLevel level{QRect(2880, 1800, 7575, 3975), 36, 840, 240, 0};
    // A 300, c 200, a 300, t 200 on line 1; a 300, te. 500 on line 2.
    QList<QRectF> boxes = {QRectF(3240, 2640, 300, 840), QRectF(3780, 2640, 200, 840),
                           QRectF(3980, 2640, 300, 840), QRectF(4280, 2640, 200, 840),
                           QRectF(3240, 3840, 300, 840), QRectF(3540, 3840, 500, 840)};
    switch (fault) {
    case 1:
        // a now starts at 4130, 150 after c ends at 3980.
        boxes[2].translate(150, 0);
        boxes[3].translate(150, 0);
        break;
    case 2:
        boxes[2].translate(-100, 0);
        boxes[3].translate(-100, 0);
        break;
    case 3:
        // A now ends at 3680, 100 before c; moving it to 2580 instead makes it end at 2880, 900
        // before c.
        boxes[0].moveLeft(3380);
        break;
    case 4:
        boxes[0].moveLeft(2580);
        break;
    case 5:
        boxes[3].moveTop(2700);
        break;
    case 6:
        // Widening to 500 keeps A's right edge at 3400, so only the line's start at 2900 changes.
        boxes[0].moveLeft(2900);
        boxes[0].setWidth(500);
        break;
    case 7:
        boxes[5].setRight(10400);
        break;
    case 8:
        // 6000 is below the page's bottom at 5775.
        boxes[4].setBottom(6000);
        break;
    case 9:
        // 3000 is 120 from the page's left side at 2880; the 10300 of case 10 is 155 from its
        // right side at 10455, both inside the 240 margin.
        boxes[0].moveLeft(3000);
        boxes[0].setWidth(540);
        break;
    case 10:
        boxes[5].setRight(10300);
        break;
    }
    PassageRules rules;
    rules.minPageMargin = 240;
    if (fault == 11)
        rules.minPieceGap = 165; // a spaced drill: its pieces never touch
    const QStringList problems = checkPassageLayout(passage, boxes, level, rules, 15);
    if (problem.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    else
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(problem),
                 qPrintable(problems.join(QLatin1Char('\n'))));
}

// Runs the rules without a window, though QTEST_MAIN still makes the application object.
QTEST_MAIN(TestPassageRules)
#include "tst_passagerules.moc"
