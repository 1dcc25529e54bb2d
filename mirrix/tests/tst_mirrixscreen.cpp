// SPDX-License-Identifier: GPL-3.0-or-later
// The mirrix exercise screen driven through its window: mirrored targets and
// how they look, the fixed instruction, clicking in reading order, the
// hand-over to the next exercise, all 25 exercises played, and wild input.
#include "mirrixcontent.h"
#include "mirrixscreen.h"
#include "surface/mirroredlabel.h"
#include "testing/controls.h"
#include "testing/passagetesting.h"
#include "testing/recordingsound.h"

#include <QRandomGenerator>
#include <QTimer>

using namespace Tovik;
using namespace PassageTesting;

namespace {

// Lives under the same folder that init gives the screen as its program folder; the tests count
// entries of these exact strings among the recorded sounds.
const QString rightSound = QStringLiteral("/opt/mirrix/right.wav");
const QString wrongSound = QStringLiteral("/opt/mirrix/wrong.wav");

// How much ink each pixel holds, for black and for red text alike: both take
// the green out of the white page.
QImage inkOf(const QImage &picture)
{
    // One byte per pixel: white paper (green 255) gives 0, black ink gives 255, and pure red
    // (255,0,0) also gives 255, so red and black glyphs weigh the same.
    QImage ink(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = ink.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            line[x] = uchar(255 - qGreen(picture.pixel(x, y)));
    }
    return ink;
}

// Sums every ink byte; a fully inked 100 by 100 box already reaches 2,550,000, so the sum is kept
// in 64 bits.
qint64 totalInk(const QImage &ink)
{
    qint64 sum = 0;
    for (int y = 0; y < ink.height(); ++y) {
        const uchar *line = ink.constScanLine(y);
        for (int x = 0; x < ink.width(); ++x)
            sum += line[x];
    }
    return sum;
}

// The share of ink that differs between two pictures, the second shifted by
// up to a pixel either way (boxes are rounded to whole pixels), at best.
qreal inkDifference(const QImage &a, const QImage &b)
{
    // Starts far above any real ratio so the first of the nine shifts always replaces it.
    qreal best = 1e9;
    // A blank first picture would divide by zero; clamping to 1 makes the ratio the raw difference
    // instead.
    const qint64 ink = qMax<qint64>(1, totalInk(a));
    // Tries the nine offsets from -1 to +1 in each direction and keeps the smallest ratio.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            qint64 diff = 0;
            for (int y = 0; y < a.height(); ++y) {
                const int by = y + dy;
                for (int x = 0; x < a.width(); ++x) {
                    const int bx = x + dx;
                    // Where the shifted partner falls outside b it counts as empty paper, so ink
                    // of a shifted off the edge counts fully as difference.
                    const bool inside = bx >= 0 && bx < b.width() && by >= 0 && by < b.height();
                    diff += qAbs(int(a.constScanLine(y)[x]) - (inside ? b.constScanLine(by)[bx] : 0));
                }
            }
            // Normalised by the ink of a: 80 units of difference against 1000 of ink gives 0.08.
            // The ratio can exceed 1 when both pictures hold unrelated ink.
            best = qMin(best, qreal(diff) / ink);
        }
    }
    return best;
}

} // namespace

// Each slot gets a freshly built, loaded and shown screen from init and loses it in cleanup, so no
// exercise state carries over between tests.
class TestMirrixScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void everyFragmentIsDataAndOnlyThePresentedOneShown();
    void targetsAreMirroredOthersPlainBothBoldOfOneSize();
    void mirroredTargetIsTheOrdinaryGlyphFlipped_data();
    void mirroredTargetIsTheOrdinaryGlyphFlipped();
    void instructionIsFixedAcrossEveryExercise();
    void clicksAreJudgedInReadingOrder_data();
    void clicksAreJudgedInReadingOrder();
    void levelThreeFirstExerciseIsOnOneLine();
    void levelFiveIsSmaller();
    void completionHandsOverToTheNextExercise();
    void everyExerciseCanBePlayedToTheEnd();
    void wildInputNeverCompletesTwiceSkipsOrShowsAnotherExercise();

