// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_ink_compare <photo.png> <photo regions> <reference.png> <reference regions>
//
// Compares a photograph of a real window with the offscreen rendering of the
// same screen, region by region (the regions files as tovik_text_probe writes
// them). Both must have laid the screen out alike; every region holds text,
// so the reference must show ink in each, and the photograph the same ink.
// Prints one line per region that fails and a summary; exit code 1 when any
// fails.
#include "inkcompare.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QTextStream>

#include <cstdio>

namespace {

QMap<QString, QRect> readRegions(const QString &path, bool *ok)
{
    QMap<QString, QRect> regions;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream in(&file);
    while (*ok && !in.atEnd()) {
        int x = 0, y = 0, w = 0, h = 0;
        QString name;
        in >> x >> y >> w >> h;
        name = in.readLine().trimmed();
        if (!name.isEmpty())
            regions.insert(name, QRect(x, y, w, h));
    }
    return regions;
}

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <photo.png> <photo regions> <reference.png> <reference regions>\n",
                     argv[0]);
        return 2;
    }
    const QImage photo = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage reference = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    bool photoOk = false, referenceOk = false;
    const QMap<QString, QRect> photoRegions = readRegions(QString::fromLocal8Bit(argv[2]), &photoOk);
    const QMap<QString, QRect> referenceRegions = readRegions(QString::fromLocal8Bit(argv[4]), &referenceOk);
    if (photo.isNull() || reference.isNull() || !photoOk || !referenceOk) {
        say(QStringLiteral("FAIL: cannot read the pictures or regions"));
        return 2;
    }
    if (photo.size() != reference.size()) {
        say(QStringLiteral("FAIL: photograph %1x%2, reference %3x%4")
                .arg(photo.width())
                .arg(photo.height())
                .arg(reference.width())
                .arg(reference.height()));
        return 1;
    }

    int failed = 0;
    // The same controls in the same places: otherwise a region comparison
    // would judge one text against another.
    for (auto it = referenceRegions.cbegin(); it != referenceRegions.cend(); ++it) {
        if (photoRegions.value(it.key()) != it.value()) {
            say(QStringLiteral("FAIL %1: laid out differently in the real window").arg(it.key()));
            ++failed;
        }
    }
    for (auto it = photoRegions.cbegin(); it != photoRegions.cend(); ++it) {
        if (!referenceRegions.contains(it.key())) {
            say(QStringLiteral("FAIL %1: shown only in the real window").arg(it.key()));
            ++failed;
        }
    }

    int judged = 0;
    for (auto it = referenceRegions.cbegin(); it != referenceRegions.cend(); ++it) {
        const InkCompare::RegionResult result = InkCompare::compareRegion(photo, reference, it.value());
        if (!result.judged) {
            ++failed;
            say(QStringLiteral("FAIL %1: no text in the reference rendering either (%2 ink pixels)")
                    .arg(it.key())
                    .arg(result.referenceInk));
            continue;
        }
        ++judged;
        if (!result.matches) {
            ++failed;
            say(QStringLiteral("FAIL %1 at %2,%3 %4x%5: %6")
                    .arg(it.key())
                    .arg(it.value().x())
                    .arg(it.value().y())
                    .arg(it.value().width())
                    .arg(it.value().height())
                    .arg(InkCompare::describe(result)));
        }
    }
    say(QStringLiteral("%1 regions with text compared, %2 failed").arg(judged).arg(failed));
    return failed == 0 && judged > 0 ? 0 : 1;
}
