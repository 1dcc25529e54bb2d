// SPDX-License-Identifier: GPL-3.0-or-later
// Which blanks a typed answer loses before it is judged.
#include "typing/answertext.h"

#include <QTest>

using namespace Tovik;

class TestAnswerText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onlyOuterBlanksAreTrimmed_data();
    void onlyOuterBlanksAreTrimmed();
};

void TestAnswerText::onlyOuterBlanksAreTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("nothing to trim") << "A dog."
                                     << "A dog.";
    QTest::newRow("blanks at both ends") << "   A dog.  "
                                         << "A dog.";
    QTest::newRow("inner blanks stay") << " A  dog. "
                                       << "A  dog.";
    QTest::newRow("only blanks") << "    "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("leading tab stays") << "\t A dog."
                                       << "\t A dog.";
    QTest::newRow("trailing line break stays") << "A dog.\n "
                                               << "A dog.\n";
    QTest::newRow("blank after a line break goes") << " \nA dog. "
                                                   << "\nA dog.";
    QTest::newRow("no-break space is no blank")
        << QStringLiteral("\u00a0A dog. ") << QStringLiteral("\u00a0A dog.");
    QTest::newRow("emoji kept") << QStringLiteral(" \U0001F600 ") << QStringLiteral("\U0001F600");
}

void TestAnswerText::onlyOuterBlanksAreTrimmed()
{
    QFETCH(QString, typed);
    QTEST(trimBlanks(typed), "trimmed");
}

QTEST_APPLESS_MAIN(TestAnswerText)
#include "tst_answertext.moc"
