// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/art.h"
#include "screens/programscreen.h"

#include <QList>

class QTimer;

namespace Tovik {

// The start screen: the family name with the eye as its O while the figure is
// revealed frame by frame, then the program's title, its sample, Start and
// Quit. A click on the figure leaves for the exercises at any moment.
class TitleScreen : public ProgramScreen
{
    Q_OBJECT
public:
    TitleScreen(const Program &program, const Services &services, QWidget *parent = nullptr);

    // The screen's load procedure: everything back to the first moment and the
    // animation clock started.
    void load();

    void stopTimers() override;

    // Tick handler of Timer1, and the frame of the figure it has shown last
    // (0 before the first).
    void timer1Tick();
    qint16 figureFrame() const { return m_figureFrame; }

    // For the program's sample, built once by the program and shown at the end
    // of the animation: labels lblSample(0), (1), ... in the order added, or
    // the drawn picture imgSample.
    QLabel *addSampleLabel(const QString &text, const QPoint &twips, qreal points, const QColor &colour,
                           bool mirrored = false);
    void addSamplePicture(Art::Picture picture, const QRect &twips);

private:
    void showEndState();
    void onFigureReleased();
    void onStartClicked();
    QWidget *eye(int which) const;

    QLabel *m_lblT = nullptr;
    QLabel *m_lblOVIK = nullptr;
    QWidget *m_eyes[3] = {};
    QList<QWidget *> m_boy; // frames 1..7 at indices 0..6
    QLabel *m_lblTitle = nullptr;
    QList<QWidget *> m_sample;
    QPushButton *m_cmdEnter = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QTimer *m_timer1 = nullptr;
    qint16 m_figureFrame = 0;
    qint16 m_eyeStep = 0;
};

} // namespace Tovik
