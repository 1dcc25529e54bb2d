// SPDX-License-Identifier: GPL-3.0-or-later
// The grey answer box and its Enter button: what a child sees while typing,
// which characters change case, and how an answer is handed in.
#include "typing/answerentry.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Tovik;
// QTest::addColumn and QFETCH keep their values in QVariant, so TypedCase has to be a declared
// metatype before the data tables below can hold it.
Q_DECLARE_METATYPE(Tovik::TypedCase)

class TestAnswerEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each test starts with a fresh window holding the box, its Enter button and a third button
    // that exists only to take the keyboard away from the box.
    void init();
    void cleanup();

    void convertsCharacterByCharacter_data();
    void convertsCharacterByCharacter();
    void keysTypedIntoTheBoxAreConverted_data();
    void keysTypedIntoTheBoxAreConverted();
    void editingKeysStillEdit();
    void composedCharactersAreConverted();
    void onScreenKeyboardTextIsTyped_data();
    void onScreenKeyboardTextIsTyped();
    void pastedTextIsNotConverted();
    void hugePasteIsCutToTheBoxLimit();
    void enterKeyAndButtonSubmitWithTheirSource();
    void stoppedBoxAndButtonSubmitNothing();
    void askAgainSelectsTheWholeTextForRetyping();
    void startTypingGivesAnEmptyActiveBox();
    void looksLikeAGreyBoxWithCentredMagentaText();

private:
    void typeText(const QString &text);

    // The window owns the box and both buttons as children, so resetting it deletes them all; the
    // raw pointers below are only valid between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    AnswerEntry *m_box = nullptr;
    QPushButton *m_button = nullptr;
    QPushButton *m_other = nullptr;
};

void TestAnswerEntry::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_box = new AnswerEntry(m_window.get());
    m_button = new QPushButton(QStringLiteral("Enter"), m_window.get());
    m_other = new QPushButton(QStringLiteral("Other"), m_window.get());
    // Tying the button to the box lets the tests check clicks on it as submissions whose source is
    // the button, and lets setAnswerInputEnabled switch it together with the box.
    m_box->setEnterButton(m_button);
    // Capitals are the case every test types in unless it sets another.
    m_box->setTypedCase(TypedCase::Upper);
    layout->addWidget(m_box);
    layout->addWidget(m_button);
    layout->addWidget(m_other);
    m_window->resize(400, 200);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // A widget in an inactive window never reports hasFocus, so the key and focus checks below
    // would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
}

void TestAnswerEntry::cleanup()
{
    // Destroying the window takes every child widget with it, leaving nothing from one test for
    // the next.
    m_window.reset();
}

void TestAnswerEntry::typeText(const QString &text)
{
    // One key event per character, as a keyboard sends them; sendKeyEvent
    // also takes characters outside Latin-1.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Each row gives what is typed, the case asked for and what convertTyped must give; the last check
// of the test also holds every row to the typed length.
void TestAnswerEntry::convertsCharacterByCharacter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TypedCase>("typedCase");
    QTest::addColumn<QString>("expected");
    const auto up = TypedCase::Upper;
    const auto down = TypedCase::Lower;
    QTest::newRow("small letters up") << u"bdfg"_s << up << u"BDFG"_s;
    QTest::newRow("mixed case up") << u"aBcD"_s << up << u"ABCD"_s;
    QTest::newRow("mixed case down") << u"HiLl TrEE"_s << down << u"hill tree"_s;
    QTest::newRow("digits, blank and hyphen keep") << u"0 9-1"_s << up << u"0 9-1"_s;
    QTest::newRow("empty") << u""_s << up << u""_s;
    QTest::newRow("umlaut up") << u"äöü"_s << up << u"ÄÖÜ"_s;
    QTest::newRow("umlaut down") << u"ÄÖÜ"_s << down << u"äöü"_s;
    // One key, one character: the sharp s has no one-letter capital in the
    // simple mapping, so it stays rather than becoming "SS".
    QTest::newRow("sharp s up stays one letter") << u"ß"_s << up << u"ß"_s;
    // The capital sharp s lowers to a single ß, so this row keeps its length too.
    QTest::newRow("capital sharp s down") << QStringLiteral("\u1E9E") << down << u"ß"_s;
    // Backspace, tab, carriage return, escape and delete have no case and pass through untouched.
    QTest::newRow("control characters keep")
        << QStringLiteral("\b\t\r\x1b\x7f") << up << QStringLiteral("\b\t\r\x1b\x7f");
    QTest::newRow("emoji keeps") << QStringLiteral("\U0001F600") << up << QStringLiteral("\U0001F600");
    // A letter written as a surrogate pair is raised as a pair and stays two code units long.
    QTest::newRow("letter outside the basic plane")
        << QStringLiteral("\U00010428") << up << QStringLiteral("\U00010400");
    // A high surrogate with no partner has no case and is kept rather than dropped.
    QTest::newRow("lone surrogate keeps") << QString(QChar(0xD800)) << up << QString(QChar(0xD800));
    QTest::newRow("unchanged case") << u"aB"_s << TypedCase::Unchanged << u"aB"_s;
}

