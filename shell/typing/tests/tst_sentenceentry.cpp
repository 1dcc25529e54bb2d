// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-line grey box a whole sentence is typed into: an ordinary box
// with no keys of its own, capped at a sensible length however much is
// pasted into it.
#include "surface/fonts.h"
#include "surface/glyphpictures.h"
#include "testing/pixels.h"
#include "typing/sentenceentry.h"

#include "testing/caretrows.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Tovik;

class TestSentenceEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void typedTextStaysAsTyped_data();
    void typedTextStaysAsTyped();
    void returnTypesALineBreakAndSubmitsNothing();
    void tabMovesToTheNextControl();
    void pasteIsCutToTheLimit_data();
    void pasteIsCutToTheLimit();
    void typingStopsAtTheLimit();
    void composedTextStopsAtTheLimit();
    void onScreenKeyboardTextIsTyped_data();
    void onScreenKeyboardTextIsTyped();
    void startTypingAndAskAgain();
    void looksLikeAGreyBoxWithCentredMagentaText();
    void textKeepsClearOfTheEdges_data();
    void textKeepsClearOfTheEdges();
    void longTextScrollsWithAWideGreyBar();
    void paintsAsAPlainTextBoxWould_data();
    void paintsAsAPlainTextBoxWould();
    void caretBlinksWhileTheBoxHasTheKeyboard_data();
    void caretBlinksWhileTheBoxHasTheKeyboard();
    void caretShowsAgainAtOnceWhenTyping();
    void caretTimerTicks();

private:
    void typeText(const QString &text);

    // The window owns the box and the button, so resetting it deletes both.
    std::unique_ptr<QWidget> m_window;
    SentenceEntry *m_box = nullptr;
    // The Next button follows the box in the focus chain. Tab lands on it, and tests use it to
    // take the keyboard away from the box.
    QPushButton *m_next = nullptr;
};

// This is the same set-up as the one-line box but without an Enter button, because this box hands
// nothing in itself.
void TestSentenceEntry::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_box = new SentenceEntry(m_window.get());
    m_next = new QPushButton(QStringLiteral("Next"), m_window.get());
    layout->addWidget(m_box);
    layout->addWidget(m_next);
    m_window->resize(400, 300);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
}

void TestSentenceEntry::cleanup()
{
    m_window.reset();
}

// A high surrogate followed by another unit is sent together with it as one key event, so an emoji
// arrives whole. Then i skips the low half, for example "\U0001F600 dog" makes four events: the
// emoji, the blank, d, o and g counting as separate keys after it.
void TestSentenceEntry::typeText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void TestSentenceEntry::typedTextStaysAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("small letters stay small") << u"a dog is a pal."_s << u"a dog is a pal."_s;
    QTest::newRow("capitals stay capitals") << u"A DOG"_s << u"A DOG"_s;
    QTest::newRow("blanks kept, inner and outer") << u"  a  b  "_s << u"  a  b  "_s;
    QTest::newRow("sharp s") << u"Straße"_s << u"Straße"_s;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600 dog") << QStringLiteral("\U0001F600 dog");
    // The control characters type nothing in this box, so of the four keys only "a" remains.
    QTest::newRow("control characters type nothing") << QStringLiteral("a\x01\x1b\x7f") << u"a"_s;
    // text() keeps the no-break space that toPlainText() would have turned into a blank.
    QTest::newRow("no-break space stays itself") << QStringLiteral("a\u00a0b") << QStringLiteral("a\u00a0b");
}

void TestSentenceEntry::typedTextStaysAsTyped()
{
    QFETCH(QString, typed);
    typeText(typed);
    QTEST(m_box->text(), "text");
    // length() counts the same code units that text() returns.
    QCOMPARE(m_box->length(), int(m_box->text().size()));
}

