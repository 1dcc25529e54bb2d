// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventstream.h"

#include "app/appwindow.h"
#include "passage/passagescreen.h"
#include "pathlocontent.h"
#include "screens/exercisescreen.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>

using namespace Tovik;

namespace Soak {

namespace {

// Picks one user action per step from a seeded QRandomGenerator, delivers it to the window through
// QTest at a point in window coordinates, and returns a text description of it. step splits a roll
// of 0..999 into weighted bands that go to click, key, paste, resize, timer-tick and right-answer
// helpers. Most helpers fall back to clickAnywhere when their target is missing or off the window.
// pointIn maps a widget's area into window coordinates, clips it to the window and returns (-1,-1)
// when nothing is left, which callers test by its negative x. Every random draw goes through
// m_random, so the order of draws inside each helper decides what a seed replays.
struct KeyStroke
{
    Qt::Key key;
    const char *text; // UTF-8
    Qt::KeyboardModifiers modifiers;
    const char *what;
};

// Keys with what they type; letters and digits are drawn separately.
const std::array<KeyStroke, 20> keyTable = {{
    {Qt::Key_Return, "\r", Qt::NoModifier, "Return"},
    {Qt::Key_Enter, "\r", Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Tab, "\t", Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, "", Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Left, "", Qt::NoModifier, "Left"},
    {Qt::Key_Right, "", Qt::NoModifier, "Right"},
    {Qt::Key_Up, "", Qt::NoModifier, "Up"},
    {Qt::Key_Down, "", Qt::NoModifier, "Down"},
    {Qt::Key_Escape, "\x1b", Qt::NoModifier, "Escape"},
    {Qt::Key_Backspace, "\b", Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, "\x7f", Qt::NoModifier, "Delete"},
    {Qt::Key_Space, " ", Qt::NoModifier, "Space"},
    {Qt::Key_Shift, "", Qt::ShiftModifier, "Shift"},
    {Qt::Key_F1, "", Qt::NoModifier, "F1"},
    {Qt::Key_Eacute, "\xc3\xa9", Qt::NoModifier, "e-acute"},
    {Qt::Key_ssharp, "\xc3\x9f", Qt::NoModifier, "sharp s"},
    {Qt::Key_unknown, "\xd0\xb6", Qt::NoModifier, "Cyrillic zhe"},
    {Qt::Key_unknown, "\xe5\xad\x97", Qt::NoModifier, "CJK character"},
    {Qt::Key_unknown, "\xf0\x9f\x98\x80", Qt::NoModifier, "emoji"},
    {Qt::Key_A, "", Qt::ControlModifier, "Ctrl+A"},
}};

// Names a widget for the event log by its object name, falling back to its class name; a null
// widget, as childAt returns away from any child, reads as "nothing".
QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

EventStream::EventStream(quint64 seed, qreal devicePixelRatio) : m_random(seed), m_dpr(devicePixelRatio) {}

QString EventStream::step(AppWindow *window)
{
    // Bands by roll: 0-299 click a control, 300-399 click anywhere, 400-449 and 450-479 their
    // double-click forms, 480-679 a key, then paste 30, resize 30, ticks 130, Next/Prev runs 30,
    // right answers 60, imgIcon 15, cmdEnter 21 and cmdExit 3, and roll 999 alone closes the
    // window, one step in a thousand.
    const int roll = int(m_random.bounded(1000));
    if (roll < 300)
        return clickControl(window, false);
    if (roll < 400)
        return clickAnywhere(window, false);
    if (roll < 450)
        return clickControl(window, true);
    if (roll < 480)
        return clickAnywhere(window, true);
    if (roll < 680)
        return key(window);
    if (roll < 710)
        return paste(window);
    if (roll < 740)
        return resize(window);
    if (roll < 870)
        return tick(window);
    if (roll < 900)
        return stepAround(window);
    if (roll < 960)
        return rightAnswer(window);
    if (roll < 975)
        return clickNamed(window, QStringLiteral("imgIcon")); // Return to Main
    if (roll < 996)
        return clickNamed(window, QStringLiteral("cmdEnter")); // Start, or Enter
    if (roll < 999)
        return clickNamed(window, QStringLiteral("cmdExit"));
    window->close();
    return QStringLiteral("close the window");
}

QPoint EventStream::pointIn(AppWindow *window, QWidget *widget)
{
    // A widget with a parent is picked within its geometry in the parent's coordinates, and a
    // top-level widget within its own rect, so in both cases the area handed on is in the
    // coordinates of the widget passed beside it.
    return pointIn(window, widget->parentWidget() ? widget->parentWidget() : widget,
                   widget->parentWidget() ? widget->geometry() : widget->rect());
}

QPoint EventStream::pointIn(AppWindow *window, QWidget *parent, const QRect &area)
{
    // Only the part of the area inside the window can be hit; e.g. with the parent at the window's
    // origin, an area at x 590 and 20 wide in a 600-wide window clips to x 590..599, 10 wide.
    const QRect box = QRect(parent->mapTo(window, area.topLeft()), area.size()) & window->rect();
    if (box.isEmpty())
        return QPoint(-1, -1);
    // bounded(n) draws 0..n-1, so the point always lies inside the clipped box.
    return QPoint(box.left() + int(m_random.bounded(box.width())),
                  box.top() + int(m_random.bounded(box.height())));
}

QString EventStream::click(AppWindow *window, QPoint at, bool twice, const QString &what)
{
    // One click in ten uses the right button.
    const Qt::MouseButton button = m_random.bounded(10) == 0 ? Qt::RightButton : Qt::LeftButton;
    const QString description =
        QStringLiteral("%1 %2 at %3,%4 on %5")
            .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"),
                 button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("left"))
            .arg(at.x())
            .arg(at.y())
            .arg(what);
    // The events go to the QWindow handle rather than to a widget, so Qt delivers them to whatever
    // child lies under the point.
    if (twice)
        QTest::mouseDClick(window->windowHandle(), button, Qt::NoModifier, at);
    else
        QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, at);
    return description;
}