void TestAnswerEntry::convertsCharacterByCharacter()
{
    QFETCH(QString, typed);
    QFETCH(TypedCase, typedCase);
    const QString result = convertTyped(typed, typedCase);
    QTEST(result, "expected");
    // One code unit in, one out: this is why ß cannot become "SS" here.
    QCOMPARE(result.size(), typed.size());
}

// The same conversion, but made by the box itself as each key arrives rather than by calling
// convertTyped.
void TestAnswerEntry::keysTypedIntoTheBoxAreConverted_data()
{
    QTest::addColumn<TypedCase>("typedCase");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("capitals") << TypedCase::Upper << u"b d-f9"_s << u"B D-F9"_s;
    QTest::newRow("small letters") << TypedCase::Lower << u"HILL Tree"_s << u"hill tree"_s;
    QTest::newRow("non-ASCII letters") << TypedCase::Upper << u"äßé"_s << u"ÄßÉ"_s;
    QTest::newRow("as typed") << TypedCase::Unchanged << u"aB"_s << u"aB"_s;
}

void TestAnswerEntry::keysTypedIntoTheBoxAreConverted()
{
    QFETCH(TypedCase, typedCase);
    QFETCH(QString, keys);
    m_box->setTypedCase(typedCase);
    typeText(keys);
    QTEST(m_box->text(), "shown");
}

