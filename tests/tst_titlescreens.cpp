// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen of every program: before, during and after its animation.
#include "programs.h"
#include "screens/titlescreen.h"
#include "surface/mirroredlabel.h"
#include "testing/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;

namespace {
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);
const QColor blue(0, 0, 255);
} // namespace

// One expected label of a title screen's sample sentence: its exact text, its ink colour, and
// whether it must be a MirroredLabel.
struct SamplePart
{
    QString text;
    QColor colour;
    bool mirrored = false;
};
// The metatype declaration lets QList<SamplePart> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<SamplePart>)

// The part of a picture holding the red ink of a letter on blue.
static QImage inkOf(const QImage &image)
{
    // ink starts as a null rect and grows by union with each pixel whose red exceeds 128; red
    // pixels at (3,4) and (7,9) give the 5x6 box from (3,4). If no pixel qualifies the rect stays
    // null and copy returns the whole image.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).red() > 128)
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

class TestTitleScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void beforeTheFirstTick_data() { addProgramRows(); }
    void beforeTheFirstTick();
    void animationRevealsFramesAndMovesTheEye_data() { addProgramRows(); }
    void animationRevealsFramesAndMovesTheEye();
    void endStateShowsTitleSampleAndButtons_data();
    void endStateShowsTitleSampleAndButtons();
    void pictureSamplesOfGapwiseAndPathlo_data();
    void pictureSamplesOfGapwiseAndPathlo();
    void mirroredSampleLettersAreFlippedGlyphsOfTheSameSize();
    void figureReleaseLeavesDuringAnimation_data();
    void figureReleaseLeavesDuringAnimation();
    void startAndQuitAfterTheAnimation();
    void everyControlHasAnAccessibleName_data() { addProgramRows(); }
    void everyControlHasAnAccessibleName();

private:
    // Each screen gets a fixed program folder and size and is shown, so isVisible reflects the
    // screen's own choices; the caller owns the result.
    std::unique_ptr<TitleScreen> makeScreen(const QString &name)
    {
        Services services;
        // No trailing slash here; beforeTheFirstTick expects the screen to report "/opt/tovik/".
        services.programFolder = [] { return QStringLiteral("/opt/tovik"); };
        auto screen = std::make_unique<TitleScreen>(programNamed(name), services);
        screen->resize(1188, 860);
        screen->show();
        return screen;
    }
    static QWidget *child(QWidget *screen, const QString &name) { return Testing::control(screen, name); }
    // isVisible is true only while every ancestor is shown, which makeScreen ensures.
    static bool shown(QWidget *screen, const QString &name) { return child(screen, name)->isVisible(); }
    static QList<QWidget *> sampleParts(QWidget *screen)
    {
        QList<QWidget *> parts;
        // Indices are probed from 0 and the first missing one ends the list, so a gap hides later
        // labels; the picture, if any, comes last.
        for (int i = 0;; ++i) {
            auto *part = screen->findChild<QWidget *>(QStringLiteral("lblSample(%1)").arg(i));
            if (!part)
                break;
            parts.append(part);
        }
        if (auto *picture = screen->findChild<QWidget *>(QStringLiteral("imgSample")))
            parts.append(picture);
        return parts;
    }
};

