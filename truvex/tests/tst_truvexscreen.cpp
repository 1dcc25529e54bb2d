// SPDX-License-Identifier: GPL-3.0-or-later
// The truvex exercise screen driven as a child drives it, through the window
// at a point: real words clicked at levels 1 to 3, sentences typed into the
// grey box at levels 4 and 5 and handed in with Enter, the feedback ticks,
// and wild input of every kind.
#include "sound/soundplayer.h"
#include "testing/controls.h"
#include "testing/passagetesting.h"
#include "testing/recordingsound.h"
#include "truvexcontent.h"
#include "truvexscreen.h"
#include "typing/sentenceentry.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;
using Tovik::SentenceEntry;

namespace {

// The sound paths as init's program folder makes them; the tests compare them with each path
// recorded in m_sound.played.
const QString rightSound = QStringLiteral("/opt/truvex/right.wav");
const QString wrongSound = QStringLiteral("/opt/truvex/wrong.wav");
// Fragment and label colours. The data column named red in clicksAreJudgedInReadingOrder hides
// this constant, hence ::red there.
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

} // namespace

// QtTest makes one instance and calls init before and cleanup after each test function, so
// per-test state is set up in init.
class TestTruvexScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void controlsHaveTheirDesign();
    void sentenceLabelsShowTheirCaptionsAsWritten();
    void firstLoadShowsTheFirstPassage();
    void clickLevelToTypingLevelAndBack();
    void instructionsChangeOnlyWithTheKindOfLevel();
    void passagePresentedAgainIsBlack();
    void clicksAreJudgedInReadingOrder_data();
    void clicksAreJudgedInReadingOrder();
    void completionShowsTheCorrectSentenceInRed();
    void feedbackTicks_data();
    void feedbackTicks();
    void timer1TicksEveryHalfSecond();
    void typedAnswersAreJudged_data();
    void typedAnswersAreJudged();
    void returnInTheBoxTypesALineBreak();
    void wrongAnswerIsReplacedByTheNextTyping();
    void rightTypedAnswerLocksTheBox();
    void enterMashedJudgesEachOnceAndAdvancesOnce();
    void wildTextInTheBox_data();
    void wildTextInTheBox();
    void resizingMidExerciseKeepsProgress();
    void allTwentyFiveExercisesPlayed();
    void wildInputNeverCompletesTwiceNorSkips();

private:
    void goTo(qint16 level, qint16 exercise);
    void clickAt(QWidget *control, Qt::MouseButton button = Qt::LeftButton);
    void clickFragment(qint16 level, qint16 index)
    {
        QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          m_screen->fragment(level, index)->box.center());
    }
    QColor wordColour(qint16 level, qint16 index) { return m_screen->fragment(level, index)->colour; }
    void typeKeys(const QString &text);
    void paste(const QString &text);
    void finishFeedback();
    template <typename T = QWidget> T *child(const QString &name)
    {
        return Testing::control<T>(m_screen.get(), name);
    }
    template <typename T = QWidget> T *child(const char *name) { return child<T>(QString::fromLatin1(name)); }
    SentenceEntry *box() { return child<SentenceEntry>("tbEntry"); }
    QPushButton *enter() { return child<QPushButton>("cmdEnter"); }
    QColor textColour(QWidget *w) { return w->palette().color(QPalette::WindowText); }
    QStringList visibleMaterial();

    RecordingSound m_sound;
    std::unique_ptr<Truvex::TruvexScreen> m_screen;
};

