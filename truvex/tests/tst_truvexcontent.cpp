// SPDX-License-Identifier: GPL-3.0-or-later
// The 25 real-words exercises against their rules: the 15 click passages
// (ranges, real words, punctuation, line tops, no English word among the
// distractors) and as the screen lays them out, and the ten typing
// sentences character by character.
//
// With TOVIK_SHOT_DIR set, every click exercise is also saved there as a PNG.
#include "testing/passagetesting.h"
#include "truvexcontent.h"
#include "truvexscreen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace PassageTesting;

namespace {

// True for a non-empty caption with no letter or digit, such as "." or a quotation mark followed
// by a full stop. An empty caption returns false, so the checks below count it as lettered.
bool isPunctuation(const QString &caption)
{
    for (const QChar c : caption) {
        if (c.isLetterOrNumber())
            return false;
    }
    return !caption.isEmpty();
}

// The words of a sentence, without its punctuation.
QStringList wordsOf(const QString &sentence)
{
    // Only ASCII letters make a word, so quotation marks, apostrophes and the full stop split
    // words apart or vanish: say ''who''. gives say and who. The pattern is static, so it is
    // compiled once.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    for (auto it = word.globalMatch(sentence); it.hasNext();)
        words << it.next().captured();
    return words;
}

// The smaller list stands for ordinary English: every real word must be in it and no distractor
// may be.
const QString wordList = QStringLiteral("/usr/share/dict/american-english");
// The largest English lists Debian has (SCOWL size 80: dialect, Scots,
// abbreviations): a made-up word of ours is in none of them.
const QStringList hugeWordLists = {QStringLiteral("/usr/share/dict/american-english-huge"),
                                   QStringLiteral("/usr/share/dict/british-english-huge")};
// The click passages given as they stand, made-up words included.
const QList<std::pair<qint16, qint16>> givenPassages = {{0, 0}, {2, 0}};

// The words of a word list, in lower case; empty when it cannot be read.
QSet<QString> readWordList(const QString &path)
{
    QSet<QString> words;
    QFile file(path);
    // An unreadable file gives an empty set, which each caller takes as a missing list and skips
    // on.
    if (!file.open(QIODevice::ReadOnly))
        return words;
    // Each line is decoded as Latin-1, trimmed and lower-cased, so every lookup lower-cases its
    // word first. Duplicate lines collapse into one entry of the set.
    while (!file.atEnd())
        words.insert(QString::fromLatin1(file.readLine()).trimmed().toLower());
    return words;
}

} // namespace

// QtTest runs each private slot as one test function, and a slot ending in _data supplies the rows
// for the slot of the same name.
class TestTruvexContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableKeepsRangesCountsAndLists();
    void everyPassageKeepsTheContentRules_data();
    void everyPassageKeepsTheContentRules();
    void distractorsAreNoEnglishWords();
    void givenPassagesAreUsedAsGiven_data();
    void givenPassagesAreUsedAsGiven();
    void everyPassageLiesOnItsPage_data();
    void everyPassageLiesOnItsPage();
    void typingSentencesAsGiven_data();
    void typingSentencesAsGiven();
    void typingSentencesShowEveryRealWordInOrder();
};

