// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/exercisescreen.h"

namespace Mirrix {

// The exercise screen of mirrix.
class MirrixScreen : public Tovik::ExerciseScreen
{
    Q_OBJECT
public:
    explicit MirrixScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();

protected:
    void GetNextExer(qint16 &levelctr, qint16 &exerctr) override;
};

} // namespace Mirrix