void TestTruvexScreen::init()
{
    // m_sound lives across test functions, so the played list and any observer left by
    // typedAnswersAreJudged are cleared first.
    m_sound.played.clear();
    m_sound.observe = nullptr;
    Services services;
    services.sound = &m_sound;
    // The sounds are looked up under this folder, which gives rightSound and wrongSound.
    services.programFolder = [] { return QStringLiteral("/opt/truvex"); };
    m_screen = std::make_unique<Truvex::TruvexScreen>(services);
    // Geometry checks compare against toPixels of design rectangles at whatever size the window
    // has, starting from this one.
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
    // The window must be active for key events and focus checks to work; otherwise the test fails
    // here.
    QApplication::setActiveWindow(m_screen.get());
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

void TestTruvexScreen::cleanup()
{
    // Destroying the screen stops Timer1 and drops focus before the next test makes its own
    // screen.
    m_screen.reset();
}

void TestTruvexScreen::goTo(qint16 level, qint16 exercise)
{
    // As the child gets there: Next, clicked.
    for (int step = 0; step < 25 && (m_screen->level() != level || m_screen->exercise() != exercise); ++step)
        clickAt(child("tbNext"));
    // At most 25 Next clicks, one full cycle. If the position is not reached, for instance because
    // feedback has locked Next, these checks fail.
    QCOMPARE(m_screen->level(), level);
    QCOMPARE(m_screen->exercise(), exercise);
}

void TestTruvexScreen::clickAt(QWidget *control, Qt::MouseButton button)
{
    // Through the window at the control's middle: the click reaches whatever
    // lies there.
    QVERIFY(control);
    // The control's centre in window coordinates, clicked through the window, so a hidden or
    // covered control is not hit directly.
    const QPoint at = control->mapTo(m_screen.get(), control->rect().center());
    QTest::mouseClick(m_screen->windowHandle(), button, Qt::NoModifier, at);
}

void TestTruvexScreen::typeKeys(const QString &text)
{
    // One key event per character, as the keyboard sends them, to whatever
    // has the keyboard; a line break is the Return key, a character outside
    // the basic plane one key with two code units.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With nothing taking the keyboard the keys reach the screen.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_screen.get();
        // Return is sent as a key, not as text, so the box gets it the way the keyboard would send
        // it.
        if (text.at(i) == QLatin1Char('\n')) {
            QTest::keyClick(focus, Qt::Key_Return);
            continue;
        }
        // A surrogate pair goes as one event carrying both code units; a lone high surrogate at
        // the end goes alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // Key_unknown with text attached, so the widget sees the character without a key code.
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void TestTruvexScreen::paste(const QString &text)
{
    // Replaces the system clipboard, then sends Ctrl+V to the focus widget, or to the screen when
    // nothing has focus.
    QGuiApplication::clipboard()->setText(text);
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_screen.get();
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
}

void TestTruvexScreen::finishFeedback()
{
    // Ten ticks end the feedback (feedbackTicks shows the next exercise at tick 10). The ticks are
    // called directly, so no real time passes.
    for (int tick = 0; tick < 10; ++tick)
        m_screen->timer1Tick();
}

QStringList TestTruvexScreen::visibleMaterial()
{
    QStringList shown;
    // Visible exercise labels and pages: names starting with lblLevel that have a bracket, which
    // leaves out lblLevel itself, and every shLevel page.
    for (QWidget *w : m_screen->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (w->isVisible() &&
            ((name.startsWith(QLatin1String("lblLevel")) && name.contains(QLatin1Char('('))) ||
             name.startsWith(QLatin1String("shLevel"))))
            shown << name;
    }
    // The words of a passage, on its view.
    const PassageView *view = m_screen->passageView();
    // Passage words are pieces of one view and count only while the view is visible.
    for (const PassageView::Piece &piece : view->pieces()) {
        if (piece.shown && view->isVisible())
            shown << piece.name;
    }
    // Sorted, so callers compare against sorted lists.
    shown.sort();
    return shown;
}

void TestTruvexScreen::controlsHaveTheirDesign()
{
    // 239 word fragments in three arrays, pages for all five levels.
    QCOMPARE(m_screen->fragmentCount(), 239);
    // 76 + 70 + 93 = 239 fragments, named lblLevel<level>(<index>) from index 0.
    const int sizes[] = {76, 70, 93};
    // lblExercise is designed at 20.25 points, so this gives points per design point at this size.
    // At 10.125 points it is 0.5, and a 32.25-point font must then measure 16.125.
    const qreal caption = child("lblExercise")->font().pointSizeF() / 20.25; // one design point
    for (qint16 level = 0; level < 3; ++level) {
        for (qint16 index = 0; index < sizes[level]; ++index) {
            const auto word = m_screen->fragment(level, index);
            QVERIFY(word);
            QCOMPARE(word->name, QStringLiteral("lblLevel%1(%2)").arg(level).arg(index));
            QCOMPARE(word->colour, black);
            QCOMPARE(word->look, PassageView::Look::Plain);
        }
        // No fragment exists one past the end of a level.
        QVERIFY(!m_screen->fragment(level, sizes[level]));
        // Every word of a level in one font: bold, 32.25 points.
        goTo(level, 0);
        const QFont font = m_screen->passageView()->font();
        QVERIFY(font.bold());
        QVERIFY(qAbs(font.pointSizeF() / caption - 32.25) < 0.05);
    }
    goTo(0, 0);
    for (qint16 level = 0; level < 5; ++level) {
        for (qint16 exercise = 0; exercise < 5; ++exercise) {
            QWidget *page = child(QStringLiteral("shLevel%1(%2)").arg(level).arg(exercise));
            // Typing pages are shorter than click pages; both start at the same corner.
            const QRect design = level < 3 ? QRect(2880, 1560, 7935, 4335) : QRect(2880, 1560, 7935, 3375);
            QCOMPARE(page->geometry(), m_screen->toPixels(design));
            QCOMPARE(page->palette().color(QPalette::Window), QColor(255, 255, 255));
        }
    }
    // The answer sentence: red on white, centred, wrapping, 32.25 points.
    auto *answer = child<QLabel>("lblAnswer");
    QCOMPARE(textColour(answer), red);
    QCOMPARE(answer->palette().color(QPalette::Window), QColor(255, 255, 255));
    QVERIFY(answer->autoFillBackground() && answer->wordWrap());
    QCOMPARE(answer->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(qAbs(answer->font().pointSizeF() / caption - 32.25) < 0.05);
    // Only the top-left and width are fixed; the height follows the wrapped text.
    QCOMPARE(answer->geometry().topLeft(), m_screen->toPixels(QRect(3040, 3240, 7935, 765)).topLeft());
    QCOMPARE(answer->width(), m_screen->toPixels(QRect(3040, 3240, 7935, 765)).width());
    QVERIFY(!answer->isVisible());

    // The grey box: magenta Arial 20.25 bold, centred, wrapping, no border.
    SentenceEntry *entry = box();
    QCOMPARE(entry->palette().color(QPalette::Base), QColor(224, 224, 224));
    QCOMPARE(entry->palette().color(QPalette::Text), QColor(255, 0, 255));
    // Disabled text stays magenta, so a locked box still shows the answer.
    QCOMPARE(entry->palette().color(QPalette::Disabled, QPalette::Text), QColor(255, 0, 255));
    QCOMPARE(entry->frameShape(), QFrame::NoFrame);
    QCOMPARE(entry->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    QCOMPARE(entry->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(entry->font().bold());
    QCOMPARE(entry->font().family(), QStringLiteral("Arial"));
    QCOMPARE(entry->font().pointSizeF(), child("lblExercise")->font().pointSizeF());
    // The box and Enter keep their design rectangles, converted to pixels.
    QCOMPARE(entry->geometry(), m_screen->toPixels(QRect(3000, 5520, 6975, 1935)));
    QCOMPARE(enter()->text(), QStringLiteral("Enter"));
    QCOMPARE(enter()->toolTip(), QStringLiteral("Process Entry"));
    QVERIFY(enter()->font().bold());
    QCOMPARE(enter()->font().pointSizeF(), child("lblExercise")->font().pointSizeF());
    QCOMPARE(enter()->geometry(), m_screen->toPixels(QRect(5760, 7680, 1455, 735)));

    // The instruction lines keep their left edges.
    QCOMPARE(child("lblInstruction(0)")->geometry().topLeft(),
             m_screen->toPixels(QRect(4215, 120, 1, 435)).topLeft());
    QCOMPARE(child("lblInstruction(1)")->geometry().topLeft(),
             m_screen->toPixels(QRect(4335, 600, 1, 435)).topLeft());
}

void TestTruvexScreen::sentenceLabelsShowTheirCaptionsAsWritten()
{
    // Points per design point, as in controlsHaveTheirDesign.
    const qreal point = child("lblExercise")->font().pointSizeF() / 20.25;
    for (const Truvex::SentenceExercise &row : Truvex::sentenceExercises()) {
        // Each typing exercise is reached with Next, as a child would reach it.
        goTo(row.level, row.exercise);
        auto *label = child<QLabel>(QStringLiteral("lblLevel%1(%2)").arg(row.level).arg(row.exercise));
        QVERIFY(label->isVisible());
        // Plain text: blanks are never collapsed, the leading one stays.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString::fromUtf8(row.mixed));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(qAbs(label->font().pointSizeF() / point - 26.25) < 0.05);
        QVERIFY(label->font().bold());
        QCOMPARE(textColour(label), black);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 255));
        // Fixed width; the height follows the text, near the designed one.
        const QRect design = m_screen->toPixels(row.box);
        QCOMPARE(label->geometry().topLeft(), design.topLeft());
        QCOMPARE(label->width(), design.width());
        // The height is what the label needs at the designed width.
        QCOMPARE(label->height(), label->heightForWidth(design.width()));
        // Within a third of the design height: for 300 pixels, anything from 200 to 400 passes.
        QVERIFY2(qAbs(label->height() - design.height()) <= design.height() / 3,
                 qPrintable(QStringLiteral("%1 against %2").arg(label->height()).arg(design.height())));
        // On its page, whose white shows around it.
        QVERIFY(child(QStringLiteral("shLevel%1(%2)").arg(row.level).arg(row.exercise))->isVisible());
        // The screen expects the target to be typed, not the mixed caption.
        QCOMPARE(m_screen->expectedAnswer(), QString::fromUtf8(row.target));
    }
}

void TestTruvexScreen::firstLoadShowsTheFirstPassage()
{
    // Two blanks between word and number, as in the labels' text.
    QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  1"));
    QCOMPARE(child<QLabel>("lblInstruction(0)")->text(), QStringLiteral("Use the mouse to click on"));
    QCOMPARE(child<QLabel>("lblInstruction(1)")->text(), QStringLiteral("the words which are REAL."));
    QStringList expected{QStringLiteral("shLevel0(0)")};
    // The page plus fragments 0 to 14 of the first passage.
    for (int index = 0; index <= 14; ++index)
        expected << QStringLiteral("lblLevel0(%1)").arg(index);
    expected.sort();
    QCOMPARE(visibleMaterial(), expected);
    // shownText joins lines with " / ", and the lines open at There, an and could, as
    // givenPassagesAreUsedAsGiven expects.
    QCOMPARE(PassageTesting::shownText(*m_screen, *m_screen->passage(0, 0)),
             QStringLiteral("There once wass was / an aul owl who coud / could saiy say \"who\"."));
    // Nine real words to find, none found yet.
    QCOMPARE(m_screen->targetCount(), qint16(9));
    QCOMPARE(m_screen->foundCount(), qint16(0));
    // The hidden answer label already holds the sentence, with two apostrophes standing for each
    // quotation mark.
    QCOMPARE(child<QLabel>("lblAnswer")->text(),
             QStringLiteral("There once was an owl who could say ''who''."));
    for (const char *hidden : {"lblAnswer", "tbEntry", "cmdEnter", "imgRight", "imgWrong"})
        QVERIFY2(!child(hidden)->isVisible(), hidden);
    QVERIFY(!enter()->isEnabled());
    // Every word shows the What's This pointer.
    for (qint16 index = 0; index <= 14; ++index)
        QCOMPARE(PassageTesting::pointerOver(*m_screen, 0, index), Qt::WhatsThisCursor);
}

void TestTruvexScreen::clickLevelToTypingLevelAndBack()
{
    // Prev from Level 1, Exercise 1 lands on Level 5, Exercise 1: typed.
    clickFragment(0, 0);
    // Prev wraps round from the first exercise to the first exercise of the last level.
    clickAt(child("tbPrev"));
    QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  5"));
    QCOMPARE(visibleMaterial(), (QStringList{u"lblLevel4(0)"_s, u"shLevel4(0)"_s}));
    QVERIFY(box()->isVisible() && box()->isEnabled());
    QVERIFY(box()->text().isEmpty());
    // The box takes the keyboard as soon as it appears, and it is empty.
    QVERIFY(box()->hasFocus());
    QVERIFY(enter()->isVisible() && enter()->isEnabled());
    QCOMPARE(child<QLabel>("lblInstruction(0)")->text(), QStringLiteral("Type the words which are REAL in"));
    QCOMPARE(child<QLabel>("lblInstruction(1)")->text(),
             QStringLiteral("the gray box below and click ENTER."));
    // Typed but not handed in; it must be gone when the sentence comes back.
    typeKeys(QStringLiteral("Dogs"));

    // Through level 5 and back to level 1: the box and Enter go, Prev takes
    // the keyboard.
    for (int step = 0; step < 4; ++step) {
        // Exercises 2 to 5 of level 5: each opens with an empty box holding focus, whatever was
        // typed before.
        clickAt(child("tbNext"));
        QVERIFY(box()->text().isEmpty() && box()->hasFocus());
        typeKeys(QStringLiteral("x"));
    }
    // A fifth Next wraps round to level 1 exercise 1.
    clickAt(child("tbNext"));
    QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  1"));
    QVERIFY(!box()->isVisible());
    QVERIFY(!enter()->isVisible());
    QVERIFY(!enter()->isEnabled());
    QVERIFY(child("tbPrev")->hasFocus());
    QCOMPARE(child<QLineEdit>("tbPrev")->cursorPosition(), 0);
    // The page plus the 15 words of the first passage.
    QCOMPARE(visibleMaterial().size(), 16);
    QCOMPARE(child<QLabel>("lblInstruction(0)")->text(), QStringLiteral("Use the mouse to click on"));
    // The text typed for a sentence is gone when it comes back.
    clickAt(child("tbPrev"));
    QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  5"));
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  1"));
    QVERIFY(box()->text().isEmpty());
}

void TestTruvexScreen::instructionsChangeOnlyWithTheKindOfLevel()
{
    // 26 steps: all 25 exercises and the wrap back to the first.
    for (int step = 0; step < 26; ++step) {
        const bool typing = m_screen->level() >= 3;
        QCOMPARE(child<QLabel>("lblInstruction(0)")->text(),
                 typing ? QStringLiteral("Type the words which are REAL in")
                        : QStringLiteral("Use the mouse to click on"));
        QCOMPARE(child<QLabel>("lblInstruction(1)")->text(),
                 typing ? QStringLiteral("the gray box below and click ENTER.")
                        : QStringLiteral("the words which are REAL."));
        // Exactly one page and its material.
        const QStringList shown = visibleMaterial();
        // Exactly one page is shown, and it is the current one.
        QCOMPARE(shown.filter(QRegularExpression(QStringLiteral("^shLevel"))).size(), 1);
        QVERIFY(
            shown.contains(QStringLiteral("shLevel%1(%2)").arg(m_screen->level()).arg(m_screen->exercise())));
        QCOMPARE(box()->isVisible(), typing);
        QCOMPARE(enter()->isVisible(), typing);
        clickAt(child("tbNext"));
    }
}

void TestTruvexScreen::passagePresentedAgainIsBlack()
{
    // There and once are found, which turns once red.
    clickFragment(0, 0);
    clickFragment(0, 1);
    QCOMPARE(wordColour(0, 1), red);
    // Leaving and coming back presents the passage fresh.
    clickAt(child("tbNext"));
    clickAt(child("tbPrev"));
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  1"));
    for (int index = 0; index <= 14; ++index)
        QCOMPARE(wordColour(0, index), black);
    QCOMPARE(m_screen->foundCount(), qint16(0));
    // And on the screen: no red pixel in "There".
    const QImage shot = m_screen->grab().toImage();
    const QRect word = m_screen->fragment(0, 0)->box;
    for (int y = word.top(); y <= word.bottom(); ++y)
        for (int x = word.left(); x <= word.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            QVERIFY(!(c.red() > 200 && c.green() < 60));
        }
}

// Click sequences on a freshly presented exercise, with the fragments expected red, whether the
// wrong picture shows, and how many wrong sounds play.
void TestTruvexScreen::clicksAreJudgedInReadingOrder_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QList<qint16>>("clicks");
    QTest::addColumn<QList<qint16>>("red");
    QTest::addColumn<bool>("tryAgain");
    QTest::addColumn<int>("wrongSounds");
    QTest::newRow("There first") << qint16(0) << qint16(0) << QList<qint16>{0} << QList<qint16>{0} << false
                                 << 0;
    // A distractor clicked before There: nothing is found and the wrong picture shows.
    QTest::newRow("the misspelling wass first")
        << qint16(0) << qint16(0) << QList<qint16>{2} << QList<qint16>{} << true << 1;
    // A wrong click leaves the expected word unchanged, so There is still accepted afterwards.
    QTest::newRow("wass, then There is still expected")
        << qint16(0) << qint16(0) << QList<qint16>{2, 0} << QList<qint16>{0} << false << 1;
    QTest::newRow("once before There")
        << qint16(0) << qint16(0) << QList<qint16>{1} << QList<qint16>{} << true << 1;
    // A found word clicked again counts as wrong.
    QTest::newRow("a red word again")
        << qint16(0) << qint16(0) << QList<qint16>{0, 0} << QList<qint16>{0} << true << 1;
    // There, then aul (wrong), then once (right): the right click hides the wrong picture, and the
    // one wrong sound stays recorded.
    QTest::newRow("a right click hides the wrong picture")
        << qint16(0) << qint16(0) << QList<qint16>{0, 5, 1} << QList<qint16>{0, 1} << false << 1;
    // After eight finds, the next expected word is who at 13, so the quotation mark at 12 is
    // wrong.
    QTest::newRow("the opening quotation mark")
        << qint16(0) << qint16(0) << QList<qint16>{0, 1, 3, 4, 6, 7, 9, 11, 12}
        << QList<qint16>{0, 1, 3, 4, 6, 7, 9, 11} << true << 1;
    QTest::newRow("the closing quotation mark and full stop")
        << qint16(0) << qint16(0) << QList<qint16>{0, 1, 3, 4, 6, 7, 9, 11, 14}
        << QList<qint16>{0, 1, 3, 4, 6, 7, 9, 11} << true << 1;
    // The second who, at 13, is clicked while the first, at 7, is still expected.
    QTest::newRow("the second who before the first")
        << qint16(0) << qint16(0) << QList<qint16>{0, 1, 3, 4, 6, 13} << QList<qint16>{0, 1, 3, 4, 6} << true
        << 1;
    QTest::newRow("a made-up word: aul")
        << qint16(0) << qint16(0) << QList<qint16>{0, 1, 3, 4, 5} << QList<qint16>{0, 1, 3, 4} << true << 1;
    // Sixx at 0 is a distractor; Sometimes at 1 is still found afterwards.
    QTest::newRow("level 3: its first word is no real word")
        << qint16(2) << qint16(0) << QList<qint16>{0, 1} << QList<qint16>{1} << false << 1;
    QTest::newRow("level 3: the full stop after hours")
        << qint16(2) << qint16(0) << QList<qint16>{1, 3, 5, 7, 9, 11, 12, 14, 15, 16, 19}
        << QList<qint16>{1, 3, 5, 7, 9, 11, 12, 14, 15, 16} << true << 1;
    // Level 2 exercise 2: 13 is found, 14 and 15 are wrong, and 16 is found as the next real word.
    QTest::newRow("level 2: lovez after People")
        << qint16(1) << qint16(1) << QList<qint16>{13, 14, 15, 16} << QList<qint16>{13, 16} << false << 2;
}

void TestTruvexScreen::clicksAreJudgedInReadingOrder()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QList<qint16>, clicks);
    QFETCH(QList<qint16>, red);
    QFETCH(bool, tryAgain);
    QFETCH(int, wrongSounds);
    goTo(level, exercise);
    for (qint16 index : clicks)
        clickFragment(level, index);
    // presented is the row on show. Its whole range is checked, so no unclicked word may be red.
    const PassageExercise *row = m_screen->presented();
    QVERIFY(row);
    for (qint16 index = row->first; index <= row->last; ++index)
        QVERIFY2((wordColour(level, index) == ::red) == red.contains(index),
                 qPrintable(QString::number(index)));
    QCOMPARE(m_screen->foundCount(), qint16(red.size()));
    QCOMPARE(child("imgWrong")->isVisible(), tryAgain);
    QVERIFY(!child("imgRight")->isVisible());
    // One wrong sound per wrong click and no right sound, since nothing was completed.
    QCOMPARE(m_sound.played, QStringList(wrongSounds, wrongSound));
    QCOMPARE(m_screen->level(), level);
    QCOMPARE(m_screen->exercise(), exercise);
    // Next stays unlocked because no feedback is running.
    QVERIFY(child("tbNext")->isEnabled());
    QVERIFY(!child("lblAnswer")->isVisible());
}

