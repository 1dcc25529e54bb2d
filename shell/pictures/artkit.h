// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing kit shared by the programs' pictures: colours, canvases and the
// outlined shapes every picture is built from.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>

class QPainter;

namespace Tovik::Art::Kit {

inline const QColor screenBlue(0, 0, 255);
// Outlines are a soft dark violet rather than black: friendlier, and pure black
// stays reserved for the title's curtain disc.
inline const QColor ink(38, 28, 70);
inline const QColor skin(255, 212, 172);
inline const QColor starYellow(255, 226, 60);
inline const QColor gold(248, 186, 44);

// Every scene is drawn on a fixed canvas and stretched onto its box, the way a
// stretched picture control shows a bitmap.
inline constexpr QSizeF boyCanvas(600, 650);
inline constexpr QSizeF eyeCanvas(130, 100); // the eye's box on the title is 1515 x 1170 twips
inline constexpr QSizeF printerCanvas(130, 114);
inline constexpr QSizeF sampleCanvas(137, 113);

void mapCanvas(QPainter &p, const QRectF &box, QSizeF canvas);
QPen inkPen(qreal width, const QColor &colour = ink);
void shape(QPainter &p, const QPainterPath &path, const QBrush &fill, qreal outline = 4);
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal radius);
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points = 5);
QLinearGradient vertical(qreal y0, qreal y1, const QColor &top, const QColor &bottom);
// A thick outlined stroke, for tripod legs and the arm.
void stroke(QPainter &p, const QPainterPath &path, qreal width, const QColor &colour);
QPainterPath line(QPointF a, QPointF b);
QFont boldArial(int pixelSize);
// The outline of text scaled uniformly (letters keep their shape) and centred in target.
QPainterPath fittedText(const QString &text, const QRectF &target);
// A single character of a given cap height centred on a point; every letter of a
// row gets the same scale so that the row reads like set type.
QPainterPath letter(const QString &text, QPointF centre, qreal capHeight);

// The boy with his telescope on a tripod, in his red jumper, on the canvas
// boyCanvas: under the night sky, or on white paper for the printed sheet.
enum class Backdrop { Sky, Paper };
void drawBoyScene(QPainter &p, Backdrop backdrop);
// Frame 1..7 of the title figure (1 a black disc, 7 the whole picture).
void paintBoyFrame(QPainter &p, int frame);
// The black disc of frames 1..6 alone (nothing for other frames).
void paintBoyCurtain(QPainter &p, int frame);

} // namespace Tovik::Art::Kit