// Return, keypad Enter and Shift+Return each type one line break, hence the three between "one"
// and "two". None of them hands anything in or moves the keyboard away.
void TestSentenceEntry::returnTypesALineBreakAndSubmitsNothing()
{
    typeText(QStringLiteral("one"));
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClick(m_box, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(m_box, Qt::Key_Return, Qt::ShiftModifier);
    typeText(QStringLiteral("two"));
    QCOMPARE(m_box->text(), QStringLiteral("one\n\n\ntwo"));
    QVERIFY(m_box->hasFocus());
    // Keys that type nothing leave the text alone.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_F5, Qt::Key_Escape, Qt::Key_Left})
        QTest::keyClick(m_box, key);
    QCOMPARE(m_box->text(), QStringLiteral("one\n\n\ntwo"));
}

// Tab types no tab character; it passes the keyboard to the next control and leaves the text as it
// was.
void TestSentenceEntry::tabMovesToTheNextControl()
{
    typeText(QStringLiteral("a"));
    QTest::keyClick(m_box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_next);
    QCOMPARE(m_box->text(), QStringLiteral("a"));
}

// A megabyte of words, tabs and emoji, pasted first into an empty box and then after typed text.
void TestSentenceEntry::pasteIsCutToTheLimit_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("before");
    QString megabyte;
    while (megabyte.size() < 1024 * 1024)
        megabyte += QStringLiteral("word\t\U0001F600 ");
    QTest::newRow("a megabyte into an empty box") << megabyte << QString();
    QTest::newRow("a megabyte after some text") << megabyte << QStringLiteral("typed first ");
    QString emojis;
    for (int i = 0; i < 400; ++i)
        emojis += QStringLiteral("\U0001F600");
    // Trace: "x" leaves 499 units of room, and 400 two-unit emoji will not fit. 249 emoji fill 498
    // units, so the box holds 499 rather than splitting the last pair.
    QTest::newRow("emoji never cut in half") << emojis << QStringLiteral("x");
}

// The text must end at the limit, or one short of it when an emoji would have straddled the end,
// and it must begin with the typed text followed by the start of the paste.
void TestSentenceEntry::pasteIsCutToTheLimit()
{
    QFETCH(QString, pasted);
    QFETCH(QString, before);
    typeText(before);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    const QString text = m_box->text();
    QVERIFY(text.size() <= SentenceEntry::maxAnswerLength);
    QVERIFY(text.size() >= SentenceEntry::maxAnswerLength - 1);
    QVERIFY(text.startsWith(before + pasted.left(10)));
    QVERIFY(!text.back().isHighSurrogate());
    // A full box takes nothing more, neither pasted nor typed.
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    // When the cut left one unit of room, the typed m fills it, so in every row the box ends at
    // the limit exactly.
    typeText(QStringLiteral("more"));
    QVERIFY(m_box->text().startsWith(text));
    QCOMPARE(m_box->length(), SentenceEntry::maxAnswerLength);
    // Replacing a selection is still possible.
    m_box->selectAll();
    typeText(QStringLiteral("new"));
    QCOMPARE(m_box->text(), QStringLiteral("new"));
}

// Trace: one short of the limit, b fits and c is dropped. Return is refused as well, because a
// line break counts as a character.
void TestSentenceEntry::typingStopsAtTheLimit()
{
    const QString full(SentenceEntry::maxAnswerLength - 1, QLatin1Char('a'));
    m_box->setPlainText(full);
    m_box->moveCursor(QTextCursor::End);
    typeText(QStringLiteral("bc"));
    QCOMPARE(m_box->text(), full + QLatin1Char('b'));
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(m_box->length(), SentenceEntry::maxAnswerLength);
    // In the middle, too: what was typed last goes, the text around it stays.
    m_box->moveCursor(QTextCursor::Start);
    typeText(QStringLiteral("z"));
    QCOMPARE(m_box->text(), full + QLatin1Char('b'));
}

// From two short of the limit, only é and è of the committed "éèê" fit.
void TestSentenceEntry::composedTextStopsAtTheLimit()
{
    m_box->setPlainText(QString(SentenceEntry::maxAnswerLength - 2, QLatin1Char('a')));
    m_box->moveCursor(QTextCursor::End);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("éèê"));
    QApplication::sendEvent(m_box, &composed);
    QCOMPARE(m_box->length(), SentenceEntry::maxAnswerLength);
    QVERIFY(m_box->text().endsWith(QStringLiteral("aéè")));
}

void TestSentenceEntry::onScreenKeyboardTextIsTyped_data()
{
    // What an on-screen keyboard sends: a word being composed (pre-edit),
    // then what it commits, after what the box holds.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a word") << QStringLiteral("A ") << QStringLiteral("do") << QStringLiteral("dog")
                            << QStringLiteral("A dog");
    QTest::newRow("case as committed")
        << QString() << QString() << QStringLiteral("The Owl.") << QStringLiteral("The Owl.");
    QTest::newRow("composition given up")
        << QStringLiteral("A") << QStringLiteral("x") << QString() << QStringLiteral("A");
}