void TestTruvexScreen::completionShowsTheCorrectSentenceInRed()
{
    // Eight of the nine answers; the ninth, at 13, completes the passage.
    for (qint16 index : {0, 1, 3, 4, 6, 7, 9, 11})
        clickFragment(0, index);
    clickFragment(0, 2); // a wrong picture left on the screen
    QVERIFY(child("imgWrong")->isVisible());
    // From here on, only the sounds of the completing click are checked.
    m_sound.played.clear();
    clickFragment(0, 13);
    // The passage and its page are gone; the sentence stands in red.
    QCOMPARE(visibleMaterial(), QStringList());
    // Every fragment of level 1 is hidden, not just this passage's.
    for (qint16 index = 0; index < 76; ++index)
        QVERIFY(!PassageTesting::isShown(*m_screen, 0, index));
    QVERIFY(!m_screen->passageView()->isVisible());
    auto *answer = child<QLabel>("lblAnswer");
    QVERIFY(answer->isVisible());
    QCOMPARE(answer->text(), QStringLiteral("There once was an owl who could say ''who''."));
    QCOMPARE(textColour(answer), red);
    QVERIFY(child("imgRight")->isVisible());
    QVERIFY(!child("imgWrong")->isVisible());
    // Navigation and exit are locked while the feedback runs.
    for (const char *locked : {"tbPrev", "tbNext", "cmdExit"})
        QVERIFY2(!child(locked)->isEnabled(), locked);
    QCOMPARE(m_sound.played, QStringList{rightSound});
    QVERIFY(child<QTimer>("Timer1")->isActive());
    // The position has already moved on to exercise index 1, while the label shows Exercise 1
    // until the feedback ends.
    QCOMPARE(m_screen->exercise(), qint16(1));
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  1"));
    // Red text on the screen where the passage was.
    const QImage shot = m_screen->grab().toImage();
    int reds = 0;
    const QRect box = answer->geometry();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts strongly red pixels inside the answer label; more than 100 shows that the
            // sentence was painted.
            reds += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    QVERIFY(reds > 100);
    // Clicks where the words were reach nothing.
    clickAt(answer);
    QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      m_screen->fragment(0, 0)->box.center());
    QCOMPARE(m_sound.played, QStringList{rightSound});
}

