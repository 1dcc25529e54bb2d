// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/art.h"

#include "pictures/artkit.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace Tovik::Art {

using namespace Kit;

namespace {

// --- The pictures other than the boy ------------------------------------------

// look: -1 left, 0 ahead, +1 right.
void drawEye(QPainter &p, QPointF c, qreal r, int look)
{
    QRadialGradient ball(c + QPointF(-r * 0.2, -r * 0.25), r * 1.1);
    ball.setColorAt(0.7, Qt::white);
    ball.setColorAt(1, QColor(222, 229, 248));
    shape(p, ellipse(c, r, r), ball, r * 0.035);
    const QPointF iris = c + QPointF(look * r * 0.42, r * 0.04);
    QRadialGradient colour(iris, r * 0.46);
    colour.setColorAt(0, QColor(120, 220, 255));
    colour.setColorAt(1, QColor(18, 120, 200));
    shape(p, ellipse(iris, r * 0.46, r * 0.46), colour, r * 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 10, 24));
    p.drawEllipse(iris, r * 0.23, r * 0.23);
    p.setBrush(Qt::white);
    p.drawEllipse(iris + QPointF(-r * 0.1, -r * 0.12), r * 0.08, r * 0.08);
}

void paintEye(QPainter &p, int look)
{
    p.fillRect(QRectF(QPointF(), eyeCanvas), screenBlue);
    drawEye(p, {65, 49}, 46, look); // sits on the baseline of the 72 pt capitals beside it
}

// Words in a colour with a darker rim and a deep-blue drop shadow, as large as the box allows.
// A colour as dark as the blue behind it (red) also gets a light halo outside
// its rim, so that the letters' edges stand out from the blue.
void paintWords(QPainter &p, const QRectF &box, const QString &text, const QColor &fill, const QColor &rim,
                const QColor &halo, bool sparkle)
{
    p.fillRect(box, screenBlue);
    // Equal room at both sides: the box starts at the screen's very edge.
    const QPainterPath path = fittedText(text, box.adjusted(box.width() * 0.08, box.height() * 0.08,
                                                            -box.width() * 0.08, -box.height() * 0.12));
    const qreal h = path.boundingRect().height();
    p.setBrush(QColor(0, 0, 140));
    p.setPen(inkPen(h * 0.05, QColor(0, 0, 140)));
    p.drawPath(path.translated(h * 0.06, h * 0.07));
    if (halo.isValid()) {
        p.setPen(inkPen(h * 0.13, halo));
        p.setBrush(halo);
        p.drawPath(path);
    }
    p.setPen(inkPen(h * 0.05, rim));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QRectF b = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(b.top(), b.bottom(), fill.lighter(125), fill));
    p.drawPath(path);
    // Praise gets a few stars in the room the words leave above and below.
    const qreal room = (box.height() - b.height()) / 2;
    if (!sparkle || room < b.height() * 0.3)
        return;
    const qreal r = std::min(room * 0.36, b.height() * 0.3);
    for (const QPointF at :
         {QPointF(0.06, -1), QPointF(0.5, -1), QPointF(0.94, -1), QPointF(0.26, 1), QPointF(0.74, 1)})
        shape(p,
              star({b.left() + b.width() * at.x(), b.center().y() + at.y() * (b.height() + room) / 2}, r,
                   r * 0.48),
              starYellow, r * 0.12);
}

void paintPrinter(QPainter &p)
{
    p.fillRect(QRectF(QPointF(), printerCanvas), screenBlue);
    shape(p, roundRect(34, 6, 62, 40, 3), Qt::white, 2.5); // paper waiting
    shape(p, roundRect(10, 34, 110, 52, 12), vertical(34, 86, QColor(242, 244, 252), QColor(176, 184, 208)),
          3);
    shape(p, roundRect(22, 30, 86, 10, 5), QColor(200, 206, 224), 2.5); // paper feed
    shape(p, roundRect(22, 64, 86, 8, 4), QColor(60, 56, 90), 2.5);     // output slot
    shape(p, ellipse({104, 47}, 4.5, 4.5), QColor(60, 230, 90), 2);     // power light
    shape(p, ellipse({92, 47}, 4.5, 4.5), QColor(255, 190, 40), 2);
    QPainterPath sheet(QPointF(28, 68));
    sheet.lineTo(102, 68);
    sheet.lineTo(106, 108);
    sheet.lineTo(24, 108);
    sheet.closeSubpath();
    shape(p, sheet, Qt::white, 2.5);
    const QColor lines[] = {QColor(240, 40, 40), QColor(40, 170, 60), QColor(30, 110, 230)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(inkPen(3, lines[i]));
        p.drawLine(QPointF(36, 80 + 9 * i), QPointF(76 - 8 * i, 80 + 9 * i));
    }
    shape(p, star({90, 92}, 9, 4.2), starYellow, 1.8);
}

