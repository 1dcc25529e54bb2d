// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace Soak {

// Memory over a run (resident, or the live heap under the address sanitizer),
// and the rule that tells bounded from unbounded
// growth. Window sizes come and go (a 7680x4320 backing store alone is
// 130 MB), so single samples say little: the samples are taken in blocks,
// each block keeps its lowest value (the floor the process falls back to),
// and a least-squares line is fitted to the floors of the run's second half,
// after caches and pools have filled. Growth is unbounded when that line
// rises by more than the allowance over the second half.
class MemoryWatch
{
public:
    static constexpr int samplesPerBlock = 8;

    static qint64 residentBytes();
    // What the allocator has handed out and not had back.
    static qint64 heapInUseBytes();
    // What the rule watches: resident memory; under the address sanitizer,
    // which holds freed memory back (its quarantine) and pads every block,
    // the live heap instead.
    static qint64 watchedBytes();
    static QString watchedName();

    // The watched memory now, after event.
    void sample(qint64 event);
    // One sample of bytes after event.
    void add(qint64 event, qint64 bytes);
    // Projected rise over the second half, in bytes; 0 with too few blocks.
    qint64 secondHalfRise() const;
    bool unbounded(qint64 allowanceBytes) const;
    qint64 first() const { return m_first; }
    qint64 last() const { return m_last; }
    qint64 peak() const { return m_peak; }
    QString summary() const;

private:
    struct Floor
    {
        qint64 event;
        qint64 bytes;
    };
    QList<Floor> m_floors;
    Floor m_block{0, 0};
    int m_inBlock = 0;
    qint64 m_first = 0;
    qint64 m_last = 0;
    qint64 m_peak = 0;
};

} // namespace Soak