void TestTruvexScreen::feedbackTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("rightShown");
    QTest::addColumn<bool>("nextPresented");
    // The right picture shows on odd ticks and hides on even ones, so it blinks.
    const bool shown[] = {true, false, true, false, true, false, true, false, true};
    for (int ticks = 1; ticks <= 9; ++ticks)
        QTest::addRow("%d ticks", ticks) << ticks << shown[ticks - 1] << false;
    // Ten ticks of 500 ms each: the next exercise comes after 5 seconds.
    QTest::newRow("10 ticks: 5 s") << 10 << false << true;
    // Extra ticks after that change nothing.
    QTest::newRow("12 ticks") << 12 << false << true;
}

void TestTruvexScreen::feedbackTicks()
{
    QFETCH(int, ticks);
    QFETCH(bool, rightShown);
    QFETCH(bool, nextPresented);
    // Level 4 exercise 1, with its target typed and handed in.
    goTo(3, 0);
    typeKeys(QStringLiteral("A dog is a great pal for a child or an adult."));
    clickAt(enter());
    QCOMPARE(m_sound.played, QStringList{rightSound});
    for (int tick = 0; tick < ticks; ++tick)
        m_screen->timer1Tick();
    QCOMPARE(child("imgRight")->isVisible(), rightShown);
    QCOMPARE(child<QLabel>("lblExercise")->text(),
             nextPresented ? QStringLiteral("Exercise  2") : QStringLiteral("Exercise  1"));
    QCOMPARE(child<QTimer>("Timer1")->isActive(), !nextPresented);
    QCOMPARE(child("tbNext")->isEnabled(), nextPresented);
    // The box stays locked with the solved sentence until the next exercise clears it.
    QCOMPARE(box()->isEnabled(), nextPresented);
    QCOMPARE(box()->text().isEmpty(), nextPresented);
}

