// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appwindow.h"

#include "pictures/art.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace Tovik {

AppWindow::AppWindow(const Program &program, const Services &services, QWidget *parent)
    : QWidget(parent), m_program(program), m_services(services)
{
    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(program.identity.caption);
    // The window system's cursor is made with the native window, before the
    // window is mapped: asked for later, its round trip would wait while the
    // server is busy mapping and framing the window, and hold up the first
    // paint. The screens set the same cursor and find it made.
    setCursor(Art::customCursor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(pal);
    setAutoFillBackground(true);
    setMinimumSize(1, 1);
}

AppWindow::~AppWindow()
{
    releasePointer();
    unloadScreen();
}

void AppWindow::showEmpty()
{
    if (isVisible())
        return;
    // At the screen's available size rather than a default one: the first
    // screen is laid out at about the size it will have. A window manager
    // that frames the window takes its title bar off that, and the screen is
    // laid out once more when that size arrives.
    if (QScreen *where = screen())
        setGeometry(where->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    showMaximized();
    // Named once it is on its way: the first accessibility update of the run
    // connects to the session bus and asks for the accessibility service,
    // which now overlaps the window manager's mapping of the window.
    setAccessibleName(m_program.identity.caption);
}

void AppWindow::start()
{
    // The window manager frames, maximises and maps the window in tens of
    // milliseconds, spent in other processes; the title screen is made
    // meanwhile. The first paint waits for the event loop, so it is the title
    // screen's. The icon is drawn, and taken in by the window system, once
    // that frame is out: no one sees the window's icon before its first frame.
    showEmpty();
    m_iconAfterFirstPaint = windowIcon().isNull();
    showTitle();
}

void AppWindow::showTitle()
{
    if (m_quitting)
        return;
    auto *screen = new TitleScreen(m_program, m_services, this);
    setScreen(screen);
}

void AppWindow::showExercise()
{
    if (m_quitting || !m_program.createExerciseScreen)
        return;
    ExerciseScreen *screen = m_program.createExerciseScreen(m_services, this);
    screen->load();
    setScreen(screen);
}

void AppWindow::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    unloadScreen();
    close();
    QCoreApplication::quit();
}

void AppWindow::setScreen(ProgramScreen *screen)
{
    unloadScreen();
    m_screen = screen;
    // Only the screen on display may move the program on: a second click that
    // arrives while the first one's screen change runs is ignored.
    connect(screen, &ProgramScreen::startRequested, this, [this, screen] {
        if (screen == m_screen)
            showExercise();
    });
    connect(screen, &ProgramScreen::returnToMainRequested, this, [this, screen] {
        if (screen == m_screen)
            showTitle();
    });
    connect(screen, &ProgramScreen::quitRequested, this, [this, screen] {
        if (screen == m_screen)
            quit();
    });
    layout()->addWidget(screen);
    // The screen covers the whole window: its first paint is the window's.
    if (m_iconAfterFirstPaint)
        screen->installEventFilter(this);
    screen->show();
    holdPointerUntilNextPress();
    Q_EMIT screenChanged(screen);
}

void AppWindow::holdPointerUntilNextPress()
{
    if (m_holdingPointer)
        return;
    m_holdingPointer = true;
    // Mouse events go to the widget under the pointer, anywhere in the new
    // screen: only the application sees them all first.
    qApp->installEventFilter(this);
}

void AppWindow::releasePointer()
{
    if (!m_holdingPointer)
        return;
    m_holdingPointer = false;
    qApp->removeEventFilter(this);
}

bool AppWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && m_iconAfterFirstPaint && watched == m_screen) {
        m_iconAfterFirstPaint = false;
        watched->removeEventFilter(this);
        // The paint is delivered while the frame is made; the icon follows
        // once it has been sent.
        QTimer::singleShot(0, this, [this] { setWindowIcon(Art::windowIcon()); });
    }
    if (!m_holdingPointer || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
                              type != QEvent::MouseButtonDblClick))
        return QWidget::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        // A fresh press (the window system hands the second press of a
        // double click over as a double-click press, never as a press):
        // whatever follows belongs to the screen on display.
        releasePointer();
        return QWidget::eventFilter(watched, event);
    }
    return true;
}

void AppWindow::unloadScreen()
{
    if (!m_screen)
        return;
    ProgramScreen *old = m_screen;
    m_screen = nullptr;
    old->stopTimers();
    old->disconnect(this);
    old->hide();
    layout()->removeWidget(old);
    // The old screen may be the sender of the signal being handled.
    old->deleteLater();
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_quitting) {
        m_quitting = true;
        unloadScreen();
        QCoreApplication::quit();
    }
}

void AppWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible() && !m_quitting) {
        // Once the state change has been handled, with the size it brought.
        QTimer::singleShot(0, this, [this] {
            if (!m_quitting && isVisible() && m_maximise.shouldAsk(windowState(), size()))
                showMaximized();
        });
    }
}

void AppWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_maximise.resized(size());
}

} // namespace Tovik
