// SPDX-License-Identifier: GPL-3.0-or-later
// The spotrel exercise screen driven through its widgets: presenting a
// passage, clicking it in reading order, wrong clicks, completion and the
// hand-over to the next exercise, and wild clicking.
#include "spotrelcontent.h"
#include "spotrelscreen.h"
#include "testing/controls.h"
#include "testing/passagetesting.h"
#include "testing/pointer.h"
#include "testing/recordingsound.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace PassageTesting;

// A fresh screen is built for each test in init and destroyed in cleanup, so every test starts at
// level 1 exercise 1 with no sounds recorded.
class TestSpotrelScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void everyFragmentIsDataOfOnePassageView();
    void firstExerciseShowsItsPassageAndInstruction();
    void fragmentsAreBoldBlackOnWhiteAskingToBeClicked();
    void clicksAreJudgedInReadingOrder_data();
    void clicksAreJudgedInReadingOrder();
    void foundTargetTurnsRedOnScreen();
    void wrongPictureStaysUntilTheNextRightClick();
    void clicksOnThePageAndBackgroundAreNotJudged();
    void presentingAgainResetsTheRedMarks();
    void levelFiveIsSmallerAndItsRangesFollowEachOther();
    void completionHandsOverToTheNextExercise();
    void everyExerciseCanBePlayedToTheEnd();
    void clickArrivingAfterItsExerciseWasReplacedIsDropped();
    void wildClickingNeverCompletesTwiceNorSkips();

private:
    // Jumps straight to a position; tests use this to reach exercises other than the first.
    void goTo(qint16 level, qint16 exercise);
    // Finds a named control of the screen, cast to T.
    template <typename T = QWidget> T *child(const QString &name)
    {
        return Testing::control<T>(m_screen.get(), name);
    }
    // Holds no value when the level has no fragment at that index.
    std::optional<PassageScreen::FragmentShown> label(qint16 level, qint16 index)
    {
        return m_screen->fragment(level, index);
    }
    // Expects the fragment to exist; red here means exactly 255, 0, 0.
    bool isRed(qint16 level, qint16 index) { return label(level, index)->colour == QColor(255, 0, 0); }
    bool shown(qint16 level, qint16 index) { return isShown(*m_screen, level, index); }
    // Six ticks end the feedback after a completion and present the next exercise; five are not
    // enough.
    void finishFeedback()
    {
        for (int tick = 0; tick < 6; ++tick)
            m_screen->timer1Tick();
    }

    // Records every sound path played, so tests can count right and wrong sounds.
    RecordingSound m_sound;
    std::unique_ptr<Spotrel::SpotrelScreen> m_screen;
};

void TestSpotrelScreen::init()
{
    m_sound.played.clear();
    Services services;
    services.sound = &m_sound;
    // Sound paths are built from this folder, as /opt/spotrel/wrong.wav.
    services.programFolder = [] { return QStringLiteral("/opt/spotrel"); };
    m_screen = std::make_unique<Spotrel::SpotrelScreen>(services);
    // A fixed window size, so pixel checks on grabbed images see the same layout on each run.
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
}

void TestSpotrelScreen::cleanup()
{
    m_screen.reset();
}

void TestSpotrelScreen::goTo(qint16 level, qint16 exercise)
{
    m_screen->showPosition(level, exercise);
}