private:
    void goTo(qint16 level, qint16 exercise);
    template <typename T = QWidget> T *child(const char *name)
    {
        // Looks the control up by object name under the screen.
        return Testing::control<T>(m_screen.get(), name);
    }
    // Empty for an index past a level's last fragment; the helpers below dereference it unchecked,
    // so they need valid indices.
    std::optional<PassageScreen::FragmentShown> label(qint16 level, qint16 index)
    {
        return m_screen->fragment(level, index);
    }
    // Exact pure red only; any other tint counts as not red.
    bool isRed(qint16 level, qint16 index) { return label(level, index)->colour == QColor(255, 0, 0); }
    bool isMirrored(qint16 level, qint16 index)
    {
        return label(level, index)->look == PassageView::Look::Mirrored;
    }
    QFont font() const { return m_screen->passageView()->font(); }
    // A left click at a point of the window: it reaches whatever lies there.
    void clickAt(const QPoint &point)
    {
        // Sent to the window rather than to a widget, so the hit test of the screen decides what
        // receives it and a wrong fragment box would show up as a wrong click.
        QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }
    // Aims at the centre of the fragment's box, which is where the screen reports the fragment to
    // be drawn.
    void clickOn(qint16 level, qint16 index) { clickAt(label(level, index)->box.center()); }
    // The right-answer sequence runs to its end, tick by tick.
    void finishFeedback()
    {
        // Ticks by hand instead of waiting real time; stops as soon as the timer goes idle, and
        // gives up after ten ticks so a sequence that never ends leaves the timer active for later
        // checks to catch.
        auto *timer = child<QTimer>("Timer1");
        for (int tick = 0; tick < 10 && timer->isActive(); ++tick)
            m_screen->timer1Tick();
    }
    // The fragments on display are exactly those of the presented exercise.
    QString strayFragments();

    // Collects the path of each sound played, in order; cleared in init.
    RecordingSound m_sound;
    std::unique_ptr<Mirrix::MirrixScreen> m_screen;
};

void TestMirrixScreen::init()
{
    m_sound.played.clear();
    Services services;
    services.sound = &m_sound;
    services.programFolder = [] { return QStringLiteral("/opt/mirrix"); };
    m_screen = std::make_unique<Mirrix::MirrixScreen>(services);
    // Sized before load, so the first layout is made for this window.
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
    // Grabs and window-level clicks need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
}

void TestMirrixScreen::cleanup()
{
    // Destroys the screen so the next init starts from a new one.
    m_screen.reset();
}

void TestMirrixScreen::goTo(qint16 level, qint16 exercise)
{
    m_screen->showPosition(level, exercise);
}

QString TestMirrixScreen::strayFragments()
{
    // May be null; then every shown fragment counts as stray.
    const PassageExercise *row = m_screen->presented();
    QStringList stray;
    for (qint16 level = 0; level < 5; ++level) {
        for (qint16 index = 0; index < Mirrix::fragmentsPerLevel[level]; ++index) {
            // A fragment belongs to the presented exercise when it lies in the row's level and in
            // its inclusive range first..last.
            const bool ours = row && level == row->level && index >= row->first && index <= row->last;
            // Collects both kinds of mismatch: a foreign fragment shown and an own fragment
            // hidden.
            if (isShown(*m_screen, level, index) != ours)
                stray << label(level, index)->name;
        }
    }
    // Names joined by spaces; empty means the display matches the presented exercise exactly.
    return stray.join(QLatin1Char(' '));
}

void TestMirrixScreen::everyFragmentIsDataAndOnlyThePresentedOneShown()
{
    QCOMPARE(m_screen->fragmentCount(), 466);
    QCOMPARE(m_screen->objectName(), QStringLiteral("frmMirrix1"));
    for (qint16 level = 0; level < 5; ++level) {
        const qint16 size = Mirrix::fragmentsPerLevel[level];
        for (qint16 index = 0; index < size; ++index)
            QCOMPARE(label(level, index)->name, QStringLiteral("lblLevel%1(%2)").arg(level).arg(index));
        // One past the last index of a level yields no fragment, so the counts in
        // fragmentsPerLevel are exact.
        QVERIFY(!label(level, size));
        // Each level has five page widgets, one per exercise.
        for (qint16 exercise = 0; exercise < 5; ++exercise)
            QVERIFY(m_screen->findChild<QWidget *>(QStringLiteral("shLevel%1(%2)").arg(level).arg(exercise)));
    }
    QCOMPARE(strayFragments(), QString());
    // A new screen starts on the page of level 0, exercise 0.
    QVERIFY(child("shLevel0(0)")->isVisible());
}

