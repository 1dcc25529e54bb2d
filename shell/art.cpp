// SPDX-License-Identifier: GPL-3.0-or-later
#include "art.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QScreen>

#include <cmath>
#include <optional>

namespace Tovik::Art {

namespace {

// The fill behind every picture except the paper-backed worksheet boy and the icon's transparent
// corners.
const QColor screenBlue(0, 0, 255);
// Outlines are a soft dark violet rather than black: friendlier, and pure black
// stays reserved for the title's curtain disc.
const QColor ink(38, 28, 70);
const QColor skin(255, 212, 172);
const QColor starYellow(255, 226, 60);
const QColor gold(248, 186, 44);

// Every scene is drawn on a fixed canvas and stretched onto its box, the way a
// stretched picture control shows a bitmap.
constexpr QSizeF boyCanvas(600, 650);
// Each canvas is the coordinate space its paint function draws in. mapCanvas stretches it onto the
// box, and anything drawn beyond it is cut by paintVector's clip.
constexpr QSizeF eyeCanvas(130, 100); // the eye's box on the title is 1515 x 1170 twips
constexpr QSizeF printerCanvas(130, 114);
constexpr QSizeF sampleCanvas(137, 113);

// Scales x and y separately, so a box whose aspect differs from the canvas distorts the drawing
// rather than leaving margins.
void mapCanvas(QPainter &p, const QRectF &box, QSizeF canvas)
{
    p.translate(box.topLeft());
    p.scale(box.width() / canvas.width(), box.height() / canvas.height());
}

// Round caps and joins keep thick outlines and line ends soft at any scale.
QPen inkPen(qreal width, const QColor &colour = ink)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// An outline of zero or less draws the fill alone with no pen.
void shape(QPainter &p, const QPainterPath &path, const QBrush &fill, qreal outline = 4)
{
    p.setPen(outline > 0 ? inkPen(outline) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// Alternates outer and inner radii over 2 * points vertices, starting straight up at -90 degrees.
// For five points that gives ten vertices 36 degrees apart, with even indices on the outer radius.
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = M_PI * i / points - M_PI / 2;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The gradient runs in the painter's current coordinates, so callers pass the shape's own top and
// bottom.
QLinearGradient vertical(qreal y0, qreal y1, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A thick outlined stroke, for tripod legs and the arm.
void stroke(QPainter &p, const QPainterPath &path, qreal width, const QColor &colour)
{
    // The wider ink pen (width + 7) goes down first and the coloured pen over it, leaving a
    // 3.5-unit ink rim on each side.
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(width + 7));
    p.drawPath(path);
    p.setPen(inkPen(width, colour));
    p.drawPath(path);
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// Pixel size, not point size, so the outlines that addText produces are in plain pixel units
// whatever the screen.
QFont boldArial(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The outline of text scaled uniformly (letters keep their shape) and centred in target.
QPainterPath fittedText(const QString &text, const QRectF &target)
{
    // The text is laid out once at 200 px and then scaled. With bounds 1000 x 150 and a 400 x 100
    // target, s = min(0.4, 0.667) = 0.4, so the width fills the target and the height is centred.
    QPainterPath path;
    path.addText(0, 0, boldArial(200), text);
    const QRectF bounds = path.boundingRect();
    // Empty or blank text has empty bounds; returning an empty path here avoids dividing by zero.
    if (bounds.isEmpty())
        return {};
    const qreal s = std::min(target.width() / bounds.width(), target.height() / bounds.height());
    QTransform t;
    t.translate(target.center().x(), target.center().y());
    t.scale(s, s);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

// A single character of a given cap height centred on a point; every letter of a
// row gets the same scale so that the row reads like set type.
QPainterPath letter(const QString &text, QPointF centre, qreal capHeight)
{
    const QFont font = boldArial(200);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Scaling by cap height rather than by each glyph's bounds gives every letter of a row the
    // same scale.
    const qreal fontCap = QFontMetricsF(font).capHeight();
    const qreal s = capHeight / fontCap;
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(s, s);
    // Centres horizontally on the glyph's own bounds, and shifts the baseline down by half the cap
    // height, so that the middle of the capitals lands on centre.y.
    t.translate(-path.boundingRect().center().x(), fontCap / 2);
    return t.map(path);
}

// --- The boy with his telescope (600 x 650 canvas) ---------------------------

enum class Backdrop { Sky, Paper };

void drawSky(QPainter &p)
{
    // Function-local statics are built once and their initialisation is thread-safe, which matters
    // because pictures are also rendered in worker threads.
    static const QPainterPath moon = ellipse({100, 100}, 54, 54).subtracted(ellipse({128, 80}, 48, 48));
    shape(p, moon, QColor(255, 244, 170), 4);
    p.setPen(inkPen(3));
    p.drawPoint(QPointF(70, 108));
    p.drawArc(QRectF(66, 120, 18, 12), 200 * 16, 140 * 16);

    struct Twinkle
    {
        qreal x, y, r;
    };
    // The outline width grows with the star but never drops below 2 canvas units.
    for (const Twinkle &s :
         {Twinkle{300, 64, 17}, Twinkle{205, 40, 10}, Twinkle{560, 245, 14}, Twinkle{62, 262, 11},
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
    // Each flower has five white petals 7 units from its centre at 72-degree steps, with a yellow
    // centre drawn last over their inner edges.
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
    // The back leg is drawn first and darker so that the two front legs cover it where they meet
    // at the apex.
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
    // The telescope is drawn in the tube's own coordinates: x runs along the tube from the
    // eyepiece near the origin to the lens at 296, and drawBoyScene rotates the whole thing into
    // place.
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
    // Far leg and far shoe come first and darker, so the near ones overlap them.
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
    // The hair is an ellipse trimmed by the mask's wavy fringe, which keeps the face clear, with a
    // tuft added on top. It is built once, like the profile.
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
    // A quadratic curve from the shoulder ends just short of the hand centre, so the hand drawn
    // afterwards covers the end of the sleeve.
    QPainterPath arm(QPointF(226, 318));
    arm.quadTo(318, 352, hand.x() - 6, hand.y() + 12);
    stroke(p, arm, 27, QColor(226, 32, 38));
    shape(p, ellipse(hand, 16, 14), skin);
    p.setPen(inkPen(3));
    p.drawArc(QRectF(hand.x() - 6, hand.y() - 14, 16, 12), 0, 180 * 16);
}

void drawBoyScene(QPainter &p, Backdrop backdrop)
{
    // Sky backdrops get the blue and the moon and stars; Paper gets plain white and nothing else
    // behind the hill.
    p.fillRect(QRectF(QPointF(), boyCanvas), backdrop == Backdrop::Sky ? screenBlue : QColor(Qt::white));
    if (backdrop == Backdrop::Sky)
        drawSky(p);
    drawHill(p);
    // One transform places the telescope and also gives the tripod apex and the hand. Changing its
    // angle or position moves all three together.
    QTransform tube;
    tube.translate(288, 226);
    tube.rotate(-27);
    // Drawing order sets the overlaps: tripod behind the boy, the telescope over his face, and the
    // arm last so that the hand grips the tube.
    drawTripod(p, tube.map(QPointF(140, 48)));
    drawBoy(p);
    p.save();
    p.setTransform(tube, true);
    drawTelescope(p);
    p.restore();
    drawArm(p, tube.map(QPointF(86, 30)));
}

// The title shows frame 1 as a plain black disc; frames 2..6 let the disc shrink
// in even steps over the picture, and frame 7 shows it whole.
void paintBoyFrame(QPainter &p, int frame)
{
    const QRectF canvas(QPointF(), boyCanvas);
    if (frame == 1) {
        p.fillRect(canvas, screenBlue);
    } else {
        drawBoyScene(p, Backdrop::Sky);
    }
    if (frame >= 7)
        return;
    // The disc shrinks by 17% a frame: frame 1 gives s = 1, so a full disc on plain blue; frame 2
    // gives 0.83 and frame 6 gives 0.15. Frame 7 returned above, so no disc is drawn.
    const qreal s = 1.0 - 0.17 * (frame - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(canvas.center(), canvas.width() / 2 * s, canvas.height() / 2 * s);
}

// --- The other pictures --------------------------------------------------------

// look: -1 left, 0 ahead, +1 right.
void drawEye(QPainter &p, QPointF c, qreal r, int look)
{
    // The highlight centre sits up and to the left, so the ball shades toward its lower right.
    QRadialGradient ball(c + QPointF(-r * 0.2, -r * 0.25), r * 1.1);
    ball.setColorAt(0.7, Qt::white);
    ball.setColorAt(1, QColor(222, 229, 248));
    shape(p, ellipse(c, r, r), ball, r * 0.035);
    // look moves the iris by 0.42 r sideways, which keeps it inside the ball of radius r.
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
void paintWords(QPainter &p, const QRectF &box, const QString &text, const QColor &fill, const QColor &rim,
                bool sparkle)
{
    // Unlike the canvas pictures, the words are laid out in box coordinates, so the letters keep
    // their proportions at any box shape.
    p.fillRect(box, screenBlue);
    // The uneven insets (4% left, 6% right, 8% top, 12% bottom) leave room below and to the right
    // for the drop shadow.
    const QPainterPath path = fittedText(text, box.adjusted(box.width() * 0.04, box.height() * 0.08,
                                                            -box.width() * 0.06, -box.height() * 0.12));
    // The shadow offset and the rim width scale with the text height, so the look is the same at
    // any size.
    const qreal h = path.boundingRect().height();
    p.setBrush(QColor(0, 0, 140));
    p.setPen(inkPen(h * 0.05, QColor(0, 0, 140)));
    p.drawPath(path.translated(h * 0.06, h * 0.07));
    // The rim is stroked first and the fill is then drawn over it without a pen. The fill covers
    // the inner half of the rim, so only the outer half shows.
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
    // Three stars go above and two below. The y offset of (b.height + room) / 2 centres each one
    // in its gap: with the numbers above, that is 75 from the middle.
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
    // The waiting paper is drawn before the printer body, which covers its lower part.
    shape(p, roundRect(34, 6, 62, 40, 3), Qt::white, 2.5); // paper waiting
    shape(p, roundRect(10, 34, 110, 52, 12), vertical(34, 86, QColor(242, 244, 252), QColor(176, 184, 208)),
          3);
    shape(p, roundRect(22, 30, 86, 10, 5), QColor(200, 206, 224), 2.5); // paper feed
    shape(p, roundRect(22, 64, 86, 8, 4), QColor(60, 56, 90), 2.5);     // output slot
    shape(p, ellipse({104, 47}, 4.5, 4.5), QColor(60, 230, 90), 2);     // power light
    shape(p, ellipse({92, 47}, 4.5, 4.5), QColor(255, 190, 40), 2);
    // The sheet is drawn after the output slot, so it appears to come out of it, and it widens
    // downward.
    QPainterPath sheet(QPointF(28, 68));
    sheet.lineTo(102, 68);
    sheet.lineTo(106, 108);
    sheet.lineTo(24, 108);
    sheet.closeSubpath();
    shape(p, sheet, Qt::white, 2.5);
    const QColor lines[] = {QColor(240, 40, 40), QColor(40, 170, 60), QColor(30, 110, 230)};
    // Each printed line is 9 units below the last and 8 units shorter.
    for (int i = 0; i < 3; ++i) {
        p.setPen(inkPen(3, lines[i]));
        p.drawLine(QPointF(36, 80 + 9 * i), QPointF(76 - 8 * i, 80 + 9 * i));
    }
    shape(p, star({90, 92}, 9, 4.2), starYellow, 1.8);
}

void paintGapwiseSample(QPainter &p)
{
    p.fillRect(QRectF(QPointF(), sampleCanvas), screenBlue);
    // Letters are centred on these x positions in two rows 47 units apart. An empty cell draws
    // nothing and leaves a gap in the grid.
    const qreal columns[] = {17, 50, 86, 120};
    const QString rows[2][4] = {{QStringLiteral("A"), {}, QStringLiteral("C"), QStringLiteral("D")},
                                {QStringLiteral("E"), QStringLiteral("F"), {}, QStringLiteral("H")}};
    p.setPen(inkPen(0.9, QColor(140, 0, 0)));
    p.setBrush(QColor(255, 0, 0));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            if (!rows[row][col].isEmpty())
                p.drawPath(letter(rows[row][col], {columns[col], 33.0 + 47 * row}, 25));
}

void paintPathloSample(QPainter &p)
{
    p.fillRect(QRectF(QPointF(), sampleCanvas), screenBlue);
    const qreal rows[] = {16, 43, 70, 97};
    // Left row i is joined to right row partner[i].
    const int partner[] = {2, 0, 3, 1}; // A-3, B-1, C-4, D-2
    for (int i = 0; i < 4; ++i) {
        const QPointF from(30, rows[i]);
        const QPointF to(107, rows[partner[i]]);
        QPainterPath curve(from);
        // Both control points share their end's y, so each curve leaves and arrives horizontally.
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
    // Labels are drawn after all the curves so that they sit on top of them.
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
    // The icon is drawn on a 100 x 100 grid scaled to the pixmap, with a blue rounded square inset
    // 2 units, so the corners stay transparent.
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(screenBlue);
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 20, 20);
    drawEye(p, {50, 50}, 40, 1);
    return pixmap;
}

QCursor makeCursor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A device pixel ratio below 1, or no screen at all, is treated as 1.
    const qreal dpr = screen ? std::max<qreal>(1, screen->devicePixelRatio()) : 1;
    // The cursor is 32 logical pixels, so the pixmap has ceil(32 * dpr) device pixels: at dpr 1.5
    // that is 48.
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
    // A translucent black copy offset by 1.6 acts as the drop shadow beneath the arrow.
    p.drawPath(arrow.translated(1.6, 1.6));
    p.setPen(inkPen(1.6, Qt::black));
    p.setBrush(vertical(2, 29, QColor(255, 240, 80), QColor(255, 170, 0)));
    p.drawPath(arrow);
    // Painting must finish before the pixmap is handed to QCursor.
    p.end();
    // The hotspot (2, 2) is the arrow's tip, the first point of its path.
    return QCursor(pixmap, 2, 2);
}

void paintVector(QPainter &painter, const QRectF &box, Picture picture, int frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps any clip the caller already set, and stops strokes that run past a
    // canvas's edge from spilling out of the box.
    painter.setClipRect(box, Qt::IntersectClip);
    switch (picture) {
    case Picture::Boy:
        mapCanvas(painter, box, boyCanvas);
        // Frames above 7 all draw the final, disc-free frame.
        paintBoyFrame(painter, std::min(frame, 7));
        break;
    case Picture::EyeLeft:
    case Picture::EyeCentre:
    case Picture::EyeRight:
        mapCanvas(painter, box, eyeCanvas);
        // look is the picture's distance from EyeCentre, so EyeLeft and EyeRight must sit directly
        // either side of it to give -1 and +1.
        paintEye(painter, int(picture) - int(Picture::EyeCentre));
        break;
    case Picture::GoodJob:
        paintWords(painter, box, QStringLiteral("Good Job !!!"), QColor(0, 214, 40), QColor(0, 110, 20),
                   true);
        break;
    case Picture::TryAgain:
        paintWords(painter, box, QStringLiteral("Try Again"), QColor(255, 0, 0), QColor(150, 0, 0), false);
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
// picture is rendered once per device size and then blitted. Printers and other
// vector devices always get the shapes themselves.
constexpr qint64 cacheKiB = 64 * 1024;
// Cache costs are in KiB: 64 MiB in all, and no single image over 16 MiB is kept.
constexpr qint64 largestCachedKiB = 16 * 1024;

// Images may be painted in worker threads too.
QMutex cacheMutex;

// QCache is not synchronised itself; every access goes through cacheMutex.
QCache<QString, QImage> &rasterCache()
{
    static QCache<QString, QImage> cache(cacheKiB);
    return cache;
}

bool paintCached(QPainter &painter, const QRectF &box, Picture picture, int frame)
{
    const QTransform toDevice = painter.deviceTransform();
    // Caching is used only for raster engines and for a device transform that merely translates
    // and scales positively. Rotation, shear or mirroring fall back to drawing the vectors.
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster ||
        toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return false;
    // The box in device pixels, widened to whole pixels. Box (10.25, 5.5, 100 x 50) at scale 2
    // becomes target (20.5, 11, 200 x 100) and pixels (20, 11, 201 x 100).
    const QRectF target = toDevice.mapRect(box);
    const QRect pixels = target.toAlignedRect();
    // Four bytes per pixel: 201 x 100 pixels cost 78 KiB. Images under 1 KiB, such as 15 x 15,
    // round to 0 and are drawn directly.
    const qint64 kib = qint64(pixels.width()) * pixels.height() * 4 / 1024;
    if (kib < 1 || kib > largestCachedKiB)
        return false;
    // The sub-pixel offset is part of the key so that a blit matches direct drawing.
    const QRectF local = target.translated(-pixels.topLeft());
    // Picture, frame and the sub-pixel rectangle make the key, so the same picture at another size
    // or fraction of a pixel gets its own image.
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
        // QImage is implicitly shared, so copying it out under the lock is cheap and the image
        // stays valid even if the cache later evicts it.
        if (const QImage *cached = rasterCache().object(key))
            image = *cached;
    }
    // Rendering happens outside the lock. Two threads that miss the same key both render it, and
    // the second insert replaces the first.
    if (image.isNull()) {
        image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        paintVector(p, local, picture, frame);
        p.end();
        const QMutexLocker lock(&cacheMutex);
        // The cache takes ownership of the copy and deletes it on eviction.
        rasterCache().insert(key, new QImage(image), kib);
    }
    painter.save();
    // Undo every scaling, the device's own pixel ratio included, so the image lands pixel for pixel.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    // The image is drawn at whole device pixels, and the fractional offset is already inside it.
    painter.drawImage(pixels.topLeft(), image);
    painter.restore();
    return true;
}

} // namespace

void paint(QPainter &painter, const QRectF &box, Picture picture, int frame)
{
    // Rejects empty and NaN boxes alike.
    if (!(box.width() > 0 && box.height() > 0))
        return;
    // Frames below 1 of the boy draw nothing.
    if (picture == Picture::Boy && frame < 1)
        return;
    // Anything the cache refuses is drawn as shapes directly.
    if (!paintCached(painter, box, picture, frame))
        paintVector(painter, box, picture, frame);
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
        // The icon's pixmaps are released when the application shuts down, so none outlive it; a
        // later call would build the set again.
        qAddPostRoutine([] { icon.reset(); });
    }
    return *icon;
}

QCursor customCursor()
{
    // Built on first use (after QGuiApplication exists) and dropped with the
    // application, so that no pixmap outlives it.
    static std::optional<QCursor> cursor;
    // makeCursor needs the primary screen, so the cursor cannot be built before the application
    // exists.
    if (!cursor) {
        cursor = makeCursor();
        qAddPostRoutine([] { cursor.reset(); });
    }
    return *cursor;
}

} // namespace Tovik::Art
