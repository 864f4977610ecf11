// SPDX-License-Identifier: MIT
// The window reads and writes numbers with the user's decimal separator. ctest runs
// this file under a German locale (LC_ALL=de_DE.UTF-8), whose separator is ','.
#include "AllUnitsWindow.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "MainWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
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
    void allUnitsTableUsesLocaleSeparator();
    void definitionTooltipsUseLocaleSeparator();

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
    MainWindow form;
    form.fromList()->setCurrentRow(4);  // meter
    form.toList()->setCurrentRow(6);  // inch
    form.input()->setText(input);
    form.convertFromLists();
    QCOMPARE(form.result()->text(), result);
    QCOMPARE(reports_, report.isEmpty() ? QStringList() : QStringList{report});
}

// The all-units window reads the same input as the result field, and writes alike.
void DecimalCommaTest::allUnitsTableUsesLocaleSeparator() {
    MainWindow form;
    form.fromList()->setCurrentRow(4);  // meter
    form.input()->setText(QStringLiteral("2,5"));
    form.convertFromLists();
    form.actions().allUnits->trigger();
    const QTableWidget* grid = form.allUnitsWindow()->AllUnitsGrid;
    QCOMPARE(grid->item(6, 1)->text(), QStringLiteral("98,4252"));  // inch
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("2,5"));      // meter
    QVERIFY(reports_.isEmpty());
}

// The tooltip's figures come from the core; the window's process locale is German
// here, and none of it may leak into how the core writes digits.
void DecimalCommaTest::definitionTooltipsUseLocaleSeparator() {
    MainWindow form;
    form.CategoryButton(7)->click();  // mass
    QCOMPARE(form.fromList()->item(7)->text(), QStringLiteral("US ton"));
    QCOMPARE(form.fromList()->item(7)->data(Qt::ToolTipRole).toString(),
             QStringLiteral("1 US ton = 907,18474 kg (정의) · 이 표의 값: 907,441 kg (+0,028 %) · "
                            "2000 lb(short ton)"));
}

QTEST_MAIN(DecimalCommaTest)
#include "decimal_comma_test.moc"
