// SPDX-License-Identifier: GPL-3.0-or-later
// The passage engine with a small program of its own, through the hooks the
// other passage programs use: their own fragment labels (mirrored targets),
// their own completion (the real-words program hides the passage), spaced
// drills, and levels of their own count.
#include "surface/fragmentlabel.h"
#include "passage/mirroredlabel.h"
#include "testing/passagetesting.h"
#include "testing/recordingsound.h"

#include <QRegularExpression>
#include <QTimer>

using namespace Tovik;
using namespace PassageTesting;

namespace {

constexpr PassageExercise probeRows[] = {
    {0, 0, 0, 4, 2, {1, 3}},
    {0, 1, 5, 9, 3, {5, 6, 9}},
    {1, 0, 0, 4, 1, {2}, "the second level's own line"},
};

constexpr PassageText probeTexts[] = {
    {0, 0, {{{2520, "f[f] h[h] t"}}}},
    {0, 1, {{{2520, "[d][o]g"}, {3720, "an [t]"}}}},
    {1, 0, {{{3120, "The c[a]t sat."}}}},
};

constexpr PassageLevel probeLevels[] = {
    {QRect(2880, 1680, 7215, 3975), 36, 840, 600, 300}, // pairs: 300 twips within, 600 between
    {QRect(2880, 1680, 7215, 3975), 30, 690, 240, 0},
};

class ProbeScreen : public PassageScreen
{
public:
    ProbeScreen(const Services &services, const FragmentFactory &factory)
        : PassageScreen(ProgramIdentity{QStringLiteral("probe"), QStringLiteral("Probe"),
                                        QStringLiteral("Probe"), QRect(600, 480, 6615, 1860), 39.75},
                        FrameConfig{PositionSet({2, 1, 1, 1, 1})},
                        Content{probeRows, probeTexts, probeLevels, factory}, services)
    {
        setInstructions(QStringLiteral("Use the probe"), QStringLiteral("as designed"));
    }

    bool hideOnCompletion = false;
    int completions = 0;

protected:
    void passageComplete() override
    {
        ++completions;
        if (!hideOnCompletion)
            return PassageScreen::passageComplete();
        // As the real-words program does: the passage gives way, then the frame's sequence.
        clearPassages();
        rightAnswer();
    }
};

} // namespace

class TestPassageScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void programLabelsAreUsedNamedAndColoured();
    void instructionChangesOnlyWhereTheRowHasOne();
    void spacedDrillKeepsItsGaps();
    void ownCompletionRunsOnceAndStopsClicks();
    void positionWithoutARowShowsNoPassage();
    void neighboursArePreparedAhead_data();
    void neighboursArePreparedAhead();
    void preparationRunsInIdleTimeAndFollowsTheSize();
    void stoppedTimersStopThePreparation();
    void fragmentsAreAsWideAsTheirTextAtEverySize_data();
    void fragmentsAreAsWideAsTheirTextAtEverySize();
    void levelShownAfterResizesIsLaidOutAtTheSizeOnDisplay_data();
    void levelShownAfterResizesIsLaidOutAtTheSizeOnDisplay();

private:
    bool isPrepared(qint16 level, qint16 index) const;
    std::unique_ptr<ProbeScreen> makeScreen();

    RecordingSound m_sound;
    std::unique_ptr<ProbeScreen> m_screen;
};

std::unique_ptr<ProbeScreen> TestPassageScreen::makeScreen()
{
    Services services;
    services.sound = &m_sound;
    return std::make_unique<ProbeScreen>(services, [](const Fragment &fragment, QWidget *parent) -> QLabel * {
        if (fragment.target)
            return new MirroredLabel(fragment.caption, parent);
        return nullptr;
    });
}

void TestPassageScreen::init()
{
    m_sound.played.clear();
    m_screen = makeScreen();
    m_screen->resize(1188, 860);
    m_screen->load();
    m_screen->show();
}

void TestPassageScreen::cleanup()
{
    m_screen.reset();
}

