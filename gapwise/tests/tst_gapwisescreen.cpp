// SPDX-License-Identifier: GPL-3.0-or-later
// The gapwise exercise screen driven as a child drives it: keys typed into
// the grey box, Enter pressed or clicked, Prev and Next, the feedback ticks.
#include "app/appwindow.h"
#include "gapwiseprogram.h"
#include "gapwisescreen.h"
#include "sound/soundplayer.h"
#include "testing/controls.h"
#include "testing/recordingsound.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace Gapwise;

namespace {

// These are the paths the recording player should receive: the screen is given "/opt/gapwise" as
// its program folder and plays right.wav or wrong.wav from it.
const QString rightSound = QStringLiteral("/opt/gapwise/right.wav");
const QString wrongSound = QStringLiteral("/opt/gapwise/wrong.wav");

} // namespace

// init builds a fresh, active screen before each test and cleanup destroys it, so no state carries
// over between tests. A test that needs several fresh screens calls makeScreen itself.
class TestGapwiseScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstExerciseIsPresentedReadyForTyping();
    void answerControlsLookAndTabOrder();
    void everyPositionShowsExactlyItsOwnPicture();
    void passageLevelAsksForWordsAndBack();
    void typedAnswersAreJudged_data();
    void typedAnswersAreJudged();
    void pastedTextIsJudgedAsPasted_data();
    void pastedTextIsJudgedAsPasted();
    void onScreenKeyboardTextIsJudgedAsTyped_data();
    void onScreenKeyboardTextIsJudgedAsTyped();
    void wrongAnswerIsReplacedByTheNextTyping();
    void wrongAnswerSelectsTheBoxBeforeTheSound();
    void boxAndButtonAreDeadDuringFeedback();
    void nextExerciseStartsWithAnEmptyActiveBox();
    void enterPressedManyTimesJudgesEachOnceAndAdvancesOnce();
    void wildInputIsJudgedWrong_data();
    void wildInputIsJudgedWrong();
    void allTwentyFiveExercisesPlayedByTyping();
    void realWindowGivesTheBoxTheKeyboard();
    void everyControlHasAnAccessibleName();
    void disabledButtonsShowGreyText();

private:
    // Builds the screen with the recording sound and a fixed program folder, loads it before
    // showing it, and waits until it is the active window, because the focus and key tests need a
    // window that has the keyboard.
    void makeScreen();
    void goTo(qint16 level, qint16 exercise);
    void typeKeys(const QString &text);
    void feedbackToTheEnd();
    // Finds a control of the screen by object name through the shared test helper.
    template <typename T = QWidget> T *child(const QString &name)
    {
        return Testing::control<T>(m_screen.get(), name);
    }
    QLineEdit *box() { return child<QLineEdit>(QStringLiteral("tbEntry")); }
    QPushButton *enter() { return child<QPushButton>(QStringLiteral("cmdEnter")); }
    QStringList visiblePictures();

    // Records the path of every sound played. When observe is set, tests use it to look at the
    // screen at the moment a sound starts, that is, during judging.
    RecordingSound m_sound;
    // Replaced by each makeScreen call, which destroys the previous screen.
    std::unique_ptr<GapwiseScreen> m_screen;
};