void TestTitleScreens::beforeTheFirstTick()
{
    QFETCH(QString, name);
    auto screen = makeScreen(name);
    QWidget *s = screen.get();
    QCOMPARE(qobject_cast<QLabel *>(child(s, u"lblT"_s))->text(), QStringLiteral("T"));
    // The text is compared literally, spaces included.
    QCOMPARE(qobject_cast<QLabel *>(child(s, u"lblOVIK"_s))->text(), QStringLiteral("VIK   KVR"));
    QVERIFY(shown(s, u"lblT"_s));
    QVERIFY(shown(s, u"lblOVIK"_s));
    QVERIFY(shown(s, u"imgEyeC"_s));
    QVERIFY(!shown(s, u"imgEyeL"_s));
    QVERIFY(!shown(s, u"imgEyeR"_s));
    for (int frame = 1; frame <= 7; ++frame)
        QVERIFY(!shown(s, QStringLiteral("imgBoy(%1)").arg(frame)));
    for (const char *hidden : {"lblGapwise", "cmdEnter", "cmdExit", "imgPrt"})
        QVERIFY2(!shown(s, QString::fromLatin1(hidden)), hidden);
    for (QWidget *part : sampleParts(s))
        QVERIFY(!part->isVisible());
    auto *timer = s->findChild<QTimer *>(QStringLiteral("Timer1"));
    // One tick per second, running from construction.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    // No figure frame is shown yet; the robustness test allows 0 to 7.
    QCOMPARE(screen->figureFrame(), qint16(0));
    QCOMPARE(screen->programFolder(), QStringLiteral("/opt/tovik/"));
    // The family name: white on blue, the eye between T and VIK.
    auto *t = qobject_cast<QLabel *>(child(s, u"lblT"_s));
    QCOMPARE(t->palette().color(QPalette::WindowText), white);
    QCOMPARE(t->palette().color(QPalette::Window), blue);
    // The 2-pixel allowance lets neighbouring widgets overlap slightly while keeping the order T,
    // eye, VIK.
    QVERIFY(t->geometry().right() <= child(s, u"imgEyeC"_s)->geometry().left() + 2);
    QVERIFY(child(s, u"imgEyeC"_s)->geometry().right() <= child(s, u"lblOVIK"_s)->geometry().left() + 2);
    QCOMPARE(s->palette().color(QPalette::Window), blue);
    // The program's own pointer on the screen and on everything clickable.
    QCOMPARE(s->cursor().shape(), Qt::BitmapCursor);
    for (const char *clickable : {"imgBoy(1)", "imgBoy(7)", "cmdEnter", "cmdExit", "imgPrt"})
        QCOMPARE(child(s, QString::fromLatin1(clickable))->cursor().shape(), Qt::BitmapCursor);
}

void TestTitleScreens::animationRevealsFramesAndMovesTheEye()
{
    QFETCH(QString, name);
    auto screen = makeScreen(name);
    QWidget *s = screen.get();
    // eyes[tick - 1] is the only eye visible after that tick; after tick 3 just imgEyeL shows.
    const char *eyes[] = {"imgEyeR", "imgEyeC", "imgEyeL", "imgEyeC", "imgEyeR", "imgEyeC", "imgEyeL"};
    for (int tick = 1; tick <= 7; ++tick) {
        screen->timer1Tick();
        for (int frame = 1; frame <= 7; ++frame)
            QCOMPARE(shown(s, QStringLiteral("imgBoy(%1)").arg(frame)), frame == tick);
        for (const char *eye : {"imgEyeL", "imgEyeC", "imgEyeR"})
            QCOMPARE(shown(s, QString::fromLatin1(eye)), qstrcmp(eye, eyes[tick - 1]) == 0);
        QVERIFY(shown(s, u"lblT"_s));
        QVERIFY(!shown(s, u"cmdEnter"_s));
        QVERIFY(!shown(s, u"lblGapwise"_s));
        QCOMPARE(child(s, QStringLiteral("imgBoy(%1)").arg(tick))->toolTip(),
                 QStringLiteral("Enter the Exercise"));
    }
    // Seven ticks leave the timer running; the eighth ends the animation, as the end-state tests
    // rely on.
    QVERIFY(s->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
}

// Gapwise and pathlo rows carry no labels because their sample is a picture, which
// pictureSamplesOfGapwiseAndPathlo checks.
void TestTitleScreens::endStateShowsTitleSampleAndButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<SamplePart>>("sample");
    QTest::newRow("gapwise") << u"gapwise"_s << u"Gapwise ?"_s << QList<SamplePart>{};
    QTest::newRow("pathlo") << u"pathlo"_s << u"Pathlo?"_s << QList<SamplePart>{};
    QTest::newRow("spotrel") << u"spotrel"_s << u"Spotrel?"_s
                             << QList<SamplePart>{{u"A"_s, red},   {u"c"_s, white},        {u"a"_s, red},
                                                  {u"t"_s, white}, {u"a"_s, red},          {u"te"_s, white},
                                                  {u"a"_s, red},   {u"bowl  of"_s, white}, {u"tun"_s, white},
                                                  {u"a"_s, red},   {u"."_s, white}};
    QTest::newRow("mirrix") << u"mirrix"_s << u"Mirrix?"_s
                            << QList<SamplePart>{
                                   {u"The"_s, white},   {u"d"_s, red, true}, {u"og"_s, white},
                                   {u"r"_s, red, true}, {u"an"_s, white},    {u"after"_s, white},
                                   {u"th"_s, white},    {u"e"_s, red, true}, {u"ca"_s, white},
                                   {u"t"_s, red},       {u"."_s, white}};
    QTest::newRow("truvex") << u"truvex"_s << u"Truvex?"_s
                            << QList<SamplePart>{{u"The"_s, red},     {u"owj"_s, white},   {u"owl"_s, red},
                                                 {u"who"_s, red},     {u"saidd"_s, white}, {u"said"_s, red},
                                                 {u"\"who\"."_s, red}};
}

