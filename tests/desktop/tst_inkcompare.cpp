// SPDX-License-Identifier: GPL-3.0-or-later
// The region comparison that judges real-window photographs: text drawn
// alike matches within the antialiasing tolerance; text missing, cut short or
// moved away does not.
#include "inkcompare.h"
#include "surface/fonts.h"

#include <QPainter>
#include <QTest>

class TstInkCompare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Tovik::ensureFonts(); }
    void judgesTextRegions_data();
    void judgesTextRegions();
};

namespace {

const QRect region(20, 10, 400, 120);

// A blue screen with white text in the region, drawn as the screens draw it.
QImage screen(const QString &text, QPoint offset = {}, bool antialiased = true, QColor ink = Qt::white)
{
    QImage image(460, 160, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter painter(&image);
    QFont font = Tovik::arialBold(80);
    font.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(region.translated(offset), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

} // namespace

void TstInkCompare::judgesTextRegions_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QImage>("photo");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<bool>("matches");
    const QString title = QStringLiteral("Spotrel?");
    QTest::newRow("the same text") << title << screen(title) << true << true;
    QTest::newRow("moved by a pixel") << title << screen(title, QPoint(1, 1)) << true << true;
    QTest::newRow("drawn without antialiasing") << title << screen(title, {}, false) << true << true;
    QTest::newRow("a slightly different white")
        << title << screen(title, {}, true, QColor(240, 240, 240)) << true << true;
    QTest::newRow("text missing") << title << screen(QString()) << true << false;
    QTest::newRow("half the text") << title << screen(QStringLiteral("Spot")) << true << false;
    QTest::newRow("another text") << title << screen(QStringLiteral("Truvex?")) << true << false;
    QTest::newRow("moved by a letter") << title << screen(title, QPoint(40, 0)) << true << false;
    // A region without text in the reference asks nothing of the photograph.
    QTest::newRow("nothing to show") << QString() << screen(title) << false << true;
}

void TstInkCompare::judgesTextRegions()
{
    QFETCH(QString, shown);
    QFETCH(QImage, photo);
    QFETCH(bool, judged);
    QFETCH(bool, matches);
    const QImage reference = screen(shown);
    const InkCompare::RegionResult result = InkCompare::compareRegion(photo, reference, region);
    QVERIFY2(result.judged == judged && result.matches == matches, qPrintable(InkCompare::describe(result)));
}

QTEST_MAIN(TstInkCompare)
#include "tst_inkcompare.moc"
