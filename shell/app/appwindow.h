// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/maximiserule.h"
#include "screens/program.h"

#include <QPointer>
#include <QWidget>

namespace Tovik {

class ProgramScreen;

// The program's one window: maximised, with the program's caption, holding
// either the title screen or the exercise screen. Showing one screen destroys
// the other, so every visit starts afresh.
class AppWindow : public QWidget
{
    Q_OBJECT
public:
    AppWindow(const Program &program, const Services &services, QWidget *parent = nullptr);
    ~AppWindow() override;

    // Hands the window to the window system, maximised and still empty, so
    // that the window manager frames and maps it while the program goes on
    // making what the window shows. Nothing is painted before the event loop
    // runs.
    void showEmpty();
    // Opens the window maximised on the title screen (showing it first if
    // showEmpty() has not). The window gets its icon right after its first
    // frame.
    void start();

    void showTitle();
    void showExercise();
    void quit();

    ProgramScreen *currentScreen() const { return m_screen; }

Q_SIGNALS:
    void screenChanged(Tovik::ProgramScreen *screen);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setScreen(ProgramScreen *screen);
    // A click that changes the screen belongs to the screen it was given on:
    // until the next fresh press, releases and double-click presses in this
    // window are dropped, so that the rest of that click (its release, the
    // second half of a double click) never reaches the new screen.
    void holdPointerUntilNextPress();
    void releasePointer();
    void unloadScreen();

    Program m_program;
    Services m_services;
    QPointer<ProgramScreen> m_screen;
    bool m_quitting = false;
    bool m_holdingPointer = false;
    // The window icon is set once the first frame is out (start()).
    bool m_iconAfterFirstPaint = false;
    MaximiseRule m_maximise;
};

} // namespace Tovik
