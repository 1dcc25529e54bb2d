// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>

#include "passage/passage.h"
#include "screens/exercisescreen.h"

#include <functional>

class QTimer;

namespace Tovik {

class FragmentCache;
class FragmentClicks;

// An exercise screen whose material is a passage cut into clickable
// fragments (spotrel, mirrix, and the click levels of truvex). Every fragment
// of every exercise is made once, hidden, when the screen is built
// (lblLevel0(i) .. lblLevel4(i)), with a white page per exercise behind them
// (shLevel0(e) .. shLevel4(e)); presenting an exercise only shows, hides and
// recolours. The targets must be clicked in reading order; the last one hands
// over to the frame's right-answer sequence.
class PassageScreen : public ExerciseScreen
{
    Q_OBJECT
public:
    // Makes the label of one fragment; null makes a plain one. The screen
    // names, colours, places and hides what it gets.
    using FragmentFactory = std::function<QLabel *(const Fragment &fragment, QWidget *parent)>;

    // What a program's passages are made of. The tables must outlive the screen.
    struct Content
    {
        std::span<const PassageExercise> rows;
        std::span<const PassageText> texts;   // one per row
        std::span<const PassageLevel> levels; // by level index
        FragmentFactory makeFragment;
    };

    PassageScreen(const ProgramIdentity &identity, const FrameConfig &config, const Content &content,
                  const Services &services, QWidget *parent = nullptr);

    // The Click event of lblLevelN(index): judges it against the exercise on
    // display. Clicks on anything not presented are ignored.
    void fragmentClicked(qint16 level, qint16 index);

    // The fragment, laid out at the screen's present size: a level not on
    // display follows a resize only when it is needed.
    QLabel *fragment(qint16 level, qint16 index) const;
    QWidget *page(qint16 level, qint16 exercise) const;
    const Passage *passage(qint16 level, qint16 exercise) const;
    // The exercise whose passage is on display, or null.
    const PassageExercise *presented() const { return m_presented; }
    const Content &content() const { return m_content; }
    int fragmentCount() const;

    bool solved = false; // the exercise on display is complete: its clicks are ignored
    qint16 answer = 0;   // its target count
    qint16 ctr = 0;      // loop counter over fragments and pages

    static QColor foundColour() { return QColor(255, 0, 0); }

    // The screen's timers, and the preparation of fragment pictures with them.
    void stopTimers() override;
    // One slice of idle-time work: renders the pictures of the fragments (and
    // other labels, see labelsToPrepare()) of the exercises one step before
    // and after the one on display, so that Prev, Next or the end of the
    // feedback present them by copying pictures; then those of the exercise
    // on display (labelsOnDisplay()), which draw their text themselves
    // until then. Works for a few milliseconds, then yields to the next
    // event.
    void prepareSomeFragments();
    // Ticks in idle time while there are fragments left to prepare: the
    // first one frame (at 60 Hz) after the step that queued them, the rest
    // at the next idle moments.
    QTimer *preparationTimer() const { return m_preparation; }
    static constexpr int preparationDelayMs = 16;
    // The cache the screen's fragment pictures are kept in, for labels of a
    // program's own that are painted from pictures too.
    FragmentCache *fragmentPictures() const { return m_pictures; }

protected:
    // Frame reset, then the clear step: every page and fragment hidden.
    void InitializeScreen() override;
    // Captions, instruction and the passage of the position.
    void GetNextExer(qint16 &levelctr, qint16 &exerctr) override;
    // The last target was found: closes the exercise and runs the frame's
    // right-answer sequence.
    virtual void passageComplete();

    void clearPassages();
    // Shows the page and the fragments of a position, black, asking to be clicked.
    void presentPassage(const PassageExercise &row);
    // A position's material is on display: from now on the material of the
    // positions one step before and after it is prepared in idle time, and
    // again after every resize. presentPassage() calls it.
    void positionShown();
    // The labels of a position whose pictures idle time may draw ahead, set
    // up as the position will present them: the fragments of its passage.
    virtual QList<QLabel *> labelsToPrepare(qint16 level, qint16 exercise);
    // The labels of the position on display that are painted from pictures,
    // as they are: the fragments of the passage presented.
    virtual QList<QLabel *> labelsOnDisplay() const;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct LevelControls
    {
        QList<QLabel *> fragments;
        QList<QWidget *> pages;
    };
    void buildLevel(qint16 level);
    // Queues the labels of the exercises next to the one on display, then
    // those on display (which draw their text themselves meanwhile).
    void prepareNeighbours();
    // Lays out the passage on display; the others follow when they are
    // presented, prepared or asked for.
    void layoutPassages();
    // Lays out one level's fragments at the present scale and origin, unless
    // they are already: every passage of it.
    void layoutLevel(qint16 level) const;
    // The same for one passage (an index into m_passages).
    void layoutPassage(qsizetype passage) const;
    // The passage a label is a fragment of, laid out (or its whole level if
    // it is none of theirs).
    void layoutLabel(const QLabel *label, qint16 level) const;
    QFont fragmentFont(const PassageLevel &level) const;

    Content m_content;
    QList<LevelControls> m_levels;
    QList<Passage> m_passages; // in the order of content.rows
    const PassageExercise *m_presented = nullptr;
    FragmentClicks *m_clicks = nullptr;
    FragmentCache *m_pictures = nullptr;
    QTimer *m_preparation = nullptr;
    struct Pending
    {
        QPointer<QLabel> label;
        qint16 level = 0;
    };
    QList<Pending> m_toPrepare;
    bool m_positionShown = false;
    // The scale and origin each passage was laid out at, as m_passages.
    struct PassageLayout
    {
        qreal scale = 0;
        QPointF origin;
    };
    mutable QList<PassageLayout> m_laidOut;
    // The passage each fragment label belongs to.
    QHash<const QLabel *, qsizetype> m_passageOf;
    // The advance of each fragment text, by font key. A passage repeats its
    // pieces, and a window going back to a size it had measures nothing.
    mutable QHash<QString, QHash<QString, qreal>> m_advances;
};

} // namespace Tovik
