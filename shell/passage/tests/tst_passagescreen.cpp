// SPDX-License-Identifier: GPL-3.0-or-later
// The passage engine with a small program of its own, through the hooks the
// other passage programs use: their own look of fragments (mirrored
// targets), their own completion (the real-words program hides the passage),
// spaced drills, and levels of their own count; and the one view that paints
// a passage, as a screen reader and the mouse meet it.
#include "surface/captionlabel.h"
#include "surface/mirroredlabel.h"
#include "testing/passagetesting.h"
#include "testing/pointer.h"
#include "testing/recordingsound.h"

#include <QAccessible>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace Tovik;
using namespace PassageTesting;

namespace {

// Each row covers the fragments first..last of one level and exercise, and lists which of them are
// targets. Fragments are numbered within a level, so level 0's second exercise continues at 5. In
// every row the fifth field equals the number of targets listed. Only the third row has a line of
// its own for the instruction.
constexpr PassageExercise probeRows[] = {
    {0, 0, 0, 4, 2, {1, 3}},
    {0, 1, 5, 9, 3, {5, 6, 9}},
    {1, 0, 0, 4, 1, {2}, "the second level's own line"},
};

// The bracketed characters become the target fragments, matching the rows. In "f[f] h[h] t", the
// two bracketed letters are fragments 1 and 3. In "The c[a]t sat.", the bracketed "a" is fragment
// 2 and the "t" after it is fragment 3.
constexpr PassageText probeTexts[] = {
    {0, 0, {{{2520, "f[f] h[h] t"}}}},
    {0, 1, {{{2520, "[d][o]g"}, {3720, "an [t]"}}}},
    {1, 0, {{{3120, "The c[a]t sat."}}}},
};

// Each level's page rectangle is in twips; the spaced-drill test centres the drill's line on level
// 0's page.
constexpr PassageLevel probeLevels[] = {
    {QRect(2880, 1680, 7215, 3975), 36, 840, 600, 300}, // pairs: 300 twips within, 600 between
    {QRect(2880, 1680, 7215, 3975), 30, 690, 240, 0},
};

// The look hook for this program: every target is mirrored and every other fragment is plain,
// whatever its text.
PassageView::Look mirroredTargets(const Fragment &fragment)
{
    return fragment.target ? PassageView::Look::Mirrored : PassageView::Look::Plain;
}

// Stands in for a real passage program. Its rows, texts, levels and look are the tables above, and
// its completion can be switched between the engine's own and one that hides the passage.
class ProbeScreen : public PassageScreen
{
public:
    // Alignment and glyph pictures are parameters only so that the painting test can build the
    // centred, Qt-drawn variant; by default fragments are left-aligned and drawn from glyph
    // pictures.
    explicit ProbeScreen(const Services &services, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                         bool glyphPictures = true)
        : PassageScreen(
              ProgramIdentity{QStringLiteral("probe"),
                              QStringLiteral("Probe"),
                              QStringLiteral("Probe"),
                              QRect(600, 480, 6615, 1860),
                              39.75,
                              {}},
              FrameConfig{PositionSet({2, 1, 1, 1, 1})},
              Content{probeRows, probeTexts, probeLevels, mirroredTargets, alignment, glyphPictures},
              services)
    {
        // The second instruction line, "as designed", stays shown for every row that has no
        // instruction of its own.
        setInstructions(QStringLiteral("Use the probe"), QStringLiteral("as designed"));
    }

    // When false, completion is left to PassageScreen; when true, it follows the real-words
    // program's path below.
    bool hideOnCompletion = false;
    // Counts calls to passageComplete, so that a test can check that completion ran exactly once.
    int completions = 0;

protected:
    void passageComplete() override
    {
        ++completions;
        if (!hideOnCompletion)
            return PassageScreen::passageComplete();
        // As the real-words program does: the passage gives way, then the frame's sequence.
        clearPassages();
        // The frame's right-answer sequence starts only after the passage is cleared. After this,
        // the view and page are hidden, the right sound is played and Timer1 is running.
        rightAnswer();
    }
};

} // namespace

class TestPassageScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a fresh screen at 1188x860, loaded and exposed, so that fragment boxes, hit
    // tests and accessible rectangles are real window geometry.
    void init();
    // Destroys the screen, so that no window or accessible interface carries over into the next
    // test.
    void cleanup();
    void fragmentsTakeTheProgramsLookAndAreJudgedAlike();
    void viewPaintsEachFragmentAsItsOwnLabelWould_data();
    void viewPaintsEachFragmentAsItsOwnLabelWould();
    void viewLiesOverTheShownFragmentsOnly();
    void shownFragmentsAreAccessibleChildren();
    void accessiblePressAndAClickAtTheRectangleSelect_data();
    void accessiblePressAndAClickAtTheRectangleSelect();
    void instructionChangesOnlyWhereTheRowHasOne();
    void spacedDrillKeepsItsGaps();
    void ownCompletionRunsOnceAndStopsClicks();
    void positionWithoutARowShowsNoPassage();
    void fragmentsAreAsWideAsTheirTextAtEverySize_data();
    void fragmentsAreAsWideAsTheirTextAtEverySize();
    void levelShownAfterResizesIsLaidOutAtTheSizeOnDisplay_data();
    void levelShownAfterResizesIsLaidOutAtTheSizeOnDisplay();

private:
    std::unique_ptr<ProbeScreen> makeScreen();
    // Moves the screen to a level and exercise, as the program's own navigation would.
    void goTo(qint16 level, qint16 exercise) { m_screen->showPosition(level, exercise); }
    // The accessible children of the passage view, by their names.
    QStringList accessibleCaptions() const;

    // Collects the names of played sounds; tests assert it stays empty for misses and non-final
    // finds.
    RecordingSound m_sound;
    std::unique_ptr<ProbeScreen> m_screen;
};

// Only the sound service is supplied. The resize test also uses this to build a second,
// independent screen.
std::unique_ptr<ProbeScreen> TestPassageScreen::makeScreen()
{
    Services services;
    services.sound = &m_sound;
    return std::make_unique<ProbeScreen>(services);
}

void TestPassageScreen::init()
{
    // Cleared here because m_sound outlives every screen and would otherwise keep the previous
    // test's sounds.
    m_sound.played.clear();
    m_screen = makeScreen();
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
}

void TestPassageScreen::cleanup()
{
    m_screen.reset();
}

QStringList TestPassageScreen::accessibleCaptions() const
{
    QStringList captions;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(m_screen->passageView());
    // A null interface yields an empty list rather than a crash; children are read in index order.
    for (int i = 0; view && i < view->childCount(); ++i)
        captions << view->child(i)->text(QAccessible::Name);
    return captions;
}

void TestPassageScreen::fragmentsTakeTheProgramsLookAndAreJudgedAlike()
{
    // 15 fragments in all: level 0 holds 10 (0..9 over its two exercises) and level 1 holds 5.
    QCOMPARE(m_screen->fragmentCount(), 15);
    for (qint16 index : {1, 3, 5, 6, 9})
        QCOMPARE(m_screen->fragment(0, index)->look, PassageView::Look::Mirrored);
    for (qint16 index : {0, 2, 4, 7, 8})
        QCOMPARE(m_screen->fragment(0, index)->look, PassageView::Look::Plain);
    const auto mirrored = m_screen->fragment(0, 1);
    QCOMPARE(mirrored->name, QStringLiteral("lblLevel0(1)"));
    QCOMPARE(mirrored->caption, QStringLiteral("f"));
    QCOMPARE(mirrored->colour, QColor(0, 0, 0));
    // A pointer resting on a target shows the what's-this cursor.
    QCOMPARE(pointerOver(*m_screen, 0, 1), Qt::WhatsThisCursor);
    // Mirrored targets are judged like any other.
    clickFragment(*m_screen, 0, 1);
    // Finding one of the two targets turns it red without a sound, because the passage is not yet
    // complete; foundCount becomes 1.
    QCOMPARE(m_screen->fragment(0, 1)->colour, QColor(255, 0, 0));
    QVERIFY(m_sound.played.isEmpty());
    QCOMPARE(m_screen->foundCount(), qint16(1));
}

