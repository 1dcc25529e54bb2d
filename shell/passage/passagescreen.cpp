// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/passagescreen.h"

#include <QFontMetricsF>
#include <QLabel>

namespace Tovik {

namespace {

const QColor black(0, 0, 0);

// Builds the name a fragment is known by to the view and to assistive technology; level 2, index
// 12 gives "lblLevel2(12)".
QString fragmentName(qint16 level, qint16 index)
{
    return QStringLiteral("lblLevel%1(%2)").arg(level).arg(index);
}

// A piece's key in clicks: distinct for every fragment of every level.
int pieceKey(qint16 level, qint16 index)
{
    // The level fills the upper 16 bits and index + 1 the lower; level 1, index 5 gives 65536 + 6
    // = 65542. The + 1 makes level 0, index 0 give 1, not 0: the view turns this key into a click
    // control and uses a null control for presses between pieces, so a zero key would look like no
    // piece.
    return (int(level) << 16) + int(index) + 1;
}

} // namespace

PassageScreen::PassageScreen(const ProgramIdentity &identity, const FrameConfig &config,
                             const Content &content, const Services &services, QWidget *parent)
    : ExerciseScreen(identity, config, services, parent), m_content(content)
{
    // m_passages is filled in row order, and the passage indices stored in FragmentState and in
    // the layout cache rely on that order.
    for (const PassageExercise &row : m_content.rows) {
        const PassageText *text = findText(m_content.texts, row.level, row.exercise);
        // A row without text still gets an empty passage, so that passage p keeps belonging to row
        // p.
        m_passages.append(text ? buildPassage(row, *text) : Passage{row.level, row.exercise, {}, {}});
    }
    m_levels.resize(qsizetype(m_content.levels.size()));
    // Levels are built only after every passage exists, because buildLevel scans m_passages.
    for (qint16 level = 0; level < qint16(m_levels.size()); ++level)
        buildLevel(level);
    // Above every page, the ones a program adds later included.
    m_view = new PassageView(this);
    m_view->setPiecePointer(questionPointer());
    m_view->setAlignment(m_content.alignment);
    m_view->setGlyphPictures(m_content.glyphPictures);
    // The view reports a piece by its place in the list showOnView gave it, which onPieceClicked
    // maps back to a fragment.
    connect(m_view, &PassageView::clicked, this, &PassageScreen::onPieceClicked);
}

// Makes one page per exercise number up to the level's highest, so rows numbered 0 and 2 give
// three pages, page 1 included. The fragment array grows to the highest index used; slots no
// passage uses keep passage -1.
void PassageScreen::buildLevel(qint16 level)
{
    Level &data = m_levels[level];
    const PassageLevel &design = m_content.levels[size_t(level)];
    qint16 exercises = 0;
    for (const PassageExercise &row : m_content.rows) {
        if (row.level == level)
            exercises = qMax<qint16>(exercises, row.exercise + 1);
    }
    for (qint16 e = 0; e < exercises; ++e)
        data.pages.append(addPage(level, e, design.page));

    // The array holds every index the level's passages use.
    for (qsizetype p = 0; p < m_passages.size(); ++p) {
        const Passage &passage = m_passages.at(p);
        if (passage.level != level)
            continue;
        for (qsizetype i = 0; i < passage.fragments.size(); ++i) {
            const qint16 index = passage.fragments.at(i).index;
            // Fragments with a negative index have no slot and no lblLevel name.
            if (index < 0)
                continue;
            if (index >= data.fragments.size())
                data.fragments.resize(index + 1);
            // When two passages of a level share an index, the later passage in row order owns the
            // slot.
            data.fragments[index] = {p, i, black, false};
        }
    }
}

QWidget *PassageScreen::addPage(qint16 level, qint16 exercise, const QRect &twips)
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("shLevel%1(%2)").arg(level).arg(exercise));
    page->setAccessibleName(QStringLiteral("Page"));
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    page->setPalette(pal);
    page->setAutoFillBackground(true);
    place(page, twips);
    page->hide();
    // During construction m_view is still null; the view, created after these pages, lies above
    // them anyway.
    if (m_view)
        page->stackUnder(m_view);
    return page;
}

// The name is given for every slot in range, but caption, look and box only for a slot some
// passage fills; a fragment past the last laid-out line gets an empty box.
std::optional<PassageScreen::FragmentShown> PassageScreen::fragment(qint16 level, qint16 index) const
{
    if (level < 0 || level >= m_levels.size() || index < 0 || index >= m_levels.at(level).fragments.size())
        return std::nullopt;
    const FragmentState &state = m_levels.at(level).fragments.at(index);
    FragmentShown shown;
    shown.name = fragmentName(level, index);
    shown.colour = state.colour;
    shown.shown = state.shown;
    if (state.passage >= 0) {
        const Fragment &f = m_passages.at(state.passage).fragments.at(state.position);
        shown.caption = f.caption;
        shown.look = lookOf(f);
        shown.box = layoutPassage(state.passage).value(state.position);
    }
    return shown;
}

