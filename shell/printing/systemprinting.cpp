// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/systemprinting.h"

#include "printing/printingmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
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

// The module's calls, loaded by the first job that needs them. The module
// stays loaded for the life of the process (a plugin loader unloads nothing
// when it goes), as its code may still be running on a worker nobody waits
// for.
class ModuleCalls
{
public:
    explicit ModuleCalls(const QString &path) : m_path(path), m_loader(path) {}

    // Null when the module cannot be used. Call with printSupportLock() held.
    const PrintingModule *get()
    {
        if (m_tried)
            return m_module;
        m_tried = true;
        QString error;
        if (!m_loader.load())
            error = QStringLiteral("%1: %2").arg(m_path, m_loader.errorString());
        else if (!(m_module = qobject_cast<PrintingModule *>(m_loader.instance())))
            error = QStringLiteral("%1 is no printing module").arg(m_path);
        if (!m_module)
            qWarning("no printing: %s", qUtf8Printable(error));
        return m_module;
    }

private:
    QString m_path;
    QPluginLoader m_loader;
    bool m_tried = false;
    const PrintingModule *m_module = nullptr;
};

PrinterPresence askForPrinters(ModuleCalls &calls)
{
    const std::lock_guard lock(printSupportLock());
    const PrintingModule *module = calls.get();
    if (!module)
        return printerPresence(std::nullopt, std::nullopt);
    const PrinterQueryResult detailed = module->queryPrintersDetailed();
    const PrinterQueryResult brief = module->queryPrintersBrief();
    return printerPresence(detailed, brief);
}

bool printOnDefaultPrinter(ModuleCalls &calls, const Worksheet &sheet)
{
    const std::lock_guard lock(printSupportLock());
    const PrintingModule *module = calls.get();
    return module && module->printOnDefaultPrinter(sheet.caption, [&sheet](QPagedPaintDevice &printer) {
        return printWorksheet(printer, sheet);
    });
}

} // namespace

struct SystemPrinting::Queue : std::enable_shared_from_this<Queue>
{
    explicit Queue(const QString &modulePath) : calls(modulePath) {}

    ModuleCalls calls; // used by the worker only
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

SystemPrinting::SystemPrinting(const QString &modulePath) : m_queue(std::make_shared<Queue>(modulePath)) {}

SystemPrinting::~SystemPrinting() = default;

QFuture<PrinterPresence> SystemPrinting::discover()
{
    if (!m_discovery.isFinished())
        return m_discovery;
    auto promise = std::make_shared<QPromise<PrinterPresence>>();
    promise->start();
    m_discovery = promise->future();
    m_queue->post([promise, queue = m_queue.get()] {
        promise->addResult(askForPrinters(queue->calls));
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
    m_queue->post([promise, sheet, pending, queue = m_queue.get()] {
        promise->addResult(printOnDefaultPrinter(queue->calls, sheet));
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

QString SystemPrinting::besideProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TOVIK_PRINTING_MODULE_NAME));
}

} // namespace Tovik