void TestPassageScreen::programLabelsAreUsedNamedAndColoured()
{
    QCOMPARE(m_screen->fragmentCount(), 15);
    for (qint16 index : {1, 3, 5, 6, 9})
        QVERIFY(qobject_cast<MirroredLabel *>(m_screen->fragment(0, index)));
    for (qint16 index : {0, 2, 4, 7, 8})
        QVERIFY(!qobject_cast<MirroredLabel *>(m_screen->fragment(0, index)));
    QLabel *mirrored = m_screen->findChild<QLabel *>(QStringLiteral("lblLevel0(1)"));
    QCOMPARE(mirrored->text(), QStringLiteral("f"));
    QCOMPARE(mirrored->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(mirrored->cursor().shape(), Qt::WhatsThisCursor);
    // Mirrored targets are judged like any other.
    clickFragment(*m_screen, 0, 1);
    QCOMPARE(mirrored->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(m_sound.played.isEmpty());
}

void TestPassageScreen::instructionChangesOnlyWhereTheRowHasOne()
{
    auto *second = m_screen->findChild<QLabel *>(QStringLiteral("lblInstruction(1)"));
    QCOMPARE(second->text(), QStringLiteral("as designed"));
    m_screen->levelctr = 1;
    m_screen->exerctr = 0;
    m_screen->LoadScreen();
    QCOMPARE(second->text(), QStringLiteral("the second level's own line"));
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
    const qreal tolerance = pixelInTwips(*m_screen);
    QVERIFY2(checkPassageLayout(*passage, boxes, probeLevels[0], rules, tolerance).isEmpty(),
             qPrintable(checkPassageLayout(*passage, boxes, probeLevels[0], rules, tolerance).join('\n')));
    // The copies of a pair stand their own gap apart, not touching.
    QVERIFY(qAbs(boxes[1].left() - boxes[0].right() - 300) <= tolerance);
    QVERIFY(qAbs(boxes[2].left() - boxes[1].right() - 600) <= tolerance);
    // The line is centred on the page.
    const qreal page = probeLevels[0].page.left() + probeLevels[0].page.width() / 2.0;
    QVERIFY(qAbs((boxes.first().left() + boxes.last().right()) / 2 - page) <= tolerance);
}

void TestPassageScreen::ownCompletionRunsOnceAndStopsClicks()
{
    m_screen->hideOnCompletion = true;
    clickFragment(*m_screen, 0, 1);
    QLabel *last = m_screen->fragment(0, 3);
    clickFragment(*m_screen, 0, 3);
    QCOMPARE(m_screen->completions, 1);
    QVERIFY(!last->isVisible());
    QVERIFY(!m_screen->page(0, 0)->isVisible());
    QCOMPARE(m_sound.played.size(), 1);
    QVERIFY(m_sound.played.first().endsWith(QStringLiteral("right.wav")));
    QVERIFY(m_screen->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    m_screen->fragmentClicked(0, 3);
    QCOMPARE(m_screen->completions, 1);
    QCOMPARE(m_sound.played.size(), 1);
}

void TestPassageScreen::positionWithoutARowShowsNoPassage()
{
    // Level 3 has no passage in this program: nothing shown, nothing judged.
    m_screen->levelctr = 3;
    m_screen->exerctr = 0;
    m_screen->LoadScreen();
    QVERIFY(!m_screen->presented());
    for (QLabel *label : m_screen->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblLevel\\d"))))
        QVERIFY(!label->isVisible());
    m_screen->fragmentClicked(0, 1);
    QVERIFY(m_sound.played.isEmpty());
    QCOMPARE(m_screen->findChild<QLabel *>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Level  4"));
}

QTEST_MAIN(TestPassageScreen)
bool TestPassageScreen::isPrepared(qint16 level, qint16 index) const
{
    const auto *label = qobject_cast<const FragmentLabel *>(m_screen->fragment(level, index));
    if (!label)
        qFatal("lblLevel%d(%d) is not a plain fragment", level, index);
    return label->isPrepared();
}

void TestPassageScreen::neighboursArePreparedAhead_data()
{
    // Plain fragments as "level:index"; the mirrored targets paint themselves.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("prepared");
    QTest::addColumn<QStringList>("notPrepared");
    QTest::addColumn<QSize>("resizedTo"); // after the position is presented, if valid
    // After the neighbours, the fragments on display get their pictures too.
    QTest::newRow("first: the next one and its own (nothing before Level 1 here)")
        << 0 << 0 << QStringList{"0:7", "0:8", "0:0", "0:2", "0:4"} << QStringList{"1:0", "1:1", "1:3", "1:4"}
        << QSize();
    QTest::newRow("middle: before and after")
        << 0 << 1 << QStringList{"0:0", "0:2", "0:4", "1:0", "1:1", "1:3", "1:4", "0:7", "0:8"} << QStringList{}
        << QSize();
    QTest::newRow("level change back: exercise 1 of the level before")
        << 1 << 0 << QStringList{"0:0", "0:2", "0:4", "1:0", "1:1", "1:3", "1:4"} << QStringList{"0:7", "0:8"}
        << QSize();
    // The next level is hidden when the window changes size: its pictures
    // are still drawn at the new one.
    QTest::newRow("middle, then a larger window")
        << 0 << 1 << QStringList{"0:0", "0:2", "0:4", "1:0", "1:1", "1:3", "1:4", "0:7", "0:8"} << QStringList{}
        << QSize(1600, 1160);
    QTest::newRow("level change back, then a smaller window")
        << 1 << 0 << QStringList{"0:0", "0:2", "0:4", "1:0", "1:1", "1:3", "1:4"} << QStringList{"0:7", "0:8"}
        << QSize(800, 580);
}

void TestPassageScreen::neighboursArePreparedAhead()
{
    QFETCH(int, level);
    QFETCH(int, exercise);
    QFETCH(QStringList, prepared);
    QFETCH(QStringList, notPrepared);
    QFETCH(QSize, resizedTo);
    m_screen->levelctr = qint16(level);
    m_screen->exerctr = qint16(exercise);
    m_screen->LoadScreen();
    if (resizedTo.isValid())
        m_screen->resize(resizedTo);
    // The tick handler, slice by slice, as idle time would run it.
    for (int slice = 0; slice < 20; ++slice)
        m_screen->prepareSomeFragments();
    auto check = [this](const QStringList &fragments, bool expected) {
        for (const QString &f : fragments) {
            const QStringList parts = f.split(u':');
            QVERIFY2(isPrepared(qint16(parts.at(0).toInt()), qint16(parts.at(1).toInt())) == expected,
                     qPrintable(f));
        }
    };
    check(prepared, true);
    check(notPrepared, false);
}

void TestPassageScreen::preparationRunsInIdleTimeAndFollowsTheSize()
{
    QTimer *timer = m_screen->preparationTimer();
    QCOMPARE(timer->interval(), PassageScreen::preparationDelayMs);
    QVERIFY(timer->isSingleShot());
    QVERIFY(timer->isActive()); // queued by the first presentation
    QTRY_VERIFY_WITH_TIMEOUT(isPrepared(0, 7) && isPrepared(0, 8), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);

    // At a new size the pictures kept are the old size's: drawn again.
    m_screen->resize(1600, 1160);
    QVERIFY(!isPrepared(0, 7));
    QVERIFY(timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(isPrepared(0, 7) && isPrepared(0, 8), 5000);
}

void TestPassageScreen::stoppedTimersStopThePreparation()
{
    QVERIFY(m_screen->preparationTimer()->isActive());
    m_screen->stopTimers();
    QVERIFY(!m_screen->preparationTimer()->isActive());
    // Nothing that is waiting to be handled starts it again.
    QCoreApplication::processEvents();
    QVERIFY(!m_screen->preparationTimer()->isActive());
    QVERIFY(!isPrepared(0, 7));
    QVERIFY(!isPrepared(0, 8));
}

void TestPassageScreen::fragmentsAreAsWideAsTheirTextAtEverySize_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("one size") << QList<QSize>{{1188, 860}};
    QTest::newRow("larger") << QList<QSize>{{1600, 1160}};
    QTest::newRow("larger and back") << QList<QSize>{{1600, 1160}, {1188, 860}};
    QTest::newRow("smaller, larger, back to smaller")
        << QList<QSize>{{800, 580}, {2400, 1740}, {800, 580}};
    QTest::newRow("dragged a pixel at a time") << QList<QSize>{{1188, 860}, {1189, 861}, {1190, 862}, {1189, 861}};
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
                if (!passage)
                    continue;
                for (const Fragment &f : passage->fragments) {
                    const QLabel *label = m_screen->fragment(level, f.index);
                    QVERIFY(label);
                    // The edges are rounded, each by at most half a pixel.
                    const qreal advance = QFontMetricsF(label->font()).horizontalAdvance(f.caption);
                    QVERIFY2(qAbs(label->width() - advance) <= 1.0,
                             qPrintable(QStringLiteral("level %1, \"%2\" at %3x%4: %5 px wide, its text %6")
                                            .arg(level)
                                            .arg(f.caption)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(label->width())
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
    m_screen->levelctr = qint16(level);
    m_screen->exerctr = qint16(exercise);
    m_screen->LoadScreen();
    // The same position on a screen that only ever had the last size.
    std::unique_ptr<ProbeScreen> fresh = makeScreen();
    fresh->resize(sizes.constLast());
    fresh->load();
    fresh->levelctr = qint16(level);
    fresh->exerctr = qint16(exercise);
    fresh->LoadScreen();
    fresh->show();
    const PassageExercise *row = m_screen->presented();
    QVERIFY(row);
    for (qint16 index = row->first; index <= row->last; ++index) {
        // Found by name, as a user meets them: asking the screen for a
        // fragment would lay its level out.
        const QString name = QStringLiteral("lblLevel%1(%2)").arg(level).arg(index);
        const QLabel *shown = m_screen->findChild<QLabel *>(name);
        const QLabel *expected = fresh->findChild<QLabel *>(name);
        QVERIFY2(shown && expected, qPrintable(name));
        QVERIFY2(shown->isVisible(), qPrintable(name));
        QCOMPARE(shown->geometry(), expected->geometry());
        QCOMPARE(shown->font(), expected->font());
    }
}

#include "tst_passagescreen.moc"
