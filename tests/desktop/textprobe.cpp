// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_text_probe <program> <folder> [position...]
//
// Builds one program's window as the program itself does (Fusion style, the
// embedded fonts, silent services without printers), shows it maximised on
// whatever platform QT_QPA_PLATFORM names, and photographs two screens from
// the screen the window is on: the title screen at the end of its animation
// and the first exercise screen. Writes into <folder>:
//   window.txt            "<width> <height> <logical dpi> <device pixel ratio>"
//   title.png, exercise.png         the window's client area as shown
//   title.txt, exercise.txt         one line per text-bearing control:
//                                   "<x> <y> <width> <height> <objectName>",
//                                   in the photograph's pixels
//   exercise-<n>.png, .txt          with positions given: the exercise n
//                                   steps after the first (Next clicked
//                                   through the window), to look at by hand
// Under xcb the photograph is read back from the X server, so it is what a
// person sees; under offscreen it is the reference the two are compared with.
// Where the platform gives a window no way to read the screen (Wayland),
// TOVIK_PHOTOGRAPHER names a command that, given a file name, photographs the
// window's contents from the compositor into that PNG file.
#include "app/appwindow.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "settledwindow.h"
#include "surface/fonts.h"
#include "testing/pointer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTextStream>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <utility>

using namespace Tovik;

namespace {

constexpr int settleTimeoutMs = 20000;

[[noreturn]] void die(const QString &message)
{
    std::fprintf(stderr, "text probe: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(2);
}

// The client area as the screen shows it. Under xcb this reads the root
// window's pixels from the X server.
QImage photograph(QWidget &window)
{
    const QString photographer = qEnvironmentVariable("TOVIK_PHOTOGRAPHER");
    if (!photographer.isEmpty()) {
        QStringList command = QProcess::splitCommand(photographer);
        const QString file =
            QDir(QDir::tempPath())
                .filePath(QStringLiteral("tovik-text-probe-%1.png").arg(QCoreApplication::applicationPid()));
        command << file;
        const QString program = command.takeFirst();
        const int status = QProcess::execute(program, command);
        QImage shot(file);
        QFile::remove(file);
        if (status != 0 || shot.isNull())
            die(QStringLiteral("%1 took no photograph (exit status %2)").arg(photographer).arg(status));
        return shot.convertToFormat(QImage::Format_RGB32);
    }
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    QScreen *screen = window.screen();
    const QPixmap shot = screen->grabWindow(0, at.x(), at.y(), window.width(), window.height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events of every widget, to tell when painting has stopped.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

PaintCounter *paintCounter = nullptr;

// Delivers events until a tenth of a second passes without a paint.
void waitForPaintsDone()
{
    QElapsedTimer t;
    t.start();
    int seen = -1;
    while (t.elapsed() < settleTimeoutMs) {
        pumpEvents(50);
        if (paintCounter->paints == seen)
            return;
        seen = paintCounter->paints;
    }
}

// The smallest box holding every pixel in which two photographs differ.
QRect differingBox(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.rect().united(b.rect());
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x])
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// Waits until two photographs in a row agree, so that nothing still on its
// way to the screen is missed. When they never do, the last two are kept
// beside the others as <screen>-unsteady-1.png and -2.png.
QImage steadyPhotograph(QWidget &window, const QString &folder, const QString &screenName)
{
    QElapsedTimer t;
    t.start();
    waitForPaintsDone();
    QImage previous = photograph(window);
    QImage next;
    int taken = 1;
    while (t.elapsed() < settleTimeoutMs) {
        waitForPaintsDone();
        next = photograph(window);
        ++taken;
        if (!next.isNull() && next == previous) {
            std::fprintf(stderr, "text probe: the %s screen was steady after %d photographs, %lld ms\n",
                         qPrintable(screenName), taken, static_cast<long long>(t.elapsed()));
            return next;
        }
        std::swap(previous, next);
    }
    const QRect box = differingBox(next, previous);
    next.save(QDir(folder).filePath(screenName + QStringLiteral("-unsteady-1.png")));
    previous.save(QDir(folder).filePath(screenName + QStringLiteral("-unsteady-2.png")));
    die(QStringLiteral(
            "the %1 screen kept changing for %2 s: %3 photographs, the last two differ in %4x%5 at %6,%7")
            .arg(screenName)
            .arg(settleTimeoutMs / 1000)
            .arg(taken)
            .arg(box.width())
            .arg(box.height())
            .arg(box.x())
            .arg(box.y()));
}

// Controls whose pixels carry text: captions, buttons, and the drawn pictures
// that hold letters (the title sample, gapwise's rows).
bool carriesText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().trimmed().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    const QString name = w->objectName();
    return name.startsWith(QLatin1String("imgSample")) || name.startsWith(QLatin1String("imgEx"));
}

void writeRegions(QWidget &window, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        die(QStringLiteral("cannot write %1").arg(path));
    QTextStream out(&file);
    const QRect client = window.rect();
    const QList<QWidget *> all = window.findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisibleTo(&window) || w->objectName().isEmpty() || !carriesText(w))
            continue;
        const QRect logical = QRect(w->mapTo(&window, QPoint(0, 0)), w->size()).intersected(client);
        if (logical.isEmpty())
            continue;
        // In the photograph's pixels, which a scaled window has more of.
        const qreal ratio = window.devicePixelRatioF();
        const QRect box =
            QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
        out << box.x() << ' ' << box.y() << ' ' << box.width() << ' ' << box.height() << ' '
            << w->objectName() << '\n';
    }
}