void TestPassageScreen::viewPaintsEachFragmentAsItsOwnLabelWould_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QList<int>>("found");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("glyphPictures");
    // Each row gives a window size, a device pixel ratio, a position, the fragments to click
    // first, and whether to use the centred, Qt-drawn variant.
    QTest::newRow("drill, black") << QSize(1188, 860) << 1.0 << 0 << 0 << QList<int>{} << false << true;
    QTest::newRow("drill, a mirrored target red")
        << QSize(1188, 860) << 1.0 << 0 << 0 << QList<int>{1} << false << true;
    QTest::newRow("two lines, red and black, 4K")
        << QSize(3840, 2160) << 1.0 << 0 << 1 << QList<int>{5, 6} << false << true;
    QTest::newRow("a sentence, small window")
        << QSize(800, 580) << 1.0 << 1 << 0 << QList<int>{2} << false << true;
    QTest::newRow("a sentence, doubled pixels")
        << QSize(1188, 860) << 2.0 << 1 << 0 << QList<int>{} << false << true;
    // As the words of the real-words program: centred, drawn by Qt.
    QTest::newRow("centred, by Qt") << QSize(1920, 1080) << 1.0 << 1 << 0 << QList<int>{2} << true << false;
    QTest::newRow("centred, by Qt, 4K")
        << QSize(3840, 2160) << 1.0 << 0 << 1 << QList<int>{5} << true << false;
}

void TestPassageScreen::viewPaintsEachFragmentAsItsOwnLabelWould()
{
    // What the passage programs showed when each fragment was a label of
    // its own: its text in its box, bold, on white; the plain ones drawn
    // from glyph pictures as every caption is, the targets mirrored.
    QFETCH(QSize, window);
    QFETCH(qreal, ratio);
    QFETCH(int, level);
    QFETCH(int, exercise);
    QFETCH(QList<int>, found);
    QFETCH(bool, centred);
    QFETCH(bool, glyphPictures);
    // Must match the alignment given to the screen below, or the reference labels would place
    // their text differently.
    const Qt::Alignment alignment = centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    Services services;
    services.sound = &m_sound;
    // Replaces init's screen, destroying it, with one built for this row's alignment and drawing.
    m_screen = std::make_unique<ProbeScreen>(services, alignment, glyphPictures);
    m_screen->load();
    m_screen->show();
    m_screen->resize(window);
    goTo(qint16(level), qint16(exercise));
    // Clicks happen before capture, so that found targets are painted red.
    for (int index : found)
        clickFragment(*m_screen, qint16(level), qint16(index));
    // The pixmap holds device pixels. At ratio 2 a 1188x860 screen renders into 2376x1720, so both
    // sides of the comparison are at full resolution.
    QPixmap shot(m_screen->size() * ratio);
    shot.setDevicePixelRatio(ratio);
    m_screen->render(&shot);
    // Both images are converted to RGB32, so that pixel format and alpha play no part in the
    // comparison.
    const QImage screen = shot.toImage().convertToFormat(QImage::Format_RGB32);
    const PassageExercise *row = m_screen->presented();
    int compared = 0;
    for (qint16 index = row->first; index <= row->last; ++index) {
        const auto fragment = m_screen->fragment(qint16(level), index);
        QVERIFY(fragment && fragment->shown);
        // The reference widget follows the fragment's look: mirrored, glyph-picture caption, or a
        // plain QLabel when glyph pictures are off.
        std::unique_ptr<QLabel> label;
        if (fragment->look == PassageView::Look::Mirrored)
            label = std::make_unique<MirroredLabel>(fragment->caption);
        else if (glyphPictures)
            label = std::make_unique<CaptionLabel>(fragment->caption);
        else
            label = std::make_unique<QLabel>(fragment->caption);
        label->setAlignment(alignment);
        label->setFont(m_screen->passageView()->font());
        // The reference label gets the fragment's colour on an opaque white background, as the
        // view paints it.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, fragment->colour);
        pal.setColor(QPalette::Window, QColor(255, 255, 255));
        label->setPalette(pal);
        label->setAutoFillBackground(true);
        label->resize(fragment->box.size());
        QPixmap own(fragment->box.size() * ratio);
        own.setDevicePixelRatio(ratio);
        label->render(&own);
        const QImage expected = own.toImage().convertToFormat(QImage::Format_RGB32);
        // The fragment's box is in logical pixels, so its origin is scaled. A box at (100, 50) at
        // ratio 2 is cut from (200, 100) of the screenshot.
        const QRect device(fragment->box.topLeft() * ratio, expected.size());
        QCOMPARE(screen.copy(device), expected);
        ++compared;
    }
    // Checks that every fragment of the row was compared, for example 5 for row 0 (first 0, last
    // 4).
    QCOMPARE(compared, row->last - row->first + 1);
}

