// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercisescreen.h"

namespace Spotrel {

// The exercise screen of spotrel.
class SpotrelScreen : public Tovik::ExerciseScreen
{
    Q_OBJECT
public:
    explicit SpotrelScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();

protected:
    void GetNextExer(qint16 &levelctr, qint16 &exerctr) override;
};

} // namespace Spotrel