void TestTruvexScreen::timer1TicksEveryHalfSecond()
{
    auto *timer = child<QTimer>("Timer1");
    QVERIFY(!timer->isActive());
    for (qint16 index : {0, 1, 3, 4, 6, 7, 9, 11, 13})
        clickFragment(0, index);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    // One real tick arrives and is counted.
    QTRY_VERIFY_WITH_TIMEOUT(m_screen->feedbackTick() >= 1, 2000);
    QVERIFY(timer->isActive());
}

// keys are typed into the box; shown is what the box holds after judging, with outer blanks
// removed and written back.
void TestTruvexScreen::typedAnswersAreJudged_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    const QString dog = QStringLiteral("A dog is a great pal for a child or an adult.");
    const QString puzzles =
        QStringLiteral("Puzzles can be complex or easy. It is according to how your brain works.");
    QTest::newRow("the sentence") << qint16(3) << qint16(0) << dog << dog << true;
    QTest::newRow("outer blanks go and are written back")
        << qint16(3) << qint16(0) << u"   "_s + dog + u"  "_s << dog << true;
    QTest::newRow("without the full stop")
        << qint16(3) << qint16(0) << dog.chopped(1) << dog.chopped(1) << false;
    QTest::newRow("small a: nothing is made a capital")
        << qint16(3) << qint16(0) << u"a"_s + dog.mid(1) << u"a"_s + dog.mid(1) << false;
    QTest::newRow("two inner blanks")
        << qint16(3) << qint16(0) << QString(dog).replace(u"a great"_s, u"a  great"_s)
        << QString(dog).replace(u"a great"_s, u"a  great"_s) << false;
    QTest::newRow("a line break for a blank")
        << qint16(3) << qint16(0) << QString(dog).replace(u"pal for"_s, u"pal\nfor"_s)
        << QString(dog).replace(u"pal for"_s, u"pal\nfor"_s) << false;
    // The trailing blank goes, but the line break before it stays and makes the answer wrong.
    QTest::newRow("a line break after it stays")
        << qint16(3) << qint16(0) << dog + u"\n "_s << dog + u"\n"_s << false;
    QTest::newRow("level 5 exercise 3: one blank after easy.")
        << qint16(4) << qint16(2) << puzzles << puzzles << true;
    QTest::newRow("level 5 exercise 3: four blanks as in the label")
        << qint16(4) << qint16(2) << QString(puzzles).replace(u"easy. "_s, u"easy.    "_s)
        << QString(puzzles).replace(u"easy. "_s, u"easy.    "_s) << false;
    QTest::newRow("level 5 exercise 5: the comma")
        << qint16(4) << qint16(4) << u"If you got all these sentences right, you must have good eyes."_s
        << u"If you got all these sentences right, you must have good eyes."_s << true;
    // Empty and blank-only answers are judged wrong, not ignored.
    QTest::newRow("empty box") << qint16(4) << qint16(0) << u""_s << u""_s << false;
    QTest::newRow("only blanks") << qint16(4) << qint16(0) << u"    "_s << u""_s << false;
}

