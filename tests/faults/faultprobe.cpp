// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_fault_probe <program> [--real-time | --answers=<script>]
// The program started exactly as its main starts it (runProgram: the real
// window, sound player and printing), plus a driver that uses it as a child
// would: a click on the title's figure, a wrong answer, a right answer, the
// whole feedback, the print icon when it is shown, "Return to Main", the
// figure again, Quit. What the window shows at each step is reported on
// stdout, one "key=value" line each, with every sound the player starts
// ("sound.<step>=<file>") and the longest the event loop stood still while
// the sounds were asked for.
//
// The driver does not wait on the clock: the right answer follows the wrong
// one as soon as it is shown, and the driver ticks the feedback timer
// itself, every poll, while it runs. With --real-time the session keeps a
// child's pace instead: the wrong sound is heard out (1.5 s) before the
// right answer, and the feedback runs on its own timer.
//
// With --answers the driver plays a whole session instead: after the
// figure, the answers of the script, then Quit. The script is a comma-
// separated list of tokens: "R<ms>" or "W<ms>" answers rightly or wrongly
// once the screen takes answers and at least <ms> have passed since it
// began to, since the previous answer and since the last "go"; "S<ms>"
// waits as long after the previous answer, reports "waiting=<n>" and waits
// for a line on standard input (the test changes something meanwhile);
// "F<ms>" lets the feedback of each right answer from then on run <ms>,
// after which the driver ticks the feedback timer itself, every poll, to
// its end. Each answer is reported as
// "answer.<n>=<R|W> <t>", t the steady clock in microseconds just before the answer is given, with
// "answer.<n>.shown=right|wrong|none" after it and the sound it started as
// "sound.answer.<n>=<file>".
#include "answering.h"
#include "app/appwindow.h"
#include "app/runprogram.h"
#include "passage/passagescreen.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "testing/pointer.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <functional>

#include <poll.h>
#include <unistd.h>

using namespace Tovik;

namespace {

QString g_program;
QString g_step = QStringLiteral("start");
QtMessageHandler g_previousHandler = nullptr;

void report(const QString &key, const QString &value)
{
    std::printf("%s=%s\n", qUtf8Printable(key), qUtf8Printable(value));
    std::fflush(stdout);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// The player names each sound it starts on its logging category.
void soundWatcher(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "tovik.sound") == 0 &&
        message.startsWith(QLatin1String("playing "))) {
        const QUrl url(message.mid(8));
        report(QStringLiteral("sound.") + g_step, url.isLocalFile() ? url.toLocalFile() : url.toString());
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

AppWindow *appWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<AppWindow *>(top))
            return window;
    }
    return nullptr;
}

template <typename T = QWidget> T *find(const QObject *screen, const QString &name)
{
    return screen ? screen->findChild<T *>(name) : nullptr;
}

bool shown(const QObject *screen, const QString &name)
{
    const QWidget *widget = find(screen, name);
    return widget && widget->isVisible();
}

QString text(const QObject *screen, const QString &name)
{
    if (const auto *label = find<QLabel>(screen, name))
        return label->text();
    if (const auto *field = find<QLineEdit>(screen, name))
        return field->text();
    return QStringLiteral("(none)");
}

// The steady clock in microseconds (CLOCK_MONOTONIC, shared with the test).
qint64 steadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether a line has arrived on standard input; reads it if so.
bool lineOnStdin()
{
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (::poll(&in, 1, 0) <= 0)
        return false;
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    }
    return true;
}

