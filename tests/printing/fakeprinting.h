// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printerservices.h"

#include <QDir>
#include <QPdfWriter>
#include <QPromise>

#include <memory>

// Printer discovery whose answer comes when the test gives it.
class ControlledDiscovery : public Tovik::PrinterDiscovery
{
public:
    QFuture<Tovik::PrinterPresence> discover() override
    {
        auto promise = std::make_shared<QPromise<Tovik::PrinterPresence>>();
        promise->start();
        m_pending.append(promise);
        ++asked;
        return promise->future();
    }

    // Answers every question asked so far.
    void answer(const Tovik::PrinterPresence &presence)
    {
        for (const auto &promise : std::as_const(m_pending)) {
            promise->addResult(presence);
            promise->finish();
        }
        m_pending.clear();
    }

    int asked = 0;

private:
    QList<std::shared_ptr<QPromise<Tovik::PrinterPresence>>> m_pending;
};

// Keeps every sheet it is asked to print and, given a folder, prints each to
// a PDF file there (print-1.pdf, print-2.pdf, ...). A job stays under way
// until the test finishes it.
class RecordingWorksheetPrinter : public Tovik::WorksheetPrinter
{
public:
    explicit RecordingWorksheetPrinter(const QString &pdfFolder = QString()) : m_folder(pdfFolder) {}

    QFuture<bool> print(const Tovik::Worksheet &sheet) override
    {
        sheets.append(sheet);
        if (!m_folder.isEmpty()) {
            const QString path = QDir(m_folder).filePath(QStringLiteral("print-%1.pdf").arg(sheets.size()));
            QPdfWriter writer(path);
            writer.setResolution(600);
            if (Tovik::printWorksheet(writer, sheet))
                pdfs.append(path);
        }
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        m_pending.append(promise);
        return promise->future();
    }

    void finish(bool handedOver = true)
    {
        for (const auto &promise : std::as_const(m_pending)) {
            promise->addResult(handedOver);
            promise->finish();
        }
        m_pending.clear();
    }

    QList<Tovik::Worksheet> sheets;
    QStringList pdfs;

private:
    QString m_folder;
    QList<std::shared_ptr<QPromise<bool>>> m_pending;
};

// What discovery finds on a machine with one default local printer, and
// where the query failed.
inline Tovik::PrinterPresence onePrinter()
{
    const Tovik::PrinterDescription printer{
        QStringLiteral("Office"), QString(),
        Tovik::PrinterAttribute::Default | Tovik::PrinterAttribute::Local | Tovik::PrinterAttribute::Queued,
        Tovik::PrinterFlag::Icon8, QStringLiteral("Office laser")};
    return Tovik::printerPresence(QList<Tovik::PrinterDescription>{printer},
                                  QList<Tovik::PrinterDescription>{printer});
}

inline Tovik::PrinterPresence noPrinter()
{
    return Tovik::printerPresence(QList<Tovik::PrinterDescription>(), QList<Tovik::PrinterDescription>());
}

inline Tovik::PrinterPresence failedQueries()
{
    return Tovik::printerPresence(std::nullopt, std::nullopt);
}