void TestMirrixScreen::targetsAreMirroredOthersPlainBothBoldOfOneSize()
{
    for (const PassageExercise &row : Mirrix::exercises()) {
        goTo(row.level, row.exercise);
        // A fragment is a target exactly when its index appears in this list.
        const std::span<const qint16> answers = row.answerList();
        QVERIFY(font().bold());
        for (qint16 index = row.first; index <= row.last; ++index) {
            const auto fragment = label(row.level, index);
            const bool target = std::find(answers.begin(), answers.end(), index) != answers.end();
            QCOMPARE(isMirrored(row.level, index), target);
            // Every fragment of an exercise shares the height of the first one, mirrored or not.
            QCOMPARE(fragment->box.height(), label(row.level, row.first)->box.height());
            // Nothing has been clicked yet, so every fragment is still black.
            QCOMPARE(fragment->colour, QColor(0, 0, 0));
            QCOMPARE(pointerOver(*m_screen, row.level, index), Qt::WhatsThisCursor);
        }
    }
    // A mirrored copy and an ordinary copy of one character: the same box.
    goTo(0, 0);
    // In the first exercise fragments come in pairs (0,1) up to (10,11) showing one character
    // twice; the widths of a pair may differ by one pixel of rounding.
    for (qint16 pair = 0; pair < 6; ++pair) {
        QCOMPARE(label(0, 2 * pair)->caption, label(0, 2 * pair + 1)->caption);
        QVERIFY(qAbs(label(0, 2 * pair)->box.width() - label(0, 2 * pair + 1)->box.width()) <= 1);
    }
}

void TestMirrixScreen::mirroredTargetIsTheOrdinaryGlyphFlipped_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<qint16>("ordinary");
    QTest::addColumn<qint16>("mirrored");
    // Clicking these first makes the mirrored fragment the next expected target, so it turns red
    // when clicked.
    QTest::addColumn<QList<qint16>>("before"); // targets to click before it
    // In the names, level and exercise are shown one-based: index 0 is level 1.
    QTest::addColumn<bool>("red");
    QTest::addColumn<QSize>("window");
    const QSize big(1920, 1080);
    QTest::newRow("f, level 1, black")
        << qint16(0) << qint16(0) << qint16(0) << qint16(1) << QList<qint16>{} << false << big;
    QTest::newRow("f, level 1, red") << qint16(0) << qint16(0) << qint16(0) << qint16(1) << QList<qint16>{}
                                     << true << big;
    QTest::newRow("K, level 1, black")
        << qint16(0) << qint16(3) << qint16(43) << qint16(42) << QList<qint16>{} << false << big;
    QTest::newRow("a, level 5, black")
        << qint16(4) << qint16(3) << qint16(106) << qint16(101) << QList<qint16>{} << false << big;
    QTest::newRow("a, level 5, red") << qint16(4) << qint16(3) << qint16(106) << qint16(101)
                                     << QList<qint16>{97} << true << big;
    QTest::newRow("a, level 5, red, 4K") << qint16(4) << qint16(3) << qint16(106) << qint16(101)
                                         << QList<qint16>{97} << true << QSize(3840, 2160);
}

