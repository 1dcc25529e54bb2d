// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/artkit.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace Tovik::Art::Kit {

namespace {

// --- The boy with his telescope (600 x 650 canvas) ---------------------------

void drawSky(QPainter &p)
{
    static const QPainterPath moon = ellipse({100, 100}, 54, 54).subtracted(ellipse({128, 80}, 48, 48));
    shape(p, moon, QColor(255, 244, 170), 4);
    p.setPen(inkPen(3));
    p.drawPoint(QPointF(70, 108));
    p.drawArc(QRectF(66, 120, 18, 12), 200 * 16, 140 * 16);

    struct Twinkle
    {
        qreal x, y, r;
    };
    for (const Twinkle &s :
         {Twinkle{300, 64, 17}, Twinkle{205, 40, 10}, Twinkle{528, 262, 13}, Twinkle{62, 262, 11},
          Twinkle{520, 400, 9}, Twinkle{44, 440, 8}, Twinkle{395, 26, 9}, Twinkle{575, 36, 8}})
        shape(p, star({s.x, s.y}, s.r, s.r * 0.48), starYellow, std::max<qreal>(2, s.r / 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200));
    for (const QPointF dot : {QPointF(160, 200), QPointF(250, 120), QPointF(470, 30), QPointF(110, 330),
                              QPointF(580, 150), QPointF(560, 480), QPointF(30, 170)})
        p.drawEllipse(dot, 3.5, 3.5);
}

void drawHill(QPainter &p)
{
    shape(p, ellipse({300, 598}, 285, 40), vertical(558, 638, QColor(126, 214, 86), QColor(58, 160, 62)), 4);
    for (const QPointF f : {QPointF(90, 600), QPointF(520, 612), QPointF(140, 622)}) {
        p.setPen(inkPen(1.5));
        p.setBrush(Qt::white);
        for (int i = 0; i < 5; ++i) {
            const qreal a = 2 * M_PI * i / 5;
            p.drawEllipse(f + QPointF(7 * std::cos(a), 7 * std::sin(a)), 5, 5);
        }
        p.setBrush(starYellow);
        p.drawEllipse(f, 4.5, 4.5);
    }
}

void drawTripod(QPainter &p, QPointF apex)
{
    const QColor metal(176, 182, 200);
    stroke(p, line(apex, {436, 600}), 7, metal.darker(130));
    stroke(p, line(apex + QPointF(-4, 0), {356, 588}), 8, metal);
    stroke(p, line(apex + QPointF(4, 0), {512, 590}), 8, metal);
    stroke(p, line({395, 400}, {471, 400}), 4, metal);
    for (const QPointF foot : {QPointF(356, 590), QPointF(512, 592), QPointF(436, 602)})
        shape(p, ellipse(foot, 10, 6), QColor(90, 90, 110), 3);
    shape(p, ellipse(apex, 15, 13), QColor(110, 112, 135), 4);
}

void drawTelescope(QPainter &p)
{
    shape(p, roundRect(120, 20, 40, 30, 7), QColor(110, 112, 135)); // mount
    shape(p, roundRect(-12, -9, 48, 18, 5), QColor(86, 86, 110));   // eyepiece, up to the eye
    shape(p, roundRect(30, -15, 34, 30, 6), gold);                  // focuser
    QPainterPath tube;
    tube.moveTo(58, -22);
    tube.lineTo(252, -31);
    tube.lineTo(252, 31);
    tube.lineTo(58, 22);
    tube.closeSubpath();
    QLinearGradient sheen(0, -31, 0, 31);
    sheen.setColorAt(0, QColor(214, 228, 255));
    sheen.setColorAt(0.3, Qt::white);
    sheen.setColorAt(1, QColor(168, 180, 214));
    shape(p, tube, sheen);
    shape(p, roundRect(102, -27, 13, 54, 4), gold, 3);
    shape(p, roundRect(198, -31, 13, 62, 4), gold, 3);
    shape(p, roundRect(136, -48, 6, 22, 2), QColor(110, 112, 135), 3); // finder feet
    shape(p, roundRect(176, -50, 6, 24, 2), QColor(110, 112, 135), 3);
    shape(p, roundRect(126, -58, 66, 14, 6), gold, 3);               // finder
    shape(p, roundRect(248, -37, 48, 74, 10), QColor(255, 146, 38)); // dew shield
    shape(p, ellipse({296, 0}, 8, 31), QColor(150, 214, 255), 3);    // lens
    p.setPen(inkPen(3, Qt::white));
    p.drawLine(QPointF(297, -18), QPointF(297, -8));
}

void drawBoy(QPainter &p)
{
    const QColor trousers(150, 104, 62);
    const QColor shoe(92, 56, 38);
    shape(p, roundRect(182, 400, 40, 146, 16), trousers.darker(118)); // far leg
    shape(p, roundRect(174, 532, 64, 34, 15), shoe.darker(115));
    shape(p, roundRect(214, 400, 42, 148, 16), trousers); // near leg
    shape(p, roundRect(210, 536, 74, 36, 16), shoe);
    p.setPen(inkPen(3, QColor(245, 236, 220)));
    p.drawLine(QPointF(218, 566), QPointF(276, 566));

    shape(p, roundRect(206, 276, 32, 28, 6), skin); // neck
    shape(p, roundRect(164, 288, 116, 134, 44), vertical(288, 422, QColor(244, 46, 46), QColor(204, 18, 30)));
    shape(p, roundRect(168, 402, 108, 22, 10), QColor(186, 14, 28), 4); // hem
    shape(p, ellipse({222, 293}, 28, 10), QColor(186, 14, 28), 4);      // collar
    shape(p, star({238, 352}, 18, 8.5), starYellow, 3);

    const QPointF head(222, 234);
    QRadialGradient face(head + QPointF(16, -12), 78);
    face.setColorAt(0, skin.lighter(106));
    face.setColorAt(1, QColor(246, 188, 148));
    // Boolean path operations are slow; the outlines never change.
    static const QPainterPath profile = ellipse(head, 60, 58).united(ellipse({281, 242}, 10, 9));
    shape(p, profile, face);
    static const QPainterPath hair = [head] {
        QPainterPath mask(QPointF(140, 300));
        mask.lineTo(140, 150);
        mask.lineTo(300, 150);
        mask.lineTo(300, 204);
        mask.quadTo(284, 218, 270, 204);
        mask.quadTo(256, 222, 240, 206);
        mask.quadTo(226, 224, 212, 210);
        mask.quadTo(196, 250, 204, 300);
        mask.closeSubpath();
        QPainterPath tuft(QPointF(206, 184));
        tuft.cubicTo(200, 160, 222, 150, 244, 158);
        tuft.cubicTo(230, 160, 228, 170, 236, 182);
        tuft.closeSubpath();
        return ellipse(head + QPointF(-3, -4), 64, 62).intersected(mask).united(tuft);
    }();
    shape(p, hair, QColor(124, 72, 34));

    shape(p, ellipse({204, 244}, 12, 15), skin); // ear
    p.setPen(inkPen(3));
    p.drawArc(QRectF(198, 236, 10, 14), 60 * 16, 220 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 128, 128, 150));
    p.drawEllipse(QPointF(250, 258), 12, 8); // cheek
    p.setPen(inkPen(4));
    p.drawArc(QRectF(248, 202, 26, 14), 30 * 16, 120 * 16); // eyebrow
    QPainterPath smile(QPointF(252, 272));
    smile.quadTo(264, 284, 274, 268);
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(266, 228), 6, 7); // eye
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(264, 225), 2, 2);
}

