// SPDX-License-Identifier: GPL-3.0-or-later
// Answering the exercise on display as a child does, for tests that drive a
// whole program: clicking the material or typing into the answer box,
// through the window.
#pragma once

#include "passage/passagescreen.h"
#include "screens/exercisescreen.h"
#include "testing/pointer.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace Answering {

// A click in the middle of a fragment of the passage on display, through
// the window.
inline void clickFragment(Tovik::PassageScreen *screen, qint16 level, qint16 index)
{
    const auto fragment = screen->fragment(level, index);
    if (!fragment)
        qFatal("no fragment lblLevel%d(%d)", level, index);
    const Tovik::PassageView *view = screen->passageView();
    Pointer::click(view, Qt::LeftButton, fragment->box.center() - view->pos());
}

// Answers rightly or wrongly; false where the exercise on display takes no
// answer this way (pathlo's shapes and lines past its first exercise).
inline bool answer(Tovik::ExerciseScreen *screen, bool right)
{
    if (auto *passage = qobject_cast<Tovik::PassageScreen *>(screen)) {
        const Tovik::PassageExercise *row = passage->presented();
        if (!row)
            return false;
        const auto answers = row->answerList();
        if (right) {
            for (qint16 index : answers)
                clickFragment(passage, row->level, index);
            return true;
        }
        for (qint16 index = row->first; index <= row->last; ++index) {
            if (std::find(answers.begin(), answers.end(), index) == answers.end()) {
                clickFragment(passage, row->level, index);
                return true;
            }
        }
        return false;
    }
    const auto shown = [screen](const char *name) {
        const QWidget *widget = screen->findChild<QWidget *>(QLatin1String(name));
        return widget && widget->isVisible();
    };
    if (shown("imgBCircle")) {
        // pathlo's first exercise: the dots run round a circle.
        Pointer::click(screen->findChild<QWidget *>(QLatin1String(right ? "imgBCircle" : "imgBSquare")));
        return true;
    }
    auto *entry = screen->findChild<QLineEdit *>(QStringLiteral("tbEntry"));
    if (!entry || !entry->isVisible())
        return false;
    // After a wrong answer the box has the keyboard with its text selected,
    // so that typing replaces it; a click would only move the caret.
    if (!entry->hasFocus())
        Pointer::click(entry);
    QWindow *window = Pointer::windowOf(screen);
    for (QChar c : right ? screen->expectedAnswer() : QStringLiteral("#"))
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
    return true;
}

} // namespace Answering
