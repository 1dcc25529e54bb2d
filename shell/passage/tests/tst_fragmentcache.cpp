// SPDX-License-Identifier: GPL-3.0-or-later
// Fragment labels painted from their cached pictures look as plain labels
// do (exactly, where Qt draws the glyphs; within the glyph pictures'
// placement to a quarter pixel, where glyphs are larger than Qt keeps), and
// every change of their look shows at once.
#include "surface/fragmentcache.h"
#include "surface/fragmentlabel.h"
#include "surface/fonts.h"
#include "surface/glyphpictures.h"
#include "testing/pixels.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Tovik;

class TstFragmentCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ensureFonts(); }
    void paintsAsTheLabelDoes_data();
    void paintsAsTheLabelDoes();
    void showsEveryChange_data();
    void showsEveryChange();
    void sharesPicturesOfAlikeFragments();
};

namespace {

// Two fragments side by side on a white page, as the passage screen makes
// them: a fragment label, and a plain label to compare it with (or a second
// fragment label).
struct Page
{
    explicit Page(bool twoFragments = false)
    {
        window.resize(640, 200);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::white);
        window.setPalette(pal);
        window.setAutoFillBackground(true);
        for (int i = 0; i < 2; ++i) {
            QLabel *label = i == 0 || twoFragments
                                ? new FragmentLabel(QStringLiteral("Rags"), &cache, &window)
                                : new QLabel(QStringLiteral("Rags"), &window);
            labels[i] = label;
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            QFont font = arialBold(130);
            font.setHintingPreference(QFont::PreferNoHinting);
            label->setFont(font);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            p.setColor(QPalette::Window, Qt::white);
            label->setPalette(p);
            label->setAutoFillBackground(true);
        }
        labels[0]->setGeometry(10, 20, 300, 160);
        labels[1]->setGeometry(330, 20, 300, 160);
    }
    // One label as the window paints it, every widget painting itself anew
    // (a repaint of the window would leave alone what has not changed).
    QImage shown(int which)
    {
        const QImage all = window.grab().toImage();
        return all.copy(labels[which]->geometry()).convertToFormat(QImage::Format_RGB32);
    }
    FragmentCache cache;
    QWidget window;
    QLabel *labels[2] = {};
};

// Pixels of a picture darker than mid-grey: the text's ink on white.
int inkedPixels(const QImage &image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return inked;
}

} // namespace

void TstFragmentCache::paintsAsTheLabelDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("glyphPictures");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    // Glyphs Qt keeps pictures of itself: drawn by Qt, exactly as the label.
    QTest::newRow("word, 40 px") << QStringLiteral("Rags") << left << false << 40 << false;
    // Larger glyphs (a passage at 3840x2160) come from glyph pictures.
    QTest::newRow("word") << QStringLiteral("Rags") << left << false << 130 << true;
    QTest::newRow("ampersand") << QStringLiteral("R&B") << left << false << 130 << true;
    QTest::newRow("punctuation") << QStringLiteral("\"a\",") << left << false << 130 << true;
    QTest::newRow("centred") << QStringLiteral("Rags") << int(Qt::AlignCenter) << false << 130 << true;
    QTest::newRow("bottom") << QStringLiteral("Rags") << int(Qt::AlignLeft | Qt::AlignBottom) << false << 130
                            << true;
    // A sentence over two lines, as truvex shows its mixed sentences: Qt
    // draws wrapped text itself.
    QTest::newRow("wrapped at a blank")
        << QStringLiteral("Ra  go") << int(Qt::AlignHCenter | Qt::AlignTop) << true << 70 << false;
}

void TstFragmentCache::paintsAsTheLabelDoes()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    QFETCH(int, pixels);
    QFETCH(bool, glyphPictures);
    Page page;
    for (QLabel *label : page.labels) {
        label->setText(text);
        label->setAlignment(Qt::Alignment(alignment));
        label->setWordWrap(wrap);
        QFont font = label->font();
        font.setPixelSize(pixels);
        label->setFont(font);
    }
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    GlyphPictures &glyphs = GlyphPictures::shared();
    qint64 copiedBefore = glyphs.glyphsCopied();
    const QImage direct = page.shown(0);
    // Without a picture of its look the fragment draws its text itself, and
    // makes no picture for it.
    QCOMPARE(page.cache.size(), 0);
    // Only the fragment takes glyph pictures; the plain label is Qt's.
    QCOMPARE(glyphs.glyphsCopied() - copiedBefore, glyphPictures ? qint64(text.size()) : qint64(0));
    QVERIFY(direct.pixelColor(5, 5) == Qt::white);
    const QImage label = page.shown(1);
    QVERIFY(inkedPixels(label) > 100);
    const int difference = Testing::largestDifference(direct, label);
    QVERIFY2(difference <= (glyphPictures ? Testing::glyphPictureTolerance : 0),
             qPrintable(QStringLiteral("largest difference %1").arg(difference)));
    // Prepared, as the screen does when idle: painted from the picture
    // (no glyph drawn), the same to the pixel.
    static_cast<FragmentLabel *>(page.labels[0])->prepare();
    QCOMPARE(page.cache.size(), 1);
    copiedBefore = glyphs.glyphsCopied();
    QCOMPARE(page.shown(0), direct);
    QCOMPARE(glyphs.glyphsCopied() - copiedBefore, qint64(0));
    QCOMPARE(page.cache.size(), 1);
}

void TstFragmentCache::showsEveryChange_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("turned red") << 0;
    QTest::newRow("other text") << 1;
    QTest::newRow("resized") << 2;
    QTest::newRow("larger font") << 3;
}

void TstFragmentCache::showsEveryChange()
{
    QFETCH(int, change);
    Page page;
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    const QImage before = page.shown(0);
    for (QLabel *label : page.labels) {
        switch (change) {
        case 0: {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, QColor(255, 0, 0));
            label->setPalette(p);
            break;
        }
        case 1:
            label->setText(QStringLiteral("Bags"));
            break;
        case 2:
            label->resize(260, 150);
            break;
        case 3: {
            QFont font = label->font();
            font.setPixelSize(150);
            label->setFont(font);
            break;
        }
        }
    }
    const QImage after = page.shown(0);
    QVERIFY(after != before);
    QVERIFY(Testing::largestDifference(after, page.shown(1)) <= Testing::glyphPictureTolerance);
}

void TstFragmentCache::sharesPicturesOfAlikeFragments()
{
    Page page(true);
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    page.shown(0);
    QCOMPARE(page.cache.size(), 0);
    for (QLabel *label : page.labels)
        static_cast<FragmentLabel *>(label)->prepare();
    QCOMPARE(page.cache.size(), 1);
    QVERIFY(static_cast<FragmentLabel *>(page.labels[1])->isPrepared());
    page.labels[1]->setText(QStringLiteral("Bags"));
    QVERIFY(!static_cast<FragmentLabel *>(page.labels[1])->isPrepared());
    static_cast<FragmentLabel *>(page.labels[1])->prepare();
    QCOMPARE(page.cache.size(), 2);
}

QTEST_MAIN(TstFragmentCache)
#include "tst_fragmentcache.moc"