QWidget *PassageScreen::page(qint16 level, qint16 exercise) const
{
    // Returns null for a level or exercise with no page, including a negative one.
    if (level < 0 || level >= m_levels.size() || exercise < 0 || exercise >= m_levels.at(level).pages.size())
        return nullptr;
    return m_levels.at(level).pages.at(exercise);
}

const Passage *PassageScreen::passage(qint16 level, qint16 exercise) const
{
    // Linear search; the first passage with this level and exercise wins.
    for (const Passage &p : m_passages) {
        if (p.level == level && p.exercise == exercise)
            return &p;
    }
    return nullptr;
}

int PassageScreen::fragmentCount() const
{
    // Counts array slots, unused gaps included.
    int count = 0;
    for (const Level &level : m_levels)
        count += int(level.fragments.size());
    return count;
}

PassageView::Look PassageScreen::lookOf(const Fragment &fragment) const
{
    return m_content.lookOf ? m_content.lookOf(fragment) : PassageView::Look::Plain;
}

void PassageScreen::clearExercise()
{
    // The frame resets first, then the passages; the counters are cleared last.
    ExerciseScreen::clearExercise();
    clearPassages();
    m_solved = false;
    m_targetCount = 0;
    m_found = 0;
}

void PassageScreen::clearPassages()
{
    // With no passage presented, showOnView hands the view an empty list, and the view hides
    // itself.
    m_presented = nullptr;
    m_presentedPassage = -1;
    for (Level &level : m_levels) {
        for (QWidget *page : std::as_const(level.pages))
            page->hide();
        for (FragmentState &state : level.fragments)
            state.shown = false;
    }
    showOnView();
}

void PassageScreen::presentExercise(qint16 level, qint16 exercise)
{
    // Captions are shown even when no row matches the position.
    showPositionCaptions(level, exercise);
    const PassageExercise *row = findExercise(m_content.rows, level, exercise);
    if (!row)
        return;
    if (row->instruction)
        setInstructions(m_lblInstruction[0]->text(), QString::fromUtf8(row->instruction));
    presentPassage(*row);
}

void PassageScreen::presentPassage(const PassageExercise &row)
{
    // Earlier pages are not hidden here; clearPassages does that.
    if (QWidget *shown = page(row.level, row.exercise))
        shown->show();
    // Points into content.rows, which must outlive the screen.
    m_presented = &row;
    m_presentedPassage = -1;
    m_solved = false;
    m_targetCount = row.count;
    m_found = 0;
    if (row.level >= 0 && row.level < m_levels.size()) {
        QList<FragmentState> &states = m_levels[row.level].fragments;
        // Only the row's range is touched; a negative first starts at 0, and the array's size caps
        // last.
        for (qint16 index = qMax<qint16>(0, row.first); index <= row.last && index < states.size(); ++index) {
            // Black again: an earlier attempt may have left it red.
            states[index].colour = black;
            states[index].shown = true;
        }
        for (qsizetype p = 0; p < m_passages.size(); ++p) {
            // The last matching passage is the one displayed.
            if (m_passages.at(p).level == row.level && m_passages.at(p).exercise == row.exercise)
                m_presentedPassage = p;
        }
    }
    showOnView();
}

void PassageScreen::hidePassage()
{
    // m_presented stays set, so later clicks on these fragments fail the shown check in
    // fragmentClicked; the page stays visible.
    if (m_presented && m_presented->level >= 0 && m_presented->level < m_levels.size()) {
        for (FragmentState &state : m_levels[m_presented->level].fragments)
            state.shown = false;
    }
    showOnView();
}

void PassageScreen::showOnView()
{
    if (m_presentedPassage < 0) {
        m_view->setPieces({}, m_view->font());
        return;
    }
    const Passage &passage = m_passages.at(m_presentedPassage);
    const QList<QRect> boxes = layoutPassage(m_presentedPassage);
    const QList<FragmentState> &states = m_levels.at(passage.level).fragments;
    QList<PassageView::Piece> pieces;
    pieces.reserve(passage.fragments.size());
    // Pieces go to the view in the passage's fragment order, so view piece i is fragment position
    // i, which onPieceClicked and setColour rely on. A fragment with no slot gets a default,
    // hidden state.
    for (qsizetype i = 0; i < passage.fragments.size(); ++i) {
        const Fragment &f = passage.fragments.at(i);
        const FragmentState state =
            f.index >= 0 && f.index < states.size() ? states.at(f.index) : FragmentState{};
        pieces.append({pieceKey(passage.level, f.index), fragmentName(passage.level, f.index), f.caption,
                       boxes.value(i), state.colour, lookOf(f), state.shown});
    }
    m_view->setPieces(pieces, fragmentFont(m_content.levels[size_t(passage.level)]));
}

void PassageScreen::onPieceClicked(qsizetype piece)
{
    if (m_presentedPassage < 0)
        return;
    const Passage &passage = m_passages.at(m_presentedPassage);
    // A negative or stale piece number from the view is dropped.
    if (piece >= 0 && piece < passage.fragments.size())
        fragmentClicked(passage.level, passage.fragments.at(piece).index);
}

