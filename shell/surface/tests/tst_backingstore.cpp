// SPDX-License-Identifier: GPL-3.0-or-later
// The window's backing store made ready, memory and all, before its paint.
#include "surface/backingstore.h"

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

using namespace Tovik;

namespace {

const QImage *storeImage(QWidget *window);
QPair<qsizetype, qsizetype> residentPages(const QImage &image);

// A window that keeps its store ready, as the program's window does, and
// paints itself one colour. It notes what its store is like when it sees a
// resize: after it has been readied, before Qt repaints the window.
class Window : public QWidget
{
public:
    explicit Window(const QColor &colour)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, colour);
        setPalette(pal);
        setAutoFillBackground(true);
        // The filter installed last sees an event first.
        installEventFilter(this);
        keepBackingStoreReady(this);
    }
    QSize storeAtResize;
    bool allResidentAtResize = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == this && event->type() == QEvent::Resize && backingStore()) {
            storeAtResize = backingStore()->size();
            const QImage *image = storeImage(this);
            const auto [resident, pages] = image ? residentPages(*image) : QPair<qsizetype, qsizetype>(0, 1);
            allResidentAtResize = resident == pages;
        }
        return false;
    }
};

const QImage *storeImage(QWidget *window)
{
    QPaintDevice *device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage *>(device) : nullptr;
}

// How many of the pages under the image the process has in memory, of how many.
QPair<qsizetype, qsizetype> residentPages(const QImage &image)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = std::uintptr_t(image.constBits()) & ~(page - 1);
    const auto end = std::uintptr_t(image.constBits()) + std::uintptr_t(image.sizeInBytes());
    std::vector<unsigned char> pages((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void *>(begin), end - begin, pages.data()) != 0)
        return {-1, qsizetype(pages.size())};
    qsizetype resident = 0;
    for (unsigned char state : pages)
        resident += state & 1;
    return {resident, qsizetype(pages.size())};
}

} // namespace

class TestBackingStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void memoryIsThereBeforeThePaint_data();
    void memoryIsThereBeforeThePaint();
    void keptReadyFromTheShowingOn();
    void wholeWindowIsPaintedAfterAResize_data();
    void wholeWindowIsPaintedAfterAResize();
    void leavesAloneWhatIsNotAShownWindow();
};

void TestBackingStore::memoryIsThereBeforeThePaint_data()
{
    QTest::addColumn<QSize>("size");
    // Stores this large are mappings of their own, untouched until written.
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TestBackingStore::memoryIsThereBeforeThePaint()
{
    QFETCH(QSize, size);
    QWidget window;
    window.resize(size);
    window.show();
    // No event has been handled: nothing is painted yet.
    QVERIFY(readyBackingStore(&window));
    QCOMPARE(window.backingStore()->size(), size);
    const QImage *image = storeImage(&window);
    QVERIFY(image);
    QCOMPARE(image->size(), size * window.devicePixelRatio());
    const auto [resident, pages] = residentPages(*image);
    QCOMPARE(resident, pages);
    // Once ready, it stays as it is.
    QVERIFY(!readyBackingStore(&window));
    QCOMPARE(storeImage(&window)->constBits(), image->constBits());
}

void TestBackingStore::keptReadyFromTheShowingOn()
{
    Window window(Qt::white);
    keepBackingStoreReady(&window); // a second time changes nothing
    window.resize(1920, 1080);
    window.show();
    QCOMPARE(window.backingStore()->size(), window.size());
    const QImage *image = storeImage(&window);
    QVERIFY(image);
    const auto [resident, pages] = residentPages(*image);
    QCOMPARE(resident, pages);
    QCOMPARE(window.findChildren<QObject *>().size(), 1);
}

void TestBackingStore::wholeWindowIsPaintedAfterAResize_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("then");
    QTest::newRow("larger") << QSize(400, 300) << QSize(1600, 1000);
    QTest::newRow("smaller") << QSize(1600, 1000) << QSize(700, 500);
    QTest::newRow("wider, less tall") << QSize(800, 800) << QSize(1500, 300);
}

void TestBackingStore::wholeWindowIsPaintedAfterAResize()
{
    // The store is resized before Qt's repaint after a resize, so Qt finds
    // nothing to repaint on its own account: every pixel of the new store
    // must still be painted.
    QFETCH(QSize, first);
    QFETCH(QSize, then);
    const QColor colour(0, 0, 255);
    Window window(colour);
    window.resize(first);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(storeImage(&window)->size(), first * window.devicePixelRatio());
    window.windowHandle()->resize(then);
    QTRY_COMPARE(window.size(), then);
    QCOMPARE(window.storeAtResize, then);
    QVERIFY(window.allResidentAtResize);
    QCoreApplication::processEvents();
    const QImage image = storeImage(&window)->copy();
    QCOMPARE(image.size(), then * window.devicePixelRatio());
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixelColor(x, y) != colour)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not painted")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixelColor(x, y).name(QColor::HexArgb))));
}

void TestBackingStore::leavesAloneWhatIsNotAShownWindow()
{
    QVERIFY(!readyBackingStore(nullptr));
    QWidget hidden;
    hidden.resize(300, 200);
    QVERIFY(!readyBackingStore(&hidden));
    QWidget window;
    window.resize(300, 200);
    auto *child = new QWidget(&window);
    child->setGeometry(10, 10, 100, 100);
    window.show();
    QVERIFY(!readyBackingStore(child));
    QVERIFY(readyBackingStore(&window));
    QCOMPARE(window.backingStore()->size(), QSize(300, 200));
}

QTEST_MAIN(TestBackingStore)
#include "tst_backingstore.moc"