void TestGapwiseScreen::makeScreen()
{
    Services services;
    services.sound = &m_sound;
    services.programFolder = [] { return QStringLiteral("/opt/gapwise"); };
    m_screen = std::make_unique<GapwiseScreen>(services);
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
    QApplication::setActiveWindow(m_screen.get());
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

void TestGapwiseScreen::init()
{
    // Clearing observe drops any lambda left by an earlier test, whose captured locals no longer
    // exist.
    m_sound.played.clear();
    m_sound.observe = nullptr;
    makeScreen();
}

void TestGapwiseScreen::cleanup()
{
    m_screen.reset();
}

// Clicks Next until the position is reached. Because Next wraps round, 25 clicks cover every
// position once, and the comparisons afterwards fail for a position that is never reached.
void TestGapwiseScreen::goTo(qint16 level, qint16 exercise)
{
    for (int step = 0; step < 25 && (m_screen->level() != level || m_screen->exercise() != exercise); ++step)
        QTest::mouseClick(child(QStringLiteral("tbNext")), Qt::LeftButton);
    QCOMPARE(m_screen->level(), level);
    QCOMPARE(m_screen->exercise(), exercise);
}

void TestGapwiseScreen::typeKeys(const QString &text)
{
    // One key event per character, as the keyboard sends them; a character
    // outside the basic plane is one key with two code units.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // For "\U0001F600", for example, the high surrogate at i gives a length of 2, and i then
        // moves past both halves.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // Key_unknown with text makes the box act on the text alone, as it would for a key whose
        // code it does not know.
        QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// Six ticks of the feedback timer end the feedback and present the next exercise. Calling the slot
// directly avoids waiting on the real timer.
void TestGapwiseScreen::feedbackToTheEnd()
{
    for (int tick = 0; tick < 6; ++tick)
        m_screen->timer1Tick();
}

// Names the 25 picture widgets "imgEx<level>(<exercise>)", counting from zero, and returns those
// that are visible. The tests expect exactly one at any time.
QStringList TestGapwiseScreen::visiblePictures()
{
    QStringList shown;
    for (int level = 0; level < 5; ++level)
        for (int exercise = 0; exercise < 5; ++exercise) {
            const QString name = QStringLiteral("imgEx%1(%2)").arg(level).arg(exercise);
            if (child(name)->isVisible())
                shown.append(name);
        }
    return shown;
}

void TestGapwiseScreen::firstExerciseIsPresentedReadyForTyping()
{
    // The labels carry two blanks between the word and the number.
    QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(), QStringLiteral("Exercise  1"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblInstruction(0)"))->text(),
             QStringLiteral("Type the missing CHARACTERS in"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblInstruction(1)"))->text(),
             QStringLiteral("the gray box below and click ENTER."));
    QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx0(0)")});
    // Level 1, Exercise 1 is asked in capitals, so its answer is "BDFG".
    QCOMPARE(m_screen->expectedAnswer(), QStringLiteral("BDFG"));
    QVERIFY(box()->isEnabled());
    QVERIFY(box()->text().isEmpty());
    QVERIFY(box()->hasFocus());
    QVERIFY(!child(QStringLiteral("imgRight"))->isVisible());
    QVERIFY(!child(QStringLiteral("imgWrong"))->isVisible());
    QCOMPARE(enter()->text(), QStringLiteral("Enter"));
    QCOMPARE(enter()->toolTip(), QStringLiteral("Process Entry"));
    QVERIFY(enter()->isEnabled());
}

// Checks the box's grey face and magenta text, its bold Arial font at the caption's size, and the
// Enter button's grey face.
void TestGapwiseScreen::answerControlsLookAndTabOrder()
{
    QLineEdit *entry = box();
    QCOMPARE(entry->palette().color(QPalette::Base), QColor(224, 224, 224));
    QCOMPARE(entry->palette().color(QPalette::Text), QColor(255, 0, 255));
    QVERIFY(!entry->hasFrame());
    QCOMPARE(entry->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(entry->font().bold());
    QVERIFY(enter()->font().bold());
    QCOMPARE(entry->font().family(), QStringLiteral("Arial"));
    // Both at 20.25 points, like the exercise caption.
    const qreal exercisePoints = child(QStringLiteral("lblExercise"))->font().pointSizeF();
    QCOMPARE(entry->font().pointSizeF(), exercisePoints);
    QCOMPARE(enter()->font().pointSizeF(), exercisePoints);
    QCOMPARE(enter()->palette().color(QPalette::Button), QColor(192, 192, 192));
    // Positions are given in design units and turned into pixels by toPixels; the box, for
    // example, sits at 3120, 6960 and is 6720 wide and 480 high.
    QCOMPARE(entry->geometry(), m_screen->toPixels(QRect(3120, 6960, 6720, 480)));
    QCOMPARE(enter()->geometry(), m_screen->toPixels(QRect(5760, 7680, 1455, 735)));
    // The grey shows on the screen.
    const QImage shot = m_screen->grab().toImage();
    QCOMPARE(QColor(shot.pixel(entry->geometry().topLeft() + QPoint(3, 3))), QColor(224, 224, 224));

    // Starting from the box, five Tab presses pass Enter, Prev, Next and Exit and come back to the
    // box.
    QStringList order{m_screen->focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(m_screen->focusWidget(), Qt::Key_Tab);
        order.append(m_screen->focusWidget()->objectName());
    }
    QCOMPARE(order, (QStringList{u"tbEntry"_s, u"cmdEnter"_s, u"tbPrev"_s, u"tbNext"_s, u"cmdExit"_s,
                                 u"tbEntry"_s}));
}

// Steps through all 25 positions with Next. At each one, the only visible picture is that
// position's, sized to its design box and named for screen readers. The 25th click wraps back to
// Level 1, Exercise 1.
void TestGapwiseScreen::everyPositionShowsExactlyItsOwnPicture()
{
    for (int step = 0; step < 25; ++step) {
        const QString name = QStringLiteral("imgEx%1(%2)").arg(m_screen->level()).arg(m_screen->exercise());
        QCOMPARE(visiblePictures(), QStringList{name});
        // Stretched over the level's box.
        QCOMPARE(child(name)->geometry().size(), m_screen->toPixels(m_screen->designBox(child(name))).size());
        QVERIFY(!child(name)->accessibleName().isEmpty());
        QTest::mouseClick(child(QStringLiteral("tbNext")), Qt::LeftButton);
    }
    QCOMPARE(m_screen->level(), qint16(0));
    QCOMPARE(m_screen->exercise(), qint16(0));
}

void TestGapwiseScreen::passageLevelAsksForWordsAndBack()
{
    auto *instruction = child<QLabel>(QStringLiteral("lblInstruction(0)"));
    // From Level 1, Exercise 1, Prev lands on Level 5 with the answer of its first passage, not
    // its last, so here Prev steps back a whole level.
    QTest::mouseClick(child(QStringLiteral("tbPrev")), Qt::LeftButton); // Level 1 back to Level 5
    QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  5"));
    QCOMPARE(instruction->text(), QStringLiteral("Type the missing WORDS in"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblInstruction(1)"))->text(),
             QStringLiteral("the gray box below and click ENTER."));
    QCOMPARE(m_screen->expectedAnswer(), QStringLiteral("hill tree wind sway forth"));
    QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx4(0)")});
    // The instruction keeps asking for words on every passage exercise, not only the first.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(child(QStringLiteral("tbNext")), Qt::Key_Return);
        QCOMPARE(instruction->text(), QStringLiteral("Type the missing WORDS in"));
    }
    // After the four Returns above, this fifth one on Next leaves the last passage and wraps to
    // Level 1.
    QTest::keyClick(child(QStringLiteral("tbNext")), Qt::Key_Return); // Level 5 on to Level 1
    QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  1"));
    QCOMPARE(instruction->text(), QStringLiteral("Type the missing CHARACTERS in"));
    QTest::mouseClick(child(QStringLiteral("tbPrev")), Qt::LeftButton);
    // Two Prev clicks from Level 1 pass Level 5 and reach Level 4, whose instruction asks for
    // characters again.
    QTest::mouseClick(child(QStringLiteral("tbPrev")), Qt::LeftButton); // Level 5 back to Level 4
    QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  4"));
    QCOMPARE(instruction->text(), QStringLiteral("Type the missing CHARACTERS in"));
}

// keys is what is typed and shown is what the box holds after judging, that is, the normalised
// text in the level's case. The ß row shows that capitalising leaves ß as a single letter.
void TestGapwiseScreen::typedAnswersAreJudged_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    QTest::newRow("small letters with blanks") << qint16(0) << qint16(0) << u"b d f g"_s << u"BDFG"_s << true;
    QTest::newRow("right characters in another order")
        << qint16(0) << qint16(0) << u"bdgf"_s << u"BDGF"_s << false;
    QTest::newRow("empty box") << qint16(0) << qint16(0) << u""_s << u""_s << false;
    QTest::newRow("only blanks") << qint16(0) << qint16(0) << u"   "_s << u""_s << false;
    QTest::newRow("digits") << qint16(0) << qint16(3) << u" 2 4 6 8 "_s << u"2468"_s << true;
    QTest::newRow("umlaut is not B") << qint16(0) << qint16(0) << u"bdfä"_s << u"BDFÄ"_s << false;
    QTest::newRow("sharp s stays one letter") << qint16(0) << qint16(0) << u"bdfß"_s << u"BDFß"_s << false;
    QTest::newRow("letter O, not zero") << qint16(3) << qint16(3) << u"vb38of67"_s << u"VB38OF67"_s << true;
    QTest::newRow("zero for the letter O")
        << qint16(3) << qint16(3) << u"vb380f67"_s << u"VB380F67"_s << false;
    QTest::newRow("passage with outer blanks")
        << qint16(4) << qint16(0) << u"  hill tree wind sway forth   "_s << u"hill tree wind sway forth"_s
        << true;
    QTest::newRow("passage with two inner blanks")
        << qint16(4) << qint16(0) << u"hill tree  wind sway forth"_s << u"hill tree  wind sway forth"_s
        << false;
    QTest::newRow("passage capitals typed become small")
        << qint16(4) << qint16(0) << u"HILL Tree WIND sway FORTH"_s << u"hill tree wind sway forth"_s << true;
    QTest::newRow("passage hyphenated word") << qint16(4) << qint16(1) << u"little with until yo-yo prize"_s
                                             << u"little with until yo-yo prize"_s << true;
}

void TestGapwiseScreen::typedAnswersAreJudged()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    // The Enter key and the Enter button give the same result; each gets the
    // hourglass while it is judged.
    for (const bool byButton : {false, true}) {
        // A fresh screen is made for each way of submitting, because a right answer moves the
        // position on.
        makeScreen();
        m_sound.played.clear();
        goTo(level, exercise);
        typeKeys(keys);
        // Both branches need a common pointer type, hence the cast.
        QWidget *source = byButton ? static_cast<QWidget *>(enter()) : box();
        Qt::CursorShape screenPointer = Qt::ArrowCursor;
        Qt::CursorShape sourcePointer = Qt::ArrowCursor;
        // The hook runs as the sound starts, which is during judging, and saves both pointers at
        // that moment. Afterwards neither pointer may still show the hourglass.
        m_sound.observe = [&] {
            screenPointer = m_screen->cursor().shape();
            sourcePointer = source->cursor().shape();
        };
        if (byButton)
            QTest::mouseClick(enter(), Qt::LeftButton);
        else
            QTest::keyClick(box(), Qt::Key_Return);
        m_sound.observe = nullptr;

        QCOMPARE(box()->text(), shown);
        QCOMPARE(screenPointer, Qt::WaitCursor);
        QCOMPARE(sourcePointer, Qt::WaitCursor);
        QVERIFY(m_screen->cursor().shape() != Qt::WaitCursor);
        QVERIFY(source->cursor().shape() != Qt::WaitCursor);
        QCOMPARE(child(QStringLiteral("imgRight"))->isVisible(), right);
        QCOMPARE(child(QStringLiteral("imgWrong"))->isVisible(), !right);
        QCOMPARE(m_sound.played, QStringList{right ? rightSound : wrongSound});
        // A right answer disables every control and starts Timer1. The position has already moved
        // on, although the solved exercise is still displayed.
        if (right) {
            for (const char *name : {"tbEntry", "tbPrev", "tbNext", "cmdEnter", "cmdExit"})
                QVERIFY2(!child(QLatin1String(name))->isEnabled(), name);
            QVERIFY(child<QTimer>(QStringLiteral("Timer1"))->isActive());
            QVERIFY(m_screen->level() != level || m_screen->exercise() != exercise);
        } else {
            // A wrong answer leaves the box usable, with the keyboard and with its whole text
            // selected. An empty box has no selection, hence -1.
            QVERIFY(box()->isEnabled() && enter()->isEnabled());
            QVERIFY(box()->hasFocus());
            QCOMPARE(box()->selectionStart(), shown.isEmpty() ? -1 : 0);
            QCOMPARE(box()->selectedText(), shown);
            QCOMPARE(m_screen->level(), level);
            QCOMPARE(m_screen->exercise(), exercise);
        }
    }
}

// Pasted text is not put into the level's case as typed keys are; only blanks are removed. Small
// letters on a character level and capitals on the passage level are therefore wrong.
void TestGapwiseScreen::pastedTextIsJudgedAsPasted_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    QTest::newRow("small letters stay small") << qint16(0) << u"bdfg"_s << u"bdfg"_s << false;
    QTest::newRow("capitals are right") << qint16(0) << u"B D F G"_s << u"BDFG"_s << true;
    QTest::newRow("passage capitals stay capitals")
        << qint16(4) << u"HILL TREE WIND SWAY FORTH"_s << u"HILL TREE WIND SWAY FORTH"_s << false;
    QTest::newRow("passage small letters are right")
        << qint16(4) << u" hill tree wind sway forth"_s << u"hill tree wind sway forth"_s << true;
}

void TestGapwiseScreen::pastedTextIsJudgedAsPasted()
{
    QFETCH(qint16, level);
    QFETCH(QString, pasted);
    QFETCH(bool, right);
    goTo(level, 0);
    QGuiApplication::clipboard()->setText(pasted);
    // Ctrl+V pastes the clipboard into the box in one step, bypassing the per-key handling.
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Return);
    QTEST(box()->text(), "shown");
    QCOMPARE(m_sound.played, QStringList{right ? rightSound : wrongSound});
}