void record(QWidget &window, const QString &folder, const QString &screenName)
{
    const QImage shot = steadyPhotograph(window, folder, screenName);
    const QString png = QDir(folder).filePath(screenName + QStringLiteral(".png"));
    // Little compression: the pictures are large and only kept to be looked at.
    if (!shot.save(png, "PNG", 80))
        die(QStringLiteral("cannot write %1").arg(png));
    writeRegions(window, QDir(folder).filePath(screenName + QStringLiteral(".txt")));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <folder> [position...]\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!programNames.contains(name)) {
        std::fprintf(stderr, "unknown program %s\n", argv[1]);
        return 2;
    }

    // As runProgram sets a program up, less the sound and the printers.
    QApplication app(argc, argv);
    // A steady caret: a blinking one would make every two photographs of a
    // screen with an answer box differ by chance of timing.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName(QStringLiteral("Tovik KVR"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVIK_APP_ID_PREFIX ".") + name);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ensureFonts();
    QDir().mkpath(folder);
    PaintCounter counter;
    paintCounter = &counter;
    app.installEventFilter(&counter);

    const Program program = programNamed(name);
    Services services;
    AppWindow window(program, services);
    window.start();
    if (!waitForSettledWindow(window, settleTimeoutMs))
        die(QStringLiteral("the window was not exposed and filling its screen at a steady size within %1 s")
                .arg(settleTimeoutMs / 1000));

    {
        // Written whole at once: the reference rendering starts as soon as
        // this file appears.
        QSaveFile info(QDir(folder).filePath(QStringLiteral("window.txt")));
        if (!info.open(QIODevice::WriteOnly | QIODevice::Text))
            die(QStringLiteral("cannot write window.txt"));
        QTextStream(&info) << window.width() << ' ' << window.height() << ' ' << window.logicalDpiY() << ' '
                           << window.devicePixelRatioF() << '\n'
                           << Qt::flush;
        if (!info.commit())
            die(QStringLiteral("cannot write window.txt"));
    }

    // The title's end state, reached through its own tick handler.
    auto *title = qobject_cast<TitleScreen *>(window.currentScreen());
    if (!title)
        die(QStringLiteral("the window does not open on the title screen"));
    title->stopTimers();
    QWidget *titleLabel = title->findChild<QWidget *>(QStringLiteral("lblGapwise"));
    for (int tick = 0; tick < 1000 && titleLabel && !titleLabel->isVisible(); ++tick)
        title->timer1Tick();
    if (!titleLabel || !titleLabel->isVisible())
        die(QStringLiteral("the title animation did not reach its end"));
    record(window, folder, QStringLiteral("title"));

    // The first exercise, as Start opens it.
    window.showExercise();
    if (!qobject_cast<ExerciseScreen *>(window.currentScreen()))
        die(QStringLiteral("no exercise screen"));
    window.currentScreen()->stopTimers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    record(window, folder, QStringLiteral("exercise"));

    // Further exercises, in the order given, as Next reaches them.
    int at = 0;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int wanted = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || wanted < at)
            die(QStringLiteral("positions are step counts in rising order: %1")
                    .arg(QString::fromLocal8Bit(argv[i])));
        auto *screen = qobject_cast<ExerciseScreen *>(window.currentScreen());
        for (; at < wanted; ++at)
            Pointer::click(screen->findChild<QWidget *>(QStringLiteral("tbNext")));
        screen->stopTimers();
        record(window, folder, QStringLiteral("exercise-%1").arg(wanted));
    }

    window.quit();
    return 0;
}
