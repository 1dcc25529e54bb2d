// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/fragmentcache.h"

namespace Tovik {

namespace {
// Every fragment of a 4K screen several times over.
constexpr qsizetype cacheBytes = 64 * 1024 * 1024;
} // namespace

FragmentCache::FragmentCache(QObject *parent) : QObject(parent)
{
    m_pictures.setMaxCost(cacheBytes);
}

const QPixmap *FragmentCache::find(const QString &key)
{
    return m_pictures.object(key);
}

bool FragmentCache::insert(const QString &key, const QPixmap &picture)
{
    const qsizetype cost = qsizetype(picture.width()) * picture.height() * 4;
    return m_pictures.insert(key, new QPixmap(picture), cost);
}

} // namespace Tovik
