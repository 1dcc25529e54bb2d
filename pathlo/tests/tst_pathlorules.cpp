// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of pathlo without a screen: where the dots stand, how the trail
// moves, how shape buttons and typed matches are judged.
#include "dottrail.h"
#include "pathloanswer.h"
#include "pathlocontent.h"
#include "typing/answertext.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace Pathlo;

// Checks the screen-free rules of pathlo as Qt Test data-driven pairs: each _data slot fills a
// table, and QTest runs the slot of the same name once per row, fetching the columns by name.
// Between them the slots cover dot coordinates, the figures' geometry and their place among levels
// and exercises, the trail's tick, shape and typed judging, the expected letter-number answers and
// the instruction lines. The slots share no state and call only free functions from the included
// headers. The metatype declaration lets Shape serve as a column type, and QTEST_GUILESS_MAIN runs
// everything without creating widgets.
Q_DECLARE_METATYPE(Pathlo::Shape)

class TestPathloRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dotPositions_data();
    void dotPositions();
    void figuresAreClosedLoopsOfEvenSteps_data();
    void figuresAreClosedLoopsOfEvenSteps();
    void figuresByPosition_data();
    void figuresByPosition();
    void trailWrapsAtTheLastThreeDots_data();
    void trailWrapsAtTheLastThreeDots();
    void trailLapsKeepThreeDotsAndReturn_data();
    void trailLapsKeepThreeDotsAndReturn();
    void shapeJudgedByExercise_data();
    void shapeJudgedByExercise();
    void expectedAnswers_data();
    void expectedAnswers();
    void typedAnswerNormalisedAndJudged_data();
    void typedAnswerNormalisedAndJudged();
    void instructions_data();
    void instructions();
};

// Rows give coordinates for both dot arrays, including the indices where one figure ends and the
// next begins. "square 20 on circle 19" expects index 20 to sit on the same point as index 19, so
// the two figures share that spot. The last three rows expect a null QPoint for an index past
// either array's end and for a negative index.
void TestPathloRules::dotPositions_data()
{
    QTest::addColumn<int>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("circle 0, top") << 0 << 0 << QPoint(6480, 1320);
    QTest::newRow("circle 5") << 0 << 5 << QPoint(8160, 3600);
    QTest::newRow("circle 19") << 0 << 19 << QPoint(5880, 1320);
    QTest::newRow("square 20 on circle 19") << 0 << 20 << QPoint(5880, 1320);
    QTest::newRow("square 24") << 0 << 24 << QPoint(8280, 1320);
    QTest::newRow("square 25") << 0 << 25 << QPoint(8280, 1920);
    QTest::newRow("square 31") << 0 << 31 << QPoint(8280, 5520);
    QTest::newRow("square 32") << 0 << 32 << QPoint(7680, 5520);
    QTest::newRow("square 38") << 0 << 38 << QPoint(4080, 5520);
    QTest::newRow("square 39") << 0 << 39 << QPoint(4080, 4920);
    QTest::newRow("square 45") << 0 << 45 << QPoint(4080, 1320);
    QTest::newRow("square 46") << 0 << 46 << QPoint(4680, 1320);
    QTest::newRow("square 47") << 0 << 47 << QPoint(5280, 1320);
    QTest::newRow("triangle 0 at 6165") << 1 << 0 << QPoint(6165, 1320);
    QTest::newRow("triangle 1") << 1 << 1 << QPoint(6360, 1800);
    QTest::newRow("triangle 9") << 1 << 9 << QPoint(8280, 5640);
    QTest::newRow("triangle 10") << 1 << 10 << QPoint(7680, 5640);
    QTest::newRow("triangle 16") << 1 << 16 << QPoint(4080, 5640);
    QTest::newRow("triangle 17") << 1 << 17 << QPoint(4320, 5160);
    QTest::newRow("triangle 24") << 1 << 24 << QPoint(6000, 1800);
    QTest::newRow("rectangle 25") << 1 << 25 << QPoint(5880, 2520);
    QTest::newRow("rectangle 29") << 1 << 29 << QPoint(8280, 2520);
    QTest::newRow("rectangle 30") << 1 << 30 << QPoint(8280, 3120);
    QTest::newRow("rectangle 32") << 1 << 32 << QPoint(8280, 4320);
    QTest::newRow("rectangle 33") << 1 << 33 << QPoint(7680, 4320);
    QTest::newRow("rectangle 39") << 1 << 39 << QPoint(4080, 4320);
    QTest::newRow("rectangle 40") << 1 << 40 << QPoint(4080, 3720);
    QTest::newRow("rectangle 42") << 1 << 42 << QPoint(4080, 2520);
    QTest::newRow("rectangle 43") << 1 << 43 << QPoint(4680, 2520);
    QTest::newRow("rectangle 44") << 1 << 44 << QPoint(5280, 2520);
    QTest::newRow("diamond 45") << 1 << 45 << QPoint(6120, 960);
    QTest::newRow("diamond 46") << 1 << 46 << QPoint(6480, 1440);
    QTest::newRow("diamond 50") << 1 << 50 << QPoint(7920, 3360);
    QTest::newRow("diamond 51") << 1 << 51 << QPoint(7560, 3840);
    QTest::newRow("diamond 55") << 1 << 55 << QPoint(6120, 5760);
    QTest::newRow("diamond 56") << 1 << 56 << QPoint(5760, 5280);
    QTest::newRow("diamond 60") << 1 << 60 << QPoint(4320, 3360);
    QTest::newRow("diamond 61") << 1 << 61 << QPoint(4680, 2880);
    QTest::newRow("diamond 64") << 1 << 64 << QPoint(5760, 1440);
    QTest::newRow("past the circle array") << 0 << 48 << QPoint();
    QTest::newRow("past the second array") << 1 << 65 << QPoint();
    QTest::newRow("negative index") << 1 << -1 << QPoint();
}

