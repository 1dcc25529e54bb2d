// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/programscreen.h"

#include "input/clickrecognizer.h"
#include "pictures/picturebox.h"
#include "printing/printerservices.h"
#include "screens/apppath.h"
#include "screens/screenbutton.h"
#include "surface/captionlabel.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QLabel>
#include <QPushButton>

namespace Tovik {

// The printer picture stays hidden until showPrintIconIfPrinter finds a printer; printer discovery
// and printing each run in the background and report to a watcher owned by the screen.
ProgramScreen::ProgramScreen(const ProgramIdentity &identity, const Services &services, QWidget *parent)
    : DesignSurface(parent), m_identity(identity), m_services(services)
{
    setAccessibleName(identity.caption);
    m_imgPrt = makePicture(QStringLiteral("imgPrt"), int(Art::Picture::Printer), 0,
                           QStringLiteral("Print Worksheet"), true);
    m_imgPrt->setToolTip(QStringLiteral("Print Worksheet"));
    place(m_imgPrt, QRect(10440, 7680, 975, 855));
    m_imgPrt->hide();
    connect(m_imgPrt, &PictureBox::clicked, this, &ProgramScreen::onPrintClicked);

    m_discovery = new QFutureWatcher<PrinterPresence>(this);
    connect(m_discovery, &QFutureWatcherBase::finished, this, &ProgramScreen::onPrintersFound);
    m_printJob = new QFutureWatcher<bool>(this);
    connect(m_printJob, &QFutureWatcherBase::finished, this, &ProgramScreen::onPrintFinished);
}

void ProgramScreen::loadProgramFolder()
{
    // A programFolder service, as tests give one, replaces the executable's folder; appPathFor
    // then leaves exactly one trailing separator.
    const QString folder =
        m_services.programFolder ? m_services.programFolder() : QCoreApplication::applicationDirPath();
    m_programFolder = appPathFor(folder);
}

void ProgramScreen::loadPrinterPresence()
{
    // Each load forgets the printers of the last one and starts a fresh discovery, but only when a
    // discovery service is present.
    m_printers = {};
    m_printIconDue = false;
    if (m_services.printers)
        m_discovery->setFuture(m_services.printers->discover());
}

void ProgramScreen::onPrintersFound()
{
    // The answer may come before or after showPrintIconIfPrinter: m_printIconDue lets it change
    // the icon only once the screen has asked for it.
    const QFuture<PrinterPresence> answer = m_discovery->future();
    if (answer.resultCount() < 1)
        return; // no answer came: no printer is known
    m_printers = answer.result();
    if (m_printIconDue)
        m_imgPrt->setVisible(m_printers.hasPrinter());
}

void ProgramScreen::showPrintIconIfPrinter()
{
    // Marks the icon as wanted, so a discovery that ends later still shows it.
    m_printIconDue = true;
    m_imgPrt->setVisible(m_printers.hasPrinter());
}

// Busy and idle come in pairs around one action; a null control changes only the screen's pointer.
void ProgramScreen::setBusy(QWidget *control)
{
    setCursor(Qt::WaitCursor);
    if (control)
        control->setCursor(Qt::WaitCursor);
}

void ProgramScreen::setIdle(QWidget *control)
{
    setCursor(Art::customCursor());
    if (control)
        control->setCursor(Art::customCursor());
}

void ProgramScreen::useCustomPointer(QWidget *control)
{
    control->setCursor(Art::customCursor());
}

QLabel *ProgramScreen::makeLabel(const QString &name, const QString &text, const QColor &colour)
{
    // Captions are large on large screens: their glyphs are copied from
    // pictures rather than filled from outlines on every paint.
    auto *label = new CaptionLabel(text, this);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    label->setPalette(pal);
    // The grey background is set but not painted until setLabelBackground turns filling on.
    label->setAutoFillBackground(false);
    return label;
}

QPushButton *ProgramScreen::makeButton(const QString &name, const QString &text, const QString &toolTip)
{
    auto *button = new ScreenButton(text, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAccessibleName(text);
    button->setAccessibleDescription(toolTip);
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    pal.setColor(QPalette::ButtonText, Qt::black);
    // A button that cannot be pressed shows it: its text greys, as on any
    // desktop, while the face keeps its colour.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, disabledButtonText);
    button->setPalette(pal);
    useCustomPointer(button);
    ClickRecognizer::guardButton(button);
    return button;
}

PictureBox *ProgramScreen::makePicture(const QString &name, int picture, int frame,
                                       const QString &accessibleName, bool clickable)
{
    // The picture number arrives as an int and is cast back to Art::Picture; only clickable
    // pictures get the custom pointer.
    auto *box = new PictureBox(static_cast<Art::Picture>(picture), frame, accessibleName, this);
    box->setObjectName(name);
    if (clickable)
        useCustomPointer(box);
    return box;
}

void ProgramScreen::onPrintClicked()
{
    // One job runs at a time: clicks while a job runs are ignored until onPrintFinished clears
    // m_printing.
    if (m_printing)
        return;
    setBusy(m_imgPrt);
    // Without a printing service, the hourglass shows only for this moment.
    if (!m_services.worksheetPrinter) {
        setIdle(m_imgPrt);
        return;
    }
    m_printing = true;
    // The sheet is made afresh from the program alone: nothing done on the
    // screens shows on it.
    m_printJob->setFuture(m_services.worksheetPrinter->print(m_identity.worksheet));
}

void ProgramScreen::onPrintFinished()
{
    // The job's result is not read: the pointer comes back whether the sheet printed or not.
    m_printing = false;
    setIdle(m_imgPrt);
}

void ProgramScreen::onQuitClicked()
{
    // Timers stop before quitRequested, so no feedback tick runs after the request is made.
    stopTimers();
    Q_EMIT quitRequested();
}

void setLabelBackground(QLabel *label, const QColor &colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colour);
    label->setPalette(pal);
    // Filling must be on for the Window colour to be painted behind the text.
    label->setAutoFillBackground(true);
}

} // namespace Tovik