void TestMirrixScreen::mirroredTargetIsTheOrdinaryGlyphFlipped()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(qint16, ordinary);
    QFETCH(qint16, mirrored);
    QFETCH(QList<qint16>, before);
    QFETCH(bool, red);
    QFETCH(QSize, window);
    // The window size is set before the exercise is shown, so the fragment boxes are laid out for
    // it.
    m_screen->resize(window);
    goTo(level, exercise);
    const auto plain = label(level, ordinary);
    const auto flipped = label(level, mirrored);
    QCOMPARE(plain->caption, flipped->caption);
    if (red) {
        for (qint16 index : before)
            clickOn(level, index);
        clickOn(level, mirrored);
        QVERIFY(isRed(level, mirrored));
        // The ordinary copy is no target: paint it red by hand to compare.
        m_screen->passageView()->setColour(pieceOf(*m_screen, level, ordinary), QColor(255, 0, 0));
    }
    // RGB32 lets qGreen and pixelColor read each pixel the same way whatever format the grab came
    // in.
    const QImage shot = m_screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plainPicture = shot.copy(plain->box);
    const QImage flippedPicture = shot.copy(flipped->box);
    // Boxes are rounded to whole pixels, hence one pixel of slack in each dimension.
    QVERIFY(qAbs(plainPicture.height() - flippedPicture.height()) <= 1);
    QVERIFY(qAbs(plainPicture.width() - flippedPicture.width()) <= 1);

    const QImage plainInk = inkOf(plainPicture);
    const QImage mirroredInk = inkOf(flippedPicture);
    // The same weight...
    const qreal weight = qreal(totalInk(mirroredInk)) / qreal(totalInk(plainInk));
    // Total ink within 3 percent: the mirrored copy is neither bolder nor lighter.
    QVERIFY2(qAbs(weight - 1) < 0.03, qPrintable(QString::number(weight)));
    // ...and the same glyph, turned the other way (within antialiasing).
    const qreal flippedDiff = inkDifference(plainInk.mirrored(true, false), mirroredInk);
    const qreal unflippedDiff = inkDifference(plainInk, mirroredInk);
    qInfo("flipped %.3f, unflipped %.3f, weight %.3f", flippedDiff, unflippedDiff, weight);
    QVERIFY2(flippedDiff < 0.12, qPrintable(QString::number(flippedDiff)));
    QVERIFY2(unflippedDiff > 0.2, qPrintable(QString::number(unflippedDiff)));
    // In its colour, no other.
    int inColour = 0;
    for (int y = 0; y < flippedPicture.height(); ++y) {
        for (int x = 0; x < flippedPicture.width(); ++x) {
            const QColor c = flippedPicture.pixelColor(x, y);
            // Counts pixels that are strongly red, or dark grey to black, depending on the row.
            inColour += red ? c.red() > 200 && c.green() < 60 && c.blue() < 60
                            : c.red() < 60 && c.green() < 60 && c.blue() < 60;
            // In red, every pixel must be red ink or near-white paper, so no black edge survives;
            // in black, red and green stay within 8, so there is no coloured fringe.
            QVERIFY(red ? c.red() > 200 || c.green() > 200 : qAbs(c.red() - c.green()) < 8);
        }
    }
    // More than 20 pixels in colour, so the crop really holds the glyph.
    QVERIFY(inColour > 20);
}

void TestMirrixScreen::instructionIsFixedAcrossEveryExercise()
{
    auto *first = child<QLabel>("lblInstruction(0)");
    auto *second = child<QLabel>("lblInstruction(1)");
    const QRect firstBox = first->geometry();
    const QRect secondBox = second->geometry();
    // Centred on their boxes, the first above the second.
    QVERIFY(qAbs(firstBox.center().x() - m_screen->toPixels(QRect(3645, 240, 5625, 435)).center().x()) <= 1);
    QVERIFY(qAbs(secondBox.center().x() - m_screen->toPixels(QRect(3225, 720, 6390, 435)).center().x()) <= 1);
    QVERIFY(firstBox.bottom() < secondBox.top());
    // Twenty-six presses on tbNext from the first exercise: text, colour, font and position must
    // stay the same at every stop.
    for (int step = 0; step < 26; ++step) {
        QCOMPARE(first->text(), QStringLiteral("Use the mouse to click on all the"));
        QCOMPARE(second->text(), QStringLiteral("CHARACTERS facing the wrong way."));
        for (QLabel *line : {first, second}) {
            QVERIFY(line->isVisible());
            QCOMPARE(line->palette().color(QPalette::WindowText), QColor(0, 255, 0));
            QVERIFY(line->font().bold());
            // Same family as the passage view's font, so instruction and passage match.
            QCOMPARE(line->font().family(), font().family());
        }
        QCOMPARE(first->geometry(), firstBox);
        QCOMPARE(second->geometry(), secondBox);
        QTest::mouseClick(child("tbNext"), Qt::LeftButton);
    }
    // After the twenty-six presses the exercise label reads "Exercise  2".
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  2"));
}