// Two rows of capitals, A B C D and E F G H, each with one letter left out.
// The letters stand a letter's width apart, at equal gaps between their
// shapes, and the left-out one keeps its own width: the row reads as an even
// beat of letters with one of them missing rather than as odd spacing.
void paintGapwiseSample(QPainter &p)
{
    p.fillRect(QRectF(QPointF(), sampleCanvas), screenBlue);
    constexpr qreal cap = 23;
    constexpr qreal gap = 17;
    const char *const rows[2] = {"ABCD", "EFGH"};
    const int missing[2] = {1, 2};
    p.setPen(inkPen(0.9, QColor(140, 0, 0)));
    p.setBrush(QColor(255, 0, 0));
    for (int row = 0; row < 2; ++row) {
        QList<QPainterPath> letters;
        qreal width = -gap;
        for (int i = 0; i < 4; ++i) {
            letters.append(letter(QString(QLatin1Char(rows[row][i])), {0, 33.0 + 47 * row}, cap));
            width += letters.last().boundingRect().width() + gap;
        }
        qreal x = (sampleCanvas.width() - width) / 2;
        for (int i = 0; i < 4; ++i) {
            const QRectF ink = letters.at(i).boundingRect();
            if (i != missing[row])
                p.drawPath(letters.at(i).translated(x - ink.left(), 0));
            x += ink.width() + gap;
        }
    }
}

void paintPathloSample(QPainter &p)
{
    p.fillRect(QRectF(QPointF(), sampleCanvas), screenBlue);
    const qreal rows[] = {16, 43, 70, 97};
    const int partner[] = {2, 0, 3, 1}; // A-3, B-1, C-4, D-2
    for (int i = 0; i < 4; ++i) {
        const QPointF from(30, rows[i]);
        const QPointF to(107, rows[partner[i]]);
        QPainterPath curve(from);
        curve.cubicTo(68, rows[i], 69, rows[partner[i]], to.x(), to.y());
        p.setBrush(Qt::NoBrush);
        p.setPen(inkPen(3.5, QColor(255, 0, 0)));
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(from, 3.2, 3.2);
        p.drawEllipse(to, 3.2, 3.2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        p.drawPath(letter(QString(QChar(u'A' + i)), {16, rows[i]}, 17));
        p.drawPath(letter(QString::number(i + 1), {121, rows[i]}, 17));
    }
}

QPixmap iconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paintIcon(p, size);
    return pixmap;
}