void TestSpotrelScreen::everyFragmentIsDataOfOnePassageView()
{
    // 645 is the sum of the five level sizes: 92 + 124 + 111 + 121 + 197.
    QCOMPARE(m_screen->fragmentCount(), 645);
    for (qint16 level = 0; level < 5; ++level) {
        const qint16 size = Spotrel::fragmentsPerLevel[level];
        for (qint16 index = 0; index < size; ++index) {
            const auto fragment = label(level, index);
            QVERIFY(fragment);
            QCOMPARE(fragment->name, QStringLiteral("lblLevel%1(%2)").arg(level).arg(index));
            QVERIFY(!fragment->caption.isEmpty());
        }
        // One index past the level's end yields no fragment.
        QVERIFY(!label(level, size));
        // Each of the 25 pages is a direct child of the screen.
        for (qint16 exercise = 0; exercise < 5; ++exercise)
            QCOMPARE(child(QStringLiteral("shLevel%1(%2)").arg(level).arg(exercise))->parentWidget(),
                     m_screen.get());
    }
    // No widget per fragment: the one view paints the passage on display.
    QVERIFY(!m_screen->findChild<QWidget *>(QStringLiteral("lblLevel0(0)")));
    QCOMPARE(m_screen->findChildren<PassageView *>().size(), 1);
    // Presenting only changes data; it never makes or destroys a widget.
    const QList<QWidget *> before = m_screen->findChildren<QWidget *>();
    // Thirty steps, more than the 25 positions there are.
    for (int step = 0; step < 30; ++step)
        QTest::mouseClick(child(u"tbNext"_s), Qt::LeftButton);
    QCOMPARE(m_screen->findChildren<QWidget *>(), before);
}

void TestSpotrelScreen::firstExerciseShowsItsPassageAndInstruction()
{
    // Level and exercise are counted from 1 on screen, with two spaces before the number.
    QCOMPARE(child<QLabel>(u"lblLevel"_s)->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(), QStringLiteral("Exercise  1"));
    auto *first = child<QLabel>(u"lblInstruction(0)"_s);
    auto *second = child<QLabel>(u"lblInstruction(1)"_s);
    QCOMPARE(first->text(), QStringLiteral("Use the mouse to click on"));
    QCOMPARE(second->text(), QStringLiteral("all the ''A'' or ''a'' letters."));
    // Both instruction boxes share x and width in the frame config, so their centres agree within
    // a pixel.
    QVERIFY(qAbs(first->geometry().center().x() - second->geometry().center().x()) <= 1);
    QVERIFY(first->geometry().bottom() < second->geometry().top());
    // The shown text joins the passage's lines with " / ".
    QCOMPARE(shownText(*m_screen, *m_screen->passage(0, 0)),
             QStringLiteral("A cat was happy to / eat a bowl of tuna."));
    QVERIFY(child(u"shLevel0(0)"_s)->isVisible());
    // Seven targets, the a letters of the first passage.
    QCOMPARE(m_screen->targetCount(), qint16(7));

    // Each exercise brings its own second line; the first stays.
    goTo(2, 3);
    QCOMPARE(first->text(), QStringLiteral("Use the mouse to click on"));
    QCOMPARE(second->text(), QStringLiteral("all the grouped letters ''ch''."));
    QVERIFY(qAbs(first->geometry().center().x() - second->geometry().center().x()) <= 1);
}

void TestSpotrelScreen::fragmentsAreBoldBlackOnWhiteAskingToBeClicked()
{
    QVERIFY(m_screen->passageView()->font().bold());
    for (qint16 index = 0; index < 20; ++index) {
        QCOMPARE(label(0, index)->colour, QColor(0, 0, 0));
        // Each of the first passage's 20 fragments is black and shows the WhatsThis pointer.
        QCOMPARE(pointerOver(*m_screen, 0, index), Qt::WhatsThisCursor);
    }
    // Between two words the pointer is the screen's own again.
    const QRect the = label(0, 0)->box;
    // Fragment boxes are in screen coordinates; subtracting the view's position turns them into
    // view coordinates for the move.
    QTest::mouseMove(m_screen->passageView(),
                     QPoint(the.right() + 3, the.center().y()) - m_screen->passageView()->pos());
    QVERIFY(m_screen->passageView()->cursor().shape() != Qt::WhatsThisCursor);
    // What the eye sees: black glyphs on white, on a white page.
    const QImage shot = m_screen->grab().toImage();
    const QRect box = label(0, 15)->box; // "bowl"
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 60;
    }
    // At least a twentieth of the box must be near-black glyph pixels, with grey below 60.
    QVERIFY(dark > box.width() * box.height() / 20);
    // One pixel in from the corner is background, pure white.
    QCOMPARE(shot.pixelColor(box.left() + 1, box.top() + 1), QColor(255, 255, 255));
    const QRect page = child(u"shLevel0(0)"_s)->geometry();
    // Near the page's lower left corner, the page itself is white too.
    QCOMPARE(shot.pixelColor(page.left() + 3, page.bottom() - 3), QColor(255, 255, 255));
}