// Checks the table of 15 click exercises: its own consistency, the fragment total, the answer list
// of each row and the largest answer count of each level.
void TestTruvexContent::tableKeepsRangesCountsAndLists()
{
    QCOMPARE(Truvex::clickExercises().size(), size_t(15));
    // checkExerciseTable returns one message per broken rule, so an empty list means the table
    // passes; the messages are joined to form the failure text.
    const QStringList problems = checkExerciseTable(Truvex::clickExercises(), Truvex::fragmentsPerLevel);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // 239 fragments over the three levels, the total that distractorsAreNoEnglishWords starts
    // from.
    QCOMPARE(Truvex::fragmentsPerLevel[0] + Truvex::fragmentsPerLevel[1] + Truvex::fragmentsPerLevel[2], 239);
    // The answer lists as given, and the longest list of each level.
    const QList<QList<qint16>> lists = {
        {0, 1, 3, 4, 6, 7, 9, 11, 13},
        {16, 18, 19, 20, 21, 23, 24, 25, 26, 27, 29},
        {31, 33, 34, 35, 37, 38, 39, 40, 42, 44},
        {46, 48, 49, 51, 52, 53, 55, 57, 58, 59},
        {62, 63, 64, 66, 67, 69, 70, 72, 74},
        {1, 2, 4, 5, 6, 7, 8, 10, 11},
        {13, 16, 18, 19, 20, 21, 22, 24},
        {26, 28, 29, 30, 32, 33, 35, 36, 37},
        {39, 41, 43, 44, 46, 47, 49, 51, 53},
        {55, 57, 58, 61, 63, 64, 67, 68},
        {1, 3, 5, 7, 9, 11, 12, 14, 15, 16, 18},
        {20, 21, 23, 25, 26, 28, 29, 31, 33, 35},
        {38, 39, 41, 42, 43, 45, 46, 47, 49, 53, 54, 55},
        {57, 58, 59, 62, 64, 65, 67, 69, 72},
        {74, 76, 78, 79, 81, 84, 85, 87, 90},
    };
    // Largest count per level, matching the longest lists above: 11 at level 1 exercise 2, 9 at
    // level 2 and 12 at level 3 exercise 3.
    const int longest[] = {11, 9, 12};
    int most[3] = {};
    for (qsizetype i = 0; i < lists.size(); ++i) {
        // Row i of lists is level i / 5, exercise i % 5, both 0-based: i = 7 is level index 1,
        // exercise index 2.
        const PassageExercise *row = findExercise(Truvex::clickExercises(), qint16(i / 5), qint16(i % 5));
        QVERIFY(row);
        const auto answers = row->answerList();
        // The answers are copied into a QList of qint16, whatever container answerList returns, so
        // they compare element by element with the expected list.
        QCOMPARE(QList<qint16>(answers.begin(), answers.end()), lists.at(i));
        // most keeps the highest count seen per level, checked against longest once all 15 rows
        // have been read.
        most[i / 5] = qMax<int>(most[i / 5], row->count);
        // No click exercise carries an instruction of its own.
        QVERIFY(!row->instruction);
    }
    for (int level = 0; level < 3; ++level)
        QCOMPARE(most[level], longest[level]);
}

// One row per click exercise, 15 in all, named with 1-based level and exercise. Each row carries
// the expected line tops and closing punctuation.
void TestTruvexContent::everyPassageKeepsTheContentRules_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QStringList>("punctuation");
    // Expected top of each line: three lines for levels 1 and 2, four for level 3.
    const QList<int> short3 = {2280, 3360, 4440};
    const QList<int> long4 = {1920, 2880, 3840, 4800};
    for (qint16 level = 0; level < 3; ++level) {
        for (qint16 exercise = 0; exercise < 5; ++exercise) {
            QList<int> tops = level < 2 ? short3 : long4;
            // Two level 3 passages differ from the rest: exercise 2 has 4680 instead of 4800 as
            // its last top, and exercise 4 has 2040 instead of 1920 as its first.
            if (level == 2 && exercise == 1)
                tops.last() = 4680;
            if (level == 2 && exercise == 3)
                tops.first() = 2040;
            // Only level 1 exercise 1 closes on a quotation, with an opening mark and then a
            // closing mark with its full stop. Every other passage closes with a lone full stop.
            const QStringList punctuation =
                level == 0 && exercise == 0 ? QStringList{u"\""_s, u"\"."_s} : QStringList{u"."_s};
            QTest::addRow("level %d exercise %d", level + 1, exercise + 1)
                << level << exercise << tops << punctuation;
        }
    }
}

