// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerlines.h"
#include "screens/program.h"
#include "surface/designsurface.h"

#include <QColor>

class QLabel;
class QPushButton;
template <typename T> class QFutureWatcher;

namespace Tovik {

class PictureBox;

// What the title screen and the exercise screen share: the program folder,
// the printers' presence and its print icon, Quit, and the pointers shown
// while something runs.
class ProgramScreen : public DesignSurface
{
    Q_OBJECT
public:
    ProgramScreen(const ProgramIdentity &identity, const Services &services, QWidget *parent);

    const ProgramIdentity &identity() const { return m_identity; }

    // Stops every timer of the screen; nothing of it ticks afterwards.
    virtual void stopTimers() = 0;

    // The arrow with a question mark, shown over material that asks to be
    // clicked (the pieces of a passage).
    static QCursor questionPointer() { return QCursor(Qt::WhatsThisCursor); }

    // The text of a push button while it is disabled: grey on the grey face.
    static inline const QColor disabledButtonText{128, 128, 128};

    // The program folder with one trailing separator, as the screen's load
    // found it: sound files are named by appending to it.
    const QString &programFolder() const { return m_programFolder; }
    // What the printers' answer said; all empty until it has come.
    const PrinterPresence &printerPresence() const { return m_printers; }

    // Click handlers of the print icon and of Quit. A click while the sheet
    // of the click before is still being printed is not a second order.
    void onPrintClicked();
    void onQuitClicked();

Q_SIGNALS:
    void startRequested();        // show the exercise screen
    void returnToMainRequested(); // show the title screen
    void quitRequested();

protected:
    void loadProgramFolder();
    // Asks for the printers; the answer comes later. Until it comes, no
    // printer is known.
    void loadPrinterPresence();
    // The icon rule: imgPrt shown exactly when a printer is known, from now
    // on, and so again when the printers' answer arrives.
    void showPrintIconIfPrinter();

    // The hourglass on the screen and on the control that started the work.
    void setBusy(QWidget *control);
    void setIdle(QWidget *control);
    void useCustomPointer(QWidget *control);

    QLabel *makeLabel(const QString &name, const QString &text, const QColor &colour);
    // A grey push button whose clicked() fires once for a double click, and
    // which is framed in yellow while it holds the keyboard.
    QPushButton *makeButton(const QString &name, const QString &text, const QString &toolTip);
    PictureBox *makePicture(const QString &name, int picture, int frame, const QString &accessibleName,
                            bool clickable);

    const Services &services() const { return m_services; }

    PictureBox *m_imgPrt = nullptr;

private:
    void onPrintersFound();
    void onPrintFinished();

    ProgramIdentity m_identity;
    Services m_services;
    QString m_programFolder;
    PrinterPresence m_printers;
    // Children of the screen: an answer arriving after the screen is gone
    // reaches nothing.
    QFutureWatcher<PrinterPresence> *m_discovery = nullptr;
    QFutureWatcher<bool> *m_printJob = nullptr;
    bool m_printIconDue = false;
    bool m_printing = false;
};

// A label on the bare screen: white or coloured text whose background is the
// screen's blue once the screen has set it.
void setLabelBackground(QLabel *label, const QColor &colour);

} // namespace Tovik