// The caret is put at the end, so the commit is added to what the box holds. The case stays as
// committed, because this box changes nothing. An empty commit after a pre-edit leaves the text as
// before.
void TestSentenceEntry::onScreenKeyboardTextIsTyped()
{
    QFETCH(QString, before);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, shown);
    m_box->setPlainText(before);
    m_box->moveCursor(QTextCursor::End);
    if (!preedit.isEmpty()) {
        QInputMethodEvent composing(preedit, {});
        QApplication::sendEvent(m_box, &composing);
        QCOMPARE(m_box->text(), before);
    }
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QApplication::sendEvent(m_box, &committed);
    QCOMPARE(m_box->text(), shown);
}

// At a small and at a large font, the margin must grow with the text.
void TestSentenceEntry::textKeepsClearOfTheEdges_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("small") << 10;
    QTest::newRow("large") << 28;
}

// The margin must be at least a quarter of the line height. Every wrapped line, moved to its
// block's position, must keep that far from both sides of the viewport, allowing 1 pixel for
// rounding.
void TestSentenceEntry::textKeepsClearOfTheEdges()
{
    QFETCH(int, pointSize);
    QFont font = m_box->font();
    font.setPointSize(pointSize);
    m_box->setFont(font);
    const int margin = m_box->innerMargin();
    QVERIFY(margin >= m_box->fontMetrics().height() / 4);
    // Words enough to wrap over several lines: no line starts or ends
    // within the margin, and the first stands below it.
    m_box->setPlainText(
        QStringLiteral("Puzzles can be complex or easy. It is according to how your brain works."));
    QTextCursor cursor(m_box->document());
    QCOMPARE(m_box->cursorRect(cursor).top() >= margin - 1, true);
    const int width = m_box->viewport()->width();
    int lines = 0;
    for (QTextBlock block = m_box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QPointF at = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect().translated(at);
            QVERIFY2(line.left() >= margin - 1 && line.right() <= width - margin + 1,
                     qPrintable(QStringLiteral("line %1: %2..%3 of %4")
                                    .arg(i)
                                    .arg(line.left())
                                    .arg(line.right())
                                    .arg(width)));
            ++lines;
        }
    }
    // More than one line proves the sentence really wrapped, so the side check covered wrapped
    // lines too.
    QVERIFY(lines > 1);
}

// Forty line breaks and "end" overflow the box, so the bar appears. It must be at least 0.6 of a
// line height wide and painted in scrollBarFace.
void TestSentenceEntry::longTextScrollsWithAWideGreyBar()
{
    QScrollBar *bar = m_box->verticalScrollBar();
    QVERIFY(!bar->isVisible());
    QGuiApplication::clipboard()->setText(QString(40, QLatin1Char('\n')) + QStringLiteral("end"));
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QVERIFY2(bar->width() >= qRound(m_box->fontMetrics().height() * 0.6),
             qPrintable(QString::number(bar->width())));
    QCOMPARE(bar->palette().color(QPalette::Button), SentenceEntry::scrollBarFace);
    // The box still shows the end, where the caret is.
    QVERIFY(m_box->viewport()->rect().intersects(m_box->caretRect().toAlignedRect()));
}

// The box is disabled with text in it and the keyboard elsewhere. startTyping must give an
// enabled, empty box with the keyboard and no selection; selectionStart is -1 when nothing is
// selected.
void TestSentenceEntry::startTypingAndAskAgain()
{
    typeText(QStringLiteral("old text"));
    m_next->setFocus();
    m_box->setEnabled(false);
    m_box->startTyping();
    QVERIFY(m_box->isEnabled());
    QVERIFY(m_box->text().isEmpty());
    QVERIFY(m_box->hasFocus());
    QCOMPARE(m_box->selectionStart(), -1);

    typeText(QStringLiteral("two\nlines"));
    m_next->setFocus();
    // askAgain selects the whole text, line break included, so a single x replaces both lines.
    m_box->askAgain();
    QVERIFY(m_box->hasFocus());
    QCOMPARE(m_box->selectionStart(), 0);
    QCOMPARE(m_box->selectedText(), m_box->text());
    typeText(QStringLiteral("x"));
    QCOMPARE(m_box->text(), QStringLiteral("x"));
}

