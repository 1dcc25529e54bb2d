// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QResource>

namespace Tovik {

namespace {

void addEmbeddedFace(const QString &path)
{
    // The face lies uncompressed in the program's read-only data: the font
    // database reads it in place instead of from a copy on the heap.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    else
        QFontDatabase::addApplicationFont(path);
}

} // namespace

void ensureFonts()
{
    static bool done = false;
    if (done || !QGuiApplication::instance())
        return;
    done = true;
    addEmbeddedFace(QStringLiteral(":/tovik/fonts/LiberationSans-Bold.ttf"));
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")))
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

void ensureRegularFont()
{
    static bool done = false;
    if (done || !QGuiApplication::instance())
        return;
    done = true;
    ensureFonts();
    addEmbeddedFace(QStringLiteral(":/tovik/fonts/LiberationSans-Regular.ttf"));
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
