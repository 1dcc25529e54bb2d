// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/answerlook.h"

#include <QPalette>
#include <QWidget>

namespace Tovik::AnswerLook {

void apply(QWidget *box)
{
    QPalette pal = box->palette();
    // All three groups get the same colours, so a disabled or inactive box is not greyed out;
    // Window is set too for any part drawn with the window colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Window, background);
        pal.setColor(group, QPalette::Text, textColour);
    }
    box->setPalette(pal);
}

} // namespace Tovik::AnswerLook
