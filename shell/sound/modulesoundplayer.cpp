// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/modulesoundplayer.h"

#include "sound/audiokey.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace Tovik {

namespace {

// The category the real player names its sounds on.
Q_LOGGING_CATEGORY(lcSoundModule, "tovik.sound", QtInfoMsg)

} // namespace

ModuleSoundPlayer::ModuleSoundPlayer(const QString &modulePath, QObject *parent)
    : QObject(parent), m_path(modulePath), m_module(std::make_unique<QPluginLoader>(modulePath))
{
    // Here, at start-up, while the environment is still the main thread's
    // alone: the audio library reads it once the module is in use.
    AudioKey::keepOutOfHome();
}

ModuleSoundPlayer::~ModuleSoundPlayer()
{
    if (m_loader.joinable())
        m_loader.join();
    // The player before the loader; the module itself stays loaded until
    // the process ends (a plugin loader unloads nothing on destruction).
    m_player.reset();
}

QString ModuleSoundPlayer::besideProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TOVIK_SOUND_MODULE_NAME));
}

void ModuleSoundPlayer::prepare()
{
    if (m_tried || m_loader.joinable() || m_loaded)
        return;
    // The worker only maps the module and its libraries and runs their
    // constructors; every object is made on this thread, in makePlayer().
    m_loader = std::thread([this] { m_loaded = m_module->load(); });
}

bool ModuleSoundPlayer::makePlayer()
{
    if (m_tried)
        return bool(m_player);
    if (m_loader.joinable())
        m_loader.join();
    else if (!m_loaded)
        m_loaded = m_module->load();
    m_tried = true;
    if (!m_loaded) {
        m_error = QStringLiteral("%1: %2").arg(m_path, m_module->errorString());
    } else if (auto *factory = qobject_cast<SoundPlayerFactory *>(m_module->instance())) {
        m_player = factory->createPlayer();
        if (!m_player)
            m_error = QStringLiteral("%1 made no player").arg(m_path);
    } else {
        m_error = QStringLiteral("%1 is no sound module").arg(m_path);
    }
    if (!m_player)
        qCWarning(lcSoundModule, "no sound: %s", qUtf8Printable(m_error));
    return bool(m_player);
}

void ModuleSoundPlayer::play(const QString &filePath)
{
    if (makePlayer())
        m_player->play(filePath);
}

} // namespace Tovik