void TestSentenceEntry::looksLikeAGreyBoxWithCentredMagentaText()
{
    QCOMPARE(m_box->frameShape(), QFrame::NoFrame);
    QCOMPARE(m_box->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    QVERIFY(!m_box->acceptRichText());
    // All three colour groups are checked, so a disabled or inactive box keeps magenta text on the
    // grey.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(m_box->palette().color(group, QPalette::Base), QColor(224, 224, 224));
        QCOMPARE(m_box->palette().color(group, QPalette::Text), QColor(255, 0, 255));
    }
    // On the screen: grey all over, magenta text in the middle of the line,
    // wrapped onto a second line when it is long.
    m_box->setPlainText(QStringLiteral("I"));
    QImage shot = m_box->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(2, 2), QColor(224, 224, 224));
    int left = shot.width();
    int right = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The loose test also accepts the anti-aliased edges of the letters, not only pure
            // magenta.
            if (c.red() > 150 && c.blue() > 150 && c.green() < 100) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    QVERIFY(right >= 0);
    QVERIFY(qAbs((left + right) / 2 - shot.width() / 2) <= 4);
    const int oneLine = int(m_box->document()->size().height());
    // Sixty w's with one blank at position 10 give a break point, so the long tail wraps onto a
    // second line. That makes the document height more than 1.5 single lines.
    m_box->setPlainText(QString(60, QLatin1Char('w')).replace(10, 1, QLatin1Char(' ')));
    QVERIFY(m_box->document()->size().height() > oneLine * 1.5);
}

