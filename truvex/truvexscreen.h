// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passagescreen.h"

#include <array>

namespace Tovik {
class SentenceEntry;
}

namespace Truvex {

// The exercise screen of truvex. At levels 1 to 3 the real words of a
// passage are clicked in reading order; once the last is found the passage
// and its page give way to the correct sentence in red. At levels 4 and 5
// the mixed sentence stands on its page and the correct one is typed into a
// multi-line grey box and handed in with the Enter button.
class TruvexScreen : public Tovik::PassageScreen
{
    Q_OBJECT
public:
    explicit TruvexScreen(const Tovik::Services &services, QWidget *parent = nullptr);

    static Tovik::FrameConfig frameConfig();
    static Tovik::PassageScreen::Content passageContent();

    // The Click event of cmdEnter: judges the typed sentence.
    void submitAnswer();

    static QColor answerColour() { return QColor(255, 0, 0); }

protected:
    void clearExercise() override;
    void presentExercise(qint16 level, qint16 exercise) override;
    void chooseInputControl() override;
    void stopAnswerInput() override;
    void wrongAnswerSteps() override;
    void passageComplete() override;

private:
    // Index 0 for level 4 (lblLevel3, shLevel3), 1 for level 5.
    std::array<std::array<QWidget *, 5>, 2> m_sentencePages{};
    std::array<std::array<QLabel *, 5>, 2> m_sentences{};
    QLabel *m_lblAnswer = nullptr;
    Tovik::SentenceEntry *m_tbEntry = nullptr;
    QPushButton *m_cmdEnter = nullptr;
};

} // namespace Truvex