void TestTruvexContent::everyPassageKeepsTheContentRules()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QList<int>, tops);
    QFETCH(QStringList, punctuation);
    const PassageExercise *row = findExercise(Truvex::clickExercises(), level, exercise);
    const PassageText *text = findText(Truvex::clickPassages(), level, exercise);
    QVERIFY(row && text);
    // Default rules apart from this row's line tops.
    PassageRules rules;
    rules.lineTops = tops;
    // Lays out the row's fragments from its text. The checks below read passage.fragments in
    // order, so real words and closing marks are taken in that order.
    const Passage passage = buildPassage(*row, *text);
    // The shared content checks, line tops among them, report each problem as one message.
    const QStringList problems = checkPassageContent(*row, passage, rules);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The real words, clicked in order, spell the correct sentence.
    QStringList real;
    QStringList marks;
    // One pass collects the target captions in order and every punctuation fragment, and no
    // punctuation fragment may be a target.
    for (const Fragment &f : passage.fragments) {
        if (f.target)
            real << f.caption;
        if (isPunctuation(f.caption)) {
            marks << f.caption;
            QVERIFY2(!f.target, qPrintable(f.caption));
        }
    }
    const QString sentence = Truvex::correctSentence(level, exercise);
    // For level 1 exercise 1, the nine targets There once was an owl who could say who must equal
    // the words of its sentence, quotation marks dropped.
    QCOMPARE(real, wordsOf(sentence));
    // Whole words or punctuation, never parts of words: one fragment holds
    // the letters of each word.
    for (qint16 word = 0; word < passage.wordCount(); ++word) {
        // Counts the fragments of this word that hold letters. A word followed by its own
        // punctuation fragment still counts once.
        int lettered = 0;
        for (const Fragment &f : passage.fragments)
            lettered += f.word == word && !isPunctuation(f.caption);
        // Two lettered fragments for one word would mean the word was split into pieces.
        QVERIFY2(lettered <= 1, qPrintable(passage.wordText(word)));
    }
    // Only the closing punctuation, and the passage ends with it.
    QCOMPARE(marks, punctuation);
    QCOMPARE(passage.fragments.constLast().caption, punctuation.constLast());
    // The last fragment is also the last index of the row's range, so nothing in the range follows
    // the closing mark.
    QCOMPARE(passage.fragments.constLast().index, row->last);
    // Even level 1 exercise 1, whose sentence ends in two apostrophes, ends with a full stop.
    QVERIFY(sentence.endsWith(QLatin1Char('.')));
}