void TestMirrixScreen::clicksAreJudgedInReadingOrder_data()
{
    QTest::addColumn<qint16>("level");
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QList<qint16>>("clicks");
    QTest::addColumn<QList<qint16>>("red");
    QTest::addColumn<int>("wrongSounds");
    QTest::addColumn<bool>("complete");
    // Clicks are judged against the next expected target: a right click turns it red, a wrong
    // click plays the wrong sound and colours nothing.
    QTest::newRow("first fragment a target")
        << qint16(0) << qint16(2) << QList<qint16>{24} << QList<qint16>{24} << 0 << false;
    // After 24, 27 and 29, clicking the ordinary C at 30 or at 31 is equally wrong.
    QTest::newRow("ordinary C, left copy")
        << qint16(0) << qint16(2) << QList<qint16>{24, 27, 29, 30} << QList<qint16>{24, 27, 29} << 1 << false;
    QTest::newRow("ordinary C, right copy")
        << qint16(0) << qint16(2) << QList<qint16>{24, 27, 29, 31} << QList<qint16>{24, 27, 29} << 1 << false;
    QTest::newRow("ordinary copy of a target")
        << qint16(0) << qint16(0) << QList<qint16>{0} << QList<qint16>{} << 1 << false;
    // Clicking 59 before 58 is wrong; the next row clicks 58 then 59 again and completes.
    QTest::newRow("two mirrored K, right first")
        << qint16(0) << qint16(4) << QList<qint16>{49, 50, 55, 56, 59} << QList<qint16>{49, 50, 55, 56} << 1
        << false;
    QTest::newRow("two mirrored K, left then right")
        << qint16(0) << qint16(4) << QList<qint16>{49, 50, 55, 56, 59, 58, 59}
        << QList<qint16>{49, 50, 55, 56, 58, 59} << 1 << true;
    // Neighbouring fragments must be taken left first: 49 before 48 is wrong.
    QTest::newRow("neighbours 48 and 49, right first")
        << qint16(1) << qint16(3) << QList<qint16>{39, 42, 49} << QList<qint16>{39, 42} << 1 << false;
    QTest::newRow("neighbours 48 and 49 in order") << qint16(1) << qint16(3) << QList<qint16>{39, 42, 48, 49}
                                                   << QList<qint16>{39, 42, 48, 49} << 0 << false;
    // Here 81 and 83 are wrong and 82 is right, giving two wrong sounds and completion.
    QTest::newRow("happy: ap between the targets is wrong")
        << qint16(3) << qint16(3) << QList<qint16>{65, 67, 70, 73, 77, 80, 81, 83, 82}
        << QList<qint16>{65, 67, 70, 73, 77, 80, 82} << 2 << true;
    QTest::newRow("digit 7 last") << qint16(4) << qint16(0)
                                  << QList<qint16>{1, 5, 7, 10, 14, 15, 18, 21, 24, 27, 29, 32, 31}
                                  << QList<qint16>{1, 5, 7, 10, 14, 15, 18, 21, 24, 27, 29, 31} << 1 << true;
}

void TestMirrixScreen::clicksAreJudgedInReadingOrder()
{
    QFETCH(qint16, level);
    QFETCH(qint16, exercise);
    QFETCH(QList<qint16>, clicks);
    QFETCH(QList<qint16>, red);
    QFETCH(int, wrongSounds);
    QFETCH(bool, complete);
    goTo(level, exercise);
    const PassageExercise *row = m_screen->presented();
    for (qint16 index : clicks)
        clickOn(level, index);
    // Every fragment of the exercise is red exactly when it is listed.
    for (qint16 index = row->first; index <= row->last; ++index)
        QVERIFY2(isRed(level, index) == red.contains(index), qPrintable(QString::number(index)));
    // Found targets stay mirrored when red.
    for (qint16 index : red)
        QVERIFY(isMirrored(level, index));
    // The count of found targets equals the number of red fragments.
    QCOMPARE(m_screen->foundCount(), qint16(red.size()));
    QCOMPARE(m_sound.played.count(wrongSound), wrongSounds);
    QCOMPARE(m_sound.played.count(rightSound), complete ? 1 : 0);
    QCOMPARE(m_screen->isSolved(), complete);
    QCOMPARE(child("imgRight")->isVisible(), complete);
    // The wrong picture stays only when the exercise is not complete, some click was wrong, and
    // the last click was not a found target: "ordinary C" ends on 30 so it shows, "first fragment
    // a target" has no wrong click so it does not.
    QCOMPARE(child("imgWrong")->isVisible(),
             !complete && wrongSounds > 0 && clicks.size() > red.size() && !red.contains(clicks.last()));
    if (level == 4 && exercise == 0)
        QCOMPARE(label(4, 31)->caption, QStringLiteral("7"));
}