// There are five rows at 20 and five at 110 pixels. A start of -1 means nothing is selected; the
// rows that select from 0 cover all the text.
void TestSentenceEntry::paintsAsAPlainTextBoxWould_data()
{
    QTest::addColumn<qreal>("pixelSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    const QString sentence = QStringLiteral("The dog ran over the hill to find the bone he had hidden.");
    const QString lines = QStringLiteral("Two lines\nof text");
    for (const qreal size : {20.0, 110.0}) {
        const QByteArray at = QByteArray::number(size) + " px: ";
        QTest::newRow(at + "one line") << size << QStringLiteral("Jolly fox") << -1 << -1;
        QTest::newRow(at + "wrapped") << size << sentence << -1 << -1;
        QTest::newRow(at + "line breaks") << size << lines << -1 << -1;
        QTest::newRow(at + "part selected across a wrap") << size << sentence << 10 << 40;
        QTest::newRow(at + "all selected across a break") << size << lines << 0 << int(lines.size());
    }
}

void TestSentenceEntry::paintsAsAPlainTextBoxWould()
{
    // The box paints its own letters; Qt's own box, set up alike, is the
    // measure. Neither has the keyboard, so no caret shows.
    QFETCH(qreal, pixelSize);
    QFETCH(QString, text);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    ensureFonts();
    auto *plain = new QTextEdit(m_window.get());
    // Both boxes get the same font, no frame, no scroll bars, the same text option, palette, text,
    // size and selection, so any difference comes from the painting alone.
    for (QTextEdit *box : {static_cast<QTextEdit *>(m_box), plain}) {
        box->setFont(arialBold(pixelSize));
        box->setFrameShape(QFrame::NoFrame);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDefaultTextOption(m_box->document()->defaultTextOption());
        box->setPalette(m_box->palette());
        box->setPlainText(text);
        box->setFixedSize(1500, 420);
        if (selectFrom >= 0) {
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(selectFrom);
            cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
            box->setTextCursor(cursor);
        }
    }
    // The same room round the text as the box keeps.
    plain->document()->setDocumentMargin(m_box->document()->documentMargin());
    m_window->resize(1600, 1000);
    // With the keyboard on Next, neither box draws a caret, and the selection is drawn in the
    // inactive highlight.
    m_next->setFocus();
    QVERIFY(!m_box->hasFocus() && !m_box->caretShown());
    const qint64 drawnBefore = GlyphPictures::shared().picturesDrawn();
    const QImage mine = m_box->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Glyph pictures are drawn for the 110 pixel rows and not for the 20 pixel rows; the line
    // between them is 64 pixels.
    QCOMPARE(GlyphPictures::shared().picturesDrawn() > drawnBefore, pixelSize > 64);
    const QImage theirs = plain->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(mine.size(), theirs.size());
    int largest = 0;
    qint64 magenta = 0;
    qint64 selected = 0;
    const QColor highlight = m_box->palette().color(QPalette::Inactive, QPalette::Highlight);
    for (int y = 0; y < theirs.height(); ++y) {
        for (int x = 0; x < theirs.width(); ++x) {
            const QRgb a = mine.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            // This keeps the largest difference in any one colour channel over the whole picture.
            // It also counts magenta ink and highlighted pixels in the plain box.
            largest = std::max(
                {largest, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            magenta += b == qRgb(255, 0, 255);
            selected += b == highlight.rgb();
        }
    }
    // Magenta may be missing only when the whole text is selected and covered by the highlight.
    QVERIFY(magenta > 0 || selectFrom == 0);
    // The highlight colour appears exactly when there is a selection.
    QCOMPARE(selected > 0, selectFrom >= 0);
    QVERIFY2(largest <= Testing::glyphPictureTolerance, qPrintable(QString::number(largest)));
}

// The rows come from the shared caret helper, with the columns keyboard, enabled, ticks and shown.
void TestSentenceEntry::caretBlinksWhileTheBoxHasTheKeyboard_data()
{
    Testing::addCaretBlinkRows();
}

void TestSentenceEntry::caretBlinksWhileTheBoxHasTheKeyboard()
{
    QFETCH(bool, keyboard);
    QFETCH(bool, enabled);
    QFETCH(int, ticks);
    QFETCH(bool, shown);
    // The "ab" is typed before startTyping so that it is cleared; the caret then stands right
    // after the "Hi" typed into the empty box.
    typeText(QStringLiteral("ab"));
    m_box->startTyping();
    typeText(QStringLiteral("Hi"));
    if (!keyboard)
        m_next->setFocus();
    m_box->setEnabled(enabled);
    for (int i = 0; i < ticks; ++i)
        m_box->caretTick();
    QCOMPARE(m_box->caretShown(), shown);
    // The timer runs only while the box has the keyboard, is enabled and the platform blinks at
    // all.
    QCOMPARE(m_box->caretTimer()->isActive(), keyboard && enabled && QApplication::cursorFlashTime() > 0);
    // On the screen: the grey beneath the caret turned dark, or left grey.
    const QRectF caret = m_box->caretRect();
    QVERIFY(caret.height() > 10);
    const QImage shot = m_box->viewport()->grab().toImage();
    const QPoint middle(int(caret.left()), int(caret.center().y()));
    // The pixel at the caret's left edge is the box grey exactly when the caret is hidden, and
    // dark when it shows.
    QCOMPARE(shot.pixelColor(middle) == QColor(224, 224, 224), !shown);
    if (shown)
        QCOMPARE(shot.pixelColor(middle), QColor(31, 31, 31));
    // The caret stands after the last letter typed.
    const QImage row = shot.copy(0, middle.y(), shot.width(), 1);
    int lastMagenta = -1;
    for (int x = 0; x < row.width(); ++x)
        if (row.pixelColor(x, 0) == QColor(255, 0, 255))
            lastMagenta = x;
    // The last magenta pixel in the caret's row must lie left of the caret and within 20 pixels of
    // it, so the caret stands after "Hi".
    QVERIFY(lastMagenta >= 0 && lastMagenta < middle.x() && middle.x() - lastMagenta < 20);
}

// After a tick has hidden the caret, typing a letter, moving the caret with Left or selecting all
// each shows it again at once.
void TestSentenceEntry::caretShowsAgainAtOnceWhenTyping()
{
    m_box->startTyping();
    m_box->caretTick();
    QVERIFY(!m_box->caretShown());
    typeText(QStringLiteral("a"));
    QVERIFY(m_box->caretShown());
    m_box->caretTick();
    QTest::keyClick(m_box, Qt::Key_Left);
    QVERIFY(m_box->caretShown());
    m_box->caretTick();
    m_box->selectAll();
    QVERIFY(m_box->caretShown());
}

void TestSentenceEntry::caretTimerTicks()
{
    // The expected interval is half the platform's flash time, and never less than 1 millisecond.
    QCOMPARE(m_box->caretTimer()->interval(), qMax(1, QApplication::cursorFlashTime() / 2));
    m_box->startTyping();
    QVERIFY(m_box->caretTimer()->isActive());
    QSignalSpy ticked(m_box->caretTimer(), &QTimer::timeout);
    const bool before = m_box->caretShown();
    // This waits for a real timeout of up to five seconds, and one tick must turn the caret's
    // phase.
    QVERIFY(ticked.wait(5000));
    QCOMPARE(m_box->caretShown(), !before);
}

// QTEST_MAIN creates the QApplication that the widgets, clipboard, fonts and timers need.
QTEST_MAIN(TestSentenceEntry)
#include "tst_sentenceentry.moc"