// Trace: "abc" shows as "ABC", Backspace leaves "AB", Left puts the caret between A and B, and x
// lands there as X, giving "AXB".
void TestAnswerEntry::editingKeysStillEdit()
{
    QTest::keyClicks(m_box, QStringLiteral("abc"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QTest::keyClick(m_box, Qt::Key_Left);
    QTest::keyClicks(m_box, QStringLiteral("x"));
    QCOMPARE(m_box->text(), QStringLiteral("AXB"));
    // With Control held the key is a shortcut, so it reaches the editing code and is not turned
    // into a typed capital.
    QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier); // select all, not a capital A
    QTest::keyClick(m_box, Qt::Key_Delete);
    QCOMPARE(m_box->text(), QString());
}

// A commit string from an input method goes through the same case change as a key.
void TestAnswerEntry::composedCharactersAreConverted()
{
    m_box->setTypedCase(TypedCase::Upper);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é"));
    QCoreApplication::sendEvent(m_box, &composed);
    QCOMPARE(m_box->text(), QStringLiteral("É"));
}

// Each row starts from text already in the box, with the caret at its end. If the pre-edit column
// is empty, no composing event is sent.
void TestAnswerEntry::onScreenKeyboardTextIsTyped_data()
{
    // What an on-screen keyboard sends: a word being composed (pre-edit),
    // then what it commits. The box takes the committed text as typed text.
    QTest::addColumn<TypedCase>("typedCase");
    QTest::addColumn<QString>("before"); // already in the box, the caret at its end
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter by letter, capitals")
        << TypedCase::Upper << QString() << u"b"_s << u"b"_s << u"B"_s;
    QTest::newRow("a whole word, capitals")
        << TypedCase::Upper << u"A"_s << u"bdf"_s << u"bdfg"_s << u"ABDFG"_s;
    QTest::newRow("a word, small letters")
        << TypedCase::Lower << QString() << u"Dog"_s << u"Dog"_s << u"dog"_s;
    QTest::newRow("unchanged case") << TypedCase::Unchanged << QString() << QString() << u"A3 b2"_s
                                    << u"A3 b2"_s;
    // An empty commit after a pre-edit ends the composition, and the box keeps what it held
    // before.
    QTest::newRow("composition given up") << TypedCase::Upper << u"AB"_s << u"x"_s << QString() << u"AB"_s;
    // The box holds two characters short of its limit. Of the three committed letters, only B and
    // C fit, and d is lost.
    QTest::newRow("beyond the limit")
        << TypedCase::Upper << QString(AnswerEntry::maxAnswerLength - 2, u'A') << u"bcd"_s << u"bcd"_s
        << QString(AnswerEntry::maxAnswerLength - 2, u'A') + u"BC"_s;
}

void TestAnswerEntry::onScreenKeyboardTextIsTyped()
{
    QFETCH(TypedCase, typedCase);
    QFETCH(QString, before);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, shown);
    m_box->setTypedCase(typedCase);
    m_box->setText(before);
    // end(false) moves the caret to the end without selecting, so the commit is added after the
    // text instead of replacing it.
    m_box->end(false);
    if (!preedit.isEmpty()) {
        QInputMethodEvent composing(preedit, {});
        QCoreApplication::sendEvent(m_box, &composing);
        // Being composed is not yet typed.
        QCOMPARE(m_box->text(), before);
    }
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QCoreApplication::sendEvent(m_box, &committed);
    QCOMPARE(m_box->text(), shown);
    // After the commit the caret stands at the end of the shown text, ready for the next letter.
    QCOMPARE(m_box->cursorPosition(), shown.size());
}

// Only keys and input method commits change case: text pasted with Ctrl+V and text put in with
// insert() arrive as they are.
void TestAnswerEntry::pastedTextIsNotConverted()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("bdfg"));
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->text(), QStringLiteral("bdfg"));
    m_box->insert(QStringLiteral("xy"));
    QCOMPARE(m_box->text(), QStringLiteral("bdfgxy"));
}

void TestAnswerEntry::hugePasteIsCutToTheBoxLimit()
{
    // A megabyte of letters, control characters and emoji: the box keeps no
    // more than its limit and stays usable.
    QString huge;
    // Each piece mixes letters, control characters, a tab and a surrogate-pair emoji, so the cut
    // is made on mixed content.
    const QString piece = QStringLiteral("ab\x01\x1b\t\U0001F600 ");
    while (huge.size() < 1024 * 1024)
        huge += piece;
    QGuiApplication::clipboard()->setText(huge);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    // The limit is the line edit's own maxLength, and the paste keeps exactly the first
    // maxAnswerLength code units of the clipboard.
    QCOMPARE(m_box->maxLength(), AnswerEntry::maxAnswerLength);
    QCOMPARE(m_box->text(), huge.left(AnswerEntry::maxAnswerLength));
    // A full box takes no more typing.
    QTest::keyClicks(m_box, QStringLiteral("x"));
    QCOMPARE(m_box->text().size(), qsizetype(AnswerEntry::maxAnswerLength));
    // A full box can still be handed in: Return on it submits once.
    QSignalSpy submitted(m_box, &AnswerEntry::submitted);
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(submitted.count(), 1);
}

