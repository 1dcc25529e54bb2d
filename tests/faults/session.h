// SPDX-License-Identifier: GPL-3.0-or-later
// What a child must see in a probe's session, whatever the fault: the
// program's caption, the first exercise, "Try Again" after the wrong answer,
// "Good Job !!!" with Prev, Next and Quit locked after the right one, the
// next exercise once the feedback is over, the title screen again, the
// first exercise again on the next visit, a clean end, and an event loop that never stood still for seconds.
#pragma once

#include "proberun.h"
#include "programs.h"
#include "screens/exercisescreen.h"

#include <QTest>

#include <memory>

namespace Faults {

// A block of seconds is a fault; a busy test machine is not.
constexpr int LongestStallMs = 2000;

inline QString levelCaption(qint16 level)
{
    return QStringLiteral("Level  %1").arg(level + 1);
}

inline QString exerciseCaption(qint16 exercise)
{
    return QStringLiteral("Exercise  %1").arg(exercise + 1);
}

// The position a right answer on the first exercise leads to, as the
// program's own position set steps it.
inline std::pair<qint16, qint16> positionAfterFirst(const QString &program)
{
    Tovik::Services silent;
    std::unique_ptr<Tovik::ExerciseScreen> screen(
        programNamed(program).createExerciseScreen(silent, nullptr));
    qint16 level = 0;
    qint16 exercise = 0;
    screen->config().positions.next(level, exercise);
    return {level, exercise};
}

// Every check of a whole session; rightSound and wrongSound are what the
// player must have started (a file path, or defaultSound()).
inline void verifySession(const Report &report, const QString &program, const QString &rightSound,
                          const QString &wrongSound)
{
    const QByteArray log = report.text().toLocal8Bit();
    QVERIFY2(report.finished, log.constData());
    QVERIFY2(report.values(QStringLiteral("crashed")).isEmpty(), log.constData());
    QVERIFY2(report.values(QStringLiteral("stuck")).isEmpty(), log.constData());
    QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
    QVERIFY2(report.value(QStringLiteral("status")) == QLatin1String("0"), log.constData());

    QCOMPARE(report.value(QStringLiteral("caption")), programNamed(program).identity.caption);
    QCOMPARE(report.value(QStringLiteral("first.level")), levelCaption(0));
    QCOMPARE(report.value(QStringLiteral("first.exercise")), exerciseCaption(0));
    QCOMPARE(report.value(QStringLiteral("first.right")), QStringLiteral("no"));
    QCOMPARE(report.value(QStringLiteral("first.wrong")), QStringLiteral("no"));

    QCOMPARE(report.value(QStringLiteral("wrong.answered")), QStringLiteral("yes"));
    QCOMPARE(report.value(QStringLiteral("wrong.wrong")), QStringLiteral("yes"));
    QCOMPARE(report.value(QStringLiteral("wrong.right")), QStringLiteral("no"));
    QCOMPARE(report.value(QStringLiteral("wrong.locked")), QStringLiteral("no"));
    QCOMPARE(report.value(QStringLiteral("wrong.level")), levelCaption(0));

    QCOMPARE(report.value(QStringLiteral("right.answered")), QStringLiteral("yes"));
    QCOMPARE(report.value(QStringLiteral("right.right")), QStringLiteral("yes"));
    QCOMPARE(report.value(QStringLiteral("right.wrong")), QStringLiteral("no"));
    QCOMPARE(report.value(QStringLiteral("right.locked")), QStringLiteral("yes"));

    const auto [level, exercise] = positionAfterFirst(program);
    QCOMPARE(report.value(QStringLiteral("next.level")), levelCaption(level));
    QCOMPARE(report.value(QStringLiteral("next.exercise")), exerciseCaption(exercise));
    QCOMPARE(report.value(QStringLiteral("next.right")), QStringLiteral("no"));
    QCOMPARE(report.value(QStringLiteral("next.locked")), QStringLiteral("no"));
    QCOMPARE(report.value(QStringLiteral("back.title")), QStringLiteral("yes"));
    // A new visit starts afresh.
    QCOMPARE(report.value(QStringLiteral("again.level")), levelCaption(0));
    QCOMPARE(report.value(QStringLiteral("again.exercise")), exerciseCaption(0));
    QCOMPARE(report.value(QStringLiteral("again.right")), QStringLiteral("no"));
    QCOMPARE(report.value(QStringLiteral("again.wrong")), QStringLiteral("no"));

    // The sound last started for each answer (a file that fails to decode
    // may be tried first, then the built-in one).
    QCOMPARE(report.value(QStringLiteral("sound.wrong")), wrongSound);
    QCOMPARE(report.value(QStringLiteral("sound.right")), rightSound);

    bool measured = false;
    const int stall = report.value(QStringLiteral("stall.ms")).toInt(&measured);
    QVERIFY2(measured, log.constData());
    qInfo("the event loop stood still for at most %d ms while the sounds were asked for", stall);
    QVERIFY2(stall < LongestStallMs,
             qPrintable(QStringLiteral("the screen stood still for %1 ms").arg(stall)));
}

} // namespace Faults