void TestGapwiseScreen::onScreenKeyboardTextIsJudgedAsTyped_data()
{
    // An on-screen keyboard commits whole words through the input method;
    // unlike pasted text they change case as typed keys do.
    QTest::addColumn<qint16>("level");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    QTest::newRow("small letters become capitals") << qint16(0) << u"bdfg"_s << u"BDFG"_s << true;
    QTest::newRow("blanks between go") << qint16(0) << u"b d f g"_s << u"BDFG"_s << true;
    QTest::newRow("wrong letters stay wrong") << qint16(0) << u"bdgf"_s << u"BDGF"_s << false;
    QTest::newRow("passage capitals become small letters")
        << qint16(4) << u"HILL TREE WIND SWAY FORTH "_s << u"hill tree wind sway forth"_s << true;
}

void TestGapwiseScreen::onScreenKeyboardTextIsJudgedAsTyped()
{
    QFETCH(qint16, level);
    QFETCH(QString, committed);
    QFETCH(bool, right);
    goTo(level, 0);
    // An input method first shows composing text, here the first two characters, then replaces it
    // by committing the whole string. Both events go straight to the box.
    QInputMethodEvent composing(committed.left(2), {});
    QCoreApplication::sendEvent(box(), &composing);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(box(), &commit);
    QTest::keyClick(box(), Qt::Key_Return);
    QTEST(box()->text(), "shown");
    QCOMPARE(m_sound.played, QStringList{right ? rightSound : wrongSound});
}

