// SPDX-License-Identifier: GPL-3.0-or-later
// Fragment labels painted from their cached pictures look exactly as plain
// labels do, and every change of their look shows at once.
#include "passage/fragmentcache.h"
#include "passage/fragmentlabel.h"
#include "surface/fonts.h"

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
    // Both labels as the window shows them.
    QImage shown(int which)
    {
        window.repaint();
        const QImage all = window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
        return all.copy(labels[which]->geometry()).convertToFormat(QImage::Format_RGB32);
    }
    FragmentCache cache;
    QWidget window;
    QLabel *labels[2] = {};
};

} // namespace

void TstFragmentCache::paintsAsTheLabelDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("word") << QStringLiteral("Rags") << left << false;
    QTest::newRow("ampersand") << QStringLiteral("R&B") << left << false;
    QTest::newRow("punctuation") << QStringLiteral("\"a\",") << left << false;
    QTest::newRow("centred") << QStringLiteral("Rags") << int(Qt::AlignCenter) << false;
    // A sentence over two lines, as truvex shows its mixed sentences.
    QTest::newRow("wrapped at a blank")
        << QStringLiteral("Ra  go") << int(Qt::AlignHCenter | Qt::AlignTop) << true;
}

void TstFragmentCache::paintsAsTheLabelDoes()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    Page page;
    for (QLabel *label : page.labels) {
        label->setText(text);
        label->setAlignment(Qt::Alignment(alignment));
        label->setWordWrap(wrap);
        if (wrap) {
            QFont font = label->font();
            font.setPixelSize(70);
            label->setFont(font);
        }
    }
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    const QImage cached = page.shown(0);
    QCOMPARE(page.cache.size(), 1);
    QVERIFY(cached.pixelColor(5, 5) == Qt::white);
    QCOMPARE(cached, page.shown(1));
    // Painted again from the picture, still the same.
    QCOMPARE(page.shown(0), page.shown(1));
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
    QCOMPARE(after, page.shown(1));
}

void TstFragmentCache::sharesPicturesOfAlikeFragments()
{
    Page page(true);
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    page.shown(0);
    QCOMPARE(page.cache.size(), 1);
    page.labels[1]->setText(QStringLiteral("Bags"));
    page.shown(0);
    QCOMPARE(page.cache.size(), 2);
}

QTEST_MAIN(TstFragmentCache)
#include "tst_fragmentcache.moc"
