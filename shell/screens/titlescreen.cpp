// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/titlescreen.h"

#include "pictures/picturebox.h"
#include "screens/titleanimation.h"
#include "surface/mirroredlabel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace Tovik {

namespace {
const QColor white(255, 255, 255);
// Shared by every figure frame and the Start button.
const QString enterTip = QStringLiteral("Enter the Exercise");
} // namespace

TitleScreen::TitleScreen(const Program &program, const Services &services, QWidget *parent)
    : ProgramScreen(program.identity, services, parent)
{
    // Capitalises the first letter of the identity name. For example, "abc" gives the object name
    // "frmAbcMain".
    setObjectName(QStringLiteral("frm%1Main")
                      .arg(program.identity.name.left(1).toUpper() + program.identity.name.mid(1)));

    m_lblT = makeLabel(QStringLiteral("lblT"), QStringLiteral("T"), white);
    place(m_lblT, QRect(720, 120, 885, 1665), 72, Sizing::Fit);

    // The indices 0, 1 and 2 match the values of Eye::Left, Eye::Centre and Eye::Right, so
    // eye(int(Eye::X)) finds the right picture.
    const Art::Picture eyes[3] = {Art::Picture::EyeLeft, Art::Picture::EyeCentre, Art::Picture::EyeRight};
    const QString eyeNames[3] = {QStringLiteral("imgEyeL"), QStringLiteral("imgEyeC"),
                                 QStringLiteral("imgEyeR")};
    const QString eyeTexts[3] = {QStringLiteral("Eye looking left"), QStringLiteral("Eye looking ahead"),
                                 QStringLiteral("Eye looking right")};
    for (int i = 0; i < 3; ++i) {
        m_eyes[i] = makePicture(eyeNames[i], int(eyes[i]), 0, eyeTexts[i], false);
        // All three eyes share one box and overlap, so the tick code shows one and hides another.
        place(m_eyes[i], QRect(1680, 360, 1515, 1170));
    }

    m_lblOVIK = makeLabel(QStringLiteral("lblOVIK"), QStringLiteral("VIK   KVR"), white);
    m_lblOVIK->setAccessibleName(QStringLiteral("Tovik KVR"));
    place(m_lblOVIK, QRect(3240, 120, 7350, 1665), 72, Sizing::Fit);

    // The frames are appended in order, so frame n sits at m_boy index n-1, which timer1Tick
    // relies on. Frame 1 alone gets the larger box.
    for (int frame = 1; frame <= lastFigureFrame; ++frame) {
        auto *picture = makePicture(QStringLiteral("imgBoy(%1)").arg(frame), int(Art::Picture::Boy), frame,
                                    QStringLiteral("Boy with a telescope: enter the exercise"), true);
        picture->setToolTip(enterTip);
        place(picture, frame == 1 ? QRect(2880, 1680, 6075, 6570) : QRect(3000, 1800, 5835, 6330));
        // Every frame is connected, but onFigureReleased ignores a frame that is hidden.
        connect(picture, &PictureBox::released, this, &TitleScreen::onFigureReleased);
        m_boy.append(picture);
    }

    m_lblTitle = makeLabel(QStringLiteral("lblGapwise"), program.identity.titleText, white);
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(m_lblTitle, program.identity.titleBox, program.identity.titleFontPoints);
    // The title's box reaches down into the figure's; the figure stays on top
    // so that the title's blue background never hides the sky above the boy.
    m_lblTitle->lower();

    m_cmdEnter = makeButton(QStringLiteral("cmdEnter"), QStringLiteral("Start"), enterTip);
    place(m_cmdEnter, QRect(8520, 3840, 1455, 735), 20.25);
    connect(m_cmdEnter, &QPushButton::clicked, this, &TitleScreen::onStartClicked);

    m_cmdExit =
        makeButton(QStringLiteral("cmdExit"), QStringLiteral("Quit"), QStringLiteral("Exit the Program"));
    place(m_cmdExit, QRect(8520, 5160, 1455, 735), 20.25);
    connect(m_cmdExit, &QPushButton::clicked, this, &ProgramScreen::onQuitClicked);

    // Widgets created later stack above earlier ones, so the printer icon is raised above
    // everything made here.
    m_imgPrt->raise();

    // Only created here. It must exist before load(), which stops it, resets the counters and
    // starts it.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(titleTickInterval);
    connect(m_timer1, &QTimer::timeout, this, &TitleScreen::timer1Tick);

    // The sample is built before load(), so load() finds the sample parts in m_sample and hides
    // them too.
    if (program.buildTitleSample)
        program.buildTitleSample(*this);
    load();
}

