// SPDX-License-Identifier: GPL-3.0-or-later
// The 25 mirrored-character passages against the exercise table and the
// content rules, and as the screen lays them out at several window sizes.
//
// With TOVIK_SHOT_DIR set, every exercise is also saved there as a PNG.
#include "mirrixcontent.h"
#include "mirrixscreen.h"
#include "testing/passagetesting.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace PassageTesting;

namespace {

// The passage in index order, targets in brackets: characters (levels 0 and
// 1) or pieces apart, or (from level 2) the pieces of a word together; a
// slash between the lines.
QString written(const Passage &passage, bool wordsTogether)
{
    // Sorting pointers by index makes the text follow index order whatever order passage.fragments
    // stores them in, and no fragment is copied.
    QList<const Fragment *> byIndex;
    for (const Fragment &f : passage.fragments)
        byIndex.append(&f);
    std::sort(byIndex.begin(), byIndex.end(),
              [](const Fragment *a, const Fragment *b) { return a->index < b->index; });
    QString text;
    for (qsizetype i = 0; i < byIndex.size(); ++i) {
        const Fragment &f = *byIndex.at(i);
        // The separator depends on the previous fragment: a change of line writes " / " and a new
        // word writes a space. With wordsTogether, the pieces of one word join, so "fo" and "[r]"
        // give "fo[r]"; without it they give "fo [r]".
        if (i > 0) {
            const Fragment &before = *byIndex.at(i - 1);
            if (before.line != f.line)
                text += QStringLiteral(" / ");
            else if (!wordsTogether || before.word != f.word)
                text += QLatin1Char(' ');
        }
        text += f.target ? QStringLiteral("[%1]").arg(f.caption) : f.caption;
    }
    return text;
}

// Every word that holds a target, in reading order, its targets in brackets;
// in the drills of characters (levels 0 and 1) the targets alone.
QStringList targetWords(const Passage &passage)
{
    QStringList words;
    // Levels 0 and 1 list each target on its own, in the order passage.fragments holds them.
    if (passage.level <= 1) {
        for (const Fragment &f : passage.fragments) {
            if (f.target)
                words << QStringLiteral("[%1]").arg(f.caption);
        }
        return words;
    }
    // Each word gathers its fragments' captions in storage order, and words without a target are
    // dropped. "cat" is skipped, while "ca", "[t]" and "." give "ca[t].".
    for (qint16 word = 0; word < passage.wordCount(); ++word) {
        QString text;
        bool holds = false;
        for (const Fragment &f : passage.fragments) {
            if (f.word != word)
                continue;
            holds |= f.target;
            text += f.target ? QStringLiteral("[%1]").arg(f.caption) : f.caption;
        }
        if (holds)
            words << text;
    }
    return words;
}

// Joins the numbers with single spaces, so {1, 3, 4} becomes "1 3 4", the form the answers column
// uses.
QString numbers(std::span<const qint16> list)
{
    QStringList text;
    for (qint16 n : list)
        text << QString::number(n);
    return text.join(QLatin1Char(' '));
}

} // namespace

class TestMirrixContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableKeepsRangesCountsAndLists();
    void everyExerciseHasItsRangeAnswersAndTargets_data();
    void everyExerciseHasItsRangeAnswersAndTargets();
    void everyPassageKeepsTheContentRules();
    void drillsAreAsGiven_data();
    void drillsAreAsGiven();
    void dogAndCatSentenceIsAsGiven();
    void everyPassageLiesOnItsPageWithItsSpacing_data();
    void everyPassageLiesOnItsPageWithItsSpacing();
};