void TestTruvexScreen::typedAnswersAreJudged()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    goTo(level, exercise);
    typeKeys(keys);
    QVERIFY(m_sound.played.isEmpty()); // nothing typed is judged, Return included
    Qt::CursorShape screenPointer = Qt::ArrowCursor;
    Qt::CursorShape enterPointer = Qt::ArrowCursor;
    QString selectedAtSound;
    // This test relies on observe being called when a sound plays, so it captures the pointers and
    // the selection at that moment. It is removed before these locals go out of scope.
    m_sound.observe = [&] {
        screenPointer = m_screen->cursor().shape();
        enterPointer = enter()->cursor().shape();
        selectedAtSound = box()->selectedText();
    };
    clickAt(enter());
    m_sound.observe = nullptr;
    QCOMPARE(box()->text(), shown);
    // The wait pointer shows during judging and is restored afterwards.
    QCOMPARE(screenPointer, Qt::WaitCursor);
    QCOMPARE(enterPointer, Qt::WaitCursor);
    QVERIFY(m_screen->cursor().shape() != Qt::WaitCursor);
    QVERIFY(enter()->cursor().shape() != Qt::WaitCursor);
    QCOMPARE(child("imgRight")->isVisible(), right);
    QCOMPARE(child("imgWrong")->isVisible(), !right);
    QCOMPARE(m_sound.played, QStringList{right ? rightSound : wrongSound});
    if (right) {
        // A right answer locks the box, navigation, Enter and exit, and the position has already
        // moved on.
        for (const char *name : {"tbEntry", "tbPrev", "tbNext", "cmdEnter", "cmdExit"})
            QVERIFY2(!child(name)->isEnabled(), name);
        QVERIFY(child<QTimer>("Timer1")->isActive());
        QVERIFY(m_screen->level() != level || m_screen->exercise() != exercise);
    } else {
        QVERIFY(box()->isEnabled() && enter()->isEnabled());
        QVERIFY(box()->hasFocus());
        // All of the text is selected for retyping. An empty box has no selection, so its start is
        // -1.
        QCOMPARE(box()->selectionStart(), shown.isEmpty() ? -1 : 0);
        QCOMPARE(box()->selectedText(), shown);
        // Selected for retyping before the sound, not after it.
        QCOMPARE(selectedAtSound, shown);
        QCOMPARE(m_screen->level(), level);
        QCOMPARE(m_screen->exercise(), exercise);
    }
}

void TestTruvexScreen::returnInTheBoxTypesALineBreak()
{
    goTo(3, 2);
    typeKeys(QStringLiteral("What do"));
    // Return and keypad Enter both type line breaks; neither hands the answer in.
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClick(box(), Qt::Key_Enter, Qt::KeypadModifier);
    typeKeys(QStringLiteral("you"));
    QCOMPARE(box()->text(), QStringLiteral("What do\n\nyou"));
    QVERIFY(m_sound.played.isEmpty());
    QVERIFY(!child("imgWrong")->isVisible());
    QVERIFY(!child<QTimer>("Timer1")->isActive());
    // Keys that type no character type nothing.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_F1, Qt::Key_Escape})
        QTest::keyClick(box(), key);
    // Shift, Control, F1 and Escape leave the text as it was.
    QCOMPARE(box()->text(), QStringLiteral("What do\n\nyou"));
    // Tab moves on to Enter, as everywhere on the screen.
    QTest::keyClick(box(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), enter());
}

void TestTruvexScreen::wrongAnswerIsReplacedByTheNextTyping()
{
    goTo(3, 2);
    // A wrong answer first, after which its whole text is selected.
    typeKeys(QStringLiteral("Whatt do you think"));
    clickAt(enter());
    QVERIFY(child("imgWrong")->isVisible());
    // Typing replaces the selection, so the box holds only the new sentence.
    typeKeys(QStringLiteral("What do you think about bugs that crawl."));
    QCOMPARE(box()->text(), QStringLiteral("What do you think about bugs that crawl."));
    QVERIFY(child("imgWrong")->isVisible()); // until the next judgement
    clickAt(enter());
    // Two judgements give two sounds, in order.
    QCOMPARE(m_sound.played, (QStringList{wrongSound, rightSound}));
    QVERIFY(!child("imgWrong")->isVisible());
    QVERIFY(child("imgRight")->isVisible());
}

void TestTruvexScreen::rightTypedAnswerLocksTheBox()
{
    // Level 5 exercise 2.
    goTo(4, 1);
    typeKeys(QStringLiteral("Sisters and brothers can be friends even if they argue."));
    clickAt(enter());
    QCOMPARE(m_sound.played, QStringList{rightSound});
    // Locked: keys, pastes, clicks on Enter and on Prev/Next change nothing.
    typeKeys(QStringLiteral("xyz\n"));
    paste(QStringLiteral("pasted"));
    clickAt(enter());
    clickAt(child("tbNext"));
    clickAt(child("tbPrev"));
    m_screen->submitAnswer();
    QCOMPARE(box()->text(), QStringLiteral("Sisters and brothers can be friends even if they argue."));
    QCOMPARE(m_sound.played, QStringList{rightSound});
    // Exercise index 2 is already the next exercise; the label catches up when the feedback ends.
    QCOMPARE(m_screen->exercise(), qint16(2));
    // The solved sentence stays until the feedback ends.
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  2"));
    QVERIFY(child("lblLevel4(1)")->isVisible());
    QVERIFY(box()->isVisible());
    // Locked text is still magenta.
    QCOMPARE(box()->palette().color(QPalette::Disabled, QPalette::Text), QColor(255, 0, 255));
    finishFeedback();
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  3"));
    QVERIFY(box()->isEnabled() && box()->text().isEmpty() && box()->hasFocus());
}

