// The details window's "Tolerans" tab on its own: the figures it shows
// for the fields a calculation tick leaves, and its two tolerance fields
// driven by real keys.
#include "windowtest.h"

#include "core/calculator.h"
#include "details/detailswindow.h"
#include "details/stringstab.h"
#include "details/tolerancetab.h"
#include "tests/fields.h"
#include "ui/editfield.h"
#include "ui/skincombobox.h"
#include "ui/skindata.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace windowtest;

namespace {

// The fields of the known-values inputs as the check and the calculation
// tick leave them; typed as the typical use (20 mA, 2 V, 12 V, 3 LEDs) at
// first.
core::CalculatorFields typicalFields(std::string count = "3") {
    core::CalculatorFields f = testfields::knownValues("20", "2", std::move(count), "12");
    core::checkTick(f);
    core::calculationTick(f);
    return f;
}

}  // namespace

class WindowToleranceTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { windowtest::useProgramFontSetup(); }

private:
    details::DetailsInputs inputs;
    std::unique_ptr<QWidget> page;
    details::ToleranceTab* tab = nullptr;

    // The main window's fields and the series, as the details window hands
    // them to its tabs.
    void follow(const core::CalculatorFields& fields, const core::ResistorSeries& series) {
        inputs = {fields, &series};
        tab->follow();
    }

    ui::EditField* figure(const char* name) const {
        auto* field = tab->findChild<ui::EditField*>(QLatin1String(name));
        if (!field) qFatal("no figure %s", name);
        return field;
    }
    QString text(const char* name) const { return figure(name)->text(); }
    QString refusal() const { return tab->findChild<QLabel*>(QStringLiteral("refusal"))->text(); }
    QString warning() const { return tab->findChild<QLabel*>(QStringLiteral("toleranceWarning"))->text(); }

    // Replaces a field's text key by key: Backspace over the old text,
    // then the new one.
    static void retype(ui::EditField* field, const QString& text) {
        field->setFocus(Qt::OtherFocusReason);
        field->end(false);
        for (qsizetype i = field->text().size(); i > 0; --i) typeChar(field, QChar(8));
        for (const QChar ch : text) typeChar(field, ch);
    }

    // Picks a supply from the list by keys, as a user does: Down from the
    // first item until it shows.
    void chooseSupply(const QString& item) {
        ui::SkinComboBox* box = tab->supplyRangeBox();
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && box->currentText() != item; ++i) QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), item);
    }

    void compareCurrents(const char* least, const char* nominal, const char* greatest) const {
        QCOMPARE(text("leastCurrent"), QString::fromUtf8(least));
        QCOMPARE(text("nominalCurrent"), QString::fromUtf8(nominal));
        QCOMPARE(text("greatestCurrent"), QString::fromUtf8(greatest));
    }

