// SPDX-License-Identifier: GPL-3.0-or-later
#include "inkcompare.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace InkCompare {

namespace {

// Picks the region's most frequent colour with alpha ignored; a colour takes the lead only by
// passing the current best count, so on a tie the colour that reached that count first wins.
QRgb background(const QImage &image, const QRect &region)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = -1;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            // Masking off alpha counts colours that differ only in alpha as one colour.
            const int n = ++counts[line[x] & 0xffffff];
            if (n > bestCount) {
                bestCount = n;
                best = line[x] & 0xffffff;
            }
        }
    }
    return best;
}

// Ink mask of a region, row by row.
std::vector<quint8> inkMask(const QImage &image, const QRect &region, QRgb bg, int delta)
{
    // The mask is indexed from the region's own top-left corner, not the image's, one byte per
    // pixel.
    std::vector<quint8> mask(size_t(region.width()) * size_t(region.height()), 0);
    for (int y = 0; y < region.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(region.top() + y));
        for (int x = 0; x < region.width(); ++x) {
            const QRgb p = line[region.left() + x];
            // The distance is the largest single-channel difference: against a white background,
            // grey 200 differs by 55 and is not ink at the default delta of 64, while grey 180
            // differs by 75 and is.
            const int d = std::max({std::abs(qRed(p) - qRed(bg)), std::abs(qGreen(p) - qGreen(bg)),
                                    std::abs(qBlue(p) - qBlue(bg))});
            mask[size_t(y) * size_t(region.width()) + size_t(x)] = d > delta ? 1 : 0;
        }
    }
    return mask;
}

// Summed-area table of a mask, one row and column larger, for counting ink in
// any rectangle at once.
class InkSums
{
public:
    // Row 0 and column 0 stay zero, so each cell (x+1, y+1) holds the ink in the rectangle from
    // the origin through (x, y): the cell above plus this row's running sum.
    InkSums(const std::vector<quint8> &mask, int w, int h)
        : m_w(w), m_h(h), m_sums(size_t(w + 1) * size_t(h + 1), 0)
    {
        for (int y = 0; y < h; ++y) {
            int row = 0;
            for (int x = 0; x < w; ++x) {
                row += mask[size_t(y) * size_t(w) + size_t(x)];
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
    }
    int total() const { return m_sums.back(); }
    // Ink in the square of the given reach around (x, y), clipped.
    int around(int x, int y, int reach) const
    {
        // Edges are half-open, [l, r) by [t, b); at (0, 0) with reach 2 the square is clipped from
        // 5x5 to 3x3, counting columns and rows 0 to 2.
        const int l = std::max(0, x - reach), t = std::max(0, y - reach);
        const int r = std::min(m_w, x + reach + 1), b = std::min(m_h, y + reach + 1);
        return value(r, b) - value(l, b) - value(r, t) + value(l, t);
    }

private:
    int &at(int x, int y) { return m_sums[size_t(y) * size_t(m_w + 1) + size_t(x)]; }
    int value(int x, int y) const { return m_sums[size_t(y) * size_t(m_w + 1) + size_t(x)]; }
    int m_w, m_h;
    std::vector<int> m_sums;
};

// Gives the share of this mask's ink pixels that have any ink of the other side within reach; a
// mask with no ink counts as fully covered.
double coveredShare(const std::vector<quint8> &mask, const InkSums &other, int w, int h, int reach)
{
    int ink = 0, covered = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask[size_t(y) * size_t(w) + size_t(x)])
                continue;
            ++ink;
            if (other.around(x, y, reach) > 0)
                ++covered;
        }
    }
    return ink == 0 ? 1.0 : double(covered) / ink;
}

} // namespace

RegionResult compareRegion(const QImage &photo, const QImage &reference, const QRect &region,
                           const Tolerance &tolerance)
{
    RegionResult result;
    // Clipping to both images keeps every scan line and pixel index inside each of them.
    const QRect box = region.intersected(reference.rect()).intersected(photo.rect());
    if (box.isEmpty())
        return result;
    // Callers comparing many regions pass 32-bit images, converted once.
    const auto rgb32 = [](const QImage &image) {
        return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                   ? image
                   : image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage ref = rgb32(reference);
    const QImage shot = rgb32(photo);
    // The background is taken from the reference alone and used for both masks, so the
    // photograph's ink is measured against the reference's background.
    const QRgb bg = background(ref, box);
    const auto refMask = inkMask(ref, box, bg, tolerance.channelDelta);
    const auto shotMask = inkMask(shot, box, bg, tolerance.channelDelta);
    const InkSums refSums(refMask, box.width(), box.height());
    const InkSums shotSums(shotMask, box.width(), box.height());
    result.referenceInk = refSums.total();
    result.photoInk = shotSums.total();
    // Too little reference ink leaves the result unjudged with matches still true, so such a
    // region never counts as a mismatch.
    if (result.referenceInk < tolerance.minReferenceInk)
        return result;
    result.judged = true;
    result.referenceCovered = coveredShare(refMask, shotSums, box.width(), box.height(), tolerance.reach);
    result.photoCovered = coveredShare(shotMask, refSums, box.width(), box.height(), tolerance.reach);
    // With 150 photograph ink pixels against 100 in the reference the ratio is 1.5, inside the
    // default range of 0.5 to 2.0.
    const double ratio = double(result.photoInk) / result.referenceInk;
    result.matches = ratio >= tolerance.minRatio && ratio <= tolerance.maxRatio &&
                     result.referenceCovered >= tolerance.minCovered &&
                     result.photoCovered >= tolerance.minCovered;
    return result;
}

QString describe(const RegionResult &result)
{
    // Covered shares are printed as whole percentages, rounded.
    return QStringLiteral(
               "ink %1 of %2 in the reference, reference ink matched %3%, photographed ink matched %4%")
        .arg(result.photoInk)
        .arg(result.referenceInk)
        .arg(qRound(result.referenceCovered * 100))
        .arg(qRound(result.photoCovered * 100));
}

} // namespace InkCompare