QString EventStream::clickControl(AppWindow *window, bool twice)
{
    // Every visible, non-empty descendant of the current screen is a candidate with the same
    // chance, containers as well as controls.
    QList<QWidget *> visible;
    if (ProgramScreen *screen = window->currentScreen()) {
        for (QWidget *widget : screen->findChildren<QWidget *>()) {
            if (widget->isVisible() && !widget->size().isEmpty())
                visible.append(widget);
        }
    }
    if (visible.isEmpty())
        return clickAnywhere(window, twice);
    QWidget *target = visible.at(qsizetype(m_random.bounded(int(visible.size()))));
    const QPoint at = pointIn(window, target);
    // A target wholly outside the window gives (-1,-1), and the step becomes a click anywhere.
    if (at.x() < 0)
        return clickAnywhere(window, twice);
    return click(window, at, twice, describe(target));
}

QString EventStream::clickAnywhere(AppWindow *window, bool twice)
{
    // qMax(1, ...) keeps bounded() from being asked for an empty range when the window has no
    // width or height.
    const QPoint at(int(m_random.bounded(qMax(1, window->width()))),
                    int(m_random.bounded(qMax(1, window->height()))));
    return click(window, at, twice, describe(window->childAt(at)));
}

QString EventStream::stepAround(AppWindow *window)
{
    // A child hammering Next (or Prev): a run of clicks that carries the
    // position far through the levels, as a run of single steps rarely does.
    ProgramScreen *screen = window->currentScreen();
    // Next seven times in ten, Prev three.
    const QString name = m_random.bounded(10) < 7 ? QStringLiteral("tbNext") : QStringLiteral("tbPrev");
    QWidget *field = screen ? screen->findChild<QWidget *>(name) : nullptr;
    if (!field || !field->isVisible())
        return clickAnywhere(window, false);
    // bounded(1, 13) gives 1 to 12 clicks; the loop also stops once the field is hidden, e.g.
    // after a click has moved to a screen without it.
    const int count = int(m_random.bounded(1, 13));
    QStringList clicks;
    for (int i = 0; i < count && field->isVisible(); ++i) {
        const QPoint at = pointIn(window, field);
        if (at.x() < 0)
            break;
        // One click in five is a double click.
        clicks.append(click(window, at, m_random.bounded(5) == 0, name));
        // Delivering posted events between clicks lets each click's effects, such as a hide or a
        // screen change, take place before the next visibility test.
        QCoreApplication::sendPostedEvents();
    }
    return QStringLiteral("steps: ") + clicks.join(QStringLiteral("; "));
}

QString EventStream::clickNamed(AppWindow *window, const QString &name)
{
    ProgramScreen *screen = window->currentScreen();
    QWidget *target = screen ? screen->findChild<QWidget *>(name) : nullptr;
    if (!target || !target->isVisible())
        return clickAnywhere(window, false);
    const QPoint at = pointIn(window, target);
    if (at.x() < 0)
        return clickAnywhere(window, false);
    return click(window, at, false, name);
}