void TestSpotrelScreen::clicksAreJudgedInReadingOrder_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QList<qint16>>("clicks");
    QTest::addColumn<QList<qint16>>("red");
    QTest::addColumn<bool>("tryAgain");
    QTest::addColumn<int>("wrongSounds");
    // The columns are the clicks in order, the fragments expected red afterwards, whether Try
    // Again shows and how many wrong sounds played.
    QTest::newRow("first fragment is a target")
        << qint16(0) << qint16(0) << QList<qint16>{0} << QList<qint16>{0} << false << 0;
    QTest::newRow("a fragment that is no target")
        << qint16(0) << qint16(0) << QList<qint16>{1} << QList<qint16>{} << true << 1;
    // Clicking an already found target again counts as wrong.
    QTest::newRow("a red target again")
        << qint16(0) << qint16(0) << QList<qint16>{0, 0} << QList<qint16>{0} << true << 1;
    // In "door" the o letters are 41 and 42; 42 comes second in reading order, so clicking it
    // first is wrong.
    QTest::newRow("door: right o first is wrong")
        << qint16(0) << qint16(2) << QList<qint16>{37, 42} << QList<qint16>{37} << true << 1;
    QTest::newRow("door: left o, then right o")
        << qint16(0) << qint16(2) << QList<qint16>{37, 42, 41, 42} << QList<qint16>{37, 41, 42} << false << 1;
    // "look" holds 46 and 47; again the left one must come first.
    QTest::newRow("look: left o, then right o")
        << qint16(0) << qint16(2) << QList<qint16>{37, 41, 42, 47, 46, 47}
        << QList<qint16>{37, 41, 42, 46, 47} << false << 1;
    // Targets 75, 81, 83 and 85 are the r letters of Rabbits, run, and Reindeers twice; clicking
    // 85 before 83 is wrong.
    QTest::newRow("Reindeers: capital first") << qint16(1) << qint16(3) << QList<qint16>{75, 81, 85, 83, 85}
                                              << QList<qint16>{75, 81, 83, 85} << false << 1;
    // The ch of "much" is 68, and "church" gives 72 and then 74.
    QTest::newRow("church: 72 before 74")
        << qint16(2) << qint16(3) << QList<qint16>{68, 74, 72, 74} << QList<qint16>{68, 72, 74} << false << 1;
    // Fragments 49 and 50 are "you" and "'re", split by the bar. Each is a wrong click, and then
    // 56 is the first target.
    QTest::newRow("bits: 'you' and 're' are no targets")
        << qint16(3) << qint16(2) << QList<qint16>{49, 50, 56} << QList<qint16>{56} << false << 2;
}

void TestSpotrelScreen::clicksAreJudgedInReadingOrder()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QList<qint16>, clicks);
    QFETCH(QList<qint16>, red);
    QFETCH(bool, tryAgain);
    QFETCH(int, wrongSounds);
    goTo(level, exercise);
    for (qint16 index : clicks)
        clickFragment(*m_screen, level, index);
    const PassageExercise *row = m_screen->presented();
    // Every fragment in the presented range is red exactly when the data lists it.
    for (qint16 index = row->first; index <= row->last; ++index)
        QVERIFY2(isRed(level, index) == red.contains(index), qPrintable(QString::number(index)));
    // Found count is the number of targets accepted so far.
    QCOMPARE(m_screen->foundCount(), qint16(red.size()));
    // A right click after a wrong one hides Try Again, so it shows only when the last judged click
    // was wrong.
    QCOMPARE(child(u"imgWrong"_s)->isVisible(), tryAgain);
    QVERIFY(!child(u"imgRight"_s)->isVisible());
    QCOMPARE(m_sound.played.count(QStringLiteral("/opt/spotrel/wrong.wav")), wrongSounds);
    // Every sound played is the wrong sound; right clicks short of completion are silent.
    QCOMPARE(m_sound.played.size(), wrongSounds); // a right click plays nothing
    // No row completes here, so the position and Next stay as they were.
    QCOMPARE(m_screen->level(), level);
    QCOMPARE(m_screen->exercise(), exercise);
    QVERIFY(child(u"tbNext"_s)->isEnabled());
}

