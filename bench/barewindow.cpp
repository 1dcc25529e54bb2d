// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_bare_window: the yardstick for start-up. What Qt Widgets gives for
// nothing: an empty maximised window, linked against Qt Widgets alone.
//
// tovik_bare_text_window (built with TOVIK_BARE_WITH_TEXT): the same window
// showing one word in a large bold face. It draws no picture and reads no
// file of its own, but it pays what every window with text pays first: the
// font configuration read, the font list built, a face opened, the glyphs
// rendered. The figure that separates what is Qt's from what is the programs'.
#include <QApplication>
#include <QWidget>

#ifdef TOVIK_BARE_WITH_TEXT
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
#ifdef TOVIK_BARE_WITH_TEXT
    auto *layout = new QVBoxLayout(&window);
    auto *word = new QLabel(QStringLiteral("Spotrel?"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(96);
    word->setFont(font);
    layout->addWidget(word);
#endif
    window.showMaximized();
    return app.exec();
}
