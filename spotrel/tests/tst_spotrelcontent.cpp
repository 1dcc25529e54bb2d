// SPDX-License-Identifier: GPL-3.0-or-later
// The 25 letter-finding passages against the content rules, and as the
// screen lays them out at several window sizes.
//
// With TOVIK_SHOT_DIR set, every exercise is also saved there as a PNG.
#include "spotrelcontent.h"
#include "spotrelscreen.h"
#include "testing/passagetesting.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace PassageTesting;

// Runs content checks on the static tables and on a built screen. Each data-driven test covers all
// 25 exercises or a chosen few.
class TestSpotrelContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableKeepsRangesCountsAndLists();
    void everyPassageKeepsTheContentRules_data();
    void everyPassageKeepsTheContentRules();
    void targetWordsAreTheTablesWords_data();
    void targetWordsAreTheTablesWords();
    void givenPassagesAreUsedAsGiven_data();
    void givenPassagesAreUsedAsGiven();
    void everyPassageLiesOnItsPage_data();
    void everyPassageLiesOnItsPage();
};

// The table keeps its shape: 25 rows, with ranges, counts and lists that checkExerciseTable
// accepts against each level's fragment count.
void TestSpotrelContent::tableKeepsRangesCountsAndLists()
{
    QCOMPARE(Spotrel::exercises().size(), size_t(25));
    const QStringList problems = checkExerciseTable(Spotrel::exercises(), Spotrel::fragmentsPerLevel);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The longest list of each level: the answer array the click handling holds.
    const int longest[] = {7, 10, 4, 5, 10};
    // For each level this takes the largest count among its rows: level 1 rows count 10, 7, 9, 7
    // and 7, so 10.
    for (qint16 level = 0; level < 5; ++level) {
        int most = 0;
        for (const PassageExercise &row : Spotrel::exercises())
            most = row.level == level ? qMax<int>(most, row.count) : most;
        QCOMPARE(most, longest[level]);
    }
}

void TestSpotrelContent::everyPassageKeepsTheContentRules_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("sought");
    // The sought letter or group for each level and exercise, in the same order as the table rows.
    const char *sought[5][5] = {{"a", "e", "o", "i", "u"},
                                {"t", "s", "l", "r", "w"},
                                {"is", "er", "tt", "ch", "ed"},
                                {"and", "hes", "its", "ers", "est"},
                                {"t", "r", "s", "d", "b"}};
    for (qint16 level = 0; level < 5; ++level) {
        for (qint16 exercise = 0; exercise < 5; ++exercise)
            QTest::addRow("level %d exercise %d", level + 1, exercise + 1)
                << level << exercise << QString::fromLatin1(sought[level][exercise]);
    }
}