// The first argument of submitted is the widget that handed the answer in. Return and keypad Enter
// send the box, and a click sends the button.
void TestAnswerEntry::enterKeyAndButtonSubmitWithTheirSource()
{
    QSignalSpy submitted(m_box, &AnswerEntry::submitted);
    QTest::keyClicks(m_box, QStringLiteral("ab"));
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClick(m_box, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(submitted.count(), 3);
    QCOMPARE(submitted.at(0).at(0).value<QWidget *>(), m_box);
    QCOMPARE(submitted.at(1).at(0).value<QWidget *>(), m_box);
    QCOMPARE(submitted.at(2).at(0).value<QWidget *>(), m_button);
    QCOMPARE(m_box->text(), QStringLiteral("AB")); // Enter types nothing
}

// Once the box is stopped, neither keys nor clicks do anything, whether the click is real or made
// with click().
void TestAnswerEntry::stoppedBoxAndButtonSubmitNothing()
{
    QSignalSpy submitted(m_box, &AnswerEntry::submitted);
    m_box->setAnswerInputEnabled(false);
    QVERIFY(!m_box->isEnabled());
    QVERIFY(!m_button->isEnabled());
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClicks(m_box, QStringLiteral("ab"));
    QTest::mouseClick(m_button, Qt::LeftButton);
    m_button->click();
    // Even a button someone else enables again does not submit for a stopped box.
    m_button->setEnabled(true);
    m_button->click();
    QCOMPARE(submitted.count(), 0);
    QCOMPARE(m_box->text(), QString());
}

// The keyboard is moved away first to show that askAgain takes it back. Because the whole text is
// selected, the single typed r replaces "WRONG" and shows as a capital.
void TestAnswerEntry::askAgainSelectsTheWholeTextForRetyping()
{
    QTest::keyClicks(m_box, QStringLiteral("wrong"));
    m_other->setFocus();
    m_box->askAgain();
    QVERIFY(m_box->hasFocus());
    QCOMPARE(m_box->selectionStart(), 0);
    QCOMPARE(m_box->selectedText(), QStringLiteral("WRONG"));
    QTest::keyClicks(m_box, QStringLiteral("r"));
    QCOMPARE(m_box->text(), QStringLiteral("R"));
}

// startTyping undoes everything a stopped box had: it enables the box and its button, empties the
// text and takes the keyboard from the other button.
void TestAnswerEntry::startTypingGivesAnEmptyActiveBox()
{
    QTest::keyClicks(m_box, QStringLiteral("old"));
    m_box->setAnswerInputEnabled(false);
    m_other->setFocus();
    m_box->startTyping();
    QVERIFY(m_box->isEnabled());
    QVERIFY(m_button->isEnabled());
    QVERIFY(m_box->text().isEmpty());
    QVERIFY(m_box->hasFocus());
    QTest::keyClicks(m_box, QStringLiteral("n"));
    QCOMPARE(m_box->text(), QStringLiteral("N"));
}

// A large bold font makes plenty of ink to find. For the enabled and the disabled box alike, the
// corners must be the box grey, and the exact magenta pixels must centre within 4 pixels of the
// middle.
void TestAnswerEntry::looksLikeAGreyBoxWithCentredMagentaText()
{
    QVERIFY(!m_box->hasFrame());
    QCOMPARE(m_box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QFont big = m_box->font();
    big.setPixelSize(24);
    big.setBold(true);
    m_box->setFont(big);
    m_box->setFixedSize(300, 40);
    QTest::keyClicks(m_box, QStringLiteral("iii"));
    m_other->setFocus(); // no text cursor in the picture
    for (bool enabled : {true, false}) {
        m_box->setEnabled(enabled);
        const QImage image = m_box->grab().toImage();
        QCOMPARE(QColor(image.pixel(3, 3)), QColor(224, 224, 224));
        QCOMPARE(QColor(image.pixel(image.width() - 3, image.height() - 3)), QColor(224, 224, 224));
        int left = image.width();
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 0, 255)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        // Magenta ink, readable while the box is stopped too, in the middle.
        QVERIFY2(right >= left, enabled ? "enabled" : "disabled");
        QVERIFY(qAbs((left + right) / 2 - image.width() / 2) <= 4);
    }
}

// QTEST_MAIN creates the QApplication that the widgets, clipboard and focus need.
QTEST_MAIN(TestAnswerEntry)
#include "tst_answerentry.moc"
