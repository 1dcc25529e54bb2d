// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include "app/appwindow.h"
#include "dotshape.h"
#include "dottrail.h"
#include "passage/passagescreen.h"
#include "pathlocontent.h"
#include "pathloscreen.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "truvexcontent.h"
#include "truvexscreen.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include <optional>

using namespace Tovik;

namespace Soak {

namespace {

// Checks the window after an event against rules that hold whatever came before, returning an
// empty string when all hold and otherwise a description of the first broken one. check requires
// exactly one visible direct-child screen, then tests the title screen's frame counter or hands an
// exercise screen to checkExercise. checkExercise compares the position with the one the Level and
// Exercise captions name, tests the right and wrong pictures and the feedback lock, then walks
// every visible piece of numbered material, a passage view's fragments included, and requires each
// to belong to the captioned exercise before the program-specific counts for truvex, passages and
// pathlo. m_feedbackRan carries over between calls so that feedbacks are counted where they start.
struct Position
{
    qint16 level = -1;
    qint16 exercise = -1;
    friend bool operator==(const Position &, const Position &) = default;
};

QString text(const Position &p)
{
    return QStringLiteral("(%1,%2)").arg(p.level).arg(p.exercise);
}

// "Level  3" -> 2; -1 when the caption names no level.
qint16 captionNumber(const QLabel *label, const QString &word)
{
    if (!label)
        return -1;
    // Two spaces, then a single digit 1-9: "Exercise  4" asked as Exercise gives 3, while "Level
    // 4" asked as Exercise, "Level 4" and "Level  10" all give -1.
    static const QRegularExpression pattern(QStringLiteral("^(Level|Exercise)  ([1-9])$"));
    const QRegularExpressionMatch match = pattern.match(label->text());
    if (!match.hasMatch() || match.captured(1) != word)
        return -1;
    return qint16(match.captured(2).toInt() - 1);
}

// name(a)(b) of the material arrays: imgEx, lblLevel, shLevel.
struct ArrayName
{
    QString array;
    int major = -1;
    int minor = -1;
};

std::optional<ArrayName> arrayName(const QString &objectName)
{
    // E.g. "lblLevel2(14)" gives array lblLevel, major 2, minor 14; a name lacking either number
    // does not match and is never counted as material.
    static const QRegularExpression pattern(QStringLiteral("^(imgEx|lblLevel|shLevel)(\\d+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(objectName);
    if (!match.hasMatch())
        return std::nullopt;
    return ArrayName{match.captured(1), match.captured(2).toInt(), match.captured(3).toInt()};
}

bool timerRuns(QObject *screen, const char *name)
{
    // A missing timer reads as not running.
    auto *timer = screen->findChild<QTimer *>(QLatin1String(name));
    return timer && timer->isActive();
}

bool isShown(const QWidget *widget)
{
    return widget && widget->isVisible();
}

// The exercise a piece of material belongs to; an invalid position for a
// piece that belongs to none.
Position ownerOf(ExerciseScreen *screen, QWidget *widget, const ArrayName &name)
{
    // On a passage screen whose level count exceeds major, the minor index names a fragment owned
    // by the row whose first..last range holds it; e.g. fragment 14 of level 2 belongs to a row
    // with level 2, first 10 and last 19. A fragment in no row gets the default (-1,-1) as its
    // owner.
    if (name.array == QLatin1String("lblLevel")) {
        if (auto *passage = qobject_cast<PassageScreen *>(screen)) {
            if (std::size_t(name.major) < passage->content().levels.size()) {
                for (const PassageExercise &row : passage->content().rows) {
                    if (row.level == name.major && name.minor >= row.first && name.minor <= row.last)
                        return {row.level, row.exercise};
                }
                return {};
            }
        }
        // Otherwise major and minor are taken directly as level and exercise.
        return {qint16(name.major), qint16(name.minor)};
    }
    if (name.array == QLatin1String("imgEx")) {
        // A pathlo dot is owned by the figure whose array is major and which contains dot index
        // minor.
        if (qobject_cast<Pathlo::DotShape *>(widget)) {
            for (const Pathlo::Figure &figure : Pathlo::figures) {
                if (figure.array == name.major && figure.contains(qint16(name.minor)))
                    return {figure.level, figure.exercise};
            }
            return {};
        }
    }
    return {qint16(name.major), qint16(name.minor)};
}

} // namespace

QString Invariants::check(AppWindow *window)
{
    ProgramScreen *screen = window->currentScreen();
    if (!screen)
        return QStringLiteral("no screen in the window");
    // Only direct children are counted, and each visible one adds 1 as a bool.
    int shown = 0;
    for (ProgramScreen *any : window->findChildren<ProgramScreen *>(QString(), Qt::FindDirectChildrenOnly))
        shown += any->isVisible();
    if (shown != 1)
        return QStringLiteral("one screen in the window: %1 screens shown").arg(shown);
    if (!screen->isVisible())
        return QStringLiteral("one screen in the window: the current screen is hidden");
    if (auto *title = qobject_cast<TitleScreen *>(screen)) {
        // Clearing this on the title screen makes a feedback timer seen running on the next
        // exercise screen count as a new feedback.
        m_feedbackRan = false;
        if (title->figureFrame() < 0 || title->figureFrame() > 7)
            return QStringLiteral("title animation: frame counter %1 outside 0..7").arg(title->figureFrame());
        return {};
    }
    if (auto *exercise = qobject_cast<ExerciseScreen *>(screen))
        return checkExercise(exercise);
    return QStringLiteral("unknown screen %1").arg(screen->objectName());
}

QString Invariants::checkExercise(ExerciseScreen *screen)
{
    const PositionSet &positions = screen->config().positions;
    const Position current{screen->level(), screen->exercise()};
    if (!positions.contains(current.level, current.exercise))
        return QStringLiteral("position valid: %1 is no position").arg(text(current));

    // The position the captions name is the one on display.
    const Position captioned{
        captionNumber(screen->findChild<QLabel *>(QStringLiteral("lblLevel")), QStringLiteral("Level")),
        captionNumber(screen->findChild<QLabel *>(QStringLiteral("lblExercise")),
                      QStringLiteral("Exercise"))};
    if (!positions.contains(captioned.level, captioned.exercise))
        return QStringLiteral("captions: they name no position (%1)").arg(text(captioned));

    // The array has five entries, so captioned levels are taken to lie in 0..4.
    ++m_eventsPerLevel[std::size_t(captioned.level)];
    // Timer1 running is read as the right-answer feedback; a change from stopped to running
    // between two checks counts one feedback.
    const bool feedback = timerRuns(screen, "Timer1");
    if (feedback && !m_feedbackRan)
        ++m_feedbacks;
    m_feedbackRan = feedback;
    // While the feedback runs the position has already moved on past the
    // exercise still on display.
    Position expected = captioned;
    if (feedback)
        screen->config().positions.next(expected.level, expected.exercise);
    if (expected != current)
        return QStringLiteral("captions: they name %1 but the position is %2%3")
            .arg(text(captioned), text(current),
                 feedback ? QStringLiteral(" during the feedback") : QString());

    QWidget *right = screen->findChild<QWidget *>(QStringLiteral("imgRight"));
    QWidget *wrong = screen->findChild<QWidget *>(QStringLiteral("imgWrong"));
    if (isShown(right) && isShown(wrong))
        return QStringLiteral("feedback pictures: right and wrong both shown");
    if (feedback) {
        // While the feedback runs, Prev, Next and Exit must all be disabled; a control that does
        // not exist passes.
        for (const char *name : {"tbPrev", "tbNext", "cmdExit"}) {
            auto *control = screen->findChild<QWidget *>(QLatin1String(name));
            if (control && control->isEnabled())
                return QStringLiteral("feedback lock: %1 is enabled while the feedback runs")
                    .arg(QLatin1String(name));
        }
    }

    // The material on display: every piece belongs to the captioned exercise.
    int pieces = 0;
    int fragments = 0;
    int dots = 0;
    bool pageShown = false;
    const auto *passageScreen = qobject_cast<PassageScreen *>(screen);
    // Each visible widget with an array name counts as one piece and must belong to the captioned
    // exercise; dots, lblLevel fragments and the shLevel page are tallied for the checks below,
    // while hidden or unnamed widgets are skipped.
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        const std::optional<ArrayName> name = arrayName(widget->objectName());
        if (!name || !widget->isVisible())
            continue;
        const Position owner = ownerOf(screen, widget, *name);
        if (owner != captioned)
            return QStringLiteral("one exercise's material: %1 of %2 is shown with %3 on display")
                .arg(widget->objectName(), text(owner), text(captioned));
        ++pieces;
        if (qobject_cast<Pathlo::DotShape *>(widget))
            ++dots;
        else if (name->array == QLatin1String("lblLevel"))
            ++fragments;
        else if (name->array == QLatin1String("shLevel"))
            pageShown = true;
    }
    // The fragments of a passage are pieces of its view, by their given names.
    const PassageView *view = passageScreen ? passageScreen->passageView() : nullptr;
    // A passage view lists its fragments as pieces rather than as child widgets, so they are
    // checked and counted here as fragments too; a hidden view contributes none.
    for (const PassageView::Piece &piece :
         view && view->isVisible() ? view->pieces() : QList<PassageView::Piece>()) {
        const std::optional<ArrayName> name = arrayName(piece.name);
        if (!name || !piece.shown)
            continue;
        const Position owner = ownerOf(screen, nullptr, *name);
        if (owner != captioned)
            return QStringLiteral("one exercise's material: %1 of %2 is shown with %3 on display")
                .arg(piece.name, text(owner), text(captioned));
        ++pieces;
        ++fragments;
    }

    auto *truvex = qobject_cast<Truvex::TruvexScreen *>(screen);
    auto *answer = screen->findChild<QLabel *>(QStringLiteral("lblAnswer"));
    // On truvex, a shown lblAnswer marks a solved click exercise: it may show only during the
    // feedback, must equal correctSentence for the captioned position, and must stand alone; the
    // remaining checks are then skipped.
    const bool solvedSentence = truvex && isShown(answer);
    if (solvedSentence) {
        // A solved click exercise of truvex: its correct sentence alone.
        if (!feedback)
            return QStringLiteral("one exercise's material: the correct sentence stays after the feedback");
        if (answer->text() != Truvex::correctSentence(captioned.level, captioned.exercise))
            return QStringLiteral("one exercise's material: the correct sentence \"%1\" is not that of %2")
                .arg(answer->text().left(60), text(captioned));
        if (pieces != 0)
            return QStringLiteral("one exercise's material: %1 pieces beside the correct sentence")
                .arg(pieces);
        return {};
    }
    // In every other case some material of the exercise must be shown.
    if (pieces == 0)
        return QStringLiteral("one exercise's material: nothing of %1 is shown").arg(text(captioned));

    // On passage screens, except truvex's typing levels, every fragment of the captioned passage
    // must be shown, e.g. 11 shown of 12 fails, and so must the shLevel page; with no passage at
    // that position the count is not compared.
    if (passageScreen && (!truvex || !Truvex::isTypingLevel(captioned.level))) {
        const Passage *passage = passageScreen->passage(captioned.level, captioned.exercise);
        if (passage && fragments != passage->fragments.size())
            return QStringLiteral("one exercise's material: %1 of the %2 fragments of %3 shown")
                .arg(fragments)
                .arg(passage->fragments.size())
                .arg(text(captioned));
        if (!pageShown)
            return QStringLiteral("one exercise's material: the page of %1 is hidden").arg(text(captioned));
    }

    if (auto *pathlo = qobject_cast<Pathlo::PathloScreen *>(screen)) {
        // Timer2 drives the trail: it may run only at a position with a figure and never during
        // the feedback, and while it runs exactly trailLength dots are shown.
        const bool trail = timerRuns(pathlo, "Timer2");
        const std::optional<Pathlo::Figure> figure = Pathlo::figureAt(captioned.level, captioned.exercise);
        if (trail && (!figure || feedback))
            return QStringLiteral("trail: Timer2 runs %1")
                .arg(feedback ? QStringLiteral("during the feedback") : QStringLiteral("off the dot levels"));
        if (trail && dots != Pathlo::trailLength)
            return QStringLiteral("trail: %1 dots shown while it runs").arg(dots);
        // During the feedback at a figure's position, the dots shown must be all of that figure's
        // dots.
        if (figure && feedback && dots != figure->dotCount())
            return QStringLiteral("trail: %1 of the %2 dots of the named shape shown")
                .arg(dots)
                .arg(figure->dotCount());
        // Each shape button must be shown exactly when the captioned position has a figure and the
        // button belongs to the captioned level.
        for (const Pathlo::Shape shape : Pathlo::resetOrder) {
            const Pathlo::ShapeButtonInfo &info = Pathlo::shapeButton(shape);
            auto *button = pathlo->findChild<QWidget *>(QLatin1String(info.objectName));
            if (isShown(button) != (figure && info.level == captioned.level))
                return QStringLiteral("one exercise's material: shape button %1 %2 on %3")
                    .arg(QString::fromLatin1(info.objectName),
                         isShown(button) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                         text(captioned));
        }
    }
    return {};
}

} // namespace Soak
