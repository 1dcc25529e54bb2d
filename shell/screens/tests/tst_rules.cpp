// SPDX-License-Identifier: GPL-3.0-or-later
// The rules behind the screens, one table row per case.
#include "screens/apppath.h"
#include "screens/feedback.h"
#include "screens/positionset.h"
#include "screens/titleanimation.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;

// Needed so that PositionSet can be a column of the test tables.
Q_DECLARE_METATYPE(Tovik::PositionSet)

class TestRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextVisitsEveryPositionOnceAndComesBack_data();
    void nextVisitsEveryPositionOnceAndComesBack();
    void prevUndoesNextWithinALevel_data() { nextVisitsEveryPositionOnceAndComesBack_data(); }
    void prevUndoesNextWithinALevel();
    void levelChangesLandOnFirstExercise_data() { nextVisitsEveryPositionOnceAndComesBack_data(); }
    void levelChangesLandOnFirstExercise();
    void stepsAtTheEnds_data();
    void stepsAtTheEnds();

    void titleTicks();
    void titleTickAfterTheEndChangesNothing();

    void feedbackTicks_data();
    void feedbackTicks();

    void appPathHasOneTrailingSeparator_data();
    void appPathHasOneTrailingSeparator();
};

// A PositionSet is built from each level's exercise count: 5 × 5 gives 25, and 2 + 3 + 5 + 5 + 5
// gives 20.
void TestRules::nextVisitsEveryPositionOnceAndComesBack_data()
{
    QTest::addColumn<PositionSet>("positions");
    QTest::addColumn<int>("count");
    QTest::newRow("25 exercises") << PositionSet({5, 5, 5, 5, 5}) << 25;
    QTest::newRow("pathlo's 20") << PositionSet({2, 3, 5, 5, 5}) << 20;
}

void TestRules::nextVisitsEveryPositionOnceAndComesBack()
{
    QFETCH(PositionSet, positions);
    QFETCH(int, count);
    QCOMPARE(positions.size(), count);

    qint16 level = 0, exercise = 0;
    QSet<int> seen;
    for (int step = 0; step < count; ++step) {
        QVERIFY2(positions.contains(level, exercise),
                 qPrintable(QStringLiteral("%1/%2").arg(level).arg(exercise)));
        // level × 10 + exercise is unique while exercises stay below 10; here there are at most 5.
        QVERIFY(!seen.contains(level * 10 + exercise));
        seen.insert(level * 10 + exercise);
        positions.next(level, exercise);
    }
    QCOMPARE(seen.size(), count);
    // After exactly one round of count steps, Next is back at the first position.
    QCOMPARE(level, qint16(0));
    QCOMPARE(exercise, qint16(0));
    // Every exercise of the program is among those visited.
    for (qint16 l = 0; l < 5; ++l)
        for (qint16 e = 0; e < 5; ++e)
            QCOMPARE(seen.contains(l * 10 + e), positions.contains(l, e));
}

// Prev undoes Next only where Next stayed in the level. Across a level boundary Prev lands on
// exercise 0 of the level, not on its last exercise.
void TestRules::prevUndoesNextWithinALevel()
{
    QFETCH(PositionSet, positions);
    qint16 level = 0, exercise = 0;
    for (int step = 0; step < positions.size(); ++step) {
        qint16 l = level, e = exercise;
        positions.next(l, e);
        if (l == level) {
            positions.prev(l, e);
            QCOMPARE(l, level);
            QCOMPARE(e, exercise);
        }
        positions.next(level, exercise);
    }
}

// A level change in either direction lands on exercise 0 of the next or previous level, wrapping
// round the five levels. (level + 4) % 5 is one level back, so level 0 goes to 4.
void TestRules::levelChangesLandOnFirstExercise()
{
    QFETCH(PositionSet, positions);
    qint16 level = 0, exercise = 0;
    for (int step = 0; step < positions.size(); ++step) {
        for (bool forward : {true, false}) {
            qint16 l = level, e = exercise;
            forward ? positions.next(l, e) : positions.prev(l, e);
            QVERIFY(positions.contains(l, e));
            if (l != level) {
                QCOMPARE(e, qint16(0));
                QCOMPARE(int(l), forward ? (level + 1) % 5 : (level + 4) % 5);
            }
        }
        positions.next(level, exercise);
    }
}

// pathlo's first level has two exercises, so Next from (0, 1) goes to (1, 0). (0, 3) lies outside
// pathlo's set, and Next from there restarts at (0, 0).
void TestRules::stepsAtTheEnds_data()
{
    QTest::addColumn<PositionSet>("positions");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("newLevel");
    QTest::addColumn<int>("newExercise");
    const PositionSet full({5, 5, 5, 5, 5});
    const PositionSet pathlo({2, 3, 5, 5, 5});
    QTest::newRow("next from level 5 end") << full << true << 4 << 4 << 0 << 0;
    QTest::newRow("prev from level 1 start") << full << false << 0 << 0 << 4 << 0;
    QTest::newRow("prev from level 3 start") << full << false << 2 << 0 << 1 << 0;
    QTest::newRow("next within level") << full << true << 2 << 1 << 2 << 2;
    QTest::newRow("pathlo level 1 ends after two") << pathlo << true << 0 << 1 << 1 << 0;
    QTest::newRow("pathlo level 2 ends after three") << pathlo << true << 1 << 2 << 2 << 0;
    QTest::newRow("pathlo prev into level 2") << pathlo << false << 2 << 0 << 1 << 0;
    QTest::newRow("outside the set restarts") << pathlo << true << 0 << 3 << 0 << 0;
}