private Q_SLOTS:
    void init() {
        // The page as the details window holds it: in the skin's colours.
        page = std::make_unique<QWidget>();
        page->setPalette(ui::SkinData(nullptr).palette());
        page->resize(544, 376);
        tab = new details::ToleranceTab(inputs, page.get());
        tab->setAutoFillBackground(true);
        tab->resize(page->size());
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get())) qWarning("page not exposed");
        page->activateWindow();
        follow(typicalFields(), core::E24);
    }
    void cleanup() { page.reset(); }

    void typicalInputsWithTheDefaultTolerances() {
        QCOMPARE(tab->supplyField()->text(), QStringLiteral("5"));
        QCOMPARE(tab->ledVoltageField()->text(), QStringLiteral("10"));
        QCOMPARE(text("resistor"), QStringLiteral("300 Ω"));
        QCOMPARE(text("resistorTolerance"), QStringLiteral("E24 (±%5)"));
        compareCurrents("15,2 mA", "20,0 mA", "25,3 mA");
        QCOMPARE(text("greatestPower"), QStringLiteral("0,18 W"));
        QCOMPARE(text("rating"), QStringLiteral("½ W"));
        QCOMPARE(warning(), QStringLiteral("En yüksek akım, istenen akımın %26 üzerinde."));
        QCOMPARE(refusal(), QString());
    }

    // Every value a screen reader reaches: each field by its name with the
    // figure as its value, the warning line by its text.
    void everyValueInTheAccessibilityTree() {
        const std::pair<const char*, const char*> named[] = {
            {"supplyTolerance", "Besleme toleransı"},
            {"ledVoltageSpread", "LED gerilimi sapması"},
            {"resistor", "Direnç"},
            {"resistorTolerance", "Direnç toleransı"},
            {"leastCurrent", "En düşük akım"},
            {"nominalCurrent", "Nominal akım"},
            {"greatestCurrent", "En yüksek akım"},
            {"greatestPower", "Dirençte en yüksek güç"},
            {"rating", "Anma gücü"},
        };
        for (const auto& [object, name] : named) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(figure(object));
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(name));
            QCOMPARE(a->text(QAccessible::Value), figure(object)->text());
        }
        QAccessibleInterface* line =
            QAccessible::queryAccessibleInterface(tab->findChild<QLabel*>(QStringLiteral("toleranceWarning")));
        QCOMPARE(line->text(QAccessible::Name), warning());
    }

    // Tab goes from the inputs through every figure in reading order to the
    // warning; the range fields are passed by while the main window's
    // supply counts, and the refusal is reached while there is one.
    void keyboardReachesEveryField() {
        const auto order = [] {
            QStringList names{QApplication::focusWidget()->objectName()};
            for (int i = 0; i < 20; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (names.contains(QApplication::focusWidget()->objectName())) break;
                names << QApplication::focusWidget()->objectName();
            }
            return names;
        };
        const QStringList figures{"resistor",        "resistorTolerance", "leastCurrent", "nominalCurrent",
                                  "greatestCurrent", "greatestPower",     "rating",       "cornerSupplies",
                                  "safeResistor",    "safeCurrents",      "safePower",    "safeRating"};
        tab->supplyField()->setFocus(Qt::TabFocusReason);
        QCOMPARE(order(), QStringList({"supplyTolerance", "ledVoltageSpread", "supplyRange", "currentLimit"}) +
                              figures + QStringList{"toleranceWarning"});
        // An empty typed range: its refusal, and no warning without figures.
        chooseSupply(QStringLiteral("Elle girilen aralık"));
        tab->ledVoltageField()->setFocus(Qt::TabFocusReason);
        QCOMPARE(order(), QStringList({"ledVoltageSpread", "supplyRange", "lowestSupply", "highestSupply",
                                       "currentLimit", "refusal"}) +
                              figures);
    }

    // A car's 12 V system typed as 12 V runs up to 14,4 V: the list gives
    // the range, the figures and the value that stays within 20 mA even
    // then, and the warning names the corner.
    void carPresetGivesTheWorstCaseValue() {
        core::CalculatorFields car = testfields::knownValues("20", "3,2", "3", "12");
        core::checkTick(car);
        core::calculationTick(car);
        follow(car, core::E24);
        QCOMPARE(text("safeResistor"), QStringLiteral("220 Ω"));
        chooseSupply(QStringLiteral("Otomobil 12 V (12–14,4 V)"));
        QCOMPARE(tab->lowestSupplyField()->text(), QStringLiteral("12"));
        QCOMPARE(tab->highestSupplyField()->text(), QStringLiteral("14,4"));
        QVERIFY(tab->highestSupplyField()->isReadOnly());
        QVERIFY(!tab->supplyField()->isEnabled());
        QCOMPARE(text("cornerSupplies"), QStringLiteral("12–14,4 V"));
        compareCurrents("11,4 mA", "20,0 mA", "50,5 mA");
        QCOMPARE(text("safeResistor"), QStringLiteral("330 Ω"));
        QCOMPARE(text("safeCurrents"), QStringLiteral("4,16–18,4 mA"));
        QCOMPARE(text("safeRating"), QStringLiteral("¼ W"));
        QVERIFY2(warning().contains(QStringLiteral("En yüksek beslemede 50,5 mA: istenen akımın 1,5 katını aşıyor.")),
                 qPrintable(warning()));
        QVERIFY(tab->tolerances() && tab->tolerances()->supplyRange);
        QCOMPARE(tab->tolerances()->supplyRange->highest, 14.4);
    }

    // A range typed in: refused until it is one, with no figures of it.
    void typedRangeIsReadAsTyped() {
        chooseSupply(QStringLiteral("Elle girilen aralık"));
        QVERIFY(!tab->lowestSupplyField()->isReadOnly());
        QCOMPARE(refusal(), QStringLiteral("Besleme aralığı: en düşük ve en yüksek gerilimi volt olarak giriniz."));
        compareCurrents("—", "20,0 mA", "—");
        retype(tab->lowestSupplyField(), QStringLiteral("12,6"));
        retype(tab->highestSupplyField(), QStringLiteral("11.4"));
        QCOMPARE(tab->highestSupplyField()->text(), QStringLiteral("11,4"));
        QCOMPARE(refusal(),
                 QStringLiteral("Besleme aralığında en düşük gerilim (12,6 V) en yüksekten (11,4 V) büyük olamaz."));
        retype(tab->lowestSupplyField(), QStringLiteral("11,4"));
        retype(tab->highestSupplyField(), QStringLiteral("12,6"));
        QCOMPARE(refusal(), QString());
        // 12 V ±5 % typed as a range: the figures of the tolerance.
        compareCurrents("15,2 mA", "20,0 mA", "25,3 mA");
        QCOMPARE(text("safeResistor"), QStringLiteral("390 Ω"));
        // What was typed comes back after a look at a preset.
        chooseSupply(QStringLiteral("USB 5 V (4,75–5,25 V)"));
        chooseSupply(QStringLiteral("Elle girilen aralık"));
        QCOMPARE(tab->lowestSupplyField()->text(), QStringLiteral("11,4"));
    }

    // A limit (a driver pin's 20 mA): a warning where the greatest current
    // passes it; an empty field is no limit, 0 is refused.
    void currentLimitWarns() {
        retype(tab->currentLimitField(), QStringLiteral("20"));
        QCOMPARE(warning(), QStringLiteral("En yüksek akım, istenen akımın %26 üzerinde. En yüksek akım 25,3 mA, 20 mA "
                                           "sınırının üzerinde."));
        retype(tab->currentLimitField(), QStringLiteral("0"));
        QCOMPARE(refusal(), QStringLiteral("Akım sınırı 0'dan büyük bir sayı olmalı (mA)."));
        compareCurrents("—", "20,0 mA", "—");
        retype(tab->currentLimitField(), QString());
        QCOMPARE(refusal(), QString());
        QCOMPARE(warning(), QStringLiteral("En yüksek akım, istenen akımın %26 üzerinde."));
    }

    void exactSupplyNarrowsTheRange() {
        retype(tab->supplyField(), QStringLiteral("0"));
        compareCurrents("17,1 mA", "20,0 mA", "23,2 mA");
        // And both tolerances at 0: only the resistor's ±5 % is left.
        retype(tab->ledVoltageField(), QStringLiteral("0"));
        compareCurrents("19,0 mA", "20,0 mA", "21,1 mA");
    }

    // 60 % is refused with its message, and the figures stay those of the
    // last accepted value: a paste brings 60 at once, typing passes 6 first.
    // While a value is refused, the figures it gives are dashes: those of
    // an earlier value (or of the keystroke before, 6 on the way to 60)
    // would belong to another tolerance. What does not depend on it stays.
    void refusedToleranceShowsNoStaleFigures() {
        tab->supplyField()->setFocus();
        tab->supplyField()->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("60"));
        QTest::keyClick(tab->supplyField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tab->supplyField()->text(), QStringLiteral("60"));
        QCOMPARE(refusal(), QStringLiteral("Besleme toleransı %60 olamaz: %0 ile %50 arasında bir değer giriniz."));
        compareCurrents("—", "20,0 mA", "—");
        QCOMPARE(text("rating"), QStringLiteral("—"));

        retype(tab->supplyField(), QStringLiteral("60"));
        QCOMPARE(refusal(), QStringLiteral("Besleme toleransı %60 olamaz: %0 ile %50 arasında bir değer giriniz."));
        compareCurrents("—", "20,0 mA", "—");

        // A lone comma is no number, not an empty field.
        retype(tab->supplyField(), QStringLiteral(","));
        QCOMPARE(refusal(), QStringLiteral("Besleme toleransı bir sayı değil: %0 ile %50 arasında bir değer giriniz."));

        // The main window's inputs still count while a value is refused.
        follow(typicalFields("2"), core::E24);
        QCOMPARE(text("resistor"), QStringLiteral("430 Ω"));

        // An emptied field is refused too; a good value clears the message.
        retype(tab->ledVoltageField(), QString());
        QVERIFY(refusal().contains(QStringLiteral("\nLED gerilimi sapması boş")));
        retype(tab->supplyField(), QStringLiteral("5"));
        retype(tab->ledVoltageField(), QStringLiteral("10"));
        QCOMPARE(refusal(), QString());
    }

    // The main window's rules for a real field: digits, one comma, "." as ",".
    void toleranceFieldsKeepTheKeyRules() {
        retype(tab->ledVoltageField(), QStringLiteral("1a.2,5-"));
        QCOMPARE(tab->ledVoltageField()->text(), QStringLiteral("1,25"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(tab->ledVoltageField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tab->ledVoltageField()->text(), QStringLiteral("1,25"));
    }

    // The tab in the details window, behind the real main window: F2, the
    // second tab, and a supply changed in the main window reaches it at
    // the next calculation.
    void inTheDetailsWindowItFollowsTheMainWindow() {
        page.reset();
        auto window = openWindow();
        QVERIFY(typeTypicalUse(*window));
        window->LEDI->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->LEDI, Qt::Key_F2);
        details::DetailsWindow* d = window->detailsWindow();
        QVERIFY(d);
        QCOMPARE(d->tabs()->tabText(1), QStringLiteral("Tolerans"));
        d->tabs()->setCurrentIndex(1);
        tab = qobject_cast<details::ToleranceTab*>(d->tab(1));
        QVERIFY(tab);
        compareCurrents("15,2 mA", "20,0 mA", "25,3 mA");
        // The limit given here reaches the string plan.
        retype(tab->currentLimitField(), QStringLiteral("25"));
        const QString plan = static_cast<details::StringsTab*>(d->tab(2))->planView()->toPlainText();
        QVERIFY2(plan.contains(QStringLiteral("25 mA sınırının üzerinde")), qPrintable(plan));
        retype(tab->currentLimitField(), QString());
        typeText(window->Gerilim, QStringLiteral("5"));  // 125 V
        QTRY_COMPARE_WITH_TIMEOUT(text("resistor"), QStringLiteral("6,2 kΩ"), 1500);
    }

    void followsTheSeriesAndTheResults() {
        follow(typicalFields(), core::E12);
        QCOMPARE(text("resistor"), QStringLiteral("330 Ω"));
        QCOMPARE(text("resistorTolerance"), QStringLiteral("E12 (±%10)"));
        compareCurrents("13,2 mA", "18,2 mA", "24,2 mA");

        // Where the main window has no result, dashes and the reason.
        core::CalculatorFields cleared = typicalFields();
        cleared.LEDs.clear();
        follow(cleared, core::E12);
        compareCurrents("—", "—", "—");
        QCOMPARE(text("rating"), QStringLiteral("—"));
        QCOMPARE(text("resistorTolerance"), QStringLiteral("E12 (±%10)"));
        QCOMPARE(warning(), QStringLiteral("Sonuç yok: ana penceredeki alanlardan biri boş ya da 0."));
    }
};

QTEST_MAIN(WindowToleranceTest)
#include "window_tolerance_test.moc"
