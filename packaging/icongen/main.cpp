// SPDX-License-Identifier: GPL-3.0-or-later
// tovik_icongen <folder>
//
// Draws the programs' icon, the same picture as their window icon, into an
// icon theme folder: <folder>/<n>x<n>/apps/tovik-kvr.png for every size a
// desktop asks for, and <folder>/scalable/apps/tovik-kvr.svg. Each size is
// painted afresh rather than scaled from another, so that small icons stay
// sharp.
#include "pictures/art.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Painting needs a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QStringLiteral("tovik-kvr");

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!folder.mkpath(dir))
            return 1;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            Tovik::Art::paintIcon(painter, size);
        }
        const QString path = folder.filePath(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    if (!folder.mkpath(QStringLiteral("scalable/apps")))
        return 1;
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg")));
    svg.setSize(QSize(100, 100));
    svg.setViewBox(QRect(0, 0, 100, 100));
    svg.setTitle(QStringLiteral("Tovik KVR"));
    svg.setDescription(QStringLiteral("An eye on a blue square"));
    QPainter painter;
    if (!painter.begin(&svg))
        return 1;
    painter.setRenderHint(QPainter::Antialiasing);
    Tovik::Art::paintIcon(painter, 100);
    return painter.end() ? 0 : 1;
}
