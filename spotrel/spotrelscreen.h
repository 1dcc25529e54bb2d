// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passagescreen.h"

namespace Spotrel {

// The exercise screen of spotrel: find every copy of a letter or letter
// group in a passage, clicking them in reading order.
class SpotrelScreen : public Tovik::PassageScreen
{
    Q_OBJECT
public:
    explicit SpotrelScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();
    static Tovik::PassageScreen::Content passageContent();
};

} // namespace Spotrel
