// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of every screen of the five programs: a control
// that shows text is named by that text (blanks simplified), so that the
// reader says what the child sees, and a letter drawn mirrored as a sample
// is said to be so; a picture is named by what it shows.
// Checked on the title screen during and after its animation, and on every
// exercise as presented, after a wrong answer and during a right answer's
// feedback. The pieces of a passage are the accessible children of the one
// view that draws them, and are held to the same rule.
#include "answering.h"
#include "passage/passageview.h"
#include "programs.h"
#include "screens/exercisescreen.h"
#include "screens/titlescreen.h"
#include "surface/mirroredlabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

using namespace Tovik;

namespace {

// Controls whose name is not their text, each with its reason.
struct Exception
{
    QRegularExpression objectName;
    QString why;
};

const QList<Exception> &exceptions()
{
    static const QList<Exception> list = {
        {QRegularExpression(QStringLiteral("^tbEntry$")),
         QStringLiteral("an answer box is named for what it takes; its text is the child's own typing")},
        {QRegularExpression(QStringLiteral("^lblOVIK$")),
         QStringLiteral("the family name is read whole, \"Tovik KVR\": its T and the eye between are "
                        "controls of their own, named nothing to say")},
    };
    return list;
}

const Exception *exceptionFor(const QString &objectName)
{
    for (const Exception &e : exceptions()) {
        if (e.objectName.match(objectName).hasMatch())
            return &e;
    }
    return nullptr;
}

// The text a control shows, if it shows any.
QString shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    return QString();
}

// Every shown control of screen against the rule; what breaks it, named
// with where it was seen.
QStringList check(QWidget *screen, const QString &where)
{
    QStringList problems;
    for (QWidget *control : screen->findChildren<QWidget *>()) {
        const QString id = control->objectName();
        if (id.isEmpty() || id.startsWith(QLatin1String("qt_")) || !control->isVisible())
            continue;
        const QString name = control->accessibleName();
        const QString text = shownText(control).simplified();
        if (exceptionFor(id)) {
            if (name.trimmed().isEmpty())
                problems << QStringLiteral("%1: %2 has no name").arg(where, id);
            continue;
        }
        const bool saysMirrored =
            qobject_cast<MirroredLabel *>(control) && name == QStringLiteral("%1 (mirrored)").arg(text);
        if (!text.isEmpty() && name != text && !saysMirrored)
            problems << QStringLiteral("%1: %2 shows \"%3\" but is named \"%4\"").arg(where, id, text, name);
        if (text.isEmpty() && name.trimmed().isEmpty())
            problems << QStringLiteral("%1: %2 shows no text and has no name").arg(where, id);
        // A name that repeats the control's id says nothing of what it shows.
        if (!name.isEmpty() && name == id)
            problems << QStringLiteral("%1: %2 is named by its id").arg(where, id);
        // A passage's fragments are drawn by one view: each shown one is an
        // accessible child of it, named by its text.
        if (const auto *view = qobject_cast<const PassageView *>(control)) {
            QAccessibleInterface *pane =
                QAccessible::queryAccessibleInterface(const_cast<PassageView *>(view));
            QStringList shown;
            for (const PassageView::Piece &piece : view->pieces()) {
                if (piece.shown)
                    shown << piece.caption.simplified();
            }
            QStringList named;
            for (int i = 0; pane && i < pane->childCount(); ++i) {
                QAccessibleInterface *child = pane->child(i);
                named << child->text(QAccessible::Name);
                if (child->text(QAccessible::Name) == child->text(QAccessible::UserText))
                    problems << QStringLiteral("%1: %2 is named by its id")
                                    .arg(where, child->text(QAccessible::UserText));
            }
            if (named != shown)
                problems << QStringLiteral("%1: the passage shows \"%2\" but names \"%3\"")
                                .arg(where, shown.join(QLatin1Char(' ')), named.join(QLatin1Char(' ')));
        }
    }
    return problems;
}

QString captionOf(QWidget *screen, const char *name)
{
    const auto *label = screen->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text().simplified() : QString();
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void titleScreenSaysWhatItShows_data() { addProgramRows(); }
    void titleScreenSaysWhatItShows();
    void everyExerciseSaysWhatItShows_data() { addProgramRows(); }
    void everyExerciseSaysWhatItShows();
    void exceptionsAreStillNeeded();
};

void TestAccessibleNames::titleScreenSaysWhatItShows()
{
    QFETCH(QString, name);
    Services services;
    TitleScreen screen(programNamed(name), services);
    screen.resize(1188, 860);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QStringList problems = check(&screen, QStringLiteral("title, first frame"));
    auto *timer = screen.findChild<QTimer *>(QStringLiteral("Timer1"));
    for (int tick = 1; tick <= 8 && timer->isActive(); ++tick) {
        screen.timer1Tick();
        problems << check(&screen, QStringLiteral("title, tick %1").arg(tick));
    }
    QVERIFY(!timer->isActive());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestAccessibleNames::everyExerciseSaysWhatItShows()
{
    QFETCH(QString, name);
    Services services;
    std::unique_ptr<ExerciseScreen> screen(programNamed(name).createExerciseScreen(services, nullptr));
    screen->resize(1188, 860);
    screen->load();
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    auto *timer = screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    QStringList problems;
    int answered = 0;
    const int positions = screen->config().positions.size();
    for (int step = 0; step < positions; ++step) {
        const QString where = QStringLiteral("%1 %2").arg(captionOf(screen.get(), "lblLevel"),
                                                          captionOf(screen.get(), "lblExercise"));
        problems << check(screen.get(), where);
        if (Answering::answer(screen.get(), false)) {
            problems << check(screen.get(), where + QStringLiteral(", wrong answer"));
            QVERIFY(Answering::answer(screen.get(), true));
            QVERIFY2(timer->isActive(), qPrintable(where));
            problems << check(screen.get(), where + QStringLiteral(", right answer"));
            // The feedback to its end brings the next exercise.
            while (timer->isActive())
                screen->timer1Tick();
            ++answered;
        } else {
            Pointer::click(screen->findChild<QWidget *>(QStringLiteral("tbNext")));
        }
    }
    // Back at the first exercise: every position was seen once.
    QCOMPARE(captionOf(screen.get(), "lblLevel"), QStringLiteral("Level 1"));
    QCOMPARE(captionOf(screen.get(), "lblExercise"), QStringLiteral("Exercise 1"));
    QVERIFY(answered > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestAccessibleNames::exceptionsAreStillNeeded()
{
    // Each exception names a control that exists and whose name differs
    // from its text: one that came to agree with the rule is dropped.
    Services services;
    TitleScreen title(programNamed(QStringLiteral("spotrel")), services);
    std::unique_ptr<ExerciseScreen> exercise(
        programNamed(QStringLiteral("gapwise")).createExerciseScreen(services, nullptr));
    exercise->load();
    for (const Exception &e : exceptions()) {
        bool differs = false;
        for (QWidget *screen : {static_cast<QWidget *>(&title), static_cast<QWidget *>(exercise.get())}) {
            for (QWidget *control : screen->findChildren<QWidget *>()) {
                if (e.objectName.match(control->objectName()).hasMatch())
                    differs = differs || control->accessibleName() != shownText(control).simplified();
            }
        }
        QVERIFY2(differs, qPrintable(e.objectName.pattern()));
    }
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
