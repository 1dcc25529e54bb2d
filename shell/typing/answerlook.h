// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace Tovik {

// The colours of the boxes a child types answers into, the one-line
// AnswerEntry and the multi-line SentenceEntry alike: magenta text on grey.
namespace AnswerLook {

inline constexpr QColor background{224, 224, 224};
inline constexpr QColor textColour{255, 0, 255};

// Gives the box these colours whether it is active, inactive or disabled:
// the box looks the same while the feedback of a right answer runs, so that
// the accepted answer stays readable.
void apply(QWidget *box);

} // namespace AnswerLook

} // namespace Tovik
