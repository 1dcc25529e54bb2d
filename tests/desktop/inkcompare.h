// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Whether the ink of one region of a screen photograph matches the same
// region of a reference rendering: the "ink" of a region is every pixel that
// differs clearly from the region's background (its most frequent colour in
// the reference). Antialiasing and hinting differ a little between platforms,
// so pixels are matched within a small distance, not one for one.
namespace InkCompare {

struct Tolerance
{
    int channelDelta = 64; // a pixel is ink when a channel differs by more than this
    int reach = 2;         // pixels: how far a matching ink pixel may lie
    double minRatio = 0.5; // ink count of the photograph against the reference
    double maxRatio = 2.0;
    double minCovered = 0.85; // share of either side's ink matched by the other's
    int minReferenceInk = 4;  // fewer ink pixels: the reference shows nothing there
};

struct RegionResult
{
    int referenceInk = 0;
    int photoInk = 0;
    double referenceCovered = 1.0; // reference ink with photograph ink within reach
    double photoCovered = 1.0;     // photograph ink with reference ink within reach
    bool judged = false;           // the reference shows ink in the region
    bool matches = true;
};

RegionResult compareRegion(const QImage &photo, const QImage &reference, const QRect &region,
                           const Tolerance &tolerance = {});

QString describe(const RegionResult &result);

} // namespace InkCompare