QCursor makeCursor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? std::max<qreal>(1, screen->devicePixelRatio()) : 1;
    QPixmap pixmap(int(std::ceil(32 * dpr)), int(std::ceil(32 * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow(QPointF(2, 2));
    for (const QPointF pt : {QPointF(2, 25), QPointF(8, 19.5), QPointF(12.5, 29), QPointF(17, 27),
                             QPointF(12.6, 17.8), QPointF(20.5, 17.5)})
        arrow.lineTo(pt);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(arrow.translated(1.6, 1.6));
    p.setPen(inkPen(1.6, Qt::black));
    p.setBrush(vertical(2, 29, QColor(255, 240, 80), QColor(255, 170, 0)));
    p.drawPath(arrow);
    p.end();
    return QCursor(pixmap, 2, 2);
}

void paintVector(QPainter &painter, const QRectF &box, Picture picture, int frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box, Qt::IntersectClip);
    switch (picture) {
    case Picture::Boy:
        mapCanvas(painter, box, boyCanvas);
        paintBoyFrame(painter, std::min(frame, 7));
        break;
    case Picture::EyeLeft:
    case Picture::EyeCentre:
    case Picture::EyeRight:
        mapCanvas(painter, box, eyeCanvas);
        paintEye(painter, int(picture) - int(Picture::EyeCentre));
        break;
    case Picture::GoodJob:
        paintWords(painter, box, QStringLiteral("Good Job !!!"), QColor(0, 214, 40), QColor(0, 110, 20),
                   QColor(), true);
        break;
    case Picture::TryAgain:
        paintWords(painter, box, QStringLiteral("Try Again"), QColor(255, 0, 0), QColor(150, 0, 0),
                   QColor(255, 236, 120), false);
        break;
    case Picture::ReturnIcon:
        mapCanvas(painter, box, boyCanvas);
        drawBoyScene(painter, Backdrop::Sky);
        break;
    case Picture::Printer:
        mapCanvas(painter, box, printerCanvas);
        paintPrinter(painter);
        break;
    case Picture::GapwiseSample:
        mapCanvas(painter, box, sampleCanvas);
        paintGapwiseSample(painter);
        break;
    case Picture::PathloSample:
        mapCanvas(painter, box, sampleCanvas);
        paintPathloSample(painter);
        break;
    case Picture::WorksheetBoy:
        mapCanvas(painter, box, boyCanvas);
        drawBoyScene(painter, Backdrop::Paper);
        break;
    }
    painter.restore();
}

// Screens repaint the same picture at the same size again and again, and the
// outlined drawings cost far more to rasterise than to copy: on raster devices a
// picture is rendered once per device size and then blitted (on the screens,
// drawn directly the first time and kept a moment later). Printers and other
// vector devices always get the shapes themselves. The cap holds the pictures
// of a title and an exercise screen at 3840x2160 together; a window resized
// over and over only recycles it.
constexpr qint64 cacheKiB = 24 * 1024;
constexpr qint64 largestCachedKiB = 16 * 1024;

// Images may be painted in worker threads too.
QMutex cacheMutex;

bool onUserInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The pictures drawn straight onto the screen that are to be kept, with
// what renders each: the user-interface thread's only.
QHash<QString, std::function<void()>> &waitingToBeKept()
{
    static QHash<QString, std::function<void()>> waiting;
    return waiting;
}

QCache<QString, QImage> &rasterCache()
{
    static QCache<QString, QImage> cache(cacheKiB);
    return cache;
}

// The sizes each picture and frame is kept at (device pixels of the box),
// so that a stand-in can be found: guarded by cacheMutex.
QHash<QPair<int, int>, QList<QPair<QString, QSizeF>>> &keptSizes()
{
    static QHash<QPair<int, int>, QList<QPair<QString, QSizeF>>> sizes;
    return sizes;
}

// The picture kept at the size closest to `size` within a tenth either way
// in each direction, and the box it fills in the image, or a null image.
QPair<QImage, QRectF> keptNear(Picture picture, int frame, const QSizeF &size)
{
    constexpr qreal closest = 0.9;
    const QMutexLocker lock(&cacheMutex);
    QList<QPair<QString, QSizeF>> &sizes = keptSizes()[{int(picture), frame}];
    QPair<QImage, QRectF> best;
    qreal bestRatio = 0;
    for (auto it = sizes.begin(); it != sizes.end();) {
        const QImage *kept = rasterCache().object(it->first);
        if (!kept) {
            it = sizes.erase(it);
            continue;
        }
        const QSizeF &keptSize = it->second;
        const qreal across =
            std::min(size.width(), keptSize.width()) / std::max(size.width(), keptSize.width());
        const qreal down =
            std::min(size.height(), keptSize.height()) / std::max(size.height(), keptSize.height());
        const qreal ratio = std::min(across, down);
        if (ratio >= closest && ratio > bestRatio) {
            bestRatio = ratio;
            best = {*kept, QRectF(QPointF(), keptSize)};
        }
        ++it;
    }
    return best;
}

enum class Drawn { Copied, NotKept, StandIn };

Drawn paintCached(QPainter &painter, const QRectF &box, Picture picture, int frame, Drawing drawing)
{
    const QTransform toDevice = painter.deviceTransform();
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster ||
        toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return Drawn::NotKept;
    const QRectF target = toDevice.mapRect(box);
    const QRect pixels = target.toAlignedRect();
    const qint64 kib = qint64(pixels.width()) * pixels.height() * 4 / 1024;
    if (kib < 1 || kib > largestCachedKiB)
        return Drawn::NotKept;
    // The sub-pixel offset is part of the key so that a blit matches direct drawing.
    const QRectF local = target.translated(-pixels.topLeft());
    const QString key = QStringLiteral("%1/%2/%3,%4,%5,%6")
                            .arg(int(picture))
                            .arg(frame)
                            .arg(local.x(), 0, 'f', 3)
                            .arg(local.y(), 0, 'f', 3)
                            .arg(local.width(), 0, 'f', 3)
                            .arg(local.height(), 0, 'f', 3);
    QImage image;
    {
        const QMutexLocker lock(&cacheMutex);
        if (const QImage *cached = rasterCache().object(key))
            image = *cached;
    }
    const auto render = [key, size = pixels.size(), local, picture, frame, kib] {
        QImage made(size, QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::transparent);
        QPainter p(&made);
        paintVector(p, local, picture, frame);
        p.end();
        const QMutexLocker lock(&cacheMutex);
        rasterCache().insert(key, new QImage(made), kib);
        QList<QPair<QString, QSizeF>> &sizes = keptSizes()[{int(picture), frame}];
        sizes.removeIf([&key](const QPair<QString, QSizeF> &kept) { return kept.first == key; });
        sizes.append({key, local.size()});
        return made;
    };
    if (image.isNull() && onUserInterfaceThread()) {
        // Kept once the frame is out: a new image must be filled before it
        // is drawn on, and then copied. At a size the program has not shown
        // before (another screen or resolution) that doubled the cost of a
        // large picture in the frame that needed it.
        QHash<QString, std::function<void()>> &waiting = waitingToBeKept();
        if (waiting.isEmpty())
            QTimer::singleShot(keepDelayMs, QCoreApplication::instance(), &keepWaitingPictures);
        if (!waiting.contains(key))
            waiting.insert(key, render);
        // Meanwhile the picture at a size close to it, stretched, if the
        // caller paints again once it is kept; otherwise drawn straight
        // onto the device.
        if (drawing == Drawing::Exact)
            return Drawn::NotKept;
        const auto [near, area] = keptNear(picture, frame, local.size());
        if (near.isNull())
            return Drawn::NotKept;
        painter.save();
        painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(target, Qt::IntersectClip);
        painter.drawImage(target, near, area);
        painter.restore();
        return Drawn::StandIn;
    }
    if (image.isNull())
        image = render();
    painter.save();
    // Undo every scaling, the device's own pixel ratio included, so the image lands pixel for pixel.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.drawImage(pixels.topLeft(), image);
    painter.restore();
    return Drawn::Copied;
}

} // namespace