void TestMirrixContent::tableKeepsRangesCountsAndLists()
{
    // Five levels of five exercises each.
    QCOMPARE(Mirrix::exercises().size(), size_t(25));
    // Checks the rows against each level's fragment count: 60, 70, 77, 102 and 157.
    const QStringList problems = checkExerciseTable(Mirrix::exercises(), Mirrix::fragmentsPerLevel);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The longest list of each level: the answer array the click handling holds.
    const int longest[] = {6, 7, 5, 8, 12};
    // For example, level 4's largest count is 12, from exercise 0.
    for (qint16 level = 0; level < 5; ++level) {
        int most = 0;
        for (const PassageExercise &row : Mirrix::exercises())
            most = row.level == level ? qMax<int>(most, row.count) : most;
        QCOMPARE(most, longest[level]);
    }
    // No row sets an instruction, which matches the one fixed instruction the screen shows.
    for (const PassageExercise &row : Mirrix::exercises())
        QVERIFY(!row.instruction);
}

void TestMirrixContent::everyExerciseHasItsRangeAnswersAndTargets_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("targets");
    const struct
    {
        // Each cell holds the expected "first-last" range, the answer indices joined by spaces,
        // and the words holding targets without trailing punctuation.
        const char *range, *answers, *targets;
    } table[5][5] = {
        {{"0-11", "1 3 4 7 8 10", "[f] [h] [t] [k] [e] [j]"},
         {"12-23", "13 15 16 18 21 22", "[m] [n] [5] [r] [s] [u]"},
         {"24-35", "24 27 29 32 35", "[3] [z] [B] [D] [E]"},
         {"36-47", "37 38 42 45 47", "[F] [G] [K] [9] [N]"},
         {"48-59", "49 50 55 56 58 59", "[R] [S] [Z] [Q] [K] [K]"}},
        {{"0-11", "0 2 3 4 6 7 11", "[R] [Q] [t] [B] [J] [D] [2]"},
         {"12-23", "13 15 16 19 23", "[3] [L] [m] [6] [y]"},
         {"24-38", "26 28 31 34", "[c] [e] [h] [k]"},
         {"39-53", "39 42 48 49 52", "[P] [s] [y] [z] [e]"},
         {"54-69", "55 57 60 64 68 69", "[L] [N] [S] [Z] [f] [h]"}},
        {{"0-9", "2 4 8", "[t]o [b]e [h]e"},
         {"10-24", "10 13 18 21 24", "[f]at [c]at fo[r] ha[d] wa[s]"},
         {"25-41", "25 30 31 38 41", "[b]at ju[g] [k]ite lam[p] ma[p]"},
         {"42-56", "42 45 49 52", "[h]at [d]og e[g]g f[e]et"},
         {"57-76", "59 63 67 68 73", "ni[c]e op[e]n pe[n] [q]ueen [r]ice"}},
        {{"0-23", "1 3 7 10 13 15 18 22", "[d]og [r]an t[h]e ca[t] Th[e] [r]an a[f]ter mou[s]e"},
         {"24-43", "26 29 32 35 37 40 42", "mous[e] t[h]e chee[s]e Th[e] c[h]eese i[s] [g]one"},
         {"44-63", "45 48 51 55 56 60 62", "[p]arents wen[t] t[h]e The[y] [b]ought mo[r]e [c]heese"},
         {"64-83", "65 67 70 73 77 80 82", "Th[e] ki[d]s [s]ome c[h]eese pa[r]ents [h]ap[p]y"},
         {"84-101", "85 87 89 93 95 98 100", "[p]arty [b]egan [a]t T[h]e [c]heese wa[s] [h]it"}},
        {{"0-32", "1 5 7 10 14 15 18 21 24 27 29 31",
          "[t]here [b]aseball [t]eam an[d] ha[d] [d]ifferent num[b]ers exce[p]t [p]layers ha[d] num[b]er "
          "[7]"},
         {"33-62", "34 38 41 44 46 48 50 54 56 59 61",
          "[b]looming t[h]e fiel[d] a[s] perk[y] [d]ancers [E]ach ha[d] [p]etals an[d] [s]tems"},
         {"63-96", "64 67 69 72 75 79 84 87 90 92 95",
          "Ca[r]s racin[g] aroun[d] trac[k] su[c]h lou[d] yelle[d] [r]oar o[f] [c]ar en[g]ines"},
         {"97-124", "97 101 102 107 110 113 116 118 122 123",
          "[P]ainting [a] [p]icture [p]hotographer T[h]e [b]eauty [b]e [s]een th[e] [c]anvas"},
         {"125-156", "126 129 133 136 139 144 148 150 155",
          "[s]mell [c]ookies [b]aked brea[d] deli[g]htful [s]o [k]ids [r]an kitc[h]en"}},
    };
    for (qint16 level = 0; level < 5; ++level) {
        for (qint16 exercise = 0; exercise < 5; ++exercise) {
            const auto &row = table[level][exercise];
            // Row names count from one, so level 0 exercise 0 is named "level 1 exercise 1".
            QTest::addRow("level %d exercise %d", level + 1, exercise + 1)
                << level << exercise << QString::fromLatin1(row.range) << QString::fromLatin1(row.answers)
                << QString::fromLatin1(row.targets);
        }
    }
}

