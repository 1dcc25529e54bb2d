// SPDX-License-Identifier: GPL-3.0-or-later
// spotrel started exactly as its main starts it, plus a probe that reports
// what the window shows as soon as it is up, one "key=value" line each, and
// then closes the window. tst_commandline starts it with and without Qt's
// own command-line options and compares the reports.
#include "app/appwindow.h"
#include "app/runprogram.h"
#include "screens/programscreen.h"
#include "spotrelprogram.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QStyle>
#include <QTimer>

#include <cstdio>

namespace {

void report(const char *key, const QString &value)
{
    std::printf("%s=%s\n", key, qPrintable(value));
}

void probeWhenShown()
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        Tovik::AppWindow *window = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            window = window ? window : qobject_cast<Tovik::AppWindow *>(top);
        if (!window || !window->isVisible() || !window->currentScreen() ||
            !window->currentScreen()->isVisible())
            return;
        poll->stop();
        report("platform", QGuiApplication::platformName());
        report("arguments", QCoreApplication::arguments().join(QLatin1Char(' ')));
        report("caption", window->windowTitle());
        report("desktopFileName", QGuiApplication::desktopFileName());
        report("style", QApplication::style()->name());
        report("styleSheet", qApp->styleSheet());
        report("direction", window->layoutDirection() == Qt::LeftToRight ? QStringLiteral("left to right")
                                                                         : QStringLiteral("right to left"));
        // The title screen before its first tick, as drawn.
        const QImage shot = window->grab().toImage();
        report("size", QStringLiteral("%1x%2").arg(shot.width()).arg(shot.height()));
        report("picture", QString::fromLatin1(
                              QCryptographicHash::hash(QByteArrayView(shot.constBits(), shot.sizeInBytes()),
                                                       QCryptographicHash::Sha256)
                                  .toHex()));
        std::fflush(stdout);
        window->close();
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(probeWhenShown)

int main(int argc, char **argv)
{
    return Tovik::runProgram(argc, argv, Spotrel::program());
}
