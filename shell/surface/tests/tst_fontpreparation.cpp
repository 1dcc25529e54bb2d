// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts made ready on their own thread during start-up, made as the
// programs make them: the preparation starts before the application exists.
#include "surface/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFile>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTest>

using namespace Tovik;

namespace {

const QString sample = QStringLiteral("Tovik KVR");

// The advance of `text` as the embedded face's own metrics give it, without
// Qt's font matching.
qreal advanceInFace(const QString &text, qreal pixelSize)
{
    QFile file(QStringLiteral(":/tovik/fonts/LiberationSans-Bold.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRawFont raw(file.readAll(), pixelSize, QFont::PreferNoHinting);
    qreal sum = 0;
    for (const QPointF &advance : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text)))
        sum += advance.x();
    return sum;
}

} // namespace

class TestFontPreparation : public QObject
{
    Q_OBJECT
public:
    explicit TestFontPreparation(FontPreparation *prepared) : m_prepared(prepared) {}

private slots:
    void faceIsReadyOnceWaitReturns()
    {
        m_prepared->wait();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
        const QFontInfo info(arialBold(48));
        QVERIFY2(info.family() == QStringLiteral("Arial") || info.family() == QStringLiteral("Liberation Sans"),
                 qPrintable(info.family()));
        QVERIFY(info.bold());
    }

    // The thread made its own first engine and has ended: the user-interface
    // thread measures with the face it matched, not with a stand-in.
    void userInterfaceThreadMeasuresWithTheFace()
    {
        m_prepared->wait();
        if (QFontInfo(arialBold(48)).family() != QStringLiteral("Liberation Sans"))
            QSKIP("Arial itself is installed here");
        // Capitals without kerning pairs: the face's advances add up.
        const QString unkerned = QStringLiteral("MINIMUM");
        const qreal measured = QFontMetricsF(arialBold(48)).horizontalAdvance(unkerned);
        QVERIFY(measured > 0);
        QCOMPARE(qRound(measured), qRound(advanceInFace(unkerned, 48)));
    }

    void waitingAgainReturnsAtOnce()
    {
        m_prepared->wait();
        m_prepared->wait();
        m_prepared->applicationCreated();
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
    }

    // A preparation made and dropped without being told that the application
    // exists still ends.
    void preparationLeftUnsignalledEnds()
    {
        { FontPreparation dropped; }
        FontPreparation waited;
        waited.wait();
        QVERIFY(QFontMetricsF(arialBold(20)).horizontalAdvance(sample) > 0);
    }

private:
    FontPreparation *m_prepared;
};

int main(int argc, char **argv)
{
    FontPreparation prepared;
    QApplication app(argc, argv);
    prepared.applicationCreated();
    TestFontPreparation test(&prepared);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontpreparation.moc"
