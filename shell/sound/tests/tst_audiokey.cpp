// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sound library keeps the key it creates: never at home.
#include "sound/audiokey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Tovik::AudioKey::redirectedKey;

// Checks redirectedKey() against a table of environments, each built in a fresh temporary folder
// that stands in for home, runtime and config folders.
class TestAudioKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyGoesToTheRuntimeFolderUnlessTheUserHasOne_data();
    void keyGoesToTheRuntimeFolderUnlessTheUserHasOne();
};

void TestAudioKey::keyGoesToTheRuntimeFolderUnlessTheUserHasOne_data()
{
    QTest::addColumn<QString>("cookie");      // PULSE_COOKIE
    QTest::addColumn<bool>("runtime");        // XDG_RUNTIME_DIR set to an existing folder
    QTest::addColumn<bool>("configHome");     // XDG_CONFIG_HOME set
    QTest::addColumn<QString>("existingKey"); // relative to the test's folder; empty: none
    QTest::addColumn<bool>("redirected");

    QTest::newRow("no key anywhere") << u""_s << true << false << u""_s << true;
    QTest::newRow("no key, own config folder") << u""_s << true << true << u""_s << true;
    QTest::newRow("key in ~/.config") << u""_s << true << false << u"home/.config/pulse/cookie"_s << false;
    QTest::newRow("key in the config folder") << u""_s << true << true << u"config/pulse/cookie"_s << false;
    // A key under ~/.config is not looked for once XDG_CONFIG_HOME names another folder, so the
    // key is still redirected.
    QTest::newRow("key in ~/.config, but another config folder")
        << u""_s << true << true << u"home/.config/pulse/cookie"_s << true;
    QTest::newRow("old key in ~/.pulse-cookie") << u""_s << true << false << u"home/.pulse-cookie"_s << false;
    QTest::newRow("PULSE_COOKIE chosen") << u"/somewhere/cookie"_s << true << false << u""_s << false;
    // Without a runtime folder there is nowhere to redirect to, so the result is empty.
    QTest::newRow("no runtime folder") << u""_s << false << false << u""_s << false;
}

void TestAudioKey::keyGoesToTheRuntimeFolderUnlessTheUserHasOne()
{
    QFETCH(QString, cookie);
    QFETCH(bool, runtime);
    QFETCH(bool, configHome);
    QFETCH(QString, existingKey);
    QFETCH(bool, redirected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString runtimeDir = dir.filePath(QStringLiteral("runtime"));
    // The runtime folder is made in every row; a row without one passes an empty path instead at
    // the call below.
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtimeDir));
    if (!existingKey.isEmpty()) {
        const QString key = dir.filePath(existingKey);
        QVERIFY(QDir().mkpath(QFileInfo(key).absolutePath()));
        QFile file(key);
        // Opening for writing creates an empty file: these rows depend only on the key existing.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Empty strings stand for unset variables: for example, a row without its own config folder
    // passes QString() as the config folder.
    const QString key = redirectedKey(cookie, runtime ? runtimeDir : QString(),
                                      configHome ? dir.filePath(QStringLiteral("config")) : QString(), home);
    // A redirected key is always runtime/pulse-cookie; an empty result means the key is left where
    // the library would put it.
    QCOMPARE(key, redirected ? QDir(runtimeDir).filePath(QStringLiteral("pulse-cookie")) : QString());
    // In every row, redirected or not, the key never lands in the home folder.
    QVERIFY(!key.startsWith(home));
}

QTEST_MAIN(TestAudioKey)
#include "tst_audiokey.moc"
