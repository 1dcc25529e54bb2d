// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of the title screen and of the exercise frame stands
// on the design, and the size of its type, for all five programs: the boxes
// (twips) kept by the design surface, and the pixels they come to at a known
// scale.
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/controls.h"

#include <QLabel>
#include <QScreen>

using namespace Qt::StringLiterals;
using namespace Tovik;

class TestDesignNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void controlsStandInTheirBoxes_data();
    void controlsStandInTheirBoxes();

private:
    ProgramScreen *screen(const QString &program, const QString &kind);
    // One screen per "program/kind" key, shared by every row that names it, so each screen is
    // built and shown once.
    std::map<QString, std::unique_ptr<ProgramScreen>> m_screens;
};

ProgramScreen *TestDesignNumbers::screen(const QString &program, const QString &kind)
{
    // The first lookup of a key inserts an empty pointer, which is then filled below.
    std::unique_ptr<ProgramScreen> &made = m_screens[program + QLatin1Char('/') + kind];
    if (!made) {
        if (kind == QLatin1String("title")) {
            // Services left empty: only placement and type are checked, nothing that sounds or
            // prints.
            auto title = std::make_unique<TitleScreen>(programNamed(program), Services{});
            // The end state: every control of the screen has been shown once.
            for (int tick = 0; tick < 8; ++tick)
                title->timer1Tick();
            made = std::move(title);
        } else {
            // The factory returns a bare pointer; the map entry takes ownership of it.
            ExerciseScreen *exercise = programNamed(program).createExerciseScreen(Services{}, nullptr);
            exercise->load();
            made.reset(exercise);
        }
        // One pixel is ten twips.
        made->resize(DesignSurface::designWidth / 10, DesignSurface::designHeight / 10 + 1);
        made->show();
    }
    return made.get();
}

void TestDesignNumbers::cleanupTestCase()
{
    // The screens are destroyed here, at the end of the test case, not when the test object goes.
    m_screens.clear();
}

void TestDesignNumbers::controlsStandInTheirBoxes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("box");     // twips; no size: only its left and top are given
    QTest::addColumn<double>("points"); // 0: no type of its own

    // Rows are named "program kind control", for example "spotrel title lblT".
    const auto row = [](const QString &program, const char *kind, const QString &control, const QRect &box,
                        double points) {
        QTest::addRow("%s %s %s", qPrintable(program), kind, qPrintable(control))
            << program << QString::fromLatin1(kind) << control << box << points;
    };
    for (const QString &program : programNames) {
        row(program, "title", u"lblT"_s, QRect(720, 120, 885, 1665), 72);
        // The three eyes share one box and are told apart only by name.
        for (const char *eye : {"imgEyeL", "imgEyeC", "imgEyeR"})
            row(program, "title", QString::fromLatin1(eye), QRect(1680, 360, 1515, 1170), 0);
        row(program, "title", u"lblOVIK"_s, QRect(3240, 120, 7350, 1665), 72);
        row(program, "title", u"imgBoy(1)"_s, QRect(2880, 1680, 6075, 6570), 0);
        // Frames 2 to 7 share a box 120 twips in from frame 1's on each side, 12 pixels at this
        // scale.
        for (int frame = 2; frame <= 7; ++frame)
            row(program, "title", QStringLiteral("imgBoy(%1)").arg(frame), QRect(3000, 1800, 5835, 6330), 0);
        row(program, "title", u"cmdEnter"_s, QRect(8520, 3840, 1455, 735), 20.25);
        row(program, "title", u"cmdExit"_s, QRect(8520, 5160, 1455, 735), 20.25);
        row(program, "title", u"imgPrt"_s, QRect(10440, 7680, 975, 855), 0);

        row(program, "exercise", u"lblLevel"_s, QRect(120, 120, 2625, 840), 36);
        row(program, "exercise", u"lblExercise"_s, QRect(120, 1080, 2025, 480), 20.25);
        row(program, "exercise", u"imgRight"_s, QRect(0, 3000, 2775, 1335), 0);
        row(program, "exercise", u"imgWrong"_s, QRect(0, 3000, 2775, 1335), 0);
        row(program, "exercise", u"imgIcon"_s, QRect(240, 5760, 2250, 2430), 0);
        row(program, "exercise", u"tbPrev"_s, QRect(3960, 7920, 1575, 495), 20.25);
        row(program, "exercise", u"tbNext"_s, QRect(7440, 7920, 1575, 495), 20.25);
        row(program, "exercise", u"cmdExit"_s, QRect(10200, 6840, 1455, 735), 20.25);
        row(program, "exercise", u"imgPrt"_s, QRect(10440, 7680, 975, 855), 0);
    }

    // The title of each program.
    row(u"gapwise"_s, "title", u"lblGapwise"_s, QRect(360, 360, 6615, 1125), 39.75);
    // Every program's title uses the control named lblGapwise; only the box and the type size
    // vary.
    row(u"pathlo"_s, "title", u"lblGapwise"_s, QRect(600, 480, 6615, 1860), 39.75);
    row(u"spotrel"_s, "title", u"lblGapwise"_s, QRect(600, 480, 6615, 1860), 39.75);
    row(u"mirrix"_s, "title", u"lblGapwise"_s, QRect(600, 360, 5535, 2340), 32.25);
    row(u"truvex"_s, "title", u"lblGapwise"_s, QRect(600, 480, 6135, 1860), 39.75);

    // The samples.
    row(u"gapwise"_s, "title", u"imgSample"_s, QRect(8880, 720, 2055, 1695), 0);
    row(u"pathlo"_s, "title", u"imgSample"_s, QRect(8880, 720, 2055, 1695), 0);
    // Only the corners of the sample letters are given; an empty QSize makes the test skip the
    // size check.
    const QPoint spotrel[] = {{8880, 1080},  {9600, 1080},  {9900, 1080}, {10200, 1080},
                              {10680, 1080}, {10965, 1080}, {8880, 1680}, {9480, 1680},
                              {8880, 2280},  {9700, 2280},  {10005, 2280}};
    const QPoint mirrix[] = {{9000, 1320},  {10200, 1320}, {10520, 1320}, {9000, 1920},
                             {9260, 1920},  {10080, 1920}, {9060, 2520},  {9560, 2520},
                             {10080, 2520}, {10640, 2520}, {10860, 2520}};
    const QPoint truvex[] = {{8760, 1080}, {9840, 1080}, {10800, 1080}, {8760, 1680},
                             {9840, 1680}, {8760, 2280}, {9960, 2280}};
    // The counts match the arrays: 11 for spotrel and mirrix, 7 for truvex.
    for (int i = 0; i < 11; ++i)
        row(u"spotrel"_s, "title", QStringLiteral("lblSample(%1)").arg(i), QRect(spotrel[i], QSize()), 26.25);
    for (int i = 0; i < 11; ++i)
        row(u"mirrix"_s, "title", QStringLiteral("lblSample(%1)").arg(i), QRect(mirrix[i], QSize()), 26.25);
    for (int i = 0; i < 7; ++i)
        row(u"truvex"_s, "title", QStringLiteral("lblSample(%1)").arg(i), QRect(truvex[i], QSize()), 24);

    // spotrel's first instruction line, the one whose box is given.
    row(u"spotrel"_s, "exercise", u"lblInstruction(0)"_s, QRect(4215, 240, 4485, 435), 18);
}