void TestTruvexScreen::enterMashedJudgesEachOnceAndAdvancesOnce()
{
    goTo(3, 3);
    typeKeys(QStringLiteral("Chairs have"));
    // Every click is judged, giving thirty wrong sounds, and the text is kept.
    for (int i = 0; i < 30; ++i)
        clickAt(enter());
    QCOMPARE(m_sound.played, QStringList(30, wrongSound));
    QCOMPARE(box()->text(), QStringLiteral("Chairs have"));
    // The typed sentence replaces the selected wrong text.
    typeKeys(QStringLiteral("Chairs have to be a good size to hold an elephant baby."));
    for (int i = 0; i < 30; ++i) {
        // Enter, Return and Space are mashed. After the right answer everything is locked, so only
        // one right sound plays and the position moves one step.
        clickAt(enter());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QCOMPARE(m_sound.played.count(rightSound), 1);
    // Exercise index 4, one after index 3.
    QCOMPARE(m_screen->exercise(), qint16(4));
    QCOMPARE(box()->text(), QStringLiteral("Chairs have to be a good size to hold an elephant baby."));
    // Return mashed in the box types line breaks up to the box's limit.
    finishFeedback();
    // In the next exercise, Return is pressed 20 more times than the box allows.
    for (int i = 0; i < SentenceEntry::maxAnswerLength + 20; ++i)
        QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(box()->length(), SentenceEntry::maxAnswerLength);
    // 30 wrong and 1 right: Return never handed anything in.
    QCOMPARE(m_sound.played.size(), 31);
}

void TestTruvexScreen::wildTextInTheBox_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept"); // what the box holds, or empty: cut to the limit
    // At least a megabyte, repeating a chunk with control characters, a tab, an emoji and CRLF.
    QString megabyte;
    while (megabyte.size() < 1024 * 1024)
        megabyte += QStringLiteral("Boxes \x01\x1b\t\U0001F600 hold\r\n ");
    // kept is empty here, so only the cut to the limit and the start of the text are checked.
    QTest::newRow("a megabyte pasted") << true << megabyte << QString();
    // Typed control characters are dropped. The backspace character arrives as text, not as the
    // Backspace key, so the a stays.
    QTest::newRow("control characters typed")
        << false << QStringLiteral("a\x01\x02\x1b\x7f\x08") << QStringLiteral("a");
    QTest::newRow("emoji typed") << false << QStringLiteral("\U0001F600\U0001F680")
                                 << QStringLiteral("\U0001F600\U0001F680");
    // A pasted tab and control character are kept as they are.
    QTest::newRow("tabs and a control character pasted")
        << true << QStringLiteral("Boxes\thold\x01 all") << QStringLiteral("Boxes\thold\x01 all");
    QTest::newRow("the sentence with an emoji")
        << false << QStringLiteral("Boxes hold all kinds of materials including food.\U0001F600")
        << QStringLiteral("Boxes hold all kinds of materials including food.\U0001F600");
}

void TestTruvexScreen::wildTextInTheBox()
{
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    // Level 4 exercise 5.
    goTo(3, 4);
    if (paste)
        this->paste(text);
    else
        typeKeys(text);
    if (kept.isEmpty()) {
        QCOMPARE(box()->length(), SentenceEntry::maxAnswerLength);
        // The box holds each CRLF as one line break, so turning line breaks back into CRLF must
        // restore the first 20 code units of the pasted text.
        QVERIFY(text.startsWith(box()->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).left(20)));
    } else {
        QCOMPARE(box()->text(), kept);
    }
    // Judged at once, wrong, and the box still takes the right sentence.
    clickAt(enter());
    QCOMPARE(m_sound.played, QStringList{wrongSound});
    // After a wrong answer the whole text is selected, so the sentence typed next replaces it.
    QCOMPARE(box()->selectedText(), box()->text());
    typeKeys(QStringLiteral("Boxes hold all kinds of materials including food."));
    clickAt(enter());
    QCOMPARE(m_sound.played, (QStringList{wrongSound, rightSound}));
}

void TestTruvexScreen::resizingMidExerciseKeepsProgress()
{
    // A huge window, a one-pixel one, a small one and 1920x1080; the last size stays for the
    // clicks that complete the passage.
    const QSize sizes[] = {{3840, 2160}, {1, 1}, {800, 600}, {1920, 1080}};
    clickFragment(0, 0);
    clickFragment(0, 1);
    for (const QSize &size : sizes) {
        m_screen->resize(size);
        // The two finds and their colour survive every size.
        QCOMPARE(m_screen->foundCount(), qint16(2));
        QCOMPARE(wordColour(0, 1), red);
    }
    for (qint16 index : {3, 4, 6, 7, 9, 11, 13})
        clickFragment(0, index);
    QCOMPARE(m_sound.played, QStringList{rightSound});
    // Resized while the feedback shows the answer, which takes its design width again.
    m_screen->resize(1188, 860);
    QVERIFY(child("lblAnswer")->isVisible());
    QCOMPARE(child("lblAnswer")->width(), m_screen->toPixels(QRect(3040, 3240, 7935, 765)).width());
    finishFeedback();

    // goTo's Next clicks lead from level 1 exercise 2 to level 5 exercise 4.
    goTo(4, 3);
    typeKeys(QStringLiteral("Walking is a form"));
    for (const QSize &size : sizes) {
        m_screen->resize(size);
        QCOMPARE(box()->text(), QStringLiteral("Walking is a form"));
        // At each size the text is kept and the box is laid out again.
        QCOMPARE(box()->geometry(), m_screen->toPixels(QRect(3000, 5520, 6975, 1935)));
    }
    typeKeys(QStringLiteral(" of exercise like running or riding a bike."));
    clickAt(enter());
    QCOMPARE(m_sound.played, (QStringList{rightSound, rightSound}));
}