void drawArm(QPainter &p, QPointF hand)
{
    QPainterPath arm(QPointF(226, 318));
    arm.quadTo(318, 352, hand.x() - 6, hand.y() + 12);
    stroke(p, arm, 27, QColor(226, 32, 38));
    shape(p, ellipse(hand, 16, 14), skin);
    p.setPen(inkPen(3));
    p.drawArc(QRectF(hand.x() - 6, hand.y() - 14, 16, 12), 0, 180 * 16);
}

// From the telescope's own drawing to the canvas: it rests on the tripod,
// tilted up to the sky, its eyepiece at the boy's eye.
QTransform telescopeTransform()
{
    QTransform tube;
    tube.translate(288, 226);
    tube.rotate(-27);
    return tube;
}

} // namespace

void drawBoyScene(QPainter &p, Backdrop backdrop)
{
    p.fillRect(QRectF(QPointF(), boyCanvas), backdrop == Backdrop::Sky ? screenBlue : QColor(Qt::white));
    if (backdrop == Backdrop::Sky)
        drawSky(p);
    drawHill(p);
    const QTransform tube = telescopeTransform();
    drawTripod(p, tube.map(QPointF(140, 48)));
    drawBoy(p);
    p.save();
    p.setTransform(tube, true);
    drawTelescope(p);
    p.restore();
    drawArm(p, tube.map(QPointF(86, 30)));
}

// The title shows frame 1 as a plain black disc; frames 2..6 let the disc shrink
// over the picture, and frame 7 shows it whole. The disc closes in on the
// telescope's eyepiece, where the boy's eye meets the telescope: its last,
// smallest step sits on the dark eyepiece rather than on the boy. It stays
// round however the canvas is stretched onto its box.
void paintBoyFrame(QPainter &p, int frame)
{
    if (frame == 1)
        p.fillRect(QRectF(QPointF(), boyCanvas), screenBlue);
    else
        drawBoyScene(p, Backdrop::Sky);
    paintBoyCurtain(p, frame);
}

void paintBoyCurtain(QPainter &p, int frame)
{
    if (frame < 1 || frame >= 7)
        return;
    const QRectF canvas(QPointF(), boyCanvas);
    const QPointF eyepiece = telescopeTransform().map(QPointF(12, 0));
    const qreal t = (frame - 1) / 5.0;
    const QPointF centre = canvas.center() * (1 - t) + eyepiece * t;
    // Device pixels per canvas unit differ across and down when the box is not
    // of the canvas's proportions; the disc is measured on the device.
    const QTransform toDevice = p.combinedTransform();
    const qreal across = std::max(std::hypot(toDevice.m11(), toDevice.m12()), 1e-9);
    const qreal down = std::max(std::hypot(toDevice.m21(), toDevice.m22()), 1e-9);
    // Quickly at first, then slowly: the steps read as even to the eye.
    const qreal left = (7 - frame) / 6.0;
    const qreal radius = std::min(canvas.width() * across, canvas.height() * down) / 2 * left * left;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, radius / across, radius / down);
}

} // namespace Tovik::Art::Kit