void TestSpotrelScreen::foundTargetTurnsRedOnScreen()
{
    clickFragment(*m_screen, 0, 0);
    clickFragment(*m_screen, 0, 2); // the a of "cat"
    const QImage shot = m_screen->grab().toImage();
    int red = 0;
    int black = 0;
    const QRect box = label(0, 2)->box;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Pixels in the found a's box are counted as red or black by channel thresholds.
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    }
    QVERIFY(red > 20);
    // No black is left: the found fragment is painted red, not outlined.
    QCOMPARE(black, 0);
    // The c beside it stays unfound.
    QVERIFY(!isRed(0, 1));
}

void TestSpotrelScreen::wrongPictureStaysUntilTheNextRightClick()
{
    clickFragment(*m_screen, 0, 0);
    // Index 3 is the t of "cat", which is no target.
    clickFragment(*m_screen, 0, 3);
    QVERIFY(child(u"imgWrong"_s)->isVisible());
    QCOMPARE(child(u"imgWrong"_s)->accessibleName(), QStringLiteral("Try Again"));
    // A second wrong click, on the w of "was", leaves the picture up.
    clickFragment(*m_screen, 0, 4);
    QVERIFY(child(u"imgWrong"_s)->isVisible());
    // Nothing else changed: position, captions, Prev and Next.
    QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(), QStringLiteral("Exercise  1"));
    QVERIFY(child(u"tbPrev"_s)->isEnabled());
    // Wrong clicks start no feedback timer.
    QVERIFY(!child<QTimer>(u"Timer1"_s)->isActive());
    // The right next target hides the picture, and no Right picture appears because the passage is
    // unfinished.
    clickFragment(*m_screen, 0, 2);
    QVERIFY(!child(u"imgWrong"_s)->isVisible());
    QVERIFY(!child(u"imgRight"_s)->isVisible());
    // Two wrong sounds and nothing for the two right clicks.
    QCOMPARE(m_sound.played, (QStringList{u"/opt/spotrel/wrong.wav"_s, u"/opt/spotrel/wrong.wav"_s}));
}

void TestSpotrelScreen::clicksOnThePageAndBackgroundAreNotJudged()
{
    QWidget *page = child(u"shLevel0(0)"_s);
    // Clicks near the page corners and at the screen's lower left.
    Pointer::click(page, Qt::LeftButton, QPoint(4, 4));
    Pointer::click(page, Qt::LeftButton, QPoint(page->width() - 4, page->height() - 4));
    Pointer::click(m_screen.get(), Qt::LeftButton, QPoint(2, m_screen->height() - 2));
    // The white between two words and between two lines, inside the view.
    const QRect a = label(0, 0)->box;
    const QRect cat = label(0, 1)->box;
    // Clicks just right of "A" and just below the c of "cat".
    Pointer::click(m_screen.get(), Qt::LeftButton, QPoint(a.right() + 2, a.center().y()));
    Pointer::click(m_screen.get(), Qt::LeftButton, QPoint(cat.center().x(), cat.bottom() + 3));
    // A double click on the same gap is ignored too.
    Pointer::doubleClick(m_screen.get(), Qt::LeftButton, QPoint(a.right() + 2, a.center().y()));
    // Hidden pages and fragments of other exercises are no target either.
    m_screen->fragmentClicked(0, 23);
    // Fragment 1 of level 2, which is not presented.
    m_screen->fragmentClicked(1, 1);
    QVERIFY(m_sound.played.isEmpty());
    QVERIFY(!child(u"imgWrong"_s)->isVisible());
    QCOMPARE(m_screen->foundCount(), qint16(0));
    // A right button on a target is no click either.
    Pointer::click(m_screen.get(), Qt::RightButton, label(0, 0)->box.center());
    QVERIFY(!isRed(0, 0));
}