void TestGapwiseScreen::wrongAnswerIsReplacedByTheNextTyping()
{
    // Typed as "BDGF", which is judged wrong.
    typeKeys(QStringLiteral("bdgf"));
    QTest::mouseClick(enter(), Qt::LeftButton);
    QVERIFY(child(QStringLiteral("imgWrong"))->isVisible());
    // The whole text is selected in the box: the next keys replace it.
    typeKeys(QStringLiteral("bdfg"));
    // The selected "BDGF" was replaced, not extended.
    QCOMPARE(box()->text(), QStringLiteral("BDFG"));
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played, (QStringList{wrongSound, rightSound}));
    QVERIFY(!child(QStringLiteral("imgWrong"))->isVisible());
    QVERIFY(child(QStringLiteral("imgRight"))->isVisible());
}

void TestGapwiseScreen::wrongAnswerSelectsTheBoxBeforeTheSound()
{
    // Order of a wrong answer: "Try Again", the box active with its whole
    // text selected, then the sound.
    bool wrongShown = false, boxActive = false;
    QString selected;
    // The values are captured at the moment the sound starts, so the test proves the order of the
    // steps and not just the end state.
    m_sound.observe = [&] {
        wrongShown = child(QStringLiteral("imgWrong"))->isVisible();
        boxActive = m_screen->focusWidget() == box();
        selected = box()->selectedText();
    };
    typeKeys(QStringLiteral("bdg"));
    m_screen->setFocus(); // the keyboard elsewhere, as after a click beside the box
    QTest::mouseClick(enter(), Qt::LeftButton);
    QCOMPARE(m_sound.played, QStringList{wrongSound});
    QVERIFY(wrongShown);
    QVERIFY(boxActive);
    // Typed "bdg" was put in capitals and is still wholly selected when the sound starts.
    QCOMPARE(selected, QStringLiteral("BDG"));
}

