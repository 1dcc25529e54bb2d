// SPDX-License-Identifier: GPL-3.0-or-later
#include "truvexscreen.h"

#include "screens/feedback.h"
#include "surface/captionlabel.h"
#include "truvexcontent.h"
#include "truvexprogram.h"
#include "typing/answertext.h"
#include "typing/sentenceentry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Tovik;

namespace Truvex {

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, background);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace

TruvexScreen::TruvexScreen(const Services &services, QWidget *parent)
    : PassageScreen(Truvex::programIdentity(), frameConfig(), passageContent(), services, parent)
{
    // The instruction lines keep their left edges and fit their text.
    place(m_lblInstruction[0], QRect(4215, 120, 4485, 435), 18, Sizing::Fit);
    place(m_lblInstruction[1], QRect(4335, 600, 4485, 435), 18, Sizing::Fit);

    // Pages first, so that the sentences lie above them.
    for (int typing = 0; typing < 2; ++typing) {
        for (int e = 0; e < 5; ++e)
            m_sentencePages[typing][e] = addPage(qint16(clickLevels + typing), qint16(e), sentencePage);
    }
    for (const SentenceExercise &row : sentenceExercises()) {
        // The caption as written: blanks are part of the exercise, so plain
        // text that never collapses them. Its large glyphs are copied from
        // pictures, as the captions' are.
        auto *label = new CaptionLabel(QString(), this);
        label->setObjectName(QStringLiteral("lblLevel%1(%2)").arg(row.level).arg(row.exercise));
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf8(row.mixed));
        label->setAccessibleName(label->text().simplified());
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setMargin(0);
        setColours(label, black, white);
        place(label, row.box, 26.25, Sizing::Wrap);
        label->hide();
        m_sentences[row.level - clickLevels][row.exercise] = label;
    }

    m_lblAnswer = new CaptionLabel(QString(), this);
    m_lblAnswer->setObjectName(QStringLiteral("lblAnswer"));
    // Named by the sentence it shows, once it has one; what it is for is its
    // description.
    m_lblAnswer->setAccessibleDescription(QStringLiteral("Correct sentence"));
    m_lblAnswer->setTextFormat(Qt::PlainText);
    m_lblAnswer->setWordWrap(true);
    m_lblAnswer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(m_lblAnswer, answerColour(), white);
    place(m_lblAnswer, QRect(3040, 3240, 7935, 765), 32.25, Sizing::Wrap);
    m_lblAnswer->hide();

    m_tbEntry = new SentenceEntry(this);
    m_tbEntry->setObjectName(QStringLiteral("tbEntry"));
    place(m_tbEntry, QRect(3000, 5520, 6975, 1935), 20.25);
    m_tbEntry->hide();

    m_cmdEnter =
        makeButton(QStringLiteral("cmdEnter"), QStringLiteral("Enter"), QStringLiteral("Process Entry"));
    place(m_cmdEnter, QRect(5760, 7680, 1455, 735), 20.25);
    connect(m_cmdEnter, &QPushButton::clicked, this, &TruvexScreen::submitAnswer);
    m_cmdEnter->setEnabled(false);
    m_cmdEnter->hide();

    // The answer controls come first; the frame's own follow.
    setTabOrder(m_tbEntry, m_cmdEnter);
    setTabOrder(m_cmdEnter, m_tbPrev);
}

FrameConfig TruvexScreen::frameConfig()
{
    FrameConfig config;
    config.positions = PositionSet({5, 5, 5, 5, 5});
    config.feedbackTicks = longFeedbackTicks;
    config.instructionBox[0] = QRect(4215, 120, 4485, 435);
    config.instructionBox[1] = QRect(4335, 600, 4485, 435);
    return config;
}

PassageScreen::Content TruvexScreen::passageContent()
{
    // A word stands in the middle of its box, drawn by Qt as every other
    // text of the exercise screen is.
    return {clickExercises(), clickPassages(), clickLevelDesigns(), nullptr, Qt::AlignCenter, false};
}

void TruvexScreen::clearExercise()
{
    // Frame controls enabled again, every click page and fragment hidden.
    PassageScreen::clearExercise();
    m_cmdEnter->setEnabled(false);
    m_cmdEnter->hide();
    m_lblAnswer->hide();
    m_tbEntry->hide();
    for (auto &pages : m_sentencePages) {
        for (QWidget *page : pages)
            page->hide();
    }
    for (auto &labels : m_sentences) {
        for (QWidget *label : labels)
            label->hide();
    }
}

void TruvexScreen::presentExercise(qint16 level, qint16 exercise)
{
    showPositionCaptions(level, exercise);
    if (isTypingLevel(level)) {
        setInstructions(QStringLiteral("Type the words which are REAL in"),
                        QStringLiteral("the gray box below and click ENTER."));
        m_cmdEnter->setEnabled(true);
        m_cmdEnter->show();
        m_tbEntry->show();
    } else {
        setInstructions(QStringLiteral("Use the mouse to click on"),
                        QStringLiteral("the words which are REAL."));
        m_cmdEnter->setEnabled(false);
        m_cmdEnter->hide();
        m_tbEntry->hide();
    }
    if (!isTypingLevel(level)) {
        const PassageExercise *row = findExercise(content().rows, level, exercise);
        if (!row)
            return;
        // Hidden until the last real word is found.
        setCaption(m_lblAnswer, correctSentence(level, exercise));
        m_lblAnswer->setAccessibleName(m_lblAnswer->text().simplified());
        presentPassage(*row);
        return;
    }
    const SentenceExercise *row = findSentence(level, exercise);
    if (!row)
        return;
    setExpectedAnswer(QString::fromUtf8(row->target));
    m_sentencePages[level - clickLevels][exercise]->show();
    m_sentences[level - clickLevels][exercise]->show();
}

void TruvexScreen::wrongAnswerSteps()
{
    // A typed answer: the box takes the keyboard with its whole text
    // selected, so that the next typing replaces the wrong answer.
    if (!m_tbEntry->isHidden())
        m_tbEntry->askAgain();
}

void TruvexScreen::chooseInputControl()
{
    if (!isTypingLevel(level())) {
        ExerciseScreen::chooseInputControl();
        return;
    }
    m_cmdEnter->show();
    m_tbEntry->show();
    m_tbEntry->startTyping();
}

void TruvexScreen::stopAnswerInput()
{
    m_tbEntry->setEnabled(false);
    m_cmdEnter->setEnabled(false);
}

void TruvexScreen::passageComplete()
{
    const PassageExercise *row = presented();
    m_tbPrev->setEnabled(false);
    m_tbNext->setEnabled(false);
    m_cmdExit->setEnabled(false);
    m_imgWrong->hide();
    // The passage and its page give way to the correct sentence.
    if (row) {
        if (QWidget *shown = page(row->level, row->exercise))
            shown->hide();
    }
    hidePassage();
    m_imgRight->show();
    m_lblAnswer->show();
    // Closes the exercise and runs the right-answer sequence.
    PassageScreen::passageComplete();
}

void TruvexScreen::submitAnswer()
{
    // Feedback runs, or no sentence is on display: nothing to judge.
    if (!isTypingLevel(level()) || !m_tbEntry->isEnabled() || !m_cmdEnter->isEnabled())
        return;
    const QString typed = m_tbEntry->text();
    const QString trimmed = trimBlanks(typed);
    if (trimmed != typed)
        m_tbEntry->setPlainText(trimmed);
    judgeTypedAnswer(m_cmdEnter, m_tbEntry->text());
}

} // namespace Truvex
