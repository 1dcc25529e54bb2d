// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_bare_window: the yardstick for start-up. What Qt Widgets gives for
// nothing: an empty maximised window, linked against Qt Widgets alone.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.showMaximized();
    return app.exec();
}