void TestGapwiseScreen::boxAndButtonAreDeadDuringFeedback()
{
    // After a right answer, typing, Return, Backspace, clicks, Space on the button and direct
    // submitAnswer calls from either source all have no effect: the box keeps "BDFG" and only one
    // sound plays.
    typeKeys(QStringLiteral("bdfg"));
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played.size(), 1);
    typeKeys(QStringLiteral("xyz"));
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClick(box(), Qt::Key_Backspace);
    QTest::mouseClick(enter(), Qt::LeftButton);
    QTest::keyClick(enter(), Qt::Key_Space);
    m_screen->submitAnswer(enter());
    m_screen->submitAnswer(box());
    QCOMPARE(box()->text(), QStringLiteral("BDFG"));
    QCOMPARE(m_sound.played, QStringList{rightSound});
    // The position is already the next exercise while the display still shows the solved one.
    QCOMPARE(m_screen->exercise(), qint16(1));
    QVERIFY(child<QTimer>(QStringLiteral("Timer1"))->isActive());
    // The solved exercise stays on display until the feedback ends.
    QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(), QStringLiteral("Exercise  1"));
    QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx0(0)")});
}

void TestGapwiseScreen::nextExerciseStartsWithAnEmptyActiveBox()
{
    // Once the feedback ends, the next exercise shows an empty, enabled box with the keyboard, and
    // a typed "x" is put in capitals for Level 1.
    typeKeys(QStringLiteral("bdfg"));
    QTest::keyClick(box(), Qt::Key_Return);
    feedbackToTheEnd();
    QVERIFY(!child<QTimer>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(), QStringLiteral("Exercise  2"));
    QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx0(1)")});
    QVERIFY(box()->isEnabled() && enter()->isEnabled());
    QVERIFY(box()->text().isEmpty());
    QVERIFY(box()->hasFocus());
    QVERIFY(!child(QStringLiteral("imgRight"))->isVisible());
    typeKeys(QStringLiteral("x"));
    QCOMPARE(box()->text(), QStringLiteral("X"));
    // Next and Prev also leave an empty box that takes the keys.
    QTest::mouseClick(child(QStringLiteral("tbNext")), Qt::LeftButton);
    QVERIFY(box()->text().isEmpty());
    QVERIFY(box()->hasFocus());
}

