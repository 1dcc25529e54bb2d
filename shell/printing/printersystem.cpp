// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printersystem.h"

#include "printing/printerqueries.h"

#include <QPrinter>
#include <QPromise>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace Tovik {

namespace {

// Qt Print Support makes no promise about several threads at once; every
// call into it from any worker goes through this lock. The user-interface
// thread never takes it.
std::mutex &printSupportLock()
{
    static std::mutex lock;
    return lock;
}

PrinterPresence askForPrinters()
{
    const std::lock_guard lock(printSupportLock());
    const PrinterQueryResult detailed = queryPrintersDetailed();
    const PrinterQueryResult brief = queryPrintersBrief();
    return printerPresence(detailed, brief);
}

bool printOnDefaultPrinter(const Worksheet &sheet)
{
    const std::lock_guard lock(printSupportLock());
    QPrinter printer(QPrinter::HighResolution);
    // Without any printer Qt falls back to writing a file, and there is no
    // file to write: the job is refused rather than sent nowhere.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return false;
    printer.setCopyCount(1);
    printer.setDocName(sheet.caption);
    return printWorksheet(printer, sheet);
}

} // namespace

struct SystemPrinting::Queue : std::enable_shared_from_this<Queue>
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool working = false;
    int printsPending = 0;

    void post(std::function<void()> job)
    {
        std::unique_lock lock(mutex);
        jobs.push_back(std::move(job));
        if (working)
            return;
        working = true;
        try {
            std::thread([self = shared_from_this()] { self->run(); }).detach();
        } catch (const std::system_error &) {
            // No thread to be had: the jobs are dropped, and their promises,
            // going with them, tell the waiting screens that no answer comes.
            working = false;
            std::deque<std::function<void()>> dropped;
            dropped.swap(jobs);
            lock.unlock();
            changed.notify_all();
        }
    }

    // The worker: runs the jobs in order and ends when none is left, so that
    // each busy spell starts on a fresh thread.
    void run()
    {
        std::unique_lock lock(mutex);
        while (!jobs.empty()) {
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
        working = false;
        changed.notify_all();
    }

    void printDone()
    {
        const std::lock_guard lock(mutex);
        --printsPending;
        changed.notify_all();
    }
};

SystemPrinting::SystemPrinting() : m_queue(std::make_shared<Queue>()) {}

SystemPrinting::~SystemPrinting() = default;

QFuture<PrinterPresence> SystemPrinting::discover()
{
    if (!m_discovery.isFinished())
        return m_discovery;
    auto promise = std::make_shared<QPromise<PrinterPresence>>();
    promise->start();
    m_discovery = promise->future();
    m_queue->post([promise] {
        promise->addResult(askForPrinters());
        promise->finish();
    });
    return m_discovery;
}

QFuture<bool> SystemPrinting::print(const Worksheet &sheet)
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> future = promise->future();
    {
        const std::lock_guard lock(m_queue->mutex);
        ++m_queue->printsPending;
    }
    std::weak_ptr<Queue> queue = m_queue;
    // The count goes down whatever becomes of the job, run or dropped.
    auto pending = std::shared_ptr<void>(nullptr, [queue](void *) {
        if (auto q = queue.lock())
            q->printDone();
    });
    m_queue->post([promise, sheet, pending] {
        promise->addResult(printOnDefaultPrinter(sheet));
        promise->finish();
    });
    return future;
}

bool SystemPrinting::waitForPrints(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_queue->mutex);
    return m_queue->changed.wait_for(lock, timeout, [this] { return m_queue->printsPending == 0; });
}

bool SystemPrinting::waitForIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_queue->mutex);
    return m_queue->changed.wait_for(lock, timeout, [this] { return !m_queue->working; });
}

} // namespace Tovik