// Checks every click passage against system word lists. Real words must be ordinary English;
// distractors must be neither English nor a real word of their own sentence.
void TestTruvexContent::distractorsAreNoEnglishWords()
{
    const QSet<QString> english = readWordList(wordList);
    // Without the small list, the whole test is skipped rather than passed.
    if (english.isEmpty())
        QSKIP("no word list at /usr/share/dict/american-english (Debian package wamerican): "
              "distractors not checked against English words");
    // A common word must be in the list, showing that the file was read as words.
    QVERIFY(english.contains(QStringLiteral("owl")));
    QSet<QString> huge;
    for (const QString &path : hugeWordLists) {
        const QSet<QString> words = readWordList(path);
        // A missing huge list skips the test as well, so the two huge lists are only ever used
        // together.
        if (words.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no word list at %1 (Debian packages wamerican-huge, wbritish-huge): "
                                            "made-up words not checked against them")
                                 .arg(path)));
        // The huge lists are merged, so a caption found in either of them counts.
        huge.unite(words);
    }
    // A known entry, showing that the merged huge lists were read.
    QVERIFY(huge.contains(QStringLiteral("grat")));
    QStringList problems;
    int distractors = 0;
    // Every click exercise, each built as in the content-rules test.
    for (const PassageExercise &row : Truvex::clickExercises()) {
        const Passage passage =
            buildPassage(row, *findText(Truvex::clickPassages(), row.level, row.exercise));
        QSet<QString> real;
        // The real words are lower-cased, so a distractor that differs from one only in case still
        // counts as that word.
        for (const QString &w : wordsOf(Truvex::correctSentence(row.level, row.exercise))) {
            real.insert(w.toLower());
            // The real words are words of the small list, a child's words.
            if (!english.contains(w.toLower()))
                problems << QStringLiteral("level %1 exercise %2: the real word \"%3\" is in no word list")
                                .arg(row.level + 1)
                                .arg(row.exercise + 1)
                                .arg(w);
        }
        for (const Fragment &f : passage.fragments) {
            // Targets and punctuation are skipped, which leaves only the distractors.
            if (f.target || isPunctuation(f.caption))
                continue;
            ++distractors;
            const QString at = QStringLiteral("level %1 exercise %2: \"%3\" ")
                                   .arg(row.level + 1)
                                   .arg(row.exercise + 1)
                                   .arg(f.caption);
            // A distractor must be one run of ASCII letters. bhike passes; a caption with a digit,
            // hyphen or apostrophe would split or shrink and fail.
            if (wordsOf(f.caption) != QStringList{f.caption})
                problems << at + QStringLiteral("is not made of letters");
            // Because of the else, a word of the small list is reported once and not again for the
            // huge lists. The two given passages are exempt from the huge lists only.
            if (english.contains(f.caption.toLower()))
                problems << at + QStringLiteral("is an English word");
            else if (!givenPassages.contains({row.level, row.exercise}) && huge.contains(f.caption.toLower()))
                problems << at + QStringLiteral("is a word of the larger English lists");
            // A distractor must differ from every real word of its own sentence, in any case.
            if (real.contains(f.caption.toLower()))
                problems << at + QStringLiteral("is a real word of the sentence");
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Of 239 fragments, 143 are real words (the answer lists sum to 49, 43 and 51) and 16 are
    // punctuation (two in level 1 exercise 1, one in each of the other 14), which leaves 80
    // distractors.
    QCOMPARE(distractors, 239 - 143 - 16);
}

// Two passages in which every caption, made-up words included, and every line start are fixed.
void TestTruvexContent::givenPassagesAreUsedAsGiven_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QStringList>("captions");  // by index from the range's first
    QTest::addColumn<QList<int>>("lineStarts"); // first index of each line
    // Level 1 exercise 1 opens its lines at There (0), an (4) and could (9).
    QTest::newRow("There once was an owl")
        << qint16(0) << qint16(0)
        << QStringList{u"There"_s, u"once"_s,  u"wass"_s, u"was"_s, u"an"_s, u"aul"_s, u"owl"_s, u"who"_s,
                       u"coud"_s,  u"could"_s, u"saiy"_s, u"say"_s, u"\""_s, u"who"_s, u"\"."_s}
        << QList<int>{0, 4, 9};
    // Level 3 exercise 1 opens its lines at Sixx (0), hih (4), ryd (10) and around (15).
    QTest::newRow("Sometimes it is fun")
        << qint16(2) << qint16(0)
        << QStringList{u"Sixx"_s, u"Sometimes"_s, u"fih"_s, u"it"_s,   u"hih"_s,   u"is"_s, u"gii"_s,
                       u"fun"_s,  u"bl"_s,        u"to"_s,  u"ryd"_s,  u"ride"_s,  u"a"_s,  u"bhike"_s,
                       u"bike"_s, u"around"_s,    u"for"_s, u"aors"_s, u"hours"_s, u"."_s}
        << QList<int>{0, 4, 10, 15};
}

void TestTruvexContent::givenPassagesAreUsedAsGiven()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, lineStarts);
    const PassageExercise *row = findExercise(Truvex::clickExercises(), level, exercise);
    const Passage passage = buildPassage(*row, *findText(Truvex::clickPassages(), level, exercise));
    // byIndex has one slot per expected caption and is filled by offset from the range's first
    // index, so the caption comparison does not depend on fragment order.
    QStringList byIndex(captions.size());
    QList<int> starts;
    for (const Fragment &f : passage.fragments) {
        byIndex[f.index - row->first] = f.caption;
        if (starts.size() == f.line)
            starts << f.index - row->first;
    }
    QCOMPARE(byIndex, captions);
    QCOMPARE(starts, lineStarts);
}

