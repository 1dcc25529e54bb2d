// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace Tovik {

void ensureFonts()
{
    static bool done = false;
    if (done || !QGuiApplication::instance())
        return;
    done = true;
    QFontDatabase::addApplicationFont(QStringLiteral(":/tovik/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/tovik/fonts/LiberationSans-Bold.ttf"));
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")))
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont arialBold(qreal pixelSize, qreal logicalDpi)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Point sizes keep fractions where pixel sizes would round.
    font.setPointSizeF(qMax<qreal>(0.5, pixelSize * 72.0 / (logicalDpi > 0 ? logicalDpi : 96.0)));
    return font;
}

} // namespace Tovik