QLabel *TitleScreen::addSampleLabel(const QString &text, const QPoint &twips, qreal points,
                                    const QColor &colour, bool mirrored)
{
    QLabel *label = mirrored ? new MirroredLabel(text, this) : new QLabel(text, this);
    // The number comes from m_sample.size() before the append. Pictures share that list, so a
    // label added after one picture is named lblSample(1).
    label->setObjectName(QStringLiteral("lblSample(%1)").arg(m_sample.size()));
    label->setTextFormat(Qt::PlainText);
    // Collapses runs of whitespace for the spoken name, so "  A\n B " becomes "A B".
    const QString said = text.simplified();
    label->setAccessibleName(mirrored ? QStringLiteral("%1 (mirrored)").arg(said) : said);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    place(label, QRect(twips, QSize(1, 1)), points, Sizing::Fit);
    // Stays hidden until showEndState shows the sample.
    label->hide();
    m_sample.append(label);
    return label;
}

void TitleScreen::addSamplePicture(Art::Picture picture, const QRect &twips)
{
    auto *box = makePicture(QStringLiteral("imgSample"), int(picture), 0,
                            QStringLiteral("Sample of the exercise"), false);
    place(box, twips);
    box->hide();
    m_sample.append(box);
}

void TitleScreen::load()
{
    // The timer is stopped first so that no tick lands while the widgets and counters are being
    // reset.
    m_timer1->stop();
    loadPrinterPresence();
    loadProgramFolder();

    m_cmdEnter->hide();
    m_cmdExit->hide();
    // The centre eye is the one the first tick hides when it shows the right eye.
    eye(int(Eye::Centre))->show();
    eye(int(Eye::Right))->hide();
    eye(int(Eye::Left))->hide();
    m_imgPrt->hide();
    m_lblTitle->hide();
    for (QWidget *part : std::as_const(m_sample))
        part->hide();
    for (QWidget *frame : std::as_const(m_boy))
        frame->hide();
    m_lblT->show();
    m_lblOVIK->show();

    setCursor(Art::customCursor());
    setLabelBackground(m_lblT, screenBlue);
    setLabelBackground(m_lblOVIK, screenBlue);

    // With both counters at 0, the next tick shows frame 1 and turns the eye right.
    m_figureFrame = 0;
    m_eyeStep = 0;
    m_timer1->start();
}

void TitleScreen::stopTimers()
{
    m_timer1->stop();
}

void TitleScreen::timer1Tick()
{
    // Ticks 1 to 7 reveal the frames. Tick 8 reports finished and goes to the end state, which
    // stops the timer.
    const TitleStep step = titleTick(m_figureFrame, m_eyeStep);
    if (step.finished) {
        showEndState();
        return;
    }
    // showFrame runs from 1 to 7, so the index runs from 0 to 6. The new frame is shown before the
    // previous one is hidden.
    m_boy.at(step.showFrame - 1)->show();
    if (step.hideFrame > 0)
        m_boy.at(step.hideFrame - 1)->hide();
    // Every step that is not finished sets both eyes, so eye() never has to clamp Eye::None here.
    eye(int(step.hideEye))->hide();
    eye(int(step.showEye))->show();
}

void TitleScreen::showEndState()
{
    // The figure frames are not hidden here, so the last one shown stays on screen with the title.
    m_timer1->stop();
    setLabelBackground(m_lblTitle, screenBlue);
    m_cmdEnter->show();
    m_cmdExit->show();
    m_lblTitle->show();
    for (QWidget *part : std::as_const(m_sample)) {
        // Only the labels among the sample parts get the blue background; pictures are just shown.
        if (auto *label = qobject_cast<QLabel *>(part))
            setLabelBackground(label, screenBlue);
        part->show();
    }
    m_lblT->hide();
    m_lblOVIK->hide();
    for (QWidget *e : m_eyes)
        e->hide();
    showPrintIconIfPrinter();
}

void TitleScreen::onFigureReleased()
{
    // The sender is the released frame. Releases on frames that are hidden, whether not yet
    // revealed or reset by load(), are ignored.
    auto *frame = qobject_cast<QWidget *>(sender());
    if (!frame || !frame->isVisible())
        return;
    m_timer1->stop();
    setBusy(frame);
    Q_EMIT startRequested();
}

void TitleScreen::onStartClicked()
{
    m_timer1->stop();
    setBusy(m_cmdEnter);
    Q_EMIT startRequested();
}

QWidget *TitleScreen::eye(int which) const
{
    // Clamps out-of-range values: -1 gives index 0 and 5 gives index 2.
    return m_eyes[qBound(0, which, 2)];
}

} // namespace Tovik