// The longest time between two ticks of a fast timer: how long the event
// loop stood still.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { m_longest = std::max(m_longest, m_clock.restart()); });
    }
    void start()
    {
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return std::max(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// The script: each step waits (polling) until its condition holds, then
// acts. A step that waits 20 s in vain is reported as stuck.
class Driver : public QObject
{
public:
    Driver(const QString &answers, bool realTime, QObject *parent) : QObject(parent), m_realTime(realTime)
    {
        if (!answers.isEmpty())
            m_steps = sessionSteps(answers);
        m_poll.setInterval(answers.isEmpty() ? 10 : 2);
        connect(&m_poll, &QTimer::timeout, this, &Driver::poll);
        m_poll.start();
        m_deadline.start();
    }

private:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    void poll()
    {
        if (m_next >= m_steps.size())
            return;
        if (m_feedbackMs >= 0 && m_sinceAnswer.isValid() && m_sinceAnswer.elapsed() >= m_feedbackMs) {
            ExerciseScreen *screen = exercise();
            if (screen && screen->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive())
                screen->timer1Tick();
        }
        if (m_deadline.elapsed() > 20000) {
            report(QStringLiteral("stuck"), m_steps.at(m_next).name);
            m_poll.stop();
            if (AppWindow *window = appWindow())
                window->close();
            return;
        }
        const Step &step = m_steps.at(m_next);
        if (!step.ready())
            return;
        ++m_next;
        g_step = step.name;
        m_stepClock.start();
        m_deadline.start();
        step.act();
    }

    ExerciseScreen *exercise() const
    {
        AppWindow *window = appWindow();
        return window ? qobject_cast<ExerciseScreen *>(window->currentScreen()) : nullptr;
    }
    TitleScreen *title() const
    {
        AppWindow *window = appWindow();
        return window ? qobject_cast<TitleScreen *>(window->currentScreen()) : nullptr;
    }
    // The frame of the title screen's figure on display, if any.
    QWidget *figure() const
    {
        TitleScreen *screen = title();
        for (QWidget *frame : screen ? screen->findChildren<QWidget *>() : QList<QWidget *>()) {
            if (frame->objectName().startsWith(QLatin1String("imgBoy(")) && frame->isVisible())
                return frame;
        }
        return nullptr;
    }

    void reportScreen(const QString &prefix, ExerciseScreen *screen)
    {
        report(prefix + QStringLiteral(".level"), text(screen, QStringLiteral("lblLevel")));
        report(prefix + QStringLiteral(".exercise"), text(screen, QStringLiteral("lblExercise")));
        report(prefix + QStringLiteral(".right"), yesNo(shown(screen, QStringLiteral("imgRight"))));
        report(prefix + QStringLiteral(".wrong"), yesNo(shown(screen, QStringLiteral("imgWrong"))));
        const bool locked = !find(screen, QStringLiteral("tbPrev"))->isEnabled() &&
                            !find(screen, QStringLiteral("tbNext"))->isEnabled() &&
                            !find(screen, QStringLiteral("cmdExit"))->isEnabled();
        report(prefix + QStringLiteral(".locked"), yesNo(locked));
    }

    // Whether the exercise on display takes an answer: shown, not locked by
    // the feedback of a right answer.
    bool takesAnswers() const
    {
        ExerciseScreen *screen = exercise();
        return screen && screen->isVisible() && find(screen, QStringLiteral("tbNext"))->isEnabled() &&
               !shown(screen, QStringLiteral("imgRight"));
    }

    QList<Step> sessionSteps(const QString &script)
    {
        QList<Step> steps = m_steps.mid(0, 3); // title, figure, exercise
        steps.first().act = [this, act = steps.first().act] {
            act();
            m_sinceAnswer.start();
        };
        int answered = 0;
        int wait = 0;
        for (const QString &token : script.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (token.startsWith(QLatin1Char('S'))) {
                const int n = ++wait;
                const int delay = token.mid(1).toInt();
                steps.append({QStringLiteral("wait.%1").arg(n),
                              [this, delay] { return takesAnswers() && m_sinceAnswer.elapsed() >= delay; },
                              [this, n] {
                                  report(QStringLiteral("waiting"), QString::number(n));
                                  m_waiting = true;
                              }});
                steps.append({QStringLiteral("go.%1").arg(n),
                              [this] {
                                  if (m_waiting && lineOnStdin())
                                      m_waiting = false;
                                  return !m_waiting;
                              },
                              [this] { m_sinceAnswer.start(); }});
                continue;
            }
            if (token.startsWith(QLatin1Char('F'))) {
                const int feedbackMs = token.mid(1).toInt();
                steps.append({QStringLiteral("feedback"), [] { return true; },
                              [this, feedbackMs] { m_feedbackMs = feedbackMs; }});
                continue;
            }
            const bool right = token.startsWith(QLatin1Char('R'));
            const int delay = token.mid(1).toInt();
            const QString name = QStringLiteral("answer.%1").arg(++answered);
            steps.append({name,
                          [this, delay] {
                              if (!takesAnswers()) {
                                  m_takingSince.invalidate();
                                  return false;
                              }
                              if (!m_takingSince.isValid())
                                  m_takingSince.start();
                              return m_takingSince.elapsed() >= delay && m_sinceAnswer.elapsed() >= delay;
                          },
                          [this, name, right] {
                              report(name, QStringLiteral("%1 %2")
                                               .arg(right ? QLatin1Char('R') : QLatin1Char('W'))
                                               .arg(steadyMicroseconds()));
                              m_sinceAnswer.start();
                              m_takingSince.invalidate();
                              const bool given = Answering::answer(exercise(), right);
                              ExerciseScreen *screen = exercise();
                              report(name + QStringLiteral(".shown"),
                                     !given                                      ? QStringLiteral("none")
                                     : shown(screen, QStringLiteral("imgRight")) ? QStringLiteral("right")
                                     : shown(screen, QStringLiteral("imgWrong")) ? QStringLiteral("wrong")
                                                                                 : QStringLiteral("none"));
                          }});
        }
        // The last sound is heard out before the program ends.
        steps.append({QStringLiteral("quit"),
                      [this] { return takesAnswers() && m_sinceAnswer.elapsed() >= 1500; },
                      [this] { Pointer::click(find(exercise(), QStringLiteral("cmdExit"))); }});
        return steps;
    }

    QList<Step> m_steps = {
        {QStringLiteral("title"), [this] { return title() && title()->isVisible(); },
         [] {
             AppWindow *window = appWindow();
             report(QStringLiteral("caption"), window->windowTitle());
             report(QStringLiteral("screen"),
                    QStringLiteral("%1x%2").arg(window->width()).arg(window->height()));
             report(QStringLiteral("dpr"), QString::number(window->devicePixelRatio()));
             report(QStringLiteral("platform"), QGuiApplication::platformName());
         }},
        // A click on the figure opens the exercises without waiting for the
        // animation to end.
        {QStringLiteral("figure"), [this] { return figure() != nullptr; },
         [this] { Pointer::click(figure()); }},
        {QStringLiteral("exercise"), [this] { return exercise() && exercise()->isVisible(); },
         [this] {
             reportScreen(QStringLiteral("first"), exercise());
             report(QStringLiteral("first.font"),
                    QFontInfo(find(exercise(), QStringLiteral("lblLevel"))->font()).family());
             report(QStringLiteral("first.print"), yesNo(shown(exercise(), QStringLiteral("imgPrt"))));
         }},
        {QStringLiteral("wrong"), [] { return true; },
         [this] {
             m_stall.start();
             report(QStringLiteral("wrong.answered"), yesNo(Answering::answer(exercise(), false)));
             reportScreen(QStringLiteral("wrong"), exercise());
         }},
        // The wrong sound is heard whole before the right answer cuts it off.
        {QStringLiteral("right"), [this] { return !m_realTime || m_stepClock.elapsed() >= 1500; },
         [this] {
             report(QStringLiteral("right.answered"), yesNo(Answering::answer(exercise(), true)));
             reportScreen(QStringLiteral("right"), exercise());
         }},
        {QStringLiteral("next"),
         [this] {
             ExerciseScreen *screen = exercise();
             if (!screen)
                 return false;
             if (!m_realTime && screen->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive())
                 screen->timer1Tick();
             return find(screen, QStringLiteral("tbNext"))->isEnabled() &&
                    !shown(screen, QStringLiteral("imgRight"));
         },
         [this] {
             report(QStringLiteral("stall.ms"), QString::number(m_stall.stop()));
             reportScreen(QStringLiteral("next"), exercise());
             // A printer may have been found meanwhile.
             if (shown(exercise(), QStringLiteral("imgPrt"))) {
                 Pointer::click(find(exercise(), QStringLiteral("imgPrt")));
                 report(QStringLiteral("printed"), QStringLiteral("yes"));
             }
             Pointer::click(find(exercise(), QStringLiteral("imgIcon")));
         }},
        {QStringLiteral("back"), [this] { return title() && title()->isVisible(); },
         [] { report(QStringLiteral("back.title"), yesNo(true)); }},
        {QStringLiteral("figure again"), [this] { return figure() != nullptr; },
         [this] { Pointer::click(figure()); }},
        {QStringLiteral("again"), [this] { return exercise() && exercise()->isVisible(); },
         [this] {
             reportScreen(QStringLiteral("again"), exercise());
             Pointer::click(find(exercise(), QStringLiteral("cmdExit")));
         }},
    };

    QTimer m_poll;
    QElapsedTimer m_deadline;
    QElapsedTimer m_stepClock;
    QElapsedTimer m_sinceAnswer;
    QElapsedTimer m_takingSince;
    bool m_waiting = false;
    const bool m_realTime;
    int m_feedbackMs = -1; // the feedback runs on its own timer
    StallMeter m_stall;
    qsizetype m_next = 0;
};

QString g_answers;
bool g_realTime = false;

void startDriver()
{
    g_previousHandler = qInstallMessageHandler(soundWatcher);
    QLoggingCategory::setFilterRules(QStringLiteral("tovik.sound.debug=true"));
    new Driver(g_answers, g_realTime, qApp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)

int main(int argc, char **argv)
{
    if (argc < 2 || !programNames.contains(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: %s <gapwise|pathlo|spotrel|mirrix|truvex>\n", argv[0]);
        return 2;
    }
    // The probe's own option, taken out before Qt sees the arguments.
    const QString answers = QStringLiteral("--answers=");
    if (argc > 2) {
        const QString option = QString::fromLocal8Bit(argv[2]);
        if (option.startsWith(answers))
            g_answers = option.mid(answers.size());
        g_realTime = option == QLatin1String("--real-time");
        if (!g_answers.isEmpty() || g_realTime) {
            argv[2] = argv[argc - 1];
            argv[--argc] = nullptr;
        }
    }
    const int code = runProgram(argc, argv, programNamed(QString::fromLocal8Bit(argv[1])));
    report(QStringLiteral("exit"), QString::number(code));
    return code;
}