// The index is narrowed to qint16 because dotPosition takes that type; every row value fits in it.
void TestPathloRules::dotPositions()
{
    QFETCH(int, array);
    QFETCH(int, index);
    QTEST(dotPosition(array, qint16(index)), "position");
}

// The dots column is the expected dotCount of each figure, and the same counts return as the lap
// lengths in trailLapsKeepThreeDotsAndReturn_data.
void TestPathloRules::figuresAreClosedLoopsOfEvenSteps_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("dots");
    QTest::newRow("circle") << Shape::Circle << 20;
    QTest::newRow("square") << Shape::Square << 28;
    QTest::newRow("triangle") << Shape::Triangle << 25;
    QTest::newRow("rectangle") << Shape::Rectangle << 20;
    QTest::newRow("diamond") << Shape::Diamond << 20;
}

void TestPathloRules::figuresAreClosedLoopsOfEvenSteps()
{
    // Every dot of a figure is a distinct place, its neighbours (the last
    // one's neighbour being the first) a short step away, and the path runs
    // clockwise: on screen, y grows downwards, so the signed area is positive.
    QFETCH(Shape, shape);
    const Figure &figure = figureOf(shape);
    QTEST(int(figure.dotCount()), "dots");
    // Every point goes into a set, so a repeated position would leave the set smaller than
    // dotCount at the check after the loop.
    QSet<QPair<int, int>> places;
    qreal area = 0;
    for (qint16 i = figure.first; i <= figure.last; ++i) {
        const QPoint p = dotPosition(figure.array, i);
        // When the loop reaches the last dot, its neighbour is figure.first, which closes the
        // loop.
        const QPoint q = dotPosition(figure.array, i == figure.last ? figure.first : qint16(i + 1));
        places.insert({p.x(), p.y()});
        const qreal step = std::hypot(q.x() - p.x(), q.y() - p.y());
        // A gap outside 300 to 760 between neighbours, including the closing one from last back to
        // first, fails and names the dot it follows.
        QVERIFY2(step >= 300 && step <= 760, qPrintable(QStringLiteral("step after dot %1").arg(i)));
        // Shoelace term; the sum is twice the signed area, and only its sign is checked.
        area += qreal(p.x()) * q.y() - qreal(q.x()) * p.y();
    }
    QCOMPARE(places.size(), figure.dotCount());
    QVERIFY(area > 0);
    // The first dot is the top one.
    const int top = dotPosition(figure.array, figure.first).y();
    for (qint16 i = figure.first; i <= figure.last; ++i)
        QVERIFY(dotPosition(figure.array, i).y() >= top);
}