void TestMirrixScreen::levelThreeFirstExerciseIsOnOneLine()
{
    goTo(2, 0);
    const PassageExercise *row = m_screen->presented();
    for (qint16 index = row->first; index <= row->last; ++index)
        QCOMPARE(label(2, index)->box.y(), label(2, row->first)->box.y());
    // shownText gives the text of the passage as displayed.
    QCOMPARE(shownText(*m_screen, *m_screen->passage(2, 0)), QStringLiteral("at to be it he"));
    goTo(3, 3);
    QCOMPARE(shownText(*m_screen, *m_screen->passage(3, 3)),
             QStringLiteral("The kids shared / some cheese. / Their parents were / happy."));
}

void TestMirrixScreen::levelFiveIsSmaller()
{
    goTo(0, 0);
    const qreal big = font().pointSizeF();
    const int bigHeight = label(0, 0)->box.height();
    goTo(4, 2);
    // The font of level 5 is about 30/36 of the level 1 size, within half a percent.
    QVERIFY(qAbs(font().pointSizeF() / big - 30.0 / 36) < 0.005);
    // A level 1 box of 84 pixels gives 84 * 690 / 840 = 69, and the level 5 box must be within one
    // pixel of it.
    QVERIFY(qAbs(label(4, 70)->box.height() - bigHeight * 690.0 / 840.0) <= 1);
    // The mirrored "k" beside "trac": as high, in the one font of the view.
    QVERIFY(isMirrored(4, 72) && !isMirrored(4, 70));
    // A mirrored and an ordinary fragment share one height, as they share the one font of the
    // view.
    QCOMPARE(label(4, 70)->box.height(), label(4, 72)->box.height());
}

void TestMirrixScreen::completionHandsOverToTheNextExercise()
{
    QTimer *timer = child<QTimer>("Timer1");
    // All targets of the first exercise except the last; no sound may play until the exercise is
    // complete.
    for (qint16 index : {1, 3, 4, 7, 8})
        clickOn(0, index);
    QVERIFY(m_sound.played.isEmpty());
    clickOn(0, 10);
    QVERIFY(m_screen->isSolved());
    QCOMPARE(m_sound.played, QStringList{rightSound});
    // While the feedback runs the navigation buttons and cmdExit are disabled.
    for (const char *name : {"tbPrev", "tbNext", "cmdExit"})
        QVERIFY(!child(name)->isEnabled());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    // The position already points at the next exercise while the solved one stays on display with
    // its last target red.
    QCOMPARE(m_screen->exercise(), qint16(1));
    QVERIFY(isRed(0, 10) && isShown(*m_screen, 0, 10));
    // Clicks during the feedback, on a found target or not, add no sound.
    for (qint16 index : {10, 0, 11})
        clickOn(0, index);
    QCOMPARE(m_sound.played.size(), 1);
    finishFeedback();
    QVERIFY(!timer->isActive());
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  2"));
    // Once the feedback ends, only the fragments of the new exercise are shown and it starts
    // unsolved.
    QCOMPARE(strayFragments(), QString());
    QVERIFY(!m_screen->isSolved());
    for (const char *name : {"tbPrev", "tbNext", "cmdExit"})
        QVERIFY(child(name)->isEnabled());
    // The timer really ticks on its own.
    for (qint16 index : {13, 15, 16, 18, 21, 22})
        clickOn(0, index);
    // Completes the second exercise and waits up to ten seconds of real time for Timer1 to move on
    // unaided.
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  3"), 10000);
}

void TestMirrixScreen::everyExerciseCanBePlayedToTheEnd()
{
    // When set, each solved exercise is saved as a picture there, e.g. level index 0, exercise
    // index 2 as mirrix-solved-L1E3.png.
    const QString shots = qEnvironmentVariable("TOVIK_SHOT_DIR");
    for (int step = 0; step < 25; ++step) {
        const PassageExercise *row = m_screen->presented();
        QVERIFY(row);
        QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  %1").arg(row->level + 1));
        QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  %1").arg(row->exercise + 1));
        // Clicking the answers in their listed order must always complete an exercise.
        for (qint16 index : row->answerList())
            clickOn(row->level, index);
        QVERIFY2(m_screen->isSolved(),
                 qPrintable(QStringLiteral("%1.%2").arg(row->level).arg(row->exercise)));
        if (!shots.isEmpty())
            m_screen->grab().save(QStringLiteral("%1/mirrix-solved-L%2E%3.png")
                                      .arg(shots)
                                      .arg(row->level + 1)
                                      .arg(row->exercise + 1));
        // Lets the feedback run out so the next iteration sees the next exercise.
        finishFeedback();
    }
    // Exactly one right sound per exercise, and no wrong sound at all.
    QCOMPARE(m_sound.played, QStringList(25, rightSound));
    QCOMPARE(child<QLabel>("lblLevel")->text(), QStringLiteral("Level  1"));
    QCOMPARE(child<QLabel>("lblExercise")->text(), QStringLiteral("Exercise  1"));
    // After 25 exercises the screen is back at the first one.
    QCOMPARE(m_screen->presented(), findExercise(Mirrix::exercises(), 0, 0));
    QCOMPARE(strayFragments(), QString());
}