void TestSpotrelContent::everyPassageKeepsTheContentRules()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QString, sought);
    const PassageExercise *row = findExercise(Spotrel::exercises(), level, exercise);
    const PassageText *text = findText(Spotrel::passages(), level, exercise);
    QVERIFY(row && text);

    // The instruction names the letter in both cases, or the group.
    const QString letter = sought.toUpper() + QStringLiteral("'' ") + (level == 4 ? u"and"_s : u"or"_s) +
                           QStringLiteral(" ''") + sought;
    // A single letter gives a letter instruction and a group gives a grouped one. For example, "a"
    // at level 0 becomes all the ''A'' or ''a'' letters., "t" at level 4 becomes all the ''T'' and
    // ''t'' letters., and "is" becomes all the grouped letters ''is''.
    const QString instruction = sought.size() == 1
                                    ? QStringLiteral("all the ''%1'' letters.").arg(letter)
                                    : QStringLiteral("all the grouped letters ''%1''.").arg(sought);
    QCOMPARE(QString::fromUtf8(row->instruction), instruction);

    PassageRules rules;
    rules.sought = sought;
    // The one passage with a bar before an untargeted word, "you|'re", is allowed to cut it.
    if (level == 3 && exercise == 2)
        rules.cutWithoutTarget = {QStringLiteral("you're")};
    const QList<int> tops[5] = {{2640, 3840},
                                {2160, 3120, 3960, 4800},
                                {2160, 3120, 3960, 4800},
                                {1800, 2640, 3480, 4320, 5160},
                                {1920, 2640, 3360, 4080, 4800, 5520}};
    // Level 1 exercise 1 is the only passage with three lines; every other passage uses its
    // level's tops.
    rules.lineTops = level == 1 && exercise == 1 ? QList<int>{2160, 3480, 4680} : tops[level];
    // Builds the passage from the row and text, then checks it against the rules; every problem
    // found goes into the failure message.
    const QStringList problems = checkPassageContent(*row, buildPassage(*row, *text), rules);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestSpotrelContent::targetWordsAreTheTablesWords_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("words"); // the words holding targets, in reading order, targets bracketed
    // Each word is written as it reads, with its targets bracketed. Words without a target are
    // left out, and so are the punctuation and quotation marks around a word.
    const char *words[5][5] = {
        {"[A] c[a]t w[a]s h[a]ppy e[a]t [a] tun[a]", "[E]ating v[e]g[e]tabl[e]s mak[e]s on[e] strong[e]r",
         "[O]pen d[o][o]r l[o][o]k th[o]se [o]wls", "[I]t [i]s t[i]me [i]nvent k[i]te fl[i]es h[i]gh",
         "fo[u]nd n[u]t [u]nder yo[u]r [u]mbrella"},
        {"I[t] [t]ime [t]o [t]each [t]he [t]o [T]hey [t]hen [t]o o[t]hers",
         "[S]mall [s]it [s]mall chair[s] Adult[s] [s]it chair[s]",
         "[L]itt[l]e [l]ambs [l]oveab[l]e wi[l][l] tramp[l]e carefu[l]",
         "[R]abbits [r]un [R]eindee[r]s stee[r] a[r]e [r]un",
         "[W]agons [w]ill [w]hole [w]ooly [w]hen [w]e [w]heels"},
        {"w[is]h w[is]h w[is]dom th[is]", "bett[er] lett[er] lett[er]", "Se[tt]er be[tt]er li[tt]le mu[tt]",
         "mu[ch] [ch]ur[ch] prea[ch]er", "wish[ed] b[ed] r[ed] fill[ed]"},
        {"h[and] b[and] [and] h[and]ling b[and]", "Britc[hes] Witc[hes] snitc[hes]", "b[its] b[its] b[its]",
         "Riv[ers] flow[ers] follow[ers] travel[ers]",
         // "saddest": the one word spelled right where the table has "sad[est]".
         "b[est] fast[est] slow[est] sadd[est]"},
        {"[t]ime [t]here [t]he wan[t]ed [t]o bir[t]hday bu[t] no[t] [t]o",
         "fa[r]m offe[r]ed [R]abbit othe[r] you[r] mothe[r] B[r]own fo[r] Ha[r]old Ho[r]se",
         "Hor[s]e [s]aid [S]orry a[s]ked [s]uppo[s]e know[s] Hor[s]e [S]he",
         "[D]og foun[d] fiel[d] sai[d] [d]o sai[d] ol[d] an[d]",
         "[B]rown [b]arking [B]rown [b]irthday [b]oth [b]arked"},
    };
    for (qint16 level = 0; level < 5; ++level) {
        for (qint16 exercise = 0; exercise < 5; ++exercise)
            QTest::addRow("level %d exercise %d", level + 1, exercise + 1)
                << level << exercise << QString::fromLatin1(words[level][exercise]);
    }
}

