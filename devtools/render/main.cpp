// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the screens of every program to PNG files, offscreen, so that they
// can be looked at without a display:
//   tovik_render <folder> [width height]
#include "app/appwindow.h"
#include "gapwiseprogram.h"
#include "mirrixprogram.h"
#include "pathloprogram.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "spotrelprogram.h"
#include "truvexprogram.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

using namespace Tovik;

int main(int argc, char **argv)
{
    // Set before QApplication exists, since the platform is chosen when it is built; it overrides
    // whatever the environment said.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        qWarning("usage: tovik_render <folder> [width height]");
        return 2;
    }
    const QString folder = args.at(1);
    QDir().mkpath(folder);
    // Width and height count only when both are given; text that is not a number becomes 0 through
    // toInt.
    const QSize size = args.size() >= 4 ? QSize(args.at(2).toInt(), args.at(3).toInt()) : QSize(1280, 800);

    const Program programs[] = {Gapwise::program(), Pathlo::program(), Spotrel::program(), Mirrix::program(),
                                Truvex::program()};
    for (const Program &program : programs) {
        Services services;
        AppWindow window(program, services);
        window.start();
        window.setFixedSize(size);
        // Pending events are let through first so that the grab shows the latest state; files are
        // named folder/name-what.png.
        auto save = [&](const QString &what) {
            QApplication::processEvents();
            window.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, program.identity.name, what));
        };
        auto *title = qobject_cast<TitleScreen *>(window.currentScreen());
        save(QStringLiteral("title-0"));
        // The title's timer is driven by hand: eight ticks, with pictures after the third and
        // sixth, then the end state.
        for (int tick = 1; tick <= 8; ++tick) {
            title->timer1Tick();
            if (tick == 3 || tick == 6)
                save(QStringLiteral("title-%1").arg(tick));
        }
        save(QStringLiteral("title-end"));
        // Then the exercise screen, saved once; the window is destroyed at the end of each pass,
        // before the next program's is built.
        window.showExercise();
        save(QStringLiteral("exercise"));
    }
    return 0;
}