// Two wide windows and a tall one, so the layout is checked in both shapes.
void TestTruvexContent::everyPassageLiesOnItsPage_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
    QTest::newRow("tall 900x1600") << QSize(900, 1600);
}

void TestTruvexContent::everyPassageLiesOnItsPage()
{
    QFETCH(QSize, window);
    // A screen with default Services, which this test only looks at and never plays.
    Truvex::TruvexScreen screen{Services{}};
    screen.resize(window);
    screen.load();
    screen.show();
    // Lines begin between 3000 and 4560 twips and stay on the white page
    // (2880 to 10815) with a margin; words a visible gap apart.
    PassageRules rules;
    rules.lineLeftMin = 3000;
    rules.lineLeftMax = 4560;
    rules.lineRightMax = 10815 - 120;
    // Every line keeps white beside it on the page, as on spotrel's.
    rules.minPageMargin = 180;
    rules.minWordGap = 150;
    rules.maxWordGap = 700;
    // Every click passage is checked as this screen lays it out, with the same rules for every
    // exercise.
    const QStringList problems = checkEveryPassageAsShown(
        screen, Truvex::clickExercises(), [&](const PassageExercise &) { return rules; },
        QStringLiteral("truvex"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// One row per typing exercise: the label's box in design units, its mixed caption with every
// blank, and the sentence to be typed.
void TestTruvexContent::typingSentencesAsGiven_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    // clang-format off
    QTest::addRow("lblLevel3(0)") << qint16(3) << qint16(0) << QRect(3000, 2400, 7725, 1845)
        << QStringLiteral(" A  dhh  disp  dog  is  gyu  a  great  pal  fowr  for  aa  a  child  oors  ori  or  an  adult  adultz.")
        << QStringLiteral("A dog is a great pal for a child or an adult.");
    // Three blanks after Wts, one more than between the other words.
    QTest::addRow("lblLevel3(1)") << qint16(3) << qint16(1) << QRect(3000, 1680, 7785, 3075)
        << QStringLiteral(" Wts   Words  are  funny  becuze  because  if  yowt  you  change  onne  one  letter  orr  or  add  onep  one  letter  you  get  it  all  rong  wrong.")
        << QStringLiteral("Words are funny because if you change one letter or add one letter you get it all wrong.");
    QTest::addRow("lblLevel3(2)") << qint16(3) << qint16(2) << QRect(3000, 2040, 7695, 2535)
        << QStringLiteral("Whatt  Whatz  What  do  you  youu  thinkk  think  abot  about  bugs  bugz  that  krawl  crawl.")
        << QStringLiteral("What do you think about bugs that crawl.");
    QTest::addRow("lblLevel3(3)") << qint16(3) << qint16(3) << QRect(3000, 2280, 7575, 1845)
        << QStringLiteral("Chairs  Chairz  have  to  be  a  good  sizze  size  tou  to  hold  an  elephant  baybie  baby.")
        << QStringLiteral("Chairs have to be a good size to hold an elephant baby.");
    QTest::addRow("lblLevel3(4)") << qint16(3) << qint16(4) << QRect(3120, 2280, 7545, 1845)
        << QStringLiteral("Boxxes  Boxes  hold  aall  all  kinds  of  materials  includig  including  foood  food.")
        << QStringLiteral("Boxes hold all kinds of materials including food.");
    QTest::addRow("lblLevel4(0)") << qint16(4) << qint16(0) << QRect(3000, 2040, 7665, 2565)
        << QStringLiteral("Dogs  and  andde  cats  catz  are  great  petz  pets  to  have  even  if  they  maike  make  a  meis  mess  ouv  of  things.")
        << QStringLiteral("Dogs and cats are great pets to have even if they make a mess of things.");
    QTest::addRow("lblLevel4(1)") << qint16(4) << qint16(1) << QRect(3120, 2040, 7425, 2445)
        << QStringLiteral("Sisturs  Sisters  and  bruthurs  brothers  canbei  can  be  friends  evin  even  if  they  arcue  argue.")
        << QStringLiteral("Sisters and brothers can be friends even if they argue.");
    // Four blanks after easie., where the first sentence ends.
    QTest::addRow("lblLevel4(2)") << qint16(4) << qint16(2) << QRect(3000, 1800, 7635, 2955)
        << QStringLiteral("Puzzles  kan  can  be  complek  complex  or  easy  easie.    It  iz  is  according  to  houw  how  your  brain  woyse  works.")
        << QStringLiteral("Puzzles can be complex or easy. It is according to how your brain works.");
    QTest::addRow("lblLevel4(3)") << qint16(4) << qint16(3) << QRect(3000, 2040, 7605, 2565)
        << QStringLiteral("Walking  is  aiy  a  form  fourme  of  exercise  lieke  like  running  or  rideing  riding  a  bieke  bike.")
        << QStringLiteral("Walking is a form of exercise like running or riding a bike.");
    QTest::addRow("lblLevel4(4)") << qint16(4) << qint16(4) << QRect(3000, 2040, 7695, 2565)
        << QStringLiteral("If  you  gaut  got  aul  all  these  sentences  rieght  right,  you  mustev  must  have  goude  good  eyez  eyes.")
        << QStringLiteral("If you got all these sentences right, you must have good eyes.");
    // clang-format on
}

void TestTruvexContent::typingSentencesAsGiven()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QRect, box);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    // findSentence gives null for click levels, hence the check before the row is used.
    const Truvex::SentenceExercise *row = Truvex::findSentence(level, exercise);
    QVERIFY(row);
    QCOMPARE(row->box, box);
    // The table stores the caption as UTF-8 bytes. The loop below compares it one character at a
    // time; past the end of either string, mid gives an empty string, so a length difference fails
    // at the first extra character.
    const QString mixed = QString::fromUtf8(row->mixed);
    // Character by character, so that a lost blank names its place.
    for (qsizetype i = 0; i < qMax(mixed.size(), caption.size()); ++i)
        QVERIFY2(mixed.mid(i, 1) == caption.mid(i, 1),
                 qPrintable(QStringLiteral("caption differs at %1: \"%2\"").arg(i).arg(mixed.mid(i, 12))));
    // The target is compared whole.
    QCOMPARE(QString::fromUtf8(row->target), target);
}