void TestSpotrelContent::targetWordsAreTheTablesWords()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    const PassageExercise *row = findExercise(Spotrel::exercises(), level, exercise);
    const Passage passage = buildPassage(*row, *findText(Spotrel::passages(), level, exercise));
    QStringList shown;
    // Words are numbered from 0. For each one, the loop joins all its fragments in fragment order
    // and brackets the targets.
    for (qint16 word = 0; word < passage.wordCount(); ++word) {
        QString written;
        bool holdsTarget = false;
        for (const Fragment &f : passage.fragments) {
            if (f.word != word)
                continue;
            holdsTarget |= f.target;
            written += f.target ? QLatin1Char('[') + f.caption + QLatin1Char(']') : f.caption;
        }
        // The word without the punctuation and quotation marks around it.
        const auto isMark = [](QChar c) { return !c.isLetter() && c != u'[' && c != u']'; };
        // Strips anything but a letter or bracket from both ends, so "Ho[r]se.”" at level 4
        // exercise 1 comes out as Ho[r]se.
        while (!written.isEmpty() && isMark(written.front()))
            written.remove(0, 1);
        while (!written.isEmpty() && isMark(written.back()))
            written.chop(1);
        // Words without any target, like "Ask" after its quotation mark, are not shown.
        if (holdsTarget)
            shown.append(written);
    }
    // The joined words must equal the data row's words column.
    QTEST(shown.join(QLatin1Char(' ')), "words");
}

void TestSpotrelContent::givenPassagesAreUsedAsGiven_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QStringList>("captions"); // by index from the range's first
    // Twenty captions for indices 0 to 19; the period after tun[a] is its own fragment.
    QTest::newRow("A cat was happy") << qint16(0) << qint16(0)
                                     << QStringList{u"A"_s,    u"c"_s,  u"a"_s,   u"t"_s, u"w"_s,
                                                    u"a"_s,    u"s"_s,  u"h"_s,   u"a"_s, u"ppy"_s,
                                                    u"to"_s,   u"e"_s,  u"a"_s,   u"t"_s, u"a"_s,
                                                    u"bowl"_s, u"of"_s, u"tun"_s, u"a"_s, u"."_s};
    // Here "night." stays one caption, while each bracketed is splits its word into w, is and h.
    QTest::newRow("I wish I may") << qint16(2) << qint16(0)
                                  << QStringList{u"I"_s,     u"w"_s,     u"is"_s,   u"h"_s,  u"I"_s,
                                                 u"may"_s,   u"I"_s,     u"w"_s,    u"is"_s, u"h"_s,
                                                 u"I"_s,     u"might"_s, u"have"_s, u"w"_s,  u"is"_s,
                                                 u"dom"_s,   u"on"_s,    u"th"_s,   u"is"_s, u"wonderful"_s,
                                                 u"night."_s};
}

void TestSpotrelContent::givenPassagesAreUsedAsGiven()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QStringList, captions);
    const PassageExercise *row = findExercise(Spotrel::exercises(), level, exercise);
    const Passage passage = buildPassage(*row, *findText(Spotrel::passages(), level, exercise));
    // One slot per expected caption; a slot that no fragment fills stays empty and fails the
    // compare.
    QStringList byIndex(captions.size());
    for (const Fragment &f : passage.fragments)
        byIndex[f.index - row->first] = f.caption;
    QCOMPARE(byIndex, captions);
}

void TestSpotrelContent::everyPassageLiesOnItsPage_data()
{
    QTest::addColumn<QSize>("window");
    // Four window sizes, one of them taller than wide, so the layout is checked at each.
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("tall 900x1600") << QSize(900, 1600);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TestSpotrelContent::everyPassageLiesOnItsPage()
{
    QFETCH(QSize, window);
    // Services are left at their defaults; only the layout is checked.
    Spotrel::SpotrelScreen screen{Services{}};
    screen.resize(window);
    // The screen is loaded and shown at the chosen size before any passage is measured.
    screen.load();
    screen.show();
    // Every line keeps white beside it, nearly as wide as a gap between words.
    PassageRules rules;
    // 180 is checked against the 200 gap of levels 0 to 3; level 4 has a 185 gap.
    rules.minPageMargin = 180;
    // The lambda hands the same rules to every exercise, and the problems from all of them are
    // joined into one failure message.
    const QStringList problems = checkEveryPassageAsShown(
        screen, Spotrel::exercises(), [&](const PassageExercise &) { return rules; },
        QStringLiteral("spotrel"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Runs the content tests as a standalone executable with an application object, which the
// screen-based test needs.
QTEST_MAIN(TestSpotrelContent)
#include "tst_spotrelcontent.moc"
