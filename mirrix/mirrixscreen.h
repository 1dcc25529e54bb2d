// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passagescreen.h"

namespace Mirrix {

// The exercise screen of mirrix (frmMirrix1): characters, words and sentences
// in which some characters face the wrong way; the user clicks those, in
// reading order. The instruction is the same for every exercise.
class MirrixScreen : public Tovik::PassageScreen
{
    Q_OBJECT
public:
    explicit MirrixScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();
    static Tovik::PassageScreen::Content passageContent();
};

} // namespace Mirrix