void TestSpotrelScreen::presentingAgainResetsTheRedMarks()
{
    clickFragment(*m_screen, 0, 0);
    clickFragment(*m_screen, 0, 2);
    // Next and then Prev return to level 1 exercise 1 and present it again.
    QTest::mouseClick(child(u"tbNext"_s), Qt::LeftButton);
    QTest::mouseClick(child(u"tbPrev"_s), Qt::LeftButton);
    QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(), QStringLiteral("Exercise  1"));
    for (qint16 index = 0; index < 20; ++index)
        QVERIFY(!isRed(0, index));
    QCOMPARE(m_screen->foundCount(), qint16(0));
    // All targets are asked for again, the first one first.
    clickFragment(*m_screen, 0, 2);
    QVERIFY(child(u"imgWrong"_s)->isVisible());
    clickFragment(*m_screen, 0, 0);
    QVERIFY(isRed(0, 0));
}

void TestSpotrelScreen::levelFiveIsSmallerAndItsRangesFollowEachOther()
{
    goTo(0, 0);
    // Font size and box height at level 1 are the base for the ratios below.
    const qreal big = m_screen->passageView()->font().pointSizeF();
    const int bigHeight = label(0, 0)->box.height();
    qint16 next = 0;
    for (qint16 exercise = 0; exercise < 5; ++exercise) {
        goTo(4, exercise);
        const PassageExercise *row = m_screen->presented();
        // Level 4 ranges follow each other from 0 with no gap.
        QCOMPARE(row->first, next);
        next = row->last + 1;
        QCOMPARE(m_screen->passage(4, exercise)->lineTops.size(), 6);
        for (qint16 index = row->first; index <= row->last; ++index) {
            QVERIFY(shown(4, index));
        }
        // 27.75 / 36 is about 0.771, and the ratio must fall within 0.005 of it.
        QVERIFY(qAbs(m_screen->passageView()->font().pointSizeF() / big - 27.75 / 36) < 0.005);
        // The height must be 660 / 840 of the level 1 height, within a pixel.
        QVERIFY(qAbs(label(4, row->first)->box.height() - bigHeight * 660.0 / 840.0) <= 1);
    }
    // The last range ends at 196, so level 4 has 197 fragments.
    QCOMPARE(next, qint16(197));
}