void TestTruvexScreen::allTwentyFiveExercisesPlayed()
{
    // With TOVIK_SHOT_DIR set, each solved exercise is saved there as a PNG.
    const QString shots = qEnvironmentVariable("TOVIK_SHOT_DIR");
    // 25 steps starting from level 1 exercise 1, one exercise each.
    for (int step = 0; step < 25; ++step) {
        const qint16 level = m_screen->level();
        const qint16 exercise = m_screen->exercise();
        QCOMPARE(level, qint16(step / 5));
        QCOMPARE(exercise, qint16(step % 5));
        QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  %1").arg(level + 1));
        QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  %1").arg(exercise + 1));
        if (level < 3) {
            const PassageExercise *row = m_screen->presented();
            QVERIFY(row);
            // Answers are clicked in the table's order.
            for (qint16 index : row->answerList())
                clickFragment(level, index);
            QVERIFY(child("lblAnswer")->isVisible());
            QCOMPARE(child<QLabel>("lblAnswer")->text(), Truvex::correctSentence(level, exercise));
        } else {
            QVERIFY(box()->hasFocus());
            // On typing levels the target is typed and handed in with Enter.
            typeKeys(QString::fromUtf8(Truvex::findSentence(level, exercise)->target));
            clickAt(enter());
        }
        // Each step adds exactly one sound, and it is the right sound.
        QVERIFY2(m_sound.played.size() == step + 1 && m_sound.played.last() == rightSound,
                 qPrintable(QStringLiteral("%1.%2").arg(level + 1).arg(exercise + 1)));
        if (!shots.isEmpty())
            m_screen->grab().save(
                QStringLiteral("%1/truvex-solved-L%2E%3.png").arg(shots).arg(level + 1).arg(exercise + 1));
        // Ending the feedback presents the next exercise.
        finishFeedback();
    }
    // After 25 exercises the screen is back at the first passage.
    QCOMPARE(m_sound.played, QStringList(25, rightSound));
    QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  1"));
    QCOMPARE(m_screen->presented(), findExercise(Truvex::clickExercises(), 0, 0));
}

void TestTruvexScreen::wildInputNeverCompletesTwiceNorSkips()
{
    // A fixed seed makes the 3000 steps the same on every run.
    QRandomGenerator random(1313);
    int rights = 0;
    qint16 lastLevel = 0;
    qint16 lastExercise = 0;
    for (int step = 0; step < 3000; ++step) {
        const PassageExercise *row = m_screen->presented();
        // what picks the action: 0 to 4 click the passage, 5 and 6 click a random point, 7 types,
        // 8 resizes, and the rest tick the timer. Values 0 to 4 fall through to a random click
        // when there is no passage or it is solved, and 7 at a click level falls through to a
        // tick.
        const int what = random.bounded(12);
        if (what < 5 && row && !m_screen->isSolved()) {
            // Mostly on the passage, sometimes on its next real word.
            const qint16 index = what == 0 && m_screen->foundCount() < row->count
                                     ? row->answers[m_screen->foundCount()]
                                     : qint16(row->first + random.bounded(row->last - row->first + 1));
            // answers[foundCount] is the next real word expected, so what 0 tends to move the
            // passage on.
            clickFragment(row->level, index);
        } else if (what < 7) {
            // Anywhere but on "Return to Main" and Quit, which end the screen
            // in the program (the robustness test over all programs clicks them).
            const QPoint at(random.bounded(m_screen->width()), random.bounded(m_screen->height()));
            // childAt finds the control under the point, so the two exits can be avoided.
            QWidget *under = m_screen->childAt(at);
            const QString name = under ? under->objectName() : QString();
            if (name != QLatin1String("imgIcon") && name != QLatin1String("cmdExit"))
                QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (what == 7 && m_screen->level() >= 3) {
            // Typing: sometimes the sentence, mostly not.
            if (random.bounded(3) == 0 && box()->isEnabled()) {
                // Everything is selected first, so the target replaces whatever the box holds.
                box()->selectAll();
                typeKeys(
                    QString::fromUtf8(Truvex::findSentence(m_screen->level(), m_screen->exercise())->target));
            } else if (QApplication::focusWidget()) {
                // x, then a line break, then Tab, which moves focus on.
                typeKeys(QStringLiteral("x\n\t"));
            }
            // Enter is clicked either way, whether the box is locked or not.
            clickAt(enter());
        } else if (what == 8) {
            // One of two sizes, each half the time.
            m_screen->resize(random.bounded(2) ? QSize(1188, 860) : QSize(1920, 1080));
        } else if (child<QTimer>("Timer1")->isActive()) {
            m_screen->timer1Tick();
        }
        const int nowRights = int(m_sound.played.count(rightSound));
        // Whenever a right sound appears, there must be exactly one more, and the position must be
        // the one after the last position recorded outside feedback.
        if (nowRights != rights) {
            // One completion, one step forward from where the exercise was.
            QCOMPARE(nowRights, rights + 1);
            rights = nowRights;
            qint16 level = lastLevel;
            qint16 exercise = lastExercise;
            // next moves level and exercise one step in place.
            m_screen->config().positions.next(level, exercise);
            QCOMPARE(m_screen->level(), level);
            QCOMPARE(m_screen->exercise(), exercise);
        }
        const bool feedback = child<QTimer>("Timer1")->isActive();
        // The position is only recorded while no feedback runs, since it moves on as soon as an
        // exercise is completed.
        if (!feedback) {
            lastLevel = m_screen->level();
            lastExercise = m_screen->exercise();
            QVERIFY(!child("lblAnswer")->isVisible());
        }
        // The sentence and the passage are never on display together.
        if (child("lblAnswer")->isVisible())
            QVERIFY(feedback && !visibleMaterial().size());
        // The found count stays between 0 and the number of targets.
        QVERIFY(m_screen->foundCount() >= 0 && m_screen->foundCount() <= m_screen->targetCount());
    }
    // At least 8 completions in 3000 steps.
    QVERIFY2(rights >= 8, qPrintable(QString::number(rights)));
}

QTEST_MAIN(TestTruvexScreen)
#include "tst_truvexscreen.moc"
