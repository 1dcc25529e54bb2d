// SPDX-License-Identifier: GPL-3.0-or-later
#include "memorywatch.h"

#include <QFile>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizers' allocator interface (sanitizer/allocator_interface.h,
// which GCC does not install): the bytes handed out and not freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Soak {

// Reads /proc/self/statm, whose second field is the resident size in pages, and scales it by the
// page size. It returns 0 when the file cannot be opened or has fewer than two fields.
qint64 MemoryWatch::residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // For example, 25000 resident pages at a 4096-byte page size gives 102,400,000 bytes.
    return fields.at(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE));
}

qint64 MemoryWatch::heapInUseBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator serves every block: glibc's counters see none.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // uordblks counts the bytes held in chunks from the arenas and hblkhd counts the bytes in
    // separately mapped blocks, so their sum covers both kinds of live allocation.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

qint64 MemoryWatch::watchedBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return heapInUseBytes();
#else
    return residentBytes();
#endif
}

QString MemoryWatch::watchedName()
{
#if defined(__SANITIZE_ADDRESS__)
    return QStringLiteral("live heap");
#else
    return QStringLiteral("RSS");
#endif
}

void MemoryWatch::sample(qint64 event)
{
    add(event, watchedBytes());
}

void MemoryWatch::add(qint64 event, qint64 bytes)
{
    // Zero marks that no sample has been taken yet, so the first nonzero sample becomes m_first.
    if (m_first == 0)
        m_first = bytes;
    m_last = bytes;
    m_peak = qMax(m_peak, bytes);
    // The first sample of a block seeds its floor, and only a strictly lower sample replaces it.
    // The floor keeps the event of that lowest sample, which is the x used in the fit.
    if (m_inBlock == 0 || bytes < m_block.bytes)
        m_block = {event, bytes};
    // A block's floor is stored only after exactly samplesPerBlock samples. A partly filled block
    // at the end of the run never reaches m_floors.
    if (++m_inBlock == samplesPerBlock) {
        m_floors.append(m_block);
        m_inBlock = 0;
    }
}

qint64 MemoryWatch::secondHalfRise() const
{
    // The second half starts at the middle floor. With 9 floors, from is 4 and n is 5; with an odd
    // count the extra floor falls into the second half.
    const qsizetype from = m_floors.size() / 2;
    const qsizetype n = m_floors.size() - from;
    if (n < 3)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (qsizetype i = from; i < m_floors.size(); ++i) {
        const double x = double(m_floors[i].event);
        const double y = double(m_floors[i].bytes);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // This is an ordinary least-squares slope in bytes per event. The denominator is zero when
    // every x is the same, and the guard returns 0 rather than dividing by it.
    const double denominator = double(n) * sxx - sx * sx;
    if (denominator <= 0)
        return 0;
    const double slope = (double(n) * sxy - sx * sy) / denominator;
    // The rise is the slope times the event span of the half. For example, 4096 bytes per event
    // over 50,000 events gives about 195 MB.
    const double span = double(m_floors.last().event - m_floors[from].event);
    return qint64(slope * span);
}

bool MemoryWatch::unbounded(qint64 allowanceBytes) const
{
    // The comparison is strict, so a rise exactly equal to the allowance still counts as bounded.
    return secondHalfRise() > allowanceBytes;
}

QString MemoryWatch::summary() const
{
    // Converts bytes to mebibytes with one decimal, so 1,572,864 bytes prints as 1.5.
    const auto mb = [](qint64 bytes) { return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1); };
    return QStringLiteral("%1 first %2 MB, last %3 MB, peak %4 MB, second-half rise of the floor %5 MB")
        .arg(watchedName(), mb(m_first), mb(m_last), mb(m_peak), mb(secondHalfRise()));
}

} // namespace Soak