void TestMirrixContent::everyExerciseHasItsRangeAnswersAndTargets()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QString, targets);
    const PassageExercise *row = findExercise(Mirrix::exercises(), level, exercise);
    const PassageText *text = findText(Mirrix::passages(), level, exercise);
    QVERIFY(row && text);
    // QTEST compares the value against the named column of the current data row.
    QTEST(QStringLiteral("%1-%2").arg(row->first).arg(row->last), "range");
    QTEST(numbers(row->answerList()), "answers");
    // For example, level 2 exercise 0 has count 3 and three answers: 2, 4 and 8.
    QCOMPARE(row->count, qint16(row->answerList().size()));
    // The words holding the targets, punctuation aside.
    QStringList words = targetWords(buildPassage(*row, *text));
    for (QString &word : words)
        word.remove(QRegularExpression(QStringLiteral("[.,!?]$")));
    QCOMPARE(words.join(QLatin1Char(' ')), targets);
}

void TestMirrixContent::everyPassageKeepsTheContentRules()
{
    // Each row is built from its own text and checked against the rules for its level and
    // exercise, so its line tops and gaps are checked too.
    for (const PassageExercise &row : Mirrix::exercises()) {
        const PassageText *text = findText(Mirrix::passages(), row.level, row.exercise);
        QVERIFY(text);
        const QStringList problems =
            checkPassageContent(row, buildPassage(row, *text), Mirrix::rules(row.level, row.exercise));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
    // The rules bite: a word cut where no target is, and a target of two letters.
    const PassageExercise &row = Mirrix::exercises()[15];
    const PassageText cut{3, 0, {{{1920, "Th|e [d]og [r]an after"}}}};
    // Only a non-empty problem list is required for the cut word.
    QVERIFY(!checkPassageContent(row, buildPassage(row, cut), Mirrix::rules(3, 0)).isEmpty());
    const PassageText wide{3, 0, {{{1920, "The [do]g [r]an after"}}}};
    // The two-letter target must produce the message that a target is not a single character.
    QVERIFY(checkPassageContent(row, buildPassage(row, wide), Mirrix::rules(3, 0))
                .join(QLatin1Char('\n'))
                .contains(QStringLiteral("not one letter or digit")));
}

void TestMirrixContent::drillsAreAsGiven_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("content");
    // Covers levels 0 to 2 only. A bar in the text, as in "C|C", shows here as a plain space
    // between two fragments.
    const char *drills[3][5] = {
        {"f [f] h [h] [t] t / k [k] [e] e [j] j", "m [m] n [n] [5] 5 / [r] r s [s] [u] u",
         "[3] 3 z [z] B [B] / C C [D] D E [E]", "F [F] [G] G 4 4 / [K] K 9 [9] N [N]",
         "R [R] [S] S Y Y / Z [Z] [Q] Q [K] [K]"},
        {"[R] L [Q] [t] [B] C / [J] [D] e f h [2]", "J [3] 1 [L] [m] 4 / p [6] s t 7 [y]",
         "A b [c] d [e] f g [h] i / j [k] l m n o", "[P] Q r [s] t u v w x / [y] [z] a c [e] g",
         "H [L] J [N] P Q [S] U / W Y [Z] R b e [f] [h]"},
        {"at [t]o [b]e it [h]e", "[f]at [c]at fo[r] / ha[d] wa[s]", "[b]at ju[g] [k]ite / lam[p] ma[p]",
         "[h]at [d]og e[g]g / f[e]et to", "ni[c]e op[e]n pe[n] / [q]ueen [r]ice"},
    };
    for (qint16 level = 0; level < 3; ++level) {
        for (qint16 exercise = 0; exercise < 5; ++exercise)
            QTest::addRow("level %d exercise %d", level + 1, exercise + 1)
                << level << exercise << QString::fromLatin1(drills[level][exercise]);
    }
}

