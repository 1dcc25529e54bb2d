// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/exercisescreen.h"

namespace Truvex {

// The exercise screen of truvex.
class TruvexScreen : public Tovik::ExerciseScreen
{
    Q_OBJECT
public:
    explicit TruvexScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();

protected:
    void GetNextExer(qint16 &levelctr, qint16 &exerctr) override;
};

} // namespace Truvex
