// Number to text, as the result lines and the drawing surfaces write numbers.
#include "toolkit/NumberText.h"

#include <QTest>

// Checks the two number formatters against exact strings, blanks included. numberToText puts a
// blank where a minus sign would stand and writes no zero before the decimal point; printedNumber
// adds one trailing blank to that form.
class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void resultLines_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("three tenths") << 0.3 << " .3";
        QTest::newRow("slit 3 over 10") << 3 / 10.0 << " .3";
        QTest::newRow("slit 10 over 10") << 10 / 10.0 << " 1";
        QTest::newRow("whole") << 656.0 << " 656";
        // The quotient has no exact binary form, yet the text must show only the three digits,
        // without a tail of rounding noise.
        QTest::newRow("micrometres") << 656 / 1000.0 << " .656";
        QTest::newRow("five hundred nm") << 500 / 1000.0 << " .5";
        QTest::newRow("380 nm") << 380 / 1000.0 << " .38";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("minus one") << -1.0 << "-1";
        QTest::newRow("negative fraction") << -0.25 << "-.25";
    }
    void resultLines()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(app::numberToText(value), text);
    }

    void printedFormHasTrailingBlank()
    {
        QCOMPARE(app::printedNumber(400), QStringLiteral(" 400 "));
        QCOMPARE(app::printedNumber(-100), QStringLiteral("-100 "));
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "test_numbertext.moc"
