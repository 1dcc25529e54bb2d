// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/backingstore.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QVariant>
#include <QWidget>

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif
#endif

namespace Tovik {

namespace {

bool provideMemory(const uchar *data, qsizetype size)
{
#ifdef Q_OS_LINUX
    if (!data || size <= 0)
        return false;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = std::uintptr_t(data) & ~(page - 1);
    const std::uintptr_t end = std::uintptr_t(data) + std::uintptr_t(size);
    // A store resized within the memory it had (Qt keeps it while the image
    // fits and uses more than half of it) has its pages already: going over
    // them all again would cost up to 1.5 ms at 3840x2160. Its first, middle
    // and last pages tell, since new memory has none of them.
    const std::uintptr_t samples[] = {begin, (begin + (end - begin) / 2) & ~(page - 1), (end - 1) & ~(page - 1)};
    bool present = true;
    for (const std::uintptr_t at : samples) {
        unsigned char state = 0;
        present = present && mincore(reinterpret_cast<void *>(at), page, &state) == 0 && (state & 1);
    }
    if (present)
        return true;
    // Faults the pages in as if written, without changing what they hold. An
    // older kernel answers EINVAL, and the pages come one fault at a time.
    return madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
    return false;
#endif
}

// Sees the window's resize (its size is the new one by then) and its showing,
// both before the repaint they ask for.
class Readiness : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && watched == parent())
            readyBackingStore(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

bool readyBackingStore(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible() || window->size().isEmpty())
        return false;
    QBackingStore *store = window->backingStore();
    if (!store || store->size() == window->size())
        return false;
    store->resize(window->size());
    // Qt repaints everything when it finds the store resized; now that it
    // will find it the right size, the window asks for that itself.
    window->update();
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(device);
    // constBits(): bits() could detach the image from the store's memory.
    return provideMemory(image->constBits(), image->sizeInBytes());
}

void keepBackingStoreReady(QWidget *window)
{
    static const char watched[] = "tovikBackingStoreKeptReady";
    if (!window || window->property(watched).toBool())
        return;
    window->setProperty(watched, true);
    window->installEventFilter(new Readiness(window));
}

} // namespace Tovik