// The shape column is an int so that -1 can mean no figure. Rows cover both exercises of the first
// level, the three of the second, the first index past each, and levels 3 and 5, which have no
// figures.
void TestPathloRules::figuresByPosition_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("shape"); // -1: none
    QTest::newRow("L1 E1") << 0 << 0 << int(Shape::Circle);
    QTest::newRow("L1 E2") << 0 << 1 << int(Shape::Square);
    QTest::newRow("L1 E3 is no exercise") << 0 << 2 << -1;
    QTest::newRow("L2 E1") << 1 << 0 << int(Shape::Triangle);
    QTest::newRow("L2 E2") << 1 << 1 << int(Shape::Rectangle);
    QTest::newRow("L2 E3") << 1 << 2 << int(Shape::Diamond);
    QTest::newRow("L2 E4 is no exercise") << 1 << 3 << -1;
    QTest::newRow("L3 E1") << 2 << 0 << -1;
    QTest::newRow("L5 E5") << 4 << 4 << -1;
}

void TestPathloRules::figuresByPosition()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    QFETCH(int, shape);
    // figureAt returns an empty optional for every position that is not a dot exercise, so
    // has_value must agree with shape >= 0.
    const std::optional<Figure> figure = figureAt(qint16(level), qint16(exercise));
    QCOMPARE(figure.has_value(), shape >= 0);
    if (figure)
        QCOMPARE(int(figure->shape), shape);
}

// For each figure, tail is the first dot of the three visible ones. The expected hidden dot is the
// tail itself, the shown dot is the one three ahead, and next is one ahead, all wrapping from last
// back to first. Worked case for the circle (first 0, last 19): at tail 17 the dots 17, 18 and 19
// are lit, so the tick hides 17, shows 0 and moves the tail to 18.
void TestPathloRules::trailWrapsAtTheLastThreeDots_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("next");
    const struct
    {
        const char *name;
        Shape shape;
        int last;
        int first;
    } rows[] = {{"circle", Shape::Circle, 19, 0},
                {"square", Shape::Square, 47, 20},
                {"triangle", Shape::Triangle, 24, 0},
                {"rectangle", Shape::Rectangle, 44, 25},
                {"diamond", Shape::Diamond, 64, 45}};
    // Five rows per figure: the start, and each tail from last-3 to last, where the dot shown
    // wraps to first, first+1 and then first+2.
    for (const auto &r : rows) {
        QTest::addRow("%s first", r.name) << r.shape << r.first << r.first + 3 << r.first + 1;
        QTest::addRow("%s L-3", r.name) << r.shape << r.last - 3 << r.last << r.last - 2;
        QTest::addRow("%s L-2", r.name) << r.shape << r.last - 2 << r.first << r.last - 1;
        QTest::addRow("%s L-1", r.name) << r.shape << r.last - 1 << r.first + 1 << r.last;
        QTest::addRow("%s L", r.name) << r.shape << r.last << r.first + 2 << r.first;
    }
}

void TestPathloRules::trailWrapsAtTheLastThreeDots()
{
    QFETCH(Shape, shape);
    QFETCH(int, tail);
    QFETCH(int, shown);
    QFETCH(int, next);
    // trailTick is given only the figure and the current tail and returns the whole step; it keeps
    // no state of its own between calls.
    const TrailStep step = trailTick(figureOf(shape), qint16(tail));
    QCOMPARE(int(step.hide), tail);
    QCOMPARE(int(step.show), shown);
    QCOMPARE(int(step.next), next);
}

