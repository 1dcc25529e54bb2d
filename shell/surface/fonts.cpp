// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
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
#ifdef TOVIK_HAVE_FONTCONFIG
        // Reading the configuration and the font caches goes on beside the
        // application's connection to the window system, which mostly waits
        // for the server; Qt's font database then finds it done.
        FcInit();
#endif
        application.wait();
        ensureFonts();
        // The first font engine is the expensive one: matching the face,
        // its rendering settings and its fallbacks, and first use of the
        // shaper. Made here, most of that is found done, or in memory, by
        // the user-interface thread's own first engine, which is made while
        // the window manager is still mapping the window.
        QFontMetricsF(arialBold(48)).horizontalAdvance(QStringLiteral("Tovik KVR"));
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
