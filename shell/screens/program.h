// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/worksheet.h"

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace Tovik {

class ExerciseScreen;
class PrinterDiscovery;
class SoundPlayer;
class TitleScreen;
class WorksheetPrinter;

// What the screens need from the world outside, handed in at construction so
// that tests can put recording fakes in its place.
struct Services
{
    SoundPlayer *sound = nullptr;                 // not owned; may be null (silent)
    std::function<QString()> programFolder;       // empty: the running program's folder
    PrinterDiscovery *printers = nullptr;         // not owned; null: no printer is ever found
    WorksheetPrinter *worksheetPrinter = nullptr; // not owned; null: printing does nothing
};

// What tells one program apart from the others on the shared screens and
// its printed sheet. Each program's folder owns its own.
struct ProgramIdentity
{
    QString name;    // "spotrel"
    QString caption; // window caption
    QString titleText;
    QRect titleBox; // twips, of the title label on the title screen
    qreal titleFontPoints = 0;
    Worksheet worksheet;
};

// A whole program: its identity, the sample it shows on the title screen and
// its exercise screen.
struct Program
{
    ProgramIdentity identity;
    std::function<void(TitleScreen &)> buildTitleSample;
    std::function<ExerciseScreen *(const Services &, QWidget *parent)> createExerciseScreen;
};

// A program whose exercise screen is a Screen(services, parent).
template <typename Screen>
Program makeProgram(const ProgramIdentity &identity, std::function<void(TitleScreen &)> buildTitleSample)
{
    return {identity, std::move(buildTitleSample),
            [](const Services &services, QWidget *parent) -> ExerciseScreen * {
                return new Screen(services, parent);
            }};
}

} // namespace Tovik
