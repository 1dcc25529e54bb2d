// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerservices.h"
#include "sound/soundplayer.h"

#include <QFuture>

namespace Soak {

// Sound that asks no audio device for anything: the soak must run on a
// machine without one. It only counts what it was asked to play.
class CountingSound : public Tovik::SoundPlayer
{
public:
    void play(const QString &filePath) override;
    int plays() const { return m_plays; }

private:
    int m_plays = 0;
};

// One printer, found at once, without a print server; printing paints the
// worksheet into a recording so that its painting code runs too.
class ListedPrinters : public Tovik::PrinterDiscovery, public Tovik::WorksheetPrinter
{
public:
    QFuture<Tovik::PrinterPresence> discover() override;
    QFuture<bool> print(const Tovik::Worksheet &sheet) override;
    int sheets() const { return m_sheets; }

private:
    int m_sheets = 0;
};

} // namespace Soak