void TestPathloRules::trailLapsKeepThreeDotsAndReturn_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("lap");
    QTest::newRow("circle") << Shape::Circle << 20;
    QTest::newRow("square") << Shape::Square << 28;
    QTest::newRow("triangle") << Shape::Triangle << 25;
    QTest::newRow("rectangle") << Shape::Rectangle << 20;
    QTest::newRow("diamond") << Shape::Diamond << 20;
}

void TestPathloRules::trailLapsKeepThreeDotsAndReturn()
{
    // Run the tick over a set of visible dots, as the screen does, for two
    // laps: after every tick exactly the tail and the two after it are
    // visible, all of the figure, and the tail is back at the start after
    // each lap and never before.
    QFETCH(Shape, shape);
    QFETCH(int, lap);
    const Figure &figure = figureOf(shape);
    // The start state matches what a screen shows when it presents a figure: the tail at first and
    // the two dots after it.
    qint16 tail = figure.first;
    QSet<qint16> visible{figure.first, qint16(figure.first + 1), qint16(figure.first + 2)};
    for (int tick = 1; tick <= 2 * lap; ++tick) {
        const TrailStep step = trailTick(figure, tail);
        // remove returns false if the hidden dot was not lit, so hiding an unlit dot fails here;
        // the next check catches showing a dot that is already lit.
        QVERIFY(visible.remove(step.hide));
        QVERIFY(!visible.contains(step.show));
        visible.insert(step.show);
        tail = step.next;
        QVERIFY(figure.contains(tail));
        const std::array<qint16, 3> expected = trailDots(figure, tail);
        QCOMPARE(visible, (QSet<qint16>{expected[0], expected[1], expected[2]}));
        // One dot clockwise per tick.
        QCOMPARE(int(tail), figure.first + tick % lap);
    }
}

void TestPathloRules::shapeJudgedByExercise_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("right");
    const Shape shapes[] = {Shape::Circle, Shape::Square, Shape::Triangle, Shape::Rectangle, Shape::Diamond};
    // rightOn holds, per shape, the only exercise index on which that shape is right: 0 for circle
    // and triangle, 1 for square and rectangle, and 2 for diamond. isRightShape is given no level,
    // so these indices are the same for both dot levels.
    const int rightOn[] = {0, 1, 0, 1, 2};
    const char *names[] = {"circle", "square", "triangle", "rectangle", "diamond"};
    // Every shape is tried on exercises 0 to 4, including indices no dot level has, and is
    // expected to be right on one of them only.
    for (int s = 0; s < 5; ++s) {
        for (int exercise = 0; exercise < 5; ++exercise)
            QTest::addRow("%s on exercise %d", names[s], exercise + 1)
                << shapes[s] << exercise << (exercise == rightOn[s]);
    }
}

void TestPathloRules::shapeJudgedByExercise()
{
    QFETCH(Shape, shape);
    QFETCH(int, exercise);
    QTEST(isRightShape(shape, qint16(exercise)), "right");
}

void TestPathloRules::expectedAnswers_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("answer");
    // The fifteen answers are in order of level and then exercise. Row i goes to level i / 5 + 2
    // and exercise i % 5, both counted from 0, while the row name counts from 1: i = 7 is level 3,
    // exercise 2, named "L4 E3", and expects "A4 B2 C3 D1".
    const char *answers[] = {"A3 B2 C4 D1", "A4 B1 C2 D3", "A1 B4 C3 D2", "A2 B3 C1 D4", "A2 B4 C1 D3",
                             "A3 B1 C4 D2", "A2 B4 C1 D3", "A4 B2 C3 D1", "A1 B3 C2 D4", "A2 B3 C4 D1",
                             "A4 B3 C2 D1", "A2 B1 C4 D3", "A3 B4 C1 D2", "A1 B3 C4 D2", "A4 B2 C3 D1"};
    for (int i = 0; i < 15; ++i)
        QTest::addRow("L%d E%d", i / 5 + 3, i % 5 + 1)
            << i / 5 + 2 << i % 5 << QString::fromLatin1(answers[i]);
    // An empty QString is expected for a dot level, for the fifth exercise of level 2 (which does
    // not exist) and for a level beyond the last.
    QTest::newRow("dot level has none") << 0 << 0 << QString();
    QTest::newRow("L2 E5 is no exercise") << 1 << 4 << QString();
    QTest::newRow("beyond level 5") << 5 << 0 << QString();
}