void TestGapwiseScreen::enterPressedManyTimesJudgesEachOnceAndAdvancesOnce()
{
    // Each wrong Return is judged and makes a sound. Judging only selects the text, so "BD" stays,
    // and typing "bdfg" then replaces the selection.
    typeKeys(QStringLiteral("bd"));
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played.size(), 40);
    QCOMPARE(m_sound.played.count(wrongSound), 40);
    QCOMPARE(box()->text(), QStringLiteral("BD"));
    typeKeys(QStringLiteral("bdfg"));
    // Of the 80 Returns and clicks that follow, only the first is judged, because the right answer
    // disables the box and the button.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(box(), Qt::Key_Return);
        QTest::mouseClick(enter(), Qt::LeftButton);
    }
    QCOMPARE(m_sound.played.count(rightSound), 1);
    QCOMPARE(m_screen->exercise(), qint16(1));
}

void TestGapwiseScreen::wildInputIsJudgedWrong_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QString megabyte;
    // Repeats a chunk of letters, control characters, a tab and an emoji until the text holds at
    // least 1024 * 1024 code units.
    while (megabyte.size() < 1024 * 1024)
        megabyte += QStringLiteral("hill \x01\x1b\t\U0001F600 BDFG ");
    QTest::newRow("a megabyte pasted") << qint16(0) << true << megabyte;
    QTest::newRow("a megabyte pasted on the passage level") << qint16(4) << true << megabyte;
    QTest::newRow("control characters typed") << qint16(0) << false << QStringLiteral("\x01\x02\x1b\x7f");
    QTest::newRow("emoji typed") << qint16(4) << false << QStringLiteral("\U0001F600\U0001F680");
    QTest::newRow("answer with an emoji") << qint16(0) << false << QStringLiteral("bdfg\U0001F600");
}