void TestSpotrelScreen::completionHandsOverToTheNextExercise()
{
    QTimer *timer = child<QTimer>(u"Timer1"_s);
    // Six of the seven targets in order: no sound yet and not solved.
    for (qint16 index : {0, 2, 5, 8, 12, 14})
        clickFragment(*m_screen, 0, index);
    QVERIFY(m_sound.played.isEmpty());
    QVERIFY(!m_screen->isSolved());
    // The seventh target, 18, completes the exercise.
    clickFragment(*m_screen, 0, 18);
    QVERIFY(m_screen->isSolved());
    QVERIFY(child(u"imgRight"_s)->isVisible());
    QVERIFY(!child(u"imgWrong"_s)->isVisible());
    QCOMPARE(m_sound.played, QStringList{u"/opt/spotrel/right.wav"_s});
    // Prev, Next and Exit are locked while the feedback runs.
    for (const char *name : {"tbPrev", "tbNext", "cmdExit"})
        QVERIFY(!child(QString::fromLatin1(name))->isEnabled());
    QVERIFY(timer->isActive());
    // Ticks come every 500 ms.
    QCOMPARE(timer->interval(), 500);
    // The position has moved on; the solved passage stays on display, red.
    QCOMPARE(m_screen->exercise(), qint16(1));
    QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(), QStringLiteral("Exercise  1"));
    QVERIFY(isRed(0, 18) && shown(0, 18));
    // Further clicks on it change nothing.
    for (qint16 index : {18, 1, 0})
        clickFragment(*m_screen, 0, index);
    QCOMPARE(m_sound.played.size(), 1);
    QVERIFY(child(u"imgRight"_s)->isVisible());

    // Five ticks leave the label as it was; the sixth presents exercise 2.
    for (int tick = 0; tick < 5; ++tick) {
        m_screen->timer1Tick();
        QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(), QStringLiteral("Exercise  1"));
    }
    m_screen->timer1Tick();
    QVERIFY(!timer->isActive());
    QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(), QStringLiteral("Exercise  2"));
    QCOMPARE(child<QLabel>(u"lblInstruction(1)"_s)->text(),
             QStringLiteral("all the ''E'' or ''e'' letters."));
    // The old passage's fragments are hidden and the next range, starting at 20, is shown.
    QVERIFY(!shown(0, 18));
    QVERIFY(shown(0, 20));
    QVERIFY(!m_screen->isSolved());
    QVERIFY(!child(u"imgRight"_s)->isVisible());
    // The buttons are enabled again.
    for (const char *name : {"tbPrev", "tbNext", "cmdExit"})
        QVERIFY(child(QString::fromLatin1(name))->isEnabled());
}

void TestSpotrelScreen::everyExerciseCanBePlayedToTheEnd()
{
    // With TOVIK_SHOT_DIR set, each solved passage is saved there as a PNG.
    const QString shots = qEnvironmentVariable("TOVIK_SHOT_DIR");
    int completed = 0;
    // Each step solves the presented exercise by clicking its answer list, then ends its feedback.
    for (int step = 0; step < 25; ++step) {
        const PassageExercise *row = m_screen->presented();
        QVERIFY(row);
        QCOMPARE(child<QLabel>(u"lblLevel"_s)->text(), QStringLiteral("Level  %1").arg(row->level + 1));
        QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(),
                 QStringLiteral("Exercise  %1").arg(row->exercise + 1));
        // answerList gives the targets in the order they must be clicked.
        for (qint16 index : row->answerList())
            clickFragment(*m_screen, row->level, index);
        QVERIFY2(m_screen->isSolved(),
                 qPrintable(QStringLiteral("%1.%2").arg(row->level).arg(row->exercise)));
        if (!shots.isEmpty())
            m_screen->grab().save(QStringLiteral("%1/spotrel-solved-L%2E%3.png")
                                      .arg(shots)
                                      .arg(row->level + 1)
                                      .arg(row->exercise + 1));
        ++completed;
        // Six ticks move on to the next exercise.
        finishFeedback();
    }
    QCOMPARE(completed, 25);
    // Twenty-five right sounds and no wrong one.
    QCOMPARE(m_sound.played, QStringList(25, QStringLiteral("/opt/spotrel/right.wav")));
    // After the last exercise, the screen is back at level 1 exercise 1.
    QCOMPARE(child<QLabel>(u"lblLevel"_s)->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>(u"lblExercise"_s)->text(), QStringLiteral("Exercise  1"));
    QCOMPARE(m_screen->presented(), findExercise(Spotrel::exercises(), 0, 0));
}

void TestSpotrelScreen::clickArrivingAfterItsExerciseWasReplacedIsDropped()
{
    // Solves exercise 1.
    for (qint16 index : {0, 2, 5, 8, 12, 14, 18})
        clickFragment(*m_screen, 0, index);
    // A press on the solved passage, the feedback ends, then the release.
    PassageView *view = m_screen->passageView();
    const QPoint target = fragmentPoint(*m_screen, 0, 18);
    // The press lands on a fragment of the solved passage, and ending the feedback then presents
    // exercise 2 before the release.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, target);
    finishFeedback();
    // This release on 18 must not be judged against exercise 2.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, target);
    // And a click that reaches the handler for a fragment just hidden.
    m_screen->fragmentClicked(0, 0);
    // Only the completion sound plays; exercise 2 has no found target and no Try Again.
    QCOMPARE(m_sound.played, QStringList{u"/opt/spotrel/right.wav"_s});
    QCOMPARE(m_screen->exercise(), qint16(1));
    QCOMPARE(m_screen->foundCount(), qint16(0));
    QVERIFY(!child(u"imgWrong"_s)->isVisible());
}