void TestPathloRules::expectedAnswers()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    QTEST(expectedAnswer(qint16(level), qint16(exercise)), "answer");
    // Every number is reached exactly once.
    if (const std::optional<Matches> matches = matchesAt(qint16(level), qint16(exercise))) {
        Matches sorted = *matches;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (Matches{1, 2, 3, 4}));
    }
}

void TestPathloRules::typedAnswerNormalisedAndJudged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    // The box has made typed letters capitals already; trimming and judging follow.
    QTest::newRow("as asked") << u"A3 B2 C4 D1"_s << u"A3 B2 C4 D1"_s << true;
    QTest::newRow("lower case, as pasted") << u"a3 b2 c4 d1"_s << u"a3 b2 c4 d1"_s << false;
    QTest::newRow("outer spaces") << u"   A3 B2 C4 D1  "_s << u"A3 B2 C4 D1"_s << true;
    QTest::newRow("two inner spaces") << u"A3  B2 C4 D1"_s << u"A3  B2 C4 D1"_s << false;
    QTest::newRow("no spaces") << u"A3B2C4D1"_s << u"A3B2C4D1"_s << false;
    QTest::newRow("commas") << u"A3,B2,C4,D1"_s << u"A3,B2,C4,D1"_s << false;
    QTest::newRow("comma and space") << u"A3, B2, C4, D1"_s << u"A3, B2, C4, D1"_s << false;
    QTest::newRow("wrong order") << u"B2 A3 C4 D1"_s << u"B2 A3 C4 D1"_s << false;
    QTest::newRow("wrong match") << u"A3 B2 C1 D4"_s << u"A3 B2 C1 D4"_s << false;
    // Empty input and input made only of spaces both trim to an empty string, and neither is
    // accepted.
    QTest::newRow("empty") << u""_s << u""_s << false;
    QTest::newRow("only spaces") << u"    "_s << u""_s << false;
    // A tab at the start and a non-breaking space at the end survive trimming, so both answers are
    // judged wrong.
    QTest::newRow("tab is not a space") << u"\tA3 B2 C4 D1"_s << u"\tA3 B2 C4 D1"_s << false;
    QTest::newRow("non-breaking space is not a space")
        << u"A3 B2 C4 D1\u00a0"_s << u"A3 B2 C4 D1\u00a0"_s << false;
}

void TestPathloRules::typedAnswerNormalisedAndJudged()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    // The trimmed text is compared before judging, so a failure shows whether trimming or judging
    // went wrong.
    QCOMPARE(trimBlanks(typed), shown);
    QCOMPARE(isRightAnswer(trimBlanks(typed), QStringLiteral("A3 B2 C4 D1")), right);
}

void TestPathloRules::instructions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString dots0 = QStringLiteral("Follow the dots and click on");
    const QString dots1 = QStringLiteral("the shape they make.");
    const QString match0 = QStringLiteral("Type the LETTER-NUMBER matches in");
    const QString match1 = QStringLiteral("the gray box below and click ENTER.");
    // Levels 1 and 2 (indices 0 and 1) expect the dot instructions, and levels 3 and 5 the
    // matching instructions; level 4 is not sampled.
    QTest::newRow("level 1") << 0 << dots0 << dots1;
    QTest::newRow("level 2") << 1 << dots0 << dots1;
    QTest::newRow("level 3") << 2 << match0 << match1;
    QTest::newRow("level 5") << 4 << match0 << match1;
}

void TestPathloRules::instructions()
{
    QFETCH(int, level);
    const std::array<QString, 2> lines = instructionLines(qint16(level));
    QTEST(lines[0], "first");
    QTEST(lines[1], "second");
}

QTEST_GUILESS_MAIN(TestPathloRules)
#include "tst_pathlorules.moc"