void keepWaitingPictures()
{
    if (!onUserInterfaceThread())
        return;
    const QHash<QString, std::function<void()>> waiting = std::exchange(waitingToBeKept(), {});
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        bool kept = false;
        {
            const QMutexLocker lock(&cacheMutex);
            kept = rasterCache().contains(it.key());
        }
        if (!kept)
            it.value()();
    }
}

int picturesWaitingToBeKept()
{
    return onUserInterfaceThread() ? int(waitingToBeKept().size()) : 0;
}

bool paint(QPainter &painter, const QRectF &box, Picture picture, int frame, Drawing drawing)
{
    // Rejects empty and NaN boxes alike.
    if (!(box.width() > 0 && box.height() > 0))
        return true;
    if (picture == Picture::Boy && frame < 1)
        return true;
    if (picture == Picture::Boy)
        frame = std::min(frame, 7);
    // The first frame of the figure, a disc on the blue, costs no more to
    // draw than to copy.
    if (picture == Picture::Boy && frame == 1) {
        paintVector(painter, box, picture, frame);
        return true;
    }
    // Frames 2..6 are the whole figure behind a black disc: only the figure
    // is kept, one screen-sized image instead of six, and the disc is drawn
    // over its copy.
    const bool curtained = picture == Picture::Boy && frame < 7;
    const Drawn drawn = paintCached(painter, box, picture, curtained ? 7 : frame, drawing);
    if (drawn == Drawn::NotKept) {
        paintVector(painter, box, picture, frame);
        return true;
    }
    if (curtained) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(box, Qt::IntersectClip);
        mapCanvas(painter, box, boyCanvas);
        paintBoyCurtain(painter, frame);
        painter.restore();
    }
    return drawn != Drawn::StandIn;
}

qint64 keptBytes()
{
    const QMutexLocker lock(&cacheMutex);
    return rasterCache().totalCost() * 1024;
}

void paintIcon(QPainter &painter, qreal size)
{
    painter.save();
    painter.scale(size / 100.0, size / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(screenBlue);
    painter.drawRoundedRect(QRectF(2, 2, 96, 96), 20, 20);
    drawEye(painter, {50, 50}, 40, 1);
    painter.restore();
}

QIcon windowIcon()
{
    // Drawn once per run: every window of the program shares it. The window
    // system copies every size into each new window, so the set stays small.
    static std::optional<QIcon> icon;
    if (!icon) {
        icon.emplace();
        for (int size : {16, 24, 32, 48, 64})
            icon->addPixmap(iconPixmap(size));
        qAddPostRoutine([] { icon.reset(); });
    }
    return *icon;
}

QCursor customCursor()
{
    // Built on first use (after QGuiApplication exists) and dropped with the
    // application, so that no pixmap outlives it.
    static std::optional<QCursor> cursor;
    if (!cursor) {
        cursor = makeCursor();
        qAddPostRoutine([] { cursor.reset(); });
    }
    return *cursor;
}

} // namespace Tovik::Art