void TestMirrixContent::drillsAreAsGiven()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    const PassageExercise *row = findExercise(Mirrix::exercises(), level, exercise);
    const Passage passage = buildPassage(*row, *findText(Mirrix::passages(), level, exercise));
    // Only level 2 joins the pieces of a word; levels 0 and 1 keep every character apart.
    QTEST(written(passage, level == 2), "content");
    // Every character a fragment of its own.
    for (const Fragment &f : passage.fragments)
        QCOMPARE(f.caption.size(), 1);
}

void TestMirrixContent::dogAndCatSentenceIsAsGiven()
{
    const PassageExercise *row = findExercise(Mirrix::exercises(), 3, 0);
    const Passage passage = buildPassage(*row, *findText(Mirrix::passages(), 3, 0));
    QCOMPARE(written(passage, true), QStringLiteral("The [d]og [r]an after / t[h]e ca[t]. Th[e] / "
                                                    "cat [r]an a[f]ter / the mou[s]e."));
    // These tops are the ones in the passage text and in the rules for level 3 exercise 0.
    QCOMPARE(passage.lineTops, (QList<qint16>{1920, 2880, 3720, 4680}));
    // Index by index: "ca", "t", "." are three fragments, "e." one.
    QStringList byIndex(24);
    for (const Fragment &f : passage.fragments)
        byIndex[f.index] = f.caption;
    QCOMPARE(byIndex,
             (QStringList{u"The"_s, u"d"_s,  u"og"_s, u"r"_s,   u"an"_s,  u"after"_s, u"t"_s,   u"h"_s,
                          u"e"_s,   u"ca"_s, u"t"_s,  u"."_s,   u"Th"_s,  u"e"_s,     u"cat"_s, u"r"_s,
                          u"an"_s,  u"a"_s,  u"f"_s,  u"ter"_s, u"the"_s, u"mou"_s,   u"s"_s,   u"e."_s}));
}

void TestMirrixContent::everyPassageLiesOnItsPageWithItsSpacing_data()
{
    QTest::addColumn<QSize>("window");
    // The window sizes include a portrait one, and the layout must hold at each of them.
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("tall 900x1600") << QSize(900, 1600);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TestMirrixContent::everyPassageLiesOnItsPageWithItsSpacing()
{
    QFETCH(QSize, window);
    // Built with default services, then sized before loading and shown, so the passages are laid
    // out at that window size before they are measured.
    Mirrix::MirrixScreen screen{Services{}};
    screen.resize(window);
    screen.load();
    screen.show();
    const QStringList problems = checkEveryPassageAsShown(
        screen, Mirrix::exercises(),
        [](const PassageExercise &row) { return Mirrix::rules(row.level, row.exercise); },
        QStringLiteral("mirrix"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Every page in the same place.
    for (const PassageExercise &row : Mirrix::exercises())
        QCOMPARE(screen.page(row.level, row.exercise)->geometry(),
                 screen.toPixels(QRect(2880, 1680, 7215, 3975)));
}

// QTEST_MAIN generates a main that runs every private slot, running the data-driven ones once per
// row.
QTEST_MAIN(TestMirrixContent)
#include "tst_mirrixcontent.moc"