void TestTitleScreens::endStateShowsTitleSampleAndButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QList<SamplePart>, sample);
    auto screen = makeScreen(name);
    QWidget *s = screen.get();
    // Seven frame ticks plus one that ends the animation.
    for (int tick = 1; tick <= 8; ++tick)
        screen->timer1Tick();

    QVERIFY(!s->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    auto *titleLabel = qobject_cast<QLabel *>(child(s, u"lblGapwise"_s));
    QCOMPARE(titleLabel->text(), title);
    QVERIFY(titleLabel->isVisible());
    QCOMPARE(titleLabel->palette().color(QPalette::WindowText), white);
    QCOMPARE(titleLabel->palette().color(QPalette::Window), blue);
    QVERIFY(titleLabel->autoFillBackground());

    auto *start = qobject_cast<QPushButton *>(child(s, u"cmdEnter"_s));
    auto *quit = qobject_cast<QPushButton *>(child(s, u"cmdExit"_s));
    QVERIFY(start->isVisible());
    QVERIFY(quit->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QCOMPARE(start->toolTip(), QStringLiteral("Enter the Exercise"));
    QCOMPARE(quit->text(), QStringLiteral("Quit"));
    QCOMPARE(quit->toolTip(), QStringLiteral("Exit the Program"));
    QCOMPARE(start->palette().color(QPalette::Button), QColor(192, 192, 192));

    for (const char *gone : {"lblT", "lblOVIK", "imgEyeL", "imgEyeC", "imgEyeR"})
        QVERIFY2(!shown(s, QString::fromLatin1(gone)), gone);
    QVERIFY(shown(s, u"imgBoy(7)"_s));
    // The printer icon stays hidden here.
    QVERIFY(!shown(s, u"imgPrt"_s)); // no printer known

    const QList<QWidget *> parts = sampleParts(s);
    for (QWidget *part : parts)
        QVERIFY(part->isVisible());
    // Rows with an empty sample stop after the visibility check.
    if (sample.isEmpty())
        return;
    // Order matters: part i must match sample entry i, in lblSample index order.
    QCOMPARE(parts.size(), sample.size());
    for (int i = 0; i < sample.size(); ++i) {
        auto *label = qobject_cast<QLabel *>(parts.at(i));
        QVERIFY(label);
        QCOMPARE(label->text(), sample.at(i).text);
        QCOMPARE(label->palette().color(QPalette::WindowText), sample.at(i).colour);
        QCOMPARE(label->palette().color(QPalette::Window), blue);
        QVERIFY(label->autoFillBackground());
        // The mirrored flag must agree exactly with the label's class.
        QCOMPARE(qobject_cast<MirroredLabel *>(label) != nullptr, sample.at(i).mirrored);
        QVERIFY(label->font().bold());
    }
    // What a person sees: red sample letters on the screen.
    const QImage shot = s->grab().toImage();
    // The scan covers the first label's box in the screenshot, assuming it is placed in the
    // screen's coordinates.
    const QRect first = parts.first()->geometry();
    bool redSeen = false;
    for (int y = first.top(); y <= first.bottom() && !redSeen; ++y)
        for (int x = first.left(); x <= first.right() && !redSeen; ++x)
            redSeen = shot.pixelColor(x, y) == (sample.first().colour == red ? red : white);
    QVERIFY(redSeen);
}

void TestTitleScreens::pictureSamplesOfGapwiseAndPathlo_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("gapwise") << u"gapwise"_s;
    QTest::newRow("pathlo") << u"pathlo"_s;
}