void TestSpotrelScreen::wildClickingNeverCompletesTwiceNorSkips()
{
    // A fixed seed replays the same 4000 actions on each run.
    QRandomGenerator random(6451);
    int rights = 0;
    int expectedPosition = 0; // positions passed, counted by completions
    // The position seen last while no feedback ran, which is the one a completion moves on from.
    qint16 lastLevel = 0;
    qint16 lastExercise = 0;
    for (int step = 0; step < 4000; ++step) {
        const PassageExercise *row = m_screen->presented();
        // Values 0 to 5 click the passage, 6 the page, 7 anywhere on the screen, and 8 or 9 give a
        // timer tick if feedback runs.
        const int what = random.bounded(10);
        // Passage clicks need a presented row.
        if (what < 6 && row) {
            // Mostly on the passage, sometimes on its next target.
            const qint16 index = what == 0 && m_screen->foundCount() < row->count
                                     ? row->answers[m_screen->foundCount()]
                                     : qint16(row->first + random.bounded(row->last - row->first + 1));
            // Half are single clicks and half double clicks on the same fragment.
            if (random.bounded(2))
                clickFragment(*m_screen, row->level, index);
            else
                Pointer::doubleClick(m_screen->passageView(), Qt::LeftButton,
                                     fragmentPoint(*m_screen, row->level, index));
        } else if (what == 6) {
            // The page of the current position, clicked at a random point.
            QWidget *page = m_screen->page(m_screen->level(), m_screen->exercise());
            Pointer::click(page, Qt::LeftButton,
                           QPoint(random.bounded(page->width()), random.bounded(page->height())));
        } else if (what == 7) {
            // The blue background itself, whatever lies above it there.
            QTest::mouseClick(m_screen.get(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(random.bounded(m_screen->width()), random.bounded(m_screen->height())));
        } else if (child<QTimer>(u"Timer1"_s)->isActive()) {
            // Ticks only while feedback runs, so its six ticks may be spread over many steps.
            m_screen->timer1Tick();
        }
        // Right sounds count the completions.
        const int nowRights = int(m_sound.played.count(QStringLiteral("/opt/spotrel/right.wav")));
        if (nowRights != rights) {
            // One completion, one step forward from where the exercise was.
            QCOMPARE(nowRights, rights + 1);
            rights = nowRights;
            qint16 level = lastLevel;
            qint16 exercise = lastExercise;
            // The expected position is the successor of the last position seen outside feedback.
            m_screen->config().positions.next(level, exercise);
            QCOMPARE(m_screen->level(), level);
            QCOMPARE(m_screen->exercise(), exercise);
            ++expectedPosition;
        }
        // Outside feedback no exercise is solved, and the position is recorded for the next
        // completion.
        if (!child<QTimer>(u"Timer1"_s)->isActive()) {
            QVERIFY(!m_screen->isSolved());
            lastLevel = m_screen->level();
            lastExercise = m_screen->exercise();
        }
        // Found count stays between 0 and the target count, whatever the clicks.
        QVERIFY(m_screen->foundCount() >= 0 && m_screen->foundCount() <= m_screen->targetCount());
    }
    // At least ten completions are required, so the run gets past several exercises.
    QVERIFY2(rights >= 10, qPrintable(QString::number(rights)));
    qInfo("%d exercises completed", expectedPosition);
}

// Runs as a standalone test executable with an application object for the widgets.
QTEST_MAIN(TestSpotrelScreen)
#include "tst_spotrelscreen.moc"
