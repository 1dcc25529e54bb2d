// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QResource>

#ifdef TOVIK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Tovik {

namespace {

void addEmbeddedFace(const QString &path)
{
    // The face lies uncompressed in the program's read-only data: the font
    // database reads it in place instead of from a copy on the heap.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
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

FontPreparation::FontPreparation()
{
    std::future<void> application = m_application.get_future();
    m_thread = std::thread([application = std::move(application)] {
        // Meanwhile the application connects to the window system, which
        // keeps the user-interface thread and the X server busy: the
        // configuration read beside it would slow that down as much.
        application.wait();
#ifdef TOVIK_HAVE_FONTCONFIG
        // Some 6 to 9 ms; Qt's font database then finds it done.
        FcInit();
#endif
        ensureFonts();
    });
}

FontPreparation::~FontPreparation()
{
    wait();
}

void FontPreparation::applicationCreated()
{
    if (m_applicationSignalled)
        return;
    m_applicationSignalled = true;
    m_application.set_value();
}

void FontPreparation::wait()
{
    applicationCreated();
    if (m_thread.joinable())
        m_thread.join();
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