void TestTitleScreens::pictureSamplesOfGapwiseAndPathlo()
{
    QFETCH(QString, name);
    auto screen = makeScreen(name);
    for (int tick = 1; tick <= 8; ++tick)
        screen->timer1Tick();
    QWidget *picture = child(screen.get(), u"imgSample"_s);
    QVERIFY(picture->isVisible());
    // Its box: 8880, 720, 2055 x 1695 twips on the design.
    QCOMPARE(picture->geometry(), screen->toPixels(QRect(8880, 720, 2055, 1695)));
    const QImage shot = picture->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts strongly red pixels; more than 50 shows the picture drew red content.
            redPixels += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    QVERIFY2(redPixels > 50, qPrintable(QString::number(redPixels)));
}

void TestTitleScreens::mirroredSampleLettersAreFlippedGlyphsOfTheSameSize()
{
    auto screen = makeScreen(QStringLiteral("mirrix"));
    for (int tick = 1; tick <= 8; ++tick)
        screen->timer1Tick();
    // In the mirrix sample, index 1 is the mirrored "d" and index 2 the plain "og".
    auto *mirrored = qobject_cast<QLabel *>(child(screen.get(), u"lblSample(1)"_s)); // "d"
    auto *plain = qobject_cast<QLabel *>(child(screen.get(), u"lblSample(2)"_s));    // "og"
    QCOMPARE(mirrored->font(), plain->font());
    QCOMPARE(mirrored->height(), plain->height());

    // The same letter drawn plainly and flipped must look like the mirrored
    // label: compare the inked parts, wherever each label puts its glyph.
    QLabel reference(mirrored->text());
    reference.setFont(mirrored->font());
    reference.setPalette(mirrored->palette());
    reference.setAutoFillBackground(true);
    reference.resize(mirrored->size());
    // Cropping both images to their ink removes any difference in where each label places its
    // glyph.
    const QImage expected = inkOf(reference.grab().toImage().mirrored(true, false));
    const QImage actual = inkOf(mirrored->grab().toImage());
    // Over 5 pixels each way ensures a real glyph was drawn.
    QVERIFY(expected.width() > 5 && expected.height() > 5);
    // The crops may differ by at most one pixel in each direction.
    QVERIFY(qAbs(actual.width() - expected.width()) <= 1);
    QVERIFY(qAbs(actual.height() - expected.height()) <= 1);
    // inked counts expected ink pixels in the overlap and differing counts pixels whose red
    // differs by more than 128.
    int differing = 0, inked = 0;
    for (int y = 0; y < qMin(actual.height(), expected.height()); ++y)
        for (int x = 0; x < qMin(actual.width(), expected.width()); ++x) {
            const int e = expected.pixelColor(x, y).red(), a = actual.pixelColor(x, y).red();
            inked += e > 128;
            differing += qAbs(a - e) > 128;
        }
    // Fewer than a tenth may differ: with 120 inked pixels, at most 11.
    QVERIFY2(differing * 10 < inked, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
    // And it is not simply the unflipped letter.
    const QImage unflipped = inkOf(reference.grab().toImage());
    int same = 0;
    for (int y = 0; y < qMin(actual.height(), unflipped.height()); ++y)
        for (int x = 0; x < qMin(actual.width(), unflipped.width()); ++x)
            same += qAbs(actual.pixelColor(x, y).red() - unflipped.pixelColor(x, y).red()) <= 128;
    // Fewer than 90% may match the unflipped glyph; a 10x20 crop of 200 pixels allows at most 179
    // matches.
    QVERIFY(same < actual.width() * actual.height() * 9 / 10);
}

void TestTitleScreens::figureReleaseLeavesDuringAnimation_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("frame 1, left") << 1 << Qt::LeftButton;
    QTest::newRow("frame 3, right") << 3 << Qt::RightButton;
    QTest::newRow("frame 6, middle") << 6 << Qt::MiddleButton;
    // Eight ticks end the animation; qMin below then clicks the last frame, imgBoy(7).
    QTest::newRow("frame 7 after the end, left") << 8 << Qt::LeftButton;
}