QString EventStream::key(AppWindow *window)
{
    // Rolls 0-34 type a letter, a quarter of them upper case with Shift; 35-49 a digit; 50-99 one
    // keyTable entry chosen uniformly.
    const int roll = int(m_random.bounded(100));
    Qt::Key code;
    QString typed;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString what;
    if (roll < 35) {
        const int letter = int(m_random.bounded(26));
        const bool upper = m_random.bounded(4) == 0;
        // Qt's key codes for A..Z are consecutive, as are those for 0..9, so adding the offset
        // gives the code; e.g. letter 2 upper case gives Key_C with text "C" and Shift.
        code = Qt::Key(Qt::Key_A + letter);
        typed = QChar(char16_t((upper ? 'A' : 'a') + letter));
        modifiers = upper ? Qt::ShiftModifier : Qt::NoModifier;
        what = typed;
    } else if (roll < 50) {
        const int digit = int(m_random.bounded(10));
        code = Qt::Key(Qt::Key_0 + digit);
        typed = QChar(char16_t('0' + digit));
        what = typed;
    } else {
        const KeyStroke &stroke = keyTable[std::size_t(m_random.bounded(int(keyTable.size())))];
        code = stroke.key;
        typed = QString::fromUtf8(stroke.text);
        modifiers = stroke.modifiers;
        what = QString::fromLatin1(stroke.what);
    }
    // The focus is read before sending, so the description names the widget that had focus when
    // the key went out.
    const QString focus = describe(QApplication::focusWidget());
    // QTest::Click sends a press followed by a release.
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), code, typed, modifiers);
    return QStringLiteral("key %1 to %2").arg(what, focus);
}

QString EventStream::randomText(qsizetype length)
{
    // The five spaces make a space five times as likely as any single letter; the tail adds
    // punctuation, newline, tab and non-ASCII characters.
    static const QString pieces =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                       "     .,;'\"!?-\n\t\u00e9\u00df\u00fc\u0436\u5b57");
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        // About one draw in 200 adds the emoji, two UTF-16 units, so the text can end one unit
        // longer than length, e.g. 11 units when length is 10 and the emoji comes at size 9.
        if (m_random.bounded(200) == 0)
            text += QStringLiteral("\U0001F600"); // a surrogate pair
        else
            text += pieces.at(qsizetype(m_random.bounded(int(pieces.size()))));
    }
    return text;
}

QString EventStream::paste(AppWindow *window)
{
    // Lengths: 90% are 1-79 characters, 9.5% are 80-19999, and 0.5% run from 20000 up to 1048576,
    // one mebibyte.
    const int roll = int(m_random.bounded(1000));
    qsizetype length;
    if (roll < 900)
        length = qsizetype(m_random.bounded(1, 80));
    else if (roll < 995)
        length = qsizetype(m_random.bounded(80, 20000));
    else
        length = qsizetype(m_random.bounded(20000, 1024 * 1024 + 1));
    // The text goes onto the application clipboard and Ctrl+V is sent to the window, reaching
    // whichever widget has focus.
    QGuiApplication::clipboard()->setText(randomText(length));
    const QString focus = describe(QApplication::focusWidget());
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_V, QString(), Qt::ControlModifier);
    return QStringLiteral("paste %1 characters into %2").arg(length).arg(focus);
}

QString EventStream::resize(AppWindow *window)
{
    // Sizes in device pixels; big ones are rare, as they are slow to paint.
    QSize device;
    // One resize in fifty is large, 1921-7680 by 1201-4320 device pixels; the rest are 320-1920 by
    // 240-1200.
    if (m_random.bounded(50) == 0)
        device = QSize(int(m_random.bounded(1921, 7681)), int(m_random.bounded(1201, 4321)));
    else
        device = QSize(int(m_random.bounded(320, 1921)), int(m_random.bounded(240, 1201)));
    // Device pixels are divided by the ratio to get the logical size the window is given; e.g.
    // 1500x900 at ratio 2 becomes 750x450, and qMax keeps each side at least 1.
    const QSize logical(qMax(1, qRound(device.width() / m_dpr)), qMax(1, qRound(device.height() / m_dpr)));
    // The window stays maximised on its screen: the window system takes it
    // out of that state and gives it the new size, and the program puts it
    // back (a screen of its own size is a run with --screen).
    QWindow *handle = window->windowHandle();
    handle->setWindowState(Qt::WindowNoState);
    handle->resize(logical);
    return QStringLiteral("resize to %1x%2 device pixels").arg(device.width()).arg(device.height());
}