void PassageScreen::fragmentClicked(qint16 level, qint16 index)
{
    const PassageExercise *row = m_presented;
    // Only the passage on display takes clicks; a click that arrives for a
    // fragment just hidden (its exercise replaced) is dropped.
    if (!row || level != row->level || index < row->first || index > row->last)
        return;
    // A range that reaches past the array cannot index it.
    if (level < 0 || level >= m_levels.size() || index < 0 || index >= m_levels.at(level).fragments.size())
        return;
    FragmentState &state = m_levels[level].fragments[index];
    if (!state.shown)
        return;
    // judgeClick decides from the row's answers, the targets found so far and whether the passage
    // is solved.
    const ClickJudgement judgement = judgeClick(row->answerList(), m_targetCount, m_found, m_solved, index);
    if (judgement.verdict == ClickVerdict::Ignored)
        return;
    // The right-answer picture is hidden for wrong and right clicks alike; the wrong one only when
    // the click is right.
    m_imgRight->hide();
    if (judgement.verdict == ClickVerdict::Wrong) {
        wrongAnswer();
        return;
    }
    m_imgWrong->hide();
    state.colour = foundColour();
    // The slot names the last passage built with this index; only when that passage is the one on
    // display does its position match a view piece.
    if (state.passage == m_presentedPassage)
        m_view->setColour(state.position, state.colour);
    ++m_found;
    // With targetCount 3, the third right click completes the passage.
    if (m_found >= m_targetCount)
        passageComplete();
}

void PassageScreen::passageComplete()
{
    m_solved = true;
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

QList<QRect> PassageScreen::layoutPassage(qsizetype index) const
{
    // The cache is keyed by passage, scale and origin only, so repeated fragment() calls at one
    // size measure the passage once.
    if (m_lastLayout.passage == index && m_lastLayout.scale == scale() && m_lastLayout.origin == origin())
        return m_lastLayout.boxes;
    QList<QRect> boxes;
    if (index < 0 || index >= m_passages.size())
        return boxes;
    const Passage &passage = m_passages.at(index);
    if (passage.level < 0 || passage.level >= m_levels.size())
        return boxes;
    const qreal s = scale();
    const QPointF o = origin();
    const PassageLevel &design = m_content.levels[size_t(passage.level)];
    const QFontMetricsF metrics(fragmentFont(design));
    // Line by line: widths, then the widest line centred on the page.
    QList<QList<qreal>> lefts;
    QList<QList<qreal>> widths;
    qreal widest = 0;
    qsizetype i = 0;
    // Fragments are taken in order while their line matches; a fragment out of line order ends the
    // layout early, and the fragments after it get no box.
    for (qint16 line = 0; line < passage.lineTops.size(); ++line) {
        QList<qreal> lineWidths;
        QList<bool> startsWord;
        for (; i < passage.fragments.size() && passage.fragments.at(i).line == line; ++i) {
            const Fragment &f = passage.fragments.at(i);
            lineWidths.append(metrics.horizontalAdvance(f.caption));
            startsWord.append(i == 0 || passage.fragments.at(i - 1).word != f.word);
        }
        // The line's widths and gaps become left offsets from 0, with the gaps scaled to pixels;
        // the last offset plus the last width is the line's width.
        const QList<qreal> x = layoutLine(lineWidths, startsWord, 0, design.wordGap * s, design.pieceGap * s);
        if (!x.isEmpty())
            widest = qMax(widest, x.constLast() + lineWidths.constLast());
        lefts.append(x);
        widths.append(lineWidths);
    }
    // Every line starts at one left edge, chosen so the widest line sits centred on the page. For
    // a page at left 1000 and 9000 wide, scale 0.05, and widest 400 px: o.x + 5500 × 0.05 − 200 =
    // o.x + 75.
    const qreal left = o.x() + (design.page.left() + design.page.width() / 2.0) * s - widest / 2.0;
    for (qint16 line = 0; line < lefts.size(); ++line) {
        const qreal top = o.y() + passage.lineTops.at(line) * s;
        const qreal bottom = top + design.fragmentHeight * s;
        for (qsizetype k = 0; k < lefts.at(line).size(); ++k) {
            // Edges are rounded, not sizes, so that touching pieces stay touching.
            const qreal x0 = left + lefts.at(line).at(k);
            const qreal x1 = x0 + widths.at(line).at(k);
            // QRect's corner form is inclusive, hence − 1. For x0 = 10.4 and x1 = 30.6 the box
            // spans pixels 10–30; a neighbour starting at 30.6 starts at 31, touching it.
            boxes.append(QRect(QPoint(qRound(x0), qRound(top)), QPoint(qRound(x1) - 1, qRound(bottom) - 1)));
        }
    }
    m_lastLayout = {index, s, o, boxes};
    return boxes;
}

void PassageScreen::resizeEvent(QResizeEvent *event)
{
    ExerciseScreen::resizeEvent(event);
    // A resize can change the scale, so the boxes are laid out anew.
    showOnView();
}

void PassageScreen::showEvent(QShowEvent *event)
{
    ExerciseScreen::showEvent(event);
    showOnView();
}

} // namespace Tovik