void TestMirrixScreen::wildInputNeverCompletesTwiceSkipsOrShowsAnotherExercise()
{
    // A fixed seed makes every run repeat the same sequence of input.
    QRandomGenerator random(4661);
    const QSize sizes[] = {{1188, 860}, {800, 600}, {1920, 1080}, {900, 1600}};
    int rights = 0;
    qint16 lastLevel = 0;
    qint16 lastExercise = 0;
    for (int step = 0; step < 3000; ++step) {
        const PassageExercise *row = m_screen->presented();
        // Values 0 to 10 click a fragment, 11 and 12 a point on the page, 13 and 14 anywhere, 15
        // resizes, 16 presses across the feedback, and the rest tick the timer; a passage choice
        // with no presented exercise falls through to a later branch.
        const int what = random.bounded(20);
        if (what < 11 && row) {
            // On the passage, now and then on its next target.
            const qint16 index = what < 3 && m_screen->foundCount() < row->count
                                     ? row->answers[m_screen->foundCount()]
                                     : qint16(row->first + random.bounded(row->last - row->first + 1));
            clickOn(row->level, index);
        } else if (what < 13) {
            // The page of the current position, which may differ from the presented exercise
            // during feedback.
            QWidget *page = m_screen->page(m_screen->level(), m_screen->exercise());
            clickAt(page->mapTo(m_screen.get(),
                                QPoint(random.bounded(page->width()), random.bounded(page->height()))));
        } else if (what < 15) {
            // Anywhere: the frame's controls, the page, the background; but not
            // the way back to the title or Quit, which would end this screen.
            const QPoint at(random.bounded(m_screen->width()), random.bounded(m_screen->height()));
            const QWidget *under = m_screen->childAt(at);
            if (under != child("imgIcon") && under != child("cmdExit"))
                clickAt(at);
        } else if (what == 15) {
            m_screen->resize(sizes[random.bounded(4)]);
        } else if (what == 16 && row) {
            // Pressed on the passage; the feedback ends before the release.
            const QPoint at =
                label(row->level, row->first + random.bounded(row->last - row->first + 1))->box.center();
            QTest::mousePress(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            finishFeedback();
            QTest::mouseRelease(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (child<QTimer>("Timer1")->isActive()) {
            m_screen->timer1Tick();
        }
        // Each new right sound must be exactly one more, and the position must be the successor of
        // the last position seen with the timer idle, so a skipped or repeated exercise fails
        // here.
        const int nowRights = int(m_sound.played.count(rightSound));
        if (nowRights != rights) {
            QCOMPARE(nowRights, rights + 1);
            rights = nowRights;
            qint16 level = lastLevel;
            qint16 exercise = lastExercise;
            // next advances level and exercise in place from the remembered position.
            m_screen->config().positions.next(level, exercise);
            QCOMPARE(m_screen->level(), level);
            QCOMPARE(m_screen->exercise(), exercise);
        }
        // With the timer idle the screen must not be in its solved state; only then is the
        // position remembered as a base for the next completion.
        if (!child<QTimer>("Timer1")->isActive()) {
            QVERIFY(!m_screen->isSolved());
            lastLevel = m_screen->level();
            lastExercise = m_screen->exercise();
        }
        // The number found stays between zero and the exercise's target count.
        QVERIFY(m_screen->foundCount() >= 0 && m_screen->foundCount() <= m_screen->targetCount());
        const QString stray = strayFragments();
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }
    // At least ten completions, so the feedback and hand-over were exercised many times.
    QVERIFY2(rights >= 10, qPrintable(QString::number(rights)));
    qInfo("%d exercises completed", rights);
}

QTEST_MAIN(TestMirrixScreen)
#include "tst_mirrixscreen.moc"