QString EventStream::tick(AppWindow *window)
{
    // TimerClock decides which timers count as running; with none, the step sends nothing and only
    // says so.
    const QList<QTimer *> running = TimerClock::runningTimers(window);
    if (running.isEmpty())
        return QStringLiteral("tick: no timer runs");
    // A run of ticks, so that a feedback often comes to its end between
    // other events and often does not.
    const int count = int(m_random.bounded(1, 5));
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // The list is read again before each tick because a tick can start or stop timers.
        const QList<QTimer *> now = TimerClock::runningTimers(window);
        if (now.isEmpty())
            break;
        QTimer *timer = now.at(qsizetype(m_random.bounded(int(now.size()))));
        names.append(timer->objectName() + QLatin1Char('/') +
                     describe(qobject_cast<QWidget *>(timer->parent())));
        // m_ticks counts each tick given, for ticks() to report.
        m_clock.tick(timer);
        ++m_ticks;
        QCoreApplication::sendPostedEvents();
    }
    return QStringLiteral("tick %1").arg(names.join(QLatin1Char(' ')));
}

QString EventStream::typeAnswer(AppWindow *window, const QString &answer)
{
    ProgramScreen *screen = window->currentScreen();
    // Its one caller, rightAnswer, comes here only after finding an ExerciseScreen, so screen is
    // not tested for null.
    QWidget *entry = screen->findChild<QWidget *>(QStringLiteral("tbEntry"));
    QWidget *enter = screen->findChild<QWidget *>(QStringLiteral("cmdEnter"));
    if (!entry || !entry->isVisible() || !enter || !enter->isVisible())
        return clickAnywhere(window, false);
    const QPoint inEntry = pointIn(window, entry);
    const QPoint onEnter = pointIn(window, enter);
    if (inEntry.x() < 0 || onEnter.x() < 0)
        return clickAnywhere(window, false);
    // The click goes to the entry first, so the Ctrl+A and Ctrl+V after it are aimed at the entry,
    // with the answer put on the clipboard between them; then cmdEnter is clicked.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inEntry);
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_A, QString(), Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(answer);
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_V, QString(), Qt::ControlModifier);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onEnter);
    return QStringLiteral("right answer: paste \"%1\" into tbEntry and click cmdEnter").arg(answer.left(40));
}

QString EventStream::rightAnswer(AppWindow *window)
{
    // Any other screen gets a click on cmdEnter, which clickNamed turns into a click anywhere when
    // no visible cmdEnter exists.
    auto *screen = qobject_cast<ExerciseScreen *>(window->currentScreen());
    if (!screen)
        return clickNamed(window, QStringLiteral("cmdEnter"));
    if (auto *passage = qobject_cast<PassageScreen *>(screen)) {
        // A child who knows the answer clicks the targets one after another:
        // a run of them, often to the last.
        const PassageExercise *row = passage->presented();
        QStringList clicked;
        // The run lasts while the same passage row stays presented and unsolved and foundCount
        // still indexes its answer list; each pass clicks the next expected fragment, and a 1-in-8
        // draw stops early, so runs average about eight clicks when nothing else ends them.
        while (row && row == passage->presented() && !passage->isSolved() && passage->foundCount() >= 0 &&
               passage->foundCount() < qsizetype(row->answerList().size())) {
            const qint16 index = row->answerList()[std::size_t(passage->foundCount())];
            const auto target = passage->fragment(row->level, index);
            const PassageView *view = passage->passageView();
            // A fragment that is missing or not shown, or a hidden view, ends the run; the
            // fragment's box is taken in the passage screen's coordinates.
            const QPoint at = target && target->shown && view->isVisible()
                                  ? pointIn(window, passage, target->box)
                                  : QPoint(-1, -1);
            if (at.x() < 0)
                break;
            clicked.append(click(window, at, m_random.bounded(4) == 0, target->name));
            QCoreApplication::sendPostedEvents();
            if (m_random.bounded(8) == 0)
                break;
        }
        if (!clicked.isEmpty())
            return QStringLiteral("right answers: ") + clicked.join(QStringLiteral("; "));
    }
    // On pathlo, a position with a figure is answered by clicking the shape button of that figure;
    // the identity test keeps other programs whose positions happen to match a figure out of this
    // branch.
    if (const std::optional<Pathlo::Figure> figure = Pathlo::figureAt(screen->level(), screen->exercise());
        figure && screen->identity().name == QLatin1String("pathlo"))
        return clickNamed(window, QLatin1String(Pathlo::shapeButton(figure->shape).objectName));
    // Otherwise an exercise with an expected answer gets it typed, and one with neither gets a
    // click anywhere.
    if (!screen->expectedAnswer().isEmpty())
        return typeAnswer(window, screen->expectedAnswer());
    return clickAnywhere(window, false);
}

} // namespace Soak
