// SPDX-License-Identifier: GPL-3.0-or-later
// Which blanks a typed answer loses before it is judged.
#include "typing/answertext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Tovik;

class TestAnswerText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onlyOuterBlanksAreTrimmed_data();
    void onlyOuterBlanksAreTrimmed();
};

// Only the plain blank counts. Trimming stops at the first tab, line break or no-break space from
// either end, so " \nA dog. " loses its outer blanks and keeps its line break at the front.
void TestAnswerText::onlyOuterBlanksAreTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("nothing to trim") << u"A dog."_s << u"A dog."_s;
    QTest::newRow("blanks at both ends") << u"   A dog.  "_s << u"A dog."_s;
    QTest::newRow("inner blanks stay") << u" A  dog. "_s << u"A  dog."_s;
    QTest::newRow("only blanks") << u"    "_s << u""_s;
    QTest::newRow("empty") << u""_s << u""_s;
    QTest::newRow("leading tab stays") << u"\t A dog."_s << u"\t A dog."_s;
    QTest::newRow("trailing line break stays") << u"A dog.\n "_s << u"A dog.\n"_s;
    QTest::newRow("blank after a line break goes") << u" \nA dog. "_s << u"\nA dog."_s;
    QTest::newRow("no-break space is no blank")
        << QStringLiteral("\u00a0A dog. ") << QStringLiteral("\u00a0A dog.");
    // Blanks round a surrogate-pair emoji go, and both halves of the pair stay.
    QTest::newRow("emoji kept") << QStringLiteral(" \U0001F600 ") << QStringLiteral("\U0001F600");
}

void TestAnswerText::onlyOuterBlanksAreTrimmed()
{
    QFETCH(QString, typed);
    QTEST(trimBlanks(typed), "trimmed");
}

// trimBlanks works on strings alone, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(TestAnswerText)
#include "tst_answertext.moc"
