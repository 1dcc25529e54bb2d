// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QObject>
#include <QPixmap>

namespace Tovik {

// The rendered pictures of a passage's fragments, shared by all fragment
// labels of a screen: fragments that look alike (the same text, font,
// colours, size and device pixel ratio) share one picture. Bounded in bytes;
// the pictures used least recently go first.
class FragmentCache : public QObject
{
    Q_OBJECT
public:
    explicit FragmentCache(QObject *parent = nullptr);

    // The picture kept under the key, or null.
    const QPixmap *find(const QString &key);
    // Keeps the picture; false when it is too large to keep.
    bool insert(const QString &key, const QPixmap &picture);

    int size() const { return int(m_pictures.size()); }
    // Drops every picture.
    void clear() { m_pictures.clear(); }

private:
    QCache<QString, QPixmap> m_pictures;
};

} // namespace Tovik
