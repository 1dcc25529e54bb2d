// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace Testing {

// A control of a screen found by its name. A missing control means a broken
// screen: the run stops at once and names it, rather than crash later on a
// null pointer.
template <typename T = QWidget> T *control(const QObject *screen, const QString &name)
{
    T *found = screen ? screen->findChild<T *>(name) : nullptr;
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

template <typename T = QWidget> T *control(const QObject *screen, const char *name)
{
    return control<T>(screen, QString::fromLatin1(name));
}

} // namespace Testing