void TestPassageScreen::viewLiesOverTheShownFragmentsOnly()
{
    PassageView *view = m_screen->passageView();
    // The union of fragments 0..4 is exactly row 0's fragments, which the view's geometry must
    // equal, no larger.
    QRect covered;
    for (qint16 index = 0; index <= 4; ++index)
        covered |= m_screen->fragment(0, index)->box;
    QCOMPARE(view->geometry(), covered);
    QVERIFY(view->isVisible());
    // Above the page, below nothing of the frame.
    const QList<QObject *> children = m_screen->children();
    // Among siblings, later children paint above earlier ones, so the view must come after the
    // page.
    QVERIFY(children.indexOf(view) > children.indexOf(m_screen->page(0, 0)));
    // A click between two pieces is nobody's: no sound, no mark.
    const QRect first = m_screen->fragment(0, 0)->box;
    // Five pixels right of fragment 0 falls in the gap before its pair copy, a point covered by
    // the view but by no fragment.
    Pointer::click(m_screen.get(), Qt::LeftButton, QPoint(first.right() + 5, first.center().y()));
    QVERIFY(m_sound.played.isEmpty());
    QCOMPARE(m_screen->foundCount(), qint16(0));

    // With the passage hidden on completion, finding both targets 1 and 3 must hide the view.
    m_screen->hideOnCompletion = true;
    clickFragment(*m_screen, 0, 1);
    clickFragment(*m_screen, 0, 3);
    QVERIFY(!view->isVisible());
    // The next exercise shows the view again, now spanning fragments 5..9, including the last one,
    // 9.
    goTo(0, 1);
    QVERIFY(view->isVisible());
    QVERIFY(view->geometry().contains(m_screen->fragment(0, 9)->box));
}

void TestPassageScreen::shownFragmentsAreAccessibleChildren()
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(m_screen->passageView());
    QVERIFY(view);
    // The names are the five captions of row 0 in fragment order, including both copies of each
    // pair.
    QCOMPARE(accessibleCaptions(), (QStringList{u"f"_s, u"f"_s, u"h"_s, u"h"_s, u"t"_s}));
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface *child = view->child(i);
        const auto fragment = m_screen->fragment(0, qint16(i));
        QCOMPARE(child->role(), QAccessible::StaticText);
        // UserText carries the fragment's object name, such as lblLevel0(1), while Name carries
        // its caption.
        QCOMPARE(child->text(QAccessible::UserText), fragment->name);
        // Accessible rectangles are global, so the box is mapped from screen coordinates to the
        // desktop.
        QCOMPARE(child->rect(), QRect(m_screen->mapToGlobal(fragment->box.topLeft()), fragment->box.size()));
        QCOMPARE(child->parent(), view);
        QCOMPARE(view->indexOfChild(child), i);
        // A hit test at a child's centre must find that same child, so assistive tools can address
        // fragments by position.
        QCOMPARE(view->childAt(child->rect().center().x(), child->rect().center().y()), child);
        QVERIFY(!child->state().invisible);
    }
    // Another exercise: its own fragments, nothing of the first.
    goTo(0, 1);
    QCOMPARE(accessibleCaptions(), (QStringList{u"d"_s, u"o"_s, u"g"_s, u"an"_s, u"t"_s}));
    // Hidden with the passage.
    m_screen->hideOnCompletion = true;
    // Completing exercise 1 (targets 5, 6 and 9) hides the passage, leaving the view with no
    // children.
    for (qint16 index : {5, 6, 9})
        clickFragment(*m_screen, 0, index);
    QCOMPARE(accessibleCaptions(), QStringList());
}

void TestPassageScreen::accessiblePressAndAClickAtTheRectangleSelect_data()
{
    QTest::addColumn<bool>("press"); // the press action; else a click at the rectangle's centre
    QTest::newRow("press action") << true;
    QTest::newRow("click at its rectangle") << false;
}