void TestTruvexContent::typingSentencesShowEveryRealWordInOrder()
{
    // Ten typing exercises: five each in levels 4 and 5.
    QCOMPARE(Truvex::sentenceExercises().size(), size_t(10));
    for (const Truvex::SentenceExercise &row : Truvex::sentenceExercises()) {
        const QString mixed = QString::fromUtf8(row.mixed);
        // Every word of the target stands in the mixed sentence, in order.
        const QStringList shown = wordsOf(mixed);
        // at moves past each word found, so the target's words must appear in order. A repeated
        // word, like the two a's of the dog sentence, needs two occurrences.
        qsizetype at = 0;
        for (const QString &word : wordsOf(QString::fromUtf8(row.target))) {
            at = shown.indexOf(word, at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 in %2").arg(word, mixed)));
            ++at;
        }
        // Words two blanks apart, apart from the three places given.
        QString normal = mixed;
        // Both wider gaps become two blanks, which leaves only the leading blank of lblLevel3(0)
        // to remove.
        normal.replace(QStringLiteral("Wts   "), QStringLiteral("Wts  "))
            .replace(QStringLiteral("easie.    "), QStringLiteral("easie.  "));
        if (normal.startsWith(QLatin1Char(' ')))
            normal.remove(0, 1);
        // Splitting on two blanks gives the words. If one or three blanks separate a pair of
        // words, a piece holds a blank and the second split gives more: do you  think gives 2
        // pieces, then 3.
        QCOMPARE(normal.split(QStringLiteral("  ")).join(QLatin1Char(' ')).split(QLatin1Char(' ')).size(),
                 normal.split(QStringLiteral("  ")).size());
    }
}

QTEST_MAIN(TestTruvexContent)
#include "tst_truvexcontent.moc"