void TestRules::stepsAtTheEnds()
{
    QFETCH(PositionSet, positions);
    QFETCH(bool, forward);
    QFETCH(int, level);
    QFETCH(int, exercise);
    qint16 l = qint16(level), e = qint16(exercise);
    forward ? positions.next(l, e) : positions.prev(l, e);
    QTEST(int(l), "newLevel");
    QTEST(int(e), "newExercise");
}

// Each tick shows frame boyctr + 1 and hides the one before, while the eye runs Right, Centre,
// Left, Centre. Seven frames run, and the eighth call reports the end with frame 0.
void TestRules::titleTicks()
{
    // tick: frame shown, frame hidden, eye hidden, eye shown
    const struct
    {
        int show, hide;
        Eye hideEye, showEye;
    } expected[] = {
        {1, 0, Eye::Centre, Eye::Right}, {2, 1, Eye::Right, Eye::Centre}, {3, 2, Eye::Centre, Eye::Left},
        {4, 3, Eye::Left, Eye::Centre},  {5, 4, Eye::Centre, Eye::Right}, {6, 5, Eye::Right, Eye::Centre},
        {7, 6, Eye::Centre, Eye::Left},
    };
    // Both counters are carried between calls by reference; titleTick advances them.
    qint16 boyctr = 0, eyeCtr = 0;
    for (const auto &row : expected) {
        const TitleStep step = titleTick(boyctr, eyeCtr);
        QVERIFY(!step.finished);
        QCOMPARE(step.showFrame, qint16(row.show));
        QCOMPARE(step.hideFrame, qint16(row.hide));
        QCOMPARE(step.hideEye, row.hideEye);
        QCOMPARE(step.showEye, row.showEye);
        QCOMPARE(boyctr, qint16(row.show));
    }
    const TitleStep eighth = titleTick(boyctr, eyeCtr);
    QVERIFY(eighth.finished);
    QCOMPARE(eighth.showFrame, qint16(0));
}

void TestRules::titleTickAfterTheEndChangesNothing()
{
    // Counters already past the end, as after titleTicks, must stay as they are.
    qint16 boyctr = 7, eyeCtr = 3;
    QVERIFY(titleTick(boyctr, eyeCtr).finished);
    QCOMPARE(boyctr, qint16(7));
    QCOMPARE(eyeCtr, qint16(3));
}

void TestRules::feedbackTicks_data()
{
    QTest::addColumn<int>("ticks");
    // The finish comes at tick ticks - 1, index 5 for 6 ticks and 9 for 10; the ticks after it do
    // nothing.
    QTest::addColumn<QString>("steps"); // one letter per tick: . nothing, h hide, s show, F finish
    QTest::newRow("six ticks, 3.0 s") << 6 << QStringLiteral(".hshsF..");
    QTest::newRow("ten ticks, 5.0 s") << 10 << QStringLiteral(".hshshshsF..");
}

void TestRules::feedbackTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, steps);
    for (int timerctr = 0; timerctr < steps.size(); ++timerctr) {
        const FeedbackStep step = feedbackStep(timerctr, ticks);
        const char letter = step == FeedbackStep::Nothing     ? '.'
                            : step == FeedbackStep::HideRight ? 'h'
                            : step == FeedbackStep::ShowRight ? 's'
                                                              : 'F';
        QCOMPARE(QChar(QLatin1Char(letter)), steps.at(timerctr));
    }
}

// The result uses the given separator throughout and ends in exactly one. A doubled separator
// collapses, and a root keeps its single one.
void TestRules::appPathHasOneTrailingSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("appPath");
    const QChar slash(u'/'), backslash(u'\\');
    QTest::newRow("ordinary folder") << u"/opt/tovik/bin"_s << slash << u"/opt/tovik/bin/"_s;
    QTest::newRow("already ends in a separator") << u"/opt/tovik/bin/"_s << slash << u"/opt/tovik/bin/"_s;
    QTest::newRow("doubled separator at the end") << u"/opt/tovik//"_s << slash << u"/opt/tovik/"_s;
    QTest::newRow("file-system root") << u"/"_s << slash << u"/"_s;
    QTest::newRow("windows folder") << u"C:/Program Files/Tovik"_s << backslash
                                    << u"C:\\Program Files\\Tovik\\"_s;
    QTest::newRow("windows drive root") << u"C:/"_s << backslash << u"C:\\"_s;
    QTest::newRow("windows drive root, native") << u"D:\\"_s << backslash << u"D:\\"_s;
    QTest::newRow("non-ASCII folder")
        << QString::fromUtf8("/home/jürgen/Übungen") << slash << QString::fromUtf8("/home/jürgen/Übungen/");
}

void TestRules::appPathHasOneTrailingSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QChar, separator);
    QTEST(appPathFor(folder, separator), "appPath");
}

// Needs no application object: the rules touch no widgets.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