void TestPassageScreen::accessiblePressAndAClickAtTheRectangleSelect()
{
    QFETCH(bool, press);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(m_screen->passageView());
    // Children 1 and 3 are the targets, because row 0 starts at fragment 0 and child indices
    // follow fragment indices.
    for (const int child : {1, 3}) {
        QAccessibleInterface *target = view->child(child);
        if (press) {
            QVERIFY(target->actionInterface());
            QCOMPARE(target->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            // The child's centre is global; the click needs the screen's own coordinates.
            Pointer::click(m_screen.get(), Qt::LeftButton, m_screen->mapFromGlobal(target->rect().center()));
        }
    }
    // The base completion runs here, so the two finds solve the exercise and play a single right
    // sound.
    QVERIFY(m_screen->isSolved());
    QCOMPARE(m_sound.played.size(), 1);
    QVERIFY(m_sound.played.first().endsWith(QStringLiteral("right.wav")));
}

void TestPassageScreen::instructionChangesOnlyWhereTheRowHasOne()
{
    // The second instruction label takes either the program's default line or the current row's
    // own.
    auto *second = m_screen->findChild<QLabel *>(QStringLiteral("lblInstruction(1)"));
    QCOMPARE(second->text(), QStringLiteral("as designed"));
    goTo(1, 0);
    QCOMPARE(second->text(), QStringLiteral("the second level's own line"));
    // The shown text keeps the characters and drops the target brackets.
    QCOMPARE(shownText(*m_screen, *m_screen->passage(1, 0)), QStringLiteral("The cat sat."));
}

void TestPassageScreen::spacedDrillKeepsItsGaps()
{
    const Passage *passage = m_screen->passage(0, 0);
    const QList<QRectF> boxes = shownBoxes(*m_screen, *passage);
    PassageRules rules;
    rules.everyCharacterAFragment = true;
    rules.maxPieceGap = 300;
    rules.maxPieceOverlap = 0;
    rules.minWordGap = 600;
    rules.maxWordGap = 600;
    rules.lineLeftMax = 4800;
    rules.lineRightMax = 9955;
    // One pixel expressed in twips: laid-out boxes are in twips, and pixel rounding must not fail
    // the checks.
    const qreal tolerance = pixelInTwips(*m_screen);
    QVERIFY2(
        checkPassageLayout(*passage, boxes, probeLevels[0], rules, tolerance).isEmpty(),
        qPrintable(
            checkPassageLayout(*passage, boxes, probeLevels[0], rules, tolerance).join(QLatin1Char('\n'))));
    // The copies of a pair stand their own gap apart, not touching.
    QVERIFY(qAbs(boxes[1].left() - boxes[0].right() - 300) <= tolerance);
    // boxes[1] is the second "f" and boxes[2] the first "h". Within a pair the gap is 300 twips
    // and between pairs 600, matching level 0's table.
    QVERIFY(qAbs(boxes[2].left() - boxes[1].right() - 600) <= tolerance);
    // The line is centred on the page.
    const qreal page = probeLevels[0].page.left() + probeLevels[0].page.width() / 2.0;
    QVERIFY(qAbs((boxes.first().left() + boxes.last().right()) / 2 - page) <= tolerance);
}

// Completion runs once and leaves the frame's sequence running, with the view, page and further
// clicks all inert.
void TestPassageScreen::ownCompletionRunsOnceAndStopsClicks()
{
    m_screen->hideOnCompletion = true;
    clickFragment(*m_screen, 0, 1);
    clickFragment(*m_screen, 0, 3);
    QCOMPARE(m_screen->completions, 1);
    QVERIFY(!isShown(*m_screen, 0, 3));
    QVERIFY(!m_screen->page(0, 0)->isVisible());
    QCOMPARE(m_sound.played.size(), 1);
    QVERIFY(m_sound.played.first().endsWith(QStringLiteral("right.wav")));
    QVERIFY(m_screen->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    // Calling the click handler directly, bypassing any hidden widget, must neither complete again
    // nor play another sound.
    m_screen->fragmentClicked(0, 3);
    QCOMPARE(m_screen->completions, 1);
    QCOMPARE(m_sound.played.size(), 1);
}

void TestPassageScreen::positionWithoutARowShowsNoPassage()
{
    // Level 3 has no passage in this program: nothing shown, nothing judged.
    goTo(3, 0);
    // No row exists for level 3, so nothing is presented and the view stays hidden.
    QVERIFY(!m_screen->presented());
    QVERIFY(!m_screen->passageView()->isVisible());
    for (qint16 level = 0; level < 2; ++level) {
        // Walks each level's fragments until fragment() returns null, checking that none is left
        // shown from an earlier position.
        for (qint16 index = 0; const auto fragment = m_screen->fragment(level, index); ++index)
            QVERIFY(!fragment->shown);
    }
    // A click on a fragment of another level is ignored when no passage is presented.
    m_screen->fragmentClicked(0, 1);
    QVERIFY(m_sound.played.isEmpty());
    // The level label still follows the position, even without a passage.
    QCOMPARE(m_screen->findChild<QLabel *>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  4"));
}

void TestPassageScreen::fragmentsAreAsWideAsTheirTextAtEverySize_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("one size") << QList<QSize>{{1188, 860}};
    QTest::newRow("larger") << QList<QSize>{{1600, 1160}};
    QTest::newRow("larger and back") << QList<QSize>{{1600, 1160}, {1188, 860}};
    QTest::newRow("smaller, larger, back to smaller") << QList<QSize>{{800, 580}, {2400, 1740}, {800, 580}};
    QTest::newRow("dragged a pixel at a time")
        << QList<QSize>{{1188, 860}, {1189, 861}, {1190, 862}, {1189, 861}};
}

void TestPassageScreen::fragmentsAreAsWideAsTheirTextAtEverySize()
{
    QFETCH(QList<QSize>, sizes);
    // Both levels hold a "t", each in a font of its own.
    QCOMPARE(m_screen->passage(0, 0)->fragments.constLast().caption, QStringLiteral("t"));
    QCOMPARE(m_screen->passage(1, 0)->fragments.at(3).caption, QStringLiteral("t"));
    for (const QSize &size : std::as_const(sizes)) {
        m_screen->resize(size);
        for (qint16 level = 0; level < 2; ++level) {
            for (qint16 exercise = 0; exercise < 2; ++exercise) {
                const Passage *passage = m_screen->passage(level, exercise);
                // Level 1 has only exercise 0, so its second slot has no passage.
                if (!passage)
                    continue;
                goTo(level, exercise);
                for (const Fragment &f : passage->fragments) {
                    const auto fragment = m_screen->fragment(level, f.index);
                    QVERIFY(fragment);
                    // The edges are rounded, each by at most half a pixel.
                    const qreal advance =
                        QFontMetricsF(m_screen->passageView()->font()).horizontalAdvance(f.caption);
                    // A box may differ from its text's advance by up to one pixel, since each of
                    // its two edges may round by half a pixel.
                    QVERIFY2(qAbs(fragment->box.width() - advance) <= 1.0,
                             qPrintable(QStringLiteral("level %1, \"%2\" at %3x%4: %5 px wide, its text %6")
                                            .arg(level)
                                            .arg(f.caption)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(fragment->box.width())
                                            .arg(advance)));
                }
            }
        }
    }
}

void TestPassageScreen::levelShownAfterResizesIsLaidOutAtTheSizeOnDisplay_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::newRow("the next level, after a larger window") << QList<QSize>{{1600, 1160}} << 1 << 0;
    QTest::newRow("the same level, after a smaller window") << QList<QSize>{{800, 580}} << 0 << 1;
    QTest::newRow("the next level, after larger and back")
        << QList<QSize>{{1600, 1160}, {1188, 860}} << 1 << 0;
    QTest::newRow("the next level, after a drag a pixel at a time")
        << QList<QSize>{{1189, 861}, {1190, 862}, {1191, 863}} << 1 << 0;
}

void TestPassageScreen::levelShownAfterResizesIsLaidOutAtTheSizeOnDisplay()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, level);
    QFETCH(int, exercise);
    // Level 0 is on display while the window changes size.
    for (const QSize &size : std::as_const(sizes))
        m_screen->resize(size);
    // The new position is laid out only after the resizes that happened while level 0 was shown.
    m_screen->showPosition(qint16(level), qint16(exercise));
    // The same position on a screen that only ever had the last size.
    std::unique_ptr<ProbeScreen> fresh = makeScreen();
    // The fresh screen is sized before load and positioned before show, so it only ever knows the
    // final size.
    fresh->resize(sizes.constLast());
    fresh->load();
    fresh->showPosition(qint16(level), qint16(exercise));
    fresh->show();
    const PassageExercise *row = m_screen->presented();
    QVERIFY(row);
    for (qint16 index = row->first; index <= row->last; ++index) {
        const QString name = QStringLiteral("lblLevel%1(%2)").arg(level).arg(index);
        // As the view has it, and as a fresh screen lays it out.
        const qsizetype piece = pieceOf(*m_screen, qint16(level), index);
        // A negative piece index would mean the view has no piece for this fragment.
        QVERIFY2(piece >= 0 && isShown(*m_screen, qint16(level), index), qPrintable(name));
        // The view's piece must sit where a screen that never resized puts the same fragment.
        QCOMPARE(m_screen->passageView()->pieces().at(piece).box, fresh->fragment(qint16(level), index)->box);
    }
    // The view's font must also match, or boxes could agree while the glyphs differ.
    QCOMPARE(m_screen->passageView()->font(), fresh->passageView()->font());
}

QTEST_MAIN(TestPassageScreen)

#include "tst_passagescreen.moc"
