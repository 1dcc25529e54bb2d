// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_gallery_probe <program> <folder>
//
// Photographs a program's exercise screens for the README's gallery. Builds
// the program's window as the program itself does (Fusion style, the
// embedded fonts, silent services without printers), shows it maximised on
// the platform QT_QPA_PLATFORM names, and writes the whole screen, as the X
// server shows it, into <folder>:
//   level1.png .. level5.png   the first exercise of each level right after
//                              it is presented
//   right.png                  the first exercise the program's own input can
//                              answer here, answered right: the right-answer
//                              picture over the exercise
// The answer goes in as a child gives it: the targets of a passage clicked in
// reading order, or the expected text typed into the answer box and Enter.
// Not installed; scripts/screenshots runs it.
#include "app/appwindow.h"
#include "passage/passagescreen.h"
#include "programtable.h"
#include "screens/exercisescreen.h"
#include "settledwindow.h"
#include "surface/fonts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <map>

using namespace Tovik;

namespace {

constexpr int settleTimeoutMs = 20000;

[[noreturn]] void die(const QString &message)
{
    std::fprintf(stderr, "gallery probe: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(2);
}

// The whole screen, read back from the window system, once two looks in a
// row agree (nothing still on its way to the screen).
void photograph(QWidget &window, const QString &path)
{
    QScreen *screen = window.screen();
    QElapsedTimer t;
    t.start();
    QImage previous;
    while (t.elapsed() < settleTimeoutMs) {
        pumpEvents(150);
        QImage next = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (!next.isNull() && next == previous) {
            if (!next.save(path, "PNG"))
                die(QStringLiteral("cannot write %1").arg(path));
            std::printf("%s\n", qPrintable(path));
            std::fflush(stdout);
            return;
        }
        previous = std::move(next);
    }
    die(QStringLiteral("the screen kept changing for %1 s").arg(settleTimeoutMs / 1000));
}

ExerciseScreen *present(AppWindow &window, qint16 level)
{
    auto *screen = qobject_cast<ExerciseScreen *>(window.currentScreen());
    if (!screen)
        die(QStringLiteral("no exercise screen"));
    screen->stopTimers();
    screen->showPosition(level, 0);
    return screen;
}

// Answers the exercise on display right through the program's own input;
// false when this exercise takes its answer in another way.
bool answerRight(ExerciseScreen *screen)
{
    if (auto *passage = qobject_cast<PassageScreen *>(screen)) {
        const PassageExercise *row = passage->presented();
        if (!row || row->answerList().empty())
            return false;
        for (qint16 index : row->answerList())
            passage->fragmentClicked(row->level, index);
        return true;
    }
    auto *entry = screen->findChild<QLineEdit *>(QStringLiteral("tbEntry"));
    if (!entry || !entry->isVisible() || !entry->isEnabled() || screen->expectedAnswer().isEmpty())
        return false;
    entry->setFocus();
    entry->clear();
    QTest::keyClicks(entry, screen->expectedAnswer());
    QTest::keyClick(entry, Qt::Key_Return);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::map<QString, std::function<Program()>> programs;
    for (const ProgramTableRow &row : programTable)
        programs[QString::fromLatin1(row.name)] = row.program;
    if (argc != 3 || !programs.contains(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: %s <program> <folder>\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));

    // As runProgram sets a program up, less the sound and the printers.
    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName(QStringLiteral("Tovik KVR"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ensureFonts();
    if (!folder.mkpath(QStringLiteral(".")))
        die(QStringLiteral("cannot make %1").arg(folder.path()));

    Services services;
    AppWindow window(programs.at(name)(), services);
    window.start();
    if (!waitForSettledWindow(window, settleTimeoutMs))
        die(QStringLiteral("the window was not exposed and maximised at a steady size within %1 s")
                .arg(settleTimeoutMs / 1000));
    window.currentScreen()->stopTimers();
    window.showExercise();

    for (qint16 level = 0; level < 5; ++level) {
        present(window, level);
        photograph(window, folder.filePath(QStringLiteral("level%1.png").arg(level + 1)));
    }

    bool answered = false;
    for (qint16 level = 0; level < 5 && !answered; ++level) {
        ExerciseScreen *screen = present(window, level);
        pumpEvents(100);
        answered = answerRight(screen);
        if (answered) {
            // The first moment of the feedback: its blinking stops here.
            screen->stopTimers();
            photograph(window, folder.filePath(QStringLiteral("right.png")));
        }
    }
    if (!answered)
        die(QStringLiteral("no exercise could be answered"));

    window.quit();
    return 0;
}
