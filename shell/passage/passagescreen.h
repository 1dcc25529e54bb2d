// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passage.h"
#include "passage/passageview.h"
#include "screens/exercisescreen.h"

#include <optional>

namespace Tovik {

// An exercise screen whose material is a passage cut into clickable
// fragments (spotrel, mirrix, and the click levels of truvex). The
// fragments are data: the passage on display is painted by one
// PassageView, above a white page per exercise (shLevel0(e) .. shLevel4(e)).
// Each fragment keeps its given name (lblLevel0(i) .. lblLevel4(i)) as its
// identity there. The targets must be clicked in reading order; the last
// one hands over to the frame's right-answer sequence.
class PassageScreen : public ExerciseScreen
{
    Q_OBJECT
public:
    // How a fragment is drawn; null draws every fragment plain.
    using LookOf = PassageView::Look (*)(const Fragment &fragment);

    // What a program's passages are made of. The tables must outlive the screen.
    struct Content
    {
        std::span<const PassageExercise> rows;
        std::span<const PassageText> texts;   // one per row
        std::span<const PassageLevel> levels; // by level index
        LookOf lookOf = nullptr;
        // Where a fragment's text stands in its box (which is as wide as
        // the text, give or take the rounding of its edges).
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // Plain fragments drawn from glyph pictures, or by Qt itself.
        bool glyphPictures = true;
    };

    // One fragment as the screen shows it, or would show it, at its present size.
    struct FragmentShown
    {
        QString name; // lblLevel0(12)
        QString caption;
        QRect box; // in the screen's pixels
        QColor colour;
        PassageView::Look look = PassageView::Look::Plain;
        bool shown = false;
    };

    PassageScreen(const ProgramIdentity &identity, const FrameConfig &config, const Content &content,
                  const Services &services, QWidget *parent = nullptr);

    // The Click event of lblLevelN(index): judges it against the exercise on
    // display. Clicks on anything not presented are ignored.
    void fragmentClicked(qint16 level, qint16 index);

    // The fragment lblLevelN(index), if the level's array has it.
    std::optional<FragmentShown> fragment(qint16 level, qint16 index) const;
    QWidget *page(qint16 level, qint16 exercise) const;
    const Passage *passage(qint16 level, qint16 exercise) const;
    PassageView *passageView() const { return m_view; }
    // The exercise whose passage is on display, or null.
    const PassageExercise *presented() const { return m_presented; }
    const Content &content() const { return m_content; }
    int fragmentCount() const;

    // The exercise on display is complete: its clicks are ignored.
    bool isSolved() const { return m_solved; }
    // Its targets, and how many of them have been found in order.
    qint16 targetCount() const { return m_targetCount; }
    qint16 foundCount() const { return m_found; }

    static QColor foundColour() { return QColor(255, 0, 0); }

protected:
    // Frame reset, then the clear step: every page and fragment hidden,
    // nothing found.
    void clearExercise() override;
    // Captions, instruction and the passage of the position.
    void presentExercise(qint16 level, qint16 exercise) override;
    // The last target was found: closes the exercise and runs the frame's
    // right-answer sequence.
    virtual void passageComplete();

    void clearPassages();
    // Shows the page and the fragments of a position, black, asking to be
    // clicked; its targets are to be found.
    void presentPassage(const PassageExercise &row);
    // Hides the fragments of the passage on display.
    void hidePassage();
    // A white page of a level's exercise (shLevelN(exercise)), hidden, below
    // the passage.
    QWidget *addPage(qint16 level, qint16 exercise, const QRect &twips);
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Where a fragment of a level's array is, and how it looks.
    struct FragmentState
    {
        qsizetype passage = -1;  // in m_passages
        qsizetype position = -1; // in that passage's fragments
        QColor colour;
        bool shown = false;
    };
    struct Level
    {
        QList<QWidget *> pages;
        QList<FragmentState> fragments; // by index
    };
    void buildLevel(qint16 level);
    // The boxes of a passage's fragments at the present scale, in reading order.
    QList<QRect> layoutPassage(qsizetype passage) const;
    QFont fragmentFont(const PassageLevel &level) const;
    PassageView::Look lookOf(const Fragment &fragment) const;
    // The view shows the passage on display as its fragments are now.
    void showOnView();
    void onPieceClicked(qsizetype piece);

    Content m_content;
    QList<Level> m_levels;
    QList<Passage> m_passages; // in the order of content.rows
    const PassageExercise *m_presented = nullptr;
    bool m_solved = false;
    qint16 m_targetCount = 0;
    qint16 m_found = 0;
    qsizetype m_presentedPassage = -1;
    PassageView *m_view = nullptr;
    // The last passage laid out, and where: asking about its fragments one
    // by one measures it once.
    struct Layout
    {
        qsizetype passage = -1;
        qreal scale = 0;
        QPointF origin;
        QList<QRect> boxes;
    };
    mutable Layout m_lastLayout;
};

} // namespace Tovik