// However wild the input, the box holds no more than maxLength characters, the answer is judged
// wrong with all its text selected, and the right answer typed over it afterwards is still
// accepted.
void TestGapwiseScreen::wildInputIsJudgedWrong()
{
    QFETCH(qint16, level);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    goTo(level, 0);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    } else {
        typeKeys(text);
    }
    QVERIFY(box()->text().size() <= box()->maxLength());
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played, QStringList{wrongSound});
    QVERIFY(child(QStringLiteral("imgWrong"))->isVisible());
    QCOMPARE(box()->selectedText(), box()->text());
    // Still answerable.
    box()->selectAll();
    // Level 4 is answered with its first passage and the other levels with the first exercise's
    // characters.
    typeKeys(QString::fromLatin1(level == 4 ? "hill tree wind sway forth" : "bdfg"));
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(m_sound.played.last(), rightSound);
}

void TestGapwiseScreen::allTwentyFiveExercisesPlayedByTyping()
{
    // The answers as a child types them: small letters where capitals are
    // asked for, and blanks between the characters.
    const QStringList typed = {
        u"b d f g"_s,
        u"x w u s"_s,
        u"q r t p"_s,
        u"2 4 6 8"_s,
        u"4 9 7 3"_s,
        u"xlpsym"_s,
        u"bcdfkp"_s,
        u"184475"_s,
        u"yj43t9"_s,
        u"3s759n"_s,
        u"zxkfyr"_s,
        u"oigtdr"_s,
        u"370945"_s,
        u"643875"_s,
        u"b498ed"_s,
        u"dqvupdju"_s,
        u"t8nwjv5h"_s,
        u"67q2yu9a"_s,
        u"vb38of67"_s,
        u"1c6hjk35"_s,
        u"hill tree wind sway forth"_s,
        u"little with until yo-yo prize"_s,
        u"table about sit would owner"_s,
        u"great wind sun kids playing"_s,
        u"ready show were applause crowd"_s,
    };
    // The position follows from the index; i = 18, for example, gives level 3, exercise 3, typed
    // as "vb38of67".
    for (int i = 0; i < typed.size(); ++i) {
        const qint16 level = qint16(i / 5);
        const qint16 exercise = qint16(i % 5);
        QCOMPARE(m_screen->level(), level);
        QCOMPARE(m_screen->exercise(), exercise);
        QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(),
                 QStringLiteral("Level  %1").arg(level + 1));
        QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(),
                 QStringLiteral("Exercise  %1").arg(exercise + 1));
        QCOMPARE(visiblePictures(), QStringList{QStringLiteral("imgEx%1(%2)").arg(level).arg(exercise)});
        QVERIFY(box()->hasFocus());
        typeKeys(typed.at(i));
        QTest::keyClick(box(), Qt::Key_Return);
        // The box then holds the normalised, case-converted text, which must equal the expected
        // answer exactly.
        QCOMPARE(box()->text(), m_screen->expectedAnswer());
        QVERIFY2(m_sound.played.last() == rightSound, qPrintable(typed.at(i)));
        // Ending the feedback brings the next position; after the 25th answer it wraps to Level 1,
        // Exercise 1.
        feedbackToTheEnd();
    }
    QCOMPARE(m_sound.played.count(rightSound), 25);
    QCOMPARE(m_sound.played.count(wrongSound), 0);
    QCOMPARE(child<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblExercise"))->text(), QStringLiteral("Exercise  1"));
}