void TestDesignNumbers::controlsStandInTheirBoxes()
{
    QFETCH(QString, program);
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QRect, box);
    QFETCH(double, points);

    ProgramScreen *s = screen(program, kind);
    QWidget *widget = Testing::control(s, control);
    // The box as the design surface holds it, in twips, next to the widget's actual geometry in
    // pixels.
    const QRect design = s->designBox(widget);
    const QRect pixels = widget->geometry();
    // Every comparison below divides twips by ten, which holds only at this scale.
    QCOMPARE(s->scale(), 0.1);
    QCOMPARE(design.topLeft(), box.topLeft());
    if (!box.size().isEmpty())
        QCOMPARE(design.size(), box.size());

    // A label that sizes itself keeps its box's left (or, centred, its
    // middle) and top; anything else fills its box.
    const auto *label = qobject_cast<const QLabel *>(widget);
    // Integer division: a top of 2280 twips puts the top at pixel 228.
    QCOMPARE(pixels.top(), box.top() / 10);
    // A centred label may end one pixel to either side of the box's middle, because the label and
    // the box round differently.
    if (label && (label->alignment() & Qt::AlignHCenter))
        QVERIFY(qAbs(pixels.center().x() - box.center().x() / 10) <= 1);
    else
        QCOMPARE(pixels.left(), qRound(box.left() / 10.0));
    // A label that does not wrap sizes itself, so only other controls and wrapping labels must
    // match the box size. QSize rounds when divided, so 1455 by 735 twips becomes 146 by 74
    // pixels.
    if (!label || label->wordWrap())
        QCOMPARE(pixels.size(), box.size() / 10);
    if (points > 0) {
        // Type of that many points at this scale: points * 20 twips, a tenth of
        // that in pixels.
        const qreal pixelSize = widget->font().pointSizeF() * s->logicalDpiY() / 72.0;
        // Points times two: 72 points expect 144 px and 20.25 points expect 40.5 px.
        QVERIFY2(qAbs(pixelSize - points * 20 / 10) < 0.01,
                 qPrintable(QStringLiteral("%1 px for %2 pt").arg(pixelSize).arg(points)));
        // Each control that has a type size of its own is also expected to be bold.
        QVERIFY(widget->font().bold());
    }
}

QTEST_MAIN(TestDesignNumbers)
#include "tst_designnumbers.moc"