void TestTitleScreens::figureReleaseLeavesDuringAnimation()
{
    QFETCH(int, ticks);
    QFETCH(Qt::MouseButton, button);
    auto screen = makeScreen(QStringLiteral("spotrel"));
    // The spy is attached before any tick, so a start requested during the animation is counted.
    QSignalSpy start(screen.get(), &ProgramScreen::startRequested);
    for (int tick = 0; tick < ticks; ++tick)
        screen->timer1Tick();
    QWidget *frame = child(screen.get(), QStringLiteral("imgBoy(%1)").arg(qMin(ticks, 7)));
    QTest::mouseClick(frame, button);
    // A single release emits startRequested once, stops the timer and sets the wait cursor on the
    // screen and the clicked frame.
    QCOMPARE(start.count(), 1);
    QVERIFY(!screen->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(screen->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(frame->cursor().shape(), Qt::WaitCursor);
    // Only a click before the end leaves the title hidden; after eight ticks it is already
    // visible.
    if (ticks < 8)
        QVERIFY(!shown(screen.get(), u"lblGapwise"_s));
}

void TestTitleScreens::startAndQuitAfterTheAnimation()
{
    auto screen = makeScreen(QStringLiteral("truvex"));
    for (int tick = 1; tick <= 8; ++tick)
        screen->timer1Tick();
    // Spies are attached after the animation, so only the button clicks are counted.
    QSignalSpy start(screen.get(), &ProgramScreen::startRequested);
    QSignalSpy quit(screen.get(), &ProgramScreen::quitRequested);
    QTest::mouseClick(child(screen.get(), u"cmdEnter"_s), Qt::LeftButton);
    QCOMPARE(start.count(), 1);
    QCOMPARE(child(screen.get(), u"cmdEnter"_s)->cursor().shape(), Qt::WaitCursor);
    // Quit still responds after Start was clicked, emitting quitRequested once.
    QTest::mouseClick(child(screen.get(), u"cmdExit"_s), Qt::LeftButton);
    QCOMPARE(quit.count(), 1);
}

void TestTitleScreens::everyControlHasAnAccessibleName()
{
    QFETCH(QString, name);
    auto screen = makeScreen(name);
    for (QWidget *control : screen->findChildren<QWidget *>()) {
        const QString id = control->objectName();
        // Unnamed children and Qt's internal "qt_" widgets are skipped; every other named widget
        // needs a name.
        if (id.isEmpty() || id.startsWith(QLatin1String("qt_")))
            continue;
        // trimmed makes a name of only spaces fail as well.
        QVERIFY2(!control->accessibleName().trimmed().isEmpty(), qPrintable(id));
    }
}

QTEST_MAIN(TestTitleScreens)
#include "tst_titlescreens.moc"