void TestGapwiseScreen::realWindowGivesTheBoxTheKeyboard()
{
    // From the title screen to the exercise screen as the program does it:
    // the first keys typed land in the grey box.
    m_screen.reset();
    Services services;
    services.sound = &m_sound;
    // No program folder is given here, and the sound path expected below lies in the application's
    // folder.
    AppWindow window(Gapwise::program(), services);
    window.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    window.showExercise();
    // Delivers pending deferred deletions so that widgets handed to deleteLater are gone before
    // the box is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *entry = window.findChild<QLineEdit *>(QStringLiteral("tbEntry"));
    QVERIFY(entry);
    // The exercise screen must give its box the keyboard without any click.
    QCOMPARE(window.focusWidget(), entry);
    QTest::keyClicks(window.focusWidget(), QStringLiteral("bdfg"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QCOMPARE(m_sound.played,
             QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/right.wav")});
}

void TestGapwiseScreen::everyControlHasAnAccessibleName()
{
    // Every named control, apart from Qt's own "qt_" children, must carry an accessible name that
    // is not blank.
    for (QWidget *control : m_screen->findChildren<QWidget *>()) {
        const QString id = control->objectName();
        if (id.isEmpty() || id.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(!control->accessibleName().trimmed().isEmpty(), qPrintable(id));
    }
    // A picture says what it shows, above and below the line.
    QCOMPARE(child(QStringLiteral("imgEx0(0)"))->accessibleName(), QStringLiteral("A B C D E F G H"));
    QCOMPARE(child(QStringLiteral("imgEx0(0)"))->accessibleDescription(),
             QStringLiteral("Below the line: A _ C _ E _ _ H"));
}

void TestGapwiseScreen::disabledButtonsShowGreyText()
{
    // The middle of a button, where its caption is drawn, as the screen shows it.
    const auto caption = [this](const char *name) {
        // caption trims a fifth of the width and a quarter of the height from each side; a 100 by
        // 40 button, for example, leaves the 60 by 20 area starting at 20, 10.
        QWidget *button = child(QString::fromLatin1(name));
        const QRect r = button->rect();
        return button->grab(r.adjusted(r.width() / 5, r.height() / 4, -r.width() / 5, -r.height() / 4))
            .toImage();
    };
    // count tallies the pixels for which the given predicate returns true.
    const auto count = [](const QImage &image, auto test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(QColor(image.pixel(x, y)));
        return n;
    };
    // A pixel counts as dark when no channel reaches 64.
    const auto black = [](const QColor &c) { return qMax(c.red(), qMax(c.green(), c.blue())) < 64; };
    // A pixel counts as neutral grey when its channels are equal and within 24 of 128, that is,
    // from 105 to 151.
    const auto grey = [](const QColor &c) {
        return qAbs(c.red() - 128) < 24 && c.red() == c.green() && c.green() == c.blue();
    };
    const char *buttons[] = {"cmdEnter", "cmdExit"};
    for (const char *name : buttons) {
        const QImage enabled = caption(name);
        // More than 40 dark pixels show that an enabled caption is drawn in black.
        QVERIFY2(count(enabled, black) > 40, name);
    }
    typeKeys(QStringLiteral("bdfg"));
    // A right answer disables both buttons for the whole feedback.
    QTest::keyClick(box(), Qt::Key_Return);
    for (const char *name : buttons) {
        QVERIFY(!child(QString::fromLatin1(name))->isEnabled());
        const QImage disabled = caption(name);
        // A disabled caption must have no dark pixels left and be drawn in grey instead.
        QCOMPARE(count(disabled, black), 0);
        QVERIFY2(count(disabled, grey) > 40, name);
        // The face keeps its colour.
        QCOMPARE(child(QString::fromLatin1(name))->palette().color(QPalette::Disabled, QPalette::Button),
                 QColor(192, 192, 192));
    }
    // Once the feedback ends, the buttons are enabled again and their captions turn dark.
    feedbackToTheEnd();
    for (const char *name : buttons)
        QVERIFY2(count(caption(name), black) > 40, name);
}

QTEST_MAIN(TestGapwiseScreen)
#include "tst_gapwisescreen.moc"
