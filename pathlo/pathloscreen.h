// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/exercisescreen.h"

namespace Pathlo {

// The exercise screen of pathlo.
class PathloScreen : public Tovik::ExerciseScreen
{
    Q_OBJECT
public:
    explicit PathloScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();

protected:
    void GetNextExer(qint16 &levelctr, qint16 &exerctr) override;
};

} // namespace Pathlo
