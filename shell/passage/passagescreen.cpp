// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/passagescreen.h"

#include "input/clickrecognizer.h"
#include "surface/fragmentcache.h"
#include "surface/fragmentlabel.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QTimer>

namespace Tovik {

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
// Fonts whose fragment advances are kept: every level's, at a few sizes.
constexpr qsizetype maxMeasuredFonts = 32;

void setTextColour(QLabel *label, const QColor &colour)
{
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

// The Click event of every fragment: a left press and release over the same
// fragment, a double click counting once (ClickRecognizer). Two quick clicks
// on two neighbouring fragments stay two clicks.
class FragmentClicks : public QObject
{
public:
    explicit FragmentClicks(PassageScreen *screen) : QObject(screen), m_recognizer(new ClickRecognizer(this))
    {
        connect(m_recognizer, &ClickRecognizer::clicked, this, [this, screen](QWidget *fragment) {
            const auto id = m_ids.constFind(fragment);
            if (id != m_ids.cend())
                screen->fragmentClicked(id->first, id->second);
        });
    }

    void watch(QLabel *label, qint16 level, qint16 index)
    {
        m_ids.insert(label, {level, index});
        m_recognizer->watch(label);
    }

private:
    ClickRecognizer *m_recognizer;
    QHash<const QObject *, QPair<qint16, qint16>> m_ids;
};

PassageScreen::PassageScreen(const ProgramIdentity &identity, const FrameConfig &config,
                             const Content &content, const Services &services, QWidget *parent)
    : ExerciseScreen(identity, config, services, parent), m_content(content),
      m_clicks(new FragmentClicks(this)), m_pictures(new FragmentCache(this)), m_preparation(new QTimer(this))
{
    m_preparation->setObjectName(QStringLiteral("fragmentPreparation"));
    m_preparation->setSingleShot(true);
    // A frame after the last step at the earliest, so that the paint of
    // what was just presented always comes first: drawing one wrapped
    // sentence ahead at 4K takes longer than a frame.
    m_preparation->setInterval(preparationDelayMs);
    connect(m_preparation, &QTimer::timeout, this, &PassageScreen::prepareSomeFragments);
    for (const PassageExercise &row : m_content.rows) {
        const PassageText *text = findText(m_content.texts, row.level, row.exercise);
        m_passages.append(text ? buildPassage(row, *text) : Passage{row.level, row.exercise, {}, {}});
    }
    m_levels.resize(qsizetype(m_content.levels.size()));
    m_laidOut.resize(m_passages.size());
    for (qint16 level = 0; level < qint16(m_levels.size()); ++level)
        buildLevel(level);
    for (qsizetype p = 0; p < m_passages.size(); ++p) {
        const Passage &passage = m_passages.at(p);
        if (passage.level < 0 || passage.level >= m_levels.size())
            continue;
        const QList<QLabel *> &labels = m_levels.at(passage.level).fragments;
        for (const Fragment &f : passage.fragments) {
            if (f.index >= 0 && f.index < labels.size())
                m_passageOf.insert(labels.at(f.index), p);
        }
    }
    // Until the screen has its size this only gives every fragment a box.
    layoutPassages();
}

void PassageScreen::buildLevel(qint16 level)
{
    LevelControls &controls = m_levels[level];
    const PassageLevel &design = m_content.levels[size_t(level)];

    // Pages first, so that every fragment lies above them.
    qint16 exercises = 0;
    for (const PassageExercise &row : m_content.rows) {
        if (row.level == level)
            exercises = qMax<qint16>(exercises, row.exercise + 1);
    }
    for (qint16 e = 0; e < exercises; ++e) {
        auto *page = new QWidget(this);
        page->setObjectName(QStringLiteral("shLevel%1(%2)").arg(level).arg(e));
        page->setAccessibleName(QStringLiteral("Page"));
        QPalette pal = page->palette();
        pal.setColor(QPalette::Window, white);
        page->setPalette(pal);
        page->setAutoFillBackground(true);
        place(page, design.page);
        page->hide();
        controls.pages.append(page);
    }

    // The array holds every index the level's passages use.
    QHash<qint16, const Fragment *> byIndex;
    qint16 size = 0;
    for (const Passage &passage : std::as_const(m_passages)) {
        if (passage.level != level)
            continue;
        for (const Fragment &f : passage.fragments) {
            if (f.index < 0)
                continue;
            byIndex.insert(f.index, &f);
            size = qMax<qint16>(size, f.index + 1);
        }
    }
    controls.fragments.resize(size, nullptr);
    for (qint16 index = 0; index < size; ++index) {
        const Fragment *f = byIndex.value(index);
        const Fragment blank{index, QString(), false, 0, 0};
        const Fragment &fragment = f ? *f : blank;
        QLabel *label = m_content.makeFragment ? m_content.makeFragment(fragment, this) : nullptr;
        if (!label) {
            label = new FragmentLabel(fragment.caption, m_pictures, this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (label->parentWidget() != this)
            label->setParent(this);
        label->setObjectName(QStringLiteral("lblLevel%1(%2)").arg(level).arg(index));
        label->setAccessibleName(fragment.caption);
        label->setTextFormat(Qt::PlainText);
        label->setMargin(0);
        label->setIndent(0);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, black);
        pal.setColor(QPalette::Window, white);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
        label->setCursor(questionPointer());
        label->hide();
        m_clicks->watch(label, level, index);
        controls.fragments[index] = label;
    }
}

QLabel *PassageScreen::fragment(qint16 level, qint16 index) const
{
    if (level < 0 || level >= m_levels.size() || index < 0 || index >= m_levels.at(level).fragments.size())
        return nullptr;
    QLabel *label = m_levels.at(level).fragments.at(index);
    layoutLabel(label, level);
    return label;
}

QWidget *PassageScreen::page(qint16 level, qint16 exercise) const
{
    if (level < 0 || level >= m_levels.size() || exercise < 0 || exercise >= m_levels.at(level).pages.size())
        return nullptr;
    return m_levels.at(level).pages.at(exercise);
}

const Passage *PassageScreen::passage(qint16 level, qint16 exercise) const
{
    for (const Passage &p : m_passages) {
        if (p.level == level && p.exercise == exercise)
            return &p;
    }
    return nullptr;
}

int PassageScreen::fragmentCount() const
{
    int count = 0;
    for (const LevelControls &controls : m_levels)
        count += int(controls.fragments.size());
    return count;
}

void PassageScreen::InitializeScreen()
{
    ExerciseScreen::InitializeScreen();
    clearPassages();
}

void PassageScreen::clearPassages()
{
    m_presented = nullptr;
    for (ctr = 0; ctr < 5; ++ctr) {
        for (const LevelControls &controls : std::as_const(m_levels)) {
            if (ctr < controls.pages.size())
                controls.pages.at(ctr)->hide();
        }
    }
    for (const LevelControls &controls : std::as_const(m_levels)) {
        for (ctr = 0; ctr < controls.fragments.size(); ++ctr)
            controls.fragments.at(ctr)->hide();
    }
}

void PassageScreen::GetNextExer(qint16 &levelctr, qint16 &exerctr)
{
    setCaption(m_lblExercise, QStringLiteral("Exercise  %1").arg(exerctr + 1));
    m_lblExercise->setAccessibleName(m_lblExercise->text().simplified());
    solved = false;
    counter = 0;
    setCaption(m_lblLevel, QStringLiteral("Level  %1").arg(levelctr + 1));
    m_lblLevel->setAccessibleName(m_lblLevel->text().simplified());
    const PassageExercise *row = findExercise(m_content.rows, levelctr, exerctr);
    if (!row) {
        answer = 0;
        return;
    }
    answer = row->count;
    if (row->instruction)
        setInstructions(m_lblInstruction[0]->text(), QString::fromUtf8(row->instruction));
    presentPassage(*row);
}

void PassageScreen::presentPassage(const PassageExercise &row)
{
    if (QWidget *shown = page(row.level, row.exercise))
        shown->show();
    for (ctr = row.first; ctr <= row.last; ++ctr) {
        QLabel *label = fragment(row.level, ctr);
        if (!label)
            continue;
        // Black again: an earlier attempt may have left it red.
        setTextColour(label, black);
        if (label->cursor().shape() != Qt::WhatsThisCursor)
            label->setCursor(questionPointer());
        label->show();
    }
    m_presented = &row;
    positionShown();
}

void PassageScreen::positionShown()
{
    m_positionShown = true;
    prepareNeighbours();
}

void PassageScreen::prepareNeighbours()
{
    m_toPrepare.clear();
    for (const bool forward : {true, false}) {
        qint16 level = levelctr;
        qint16 exercise = exerctr;
        if (forward)
            GetNextCtrs(level, exercise);
        else
            GetPrevCtrs(level, exercise);
        if (level == levelctr && exercise == exerctr)
            continue;
        for (QLabel *label : labelsToPrepare(level, exercise))
            m_toPrepare.append({label, level});
    }
    // In the look they have now: a full repaint (the window uncovered,
    // Try Again taken away) then copies them too.
    const qint16 shown = m_presented ? m_presented->level : levelctr;
    for (QLabel *label : labelsOnDisplay())
        m_toPrepare.append({label, shown});
    if (!m_toPrepare.isEmpty())
        m_preparation->start(preparationDelayMs);
}

QList<QLabel *> PassageScreen::labelsToPrepare(qint16 level, qint16 exercise)
{
    QList<QLabel *> labels;
    const PassageExercise *row = findExercise(m_content.rows, level, exercise);
    if (!row)
        return labels;
    if (level < 0 || level >= m_levels.size())
        return labels;
    const QList<QLabel *> &fragments = m_levels.at(level).fragments;
    for (qint16 index = qMax<qint16>(0, row->first); index <= row->last && index < fragments.size();
         ++index) {
        // Laid out when its turn to be prepared comes.
        if (QLabel *label = fragments.at(index)) {
            // Hidden, and black as the exercise will present it, even where
            // an earlier visit left it red.
            setTextColour(label, black);
            labels.append(label);
        }
    }
    return labels;
}

QList<QLabel *> PassageScreen::labelsOnDisplay() const
{
    QList<QLabel *> labels;
    if (const PassageExercise *row = m_presented) {
        for (qint16 index = row->first; index <= row->last; ++index) {
            if (QLabel *label = fragment(row->level, index))
                labels.append(label);
        }
    }
    return labels;
}

void PassageScreen::prepareSomeFragments()
{
    // A slice short enough that a click arriving meanwhile is answered
    // within the same frame.
    constexpr qint64 sliceMs = 4;
    QElapsedTimer slice;
    slice.start();
    while (!m_toPrepare.isEmpty() && !slice.hasExpired(sliceMs)) {
        const Pending next = m_toPrepare.takeFirst();
        if (auto *label = qobject_cast<FragmentLabel *>(next.label.data())) {
            layoutLabel(label, next.level);
            label->prepare();
        }
    }
    // Once started, on at the next idle moment.
    if (!m_toPrepare.isEmpty())
        m_preparation->start(0);
}

void PassageScreen::stopTimers()
{
    m_preparation->stop();
    m_toPrepare.clear();
    ExerciseScreen::stopTimers();
}

void PassageScreen::fragmentClicked(qint16 level, qint16 index)
{
    const PassageExercise *row = m_presented;
    // Only the passage on display takes clicks; a click that arrives for a
    // fragment just hidden (its exercise replaced) is dropped.
    if (!row || level != row->level || index < row->first || index > row->last)
        return;
    QLabel *label = fragment(level, index);
    if (!label || label->isHidden())
        return;
    const ClickJudgement judgement = judgeClick(row->answerList(), answer, counter, solved, index);
    if (judgement.verdict == ClickVerdict::Ignored)
        return;
    m_imgRight->hide();
    if (judgement.verdict == ClickVerdict::Wrong) {
        wrongAnswer();
        return;
    }
    m_imgWrong->hide();
    setTextColour(label, foundColour());
    ++counter;
    if (counter >= answer)
        passageComplete();
}

void PassageScreen::passageComplete()
{
    solved = true;
    rightAnswer();
}

QFont PassageScreen::fragmentFont(const PassageLevel &level) const
{
    QFont font = scaledFont(level.fontPoints);
    // Unhinted glyphs advance exactly in proportion to the scale, so a line
    // keeps its shape and its margins at every window size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PassageScreen::layoutPassages()
{
    // A resize lays out only what is on display: at 4K the fonts of the
    // hidden levels would be new too, and measuring their texts and setting
    // their fonts took most of the relayout. The other passages of the
    // level on display (a level holds five) follow when they are needed.
    if (m_presented) {
        for (qsizetype p = 0; p < m_passages.size(); ++p) {
            if (m_passages.at(p).level == m_presented->level &&
                m_passages.at(p).exercise == m_presented->exercise)
                layoutPassage(p);
        }
        return;
    }
    layoutLevel(levelctr);
}

void PassageScreen::layoutLevel(qint16 level) const
{
    for (qsizetype p = 0; p < m_passages.size(); ++p) {
        if (m_passages.at(p).level == level)
            layoutPassage(p);
    }
}

void PassageScreen::layoutLabel(const QLabel *label, qint16 level) const
{
    const auto found = m_passageOf.constFind(label);
    if (found != m_passageOf.cend())
        layoutPassage(*found);
    else
        layoutLevel(level);
}

void PassageScreen::layoutPassage(qsizetype index) const
{
    if (index < 0 || index >= m_passages.size())
        return;
    const Passage &passage = m_passages.at(index);
    const qint16 level = passage.level;
    if (level < 0 || level >= m_levels.size())
        return;
    PassageLayout &laidOut = m_laidOut[index];
    if (qFuzzyCompare(laidOut.scale, scale()) && laidOut.origin == origin())
        return;
    laidOut = {scale(), origin()};
    const qreal s = scale();
    const QPointF o = origin();
    const PassageLevel &design = m_content.levels[size_t(level)];
    const QFont font = fragmentFont(design);
    const QFontMetricsF metrics(font);
    const QString fontKey = font.key();
    // A window dragged through many sizes measures at many fonts; the
    // oldest measurements are of no use then.
    if (!m_advances.contains(fontKey) && m_advances.size() >= maxMeasuredFonts)
        m_advances.clear();
    QHash<QString, qreal> &advances = m_advances[fontKey];
    const QList<QLabel *> &labels = m_levels.at(level).fragments;
    // Line by line: widths, then the widest line centred on the page.
    QList<QList<qreal>> lefts;
    QList<QList<qreal>> widths;
    qreal widest = 0;
    qsizetype i = 0;
    for (qint16 line = 0; line < passage.lineTops.size(); ++line) {
        QList<qreal> lineWidths;
        QList<bool> startsWord;
        for (; i < passage.fragments.size() && passage.fragments.at(i).line == line; ++i) {
            const Fragment &f = passage.fragments.at(i);
            auto known = advances.constFind(f.caption);
            if (known == advances.constEnd())
                known = advances.insert(f.caption, metrics.horizontalAdvance(f.caption));
            lineWidths.append(*known);
            startsWord.append(i == 0 || passage.fragments.at(i - 1).word != f.word);
        }
        const QList<qreal> x = layoutLine(lineWidths, startsWord, 0, design.wordGap * s, design.pieceGap * s);
        if (!x.isEmpty())
            widest = qMax(widest, x.constLast() + lineWidths.constLast());
        lefts.append(x);
        widths.append(lineWidths);
    }
    const qreal left = o.x() + (design.page.left() + design.page.width() / 2.0) * s - widest / 2.0;
    i = 0;
    for (qint16 line = 0; line < lefts.size(); ++line) {
        const qreal top = o.y() + passage.lineTops.at(line) * s;
        const qreal bottom = top + design.fragmentHeight * s;
        for (qsizetype k = 0; k < lefts.at(line).size(); ++k, ++i) {
            const Fragment &f = passage.fragments.at(i);
            QLabel *label = f.index >= 0 && f.index < labels.size() ? labels.at(f.index) : nullptr;
            if (!label)
                continue;
            if (label->font() != font)
                label->setFont(font);
            // Edges are rounded, not sizes, so that touching pieces stay touching.
            const qreal x0 = left + lefts.at(line).at(k);
            const qreal x1 = x0 + widths.at(line).at(k);
            label->setGeometry(
                QRect(QPoint(qRound(x0), qRound(top)), QPoint(qRound(x1) - 1, qRound(bottom) - 1)));
        }
    }
}

void PassageScreen::resizeEvent(QResizeEvent *event)
{
    ExerciseScreen::resizeEvent(event);
    layoutPassages();
    // The pictures kept for the neighbours were drawn for the old size.
    if (m_positionShown)
        prepareNeighbours();
}

void PassageScreen::showEvent(QShowEvent *event)
{
    ExerciseScreen::showEvent(event);
    layoutPassages();
}

} // namespace Tovik
