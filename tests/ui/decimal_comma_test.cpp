// SPDX-License-Identifier: MIT
// The window reads and writes numbers with the user's decimal separator. ctest runs
// this file under a German locale (LC_ALL=de_DE.UTF-8), whose separator is ','.
#include "Controls.h"
#include "ErrorReport.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QTest>

using namespace mervalo;

class DecimalCommaTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reports_.clear();
        SetErrorReporter([this](const QString& text) { reports_ << text; });
    }
    void cleanup() { SetErrorReporter({}); }

    void conversionUsesLocaleSeparator_data();
    void conversionUsesLocaleSeparator();

private:
    QStringList reports_;
};

void DecimalCommaTest::conversionUsesLocaleSeparator_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("report");
    QTest::newRow("comma reads and writes") << "2,5" << "98,4252" << "";
    QTest::newRow("point is no separator here")
        << "2.5" << "" << "'2.5' is not a valid floating point value.";
}

void DecimalCommaTest::conversionUsesLocaleSeparator() {
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, report);
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    TForm1 form;
    form.ListBox1->setCurrentRow(4);  // meter
    form.ListBox2->setCurrentRow(6);  // inch
    form.Edit1->setText(input);
    form.ListBox1Click();
    QCOMPARE(form.Edit2->text(), result);
    QCOMPARE(reports_, report.isEmpty() ? QStringList() : QStringList{report});
}

QTEST_MAIN(DecimalCommaTest)
#include "decimal_comma_test.moc"
