// The "LED Dizisi" tab on the fields of the real window after the typical
// use: the plan as text, the circuit drawn, and the refused string length.
#include "windowtest.h"

#include "circuittest.h"
#include "tests/fields.h"

#include "details/circuitdrawing.h"
#include "details/detailswindow.h"
#include "details/stringstab.h"
#include "ui/editfield.h"
#include "ui/skindata.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <vector>

using namespace windowtest;

namespace {

// The resistors the drawing shows, counted as the separate areas of the
// skin yellow it fills them with.
int resistorSymbols(QWidget* drawing) {
    QApplication::processEvents();  // the layout after the last change
    const QImage image = drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb yellow = ui::skin::kHighlight.rgb();
    std::vector<bool> seen(std::size_t(image.width() * image.height()));
    int areas = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[std::size_t(y * image.width() + x)] || image.pixel(x, y) != yellow) continue;
            ++areas;
            std::vector<QPoint> stack{{x, y}};
            seen[std::size_t(y * image.width() + x)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (const QPoint next : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!image.rect().contains(next)) continue;
                    const std::size_t i = std::size_t(next.y() * image.width() + next.x());
                    if (seen[i] || image.pixel(next) != yellow) continue;
                    seen[i] = true;
                    stack.push_back(next);
                }
            }
        }
    return areas;
}

}  // namespace

class WindowStringsTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { windowtest::useProgramFontSetup(); }

private:
    std::unique_ptr<TLED> window;
    details::DetailsInputs inputs;
    std::unique_ptr<details::StringsTab> tab;

    // The main window's fields and the series, as the details window hands
    // them to its tabs.
    void follow(const core::CalculatorFields& fields, const core::ResistorSeries& series) {
        inputs = {fields, &series};
        tab->follow();
    }

    QLineEdit* field(const char* accessibleName) const {
        for (QLineEdit* edit : tab->findChildren<QLineEdit*>())
            if (edit->accessibleName() == QString::fromUtf8(accessibleName)) return edit;
        qFatal("no field %s", accessibleName);
    }
    QString planText() const { return tab->planView()->toPlainText(); }
    details::CircuitDrawing* drawing() const { return tab->findChild<details::CircuitDrawing*>(); }

    // With LEDCALC_SCREENSHOT_DIR set (tools/strings-screenshot.sh), the
    // tab as drawn, for a look at it.
    void screenshot(const char* name) const {
        const QString folder = qEnvironmentVariable("LEDCALC_SCREENSHOT_DIR");
        QApplication::processEvents();
        if (!folder.isEmpty()) tab->grab().save(folder + QStringLiteral("/strings-%1.png").arg(QLatin1String(name)));
    }

    static void retype(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        typeChar(edit, QChar(8));
        for (const QChar ch : text) typeChar(edit, ch);
    }

private Q_SLOTS:
    void init() {
        window = openWindow();
        typeText(window->LEDI, QStringLiteral("20"));
        typeText(window->LEDU, QStringLiteral("2"));
        typeText(window->Gerilim, QStringLiteral("12"));
        typeText(window->LEDs, QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("300"), 1000);
        tab = std::make_unique<details::StringsTab>(inputs);
        tab->resize(details::DetailsWindow::kPageWidth, details::DetailsWindow::kPageHeight);
        follow(window->shownFields(), core::E24);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
        tab->activateWindow();
    }
    void cleanup() {
        tab.reset();
        window.reset();
    }

    void startsFromTheWindowsCount();
    void elevenLedsInTwoGroups();
    void manyStringsDrawTheFirstAndANote();
    void plansForTheWorstCaseOfTheToleranceTab();
    void refusedStringLength();
    void closeStringsKeepTheirValuesApart();
    void ticksLeaveTheTotalAsTheUserHasIt();
};

// The total is the main window's count until the user types one; from
// then on it stays when the main window changes.
void WindowStringsTest::startsFromTheWindowsCount() {
    QCOMPARE(field("Toplam LED")->text(), QStringLiteral("3"));
    QVERIFY(planText().startsWith(QStringLiteral("3 LED: tek dizi (hepsi seri)")));
    QCOMPARE(resistorSymbols(drawing()), 1);

    typeChar(window->LEDs, QChar(8));
    typeText(window->LEDs, QStringLiteral("2"));
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("400"), 1000);
    follow(window->shownFields(), core::E24);
    QCOMPARE(field("Toplam LED")->text(), QStringLiteral("2"));

    retype(field("Toplam LED"), QStringLiteral("40"));
    follow(window->shownFields(), core::E24);
    QCOMPARE(field("Toplam LED")->text(), QStringLiteral("40"));
    screenshot("40");
    QCOMPARE(window->LEDs->text(), QStringLiteral("2"));
}

void WindowStringsTest::elevenLedsInTwoGroups() {
    retype(field("Toplam LED"), QStringLiteral("11"));
    const QString text = planText();
    QVERIFY2(text.contains(QStringLiteral("2 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("1 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA")), qPrintable(text));
    QCOMPARE(resistorSymbols(drawing()), 3);
    screenshot("11");
    QCOMPARE(drawing()->drawnStrings().size(), std::size_t(3));
    QCOMPARE(drawing()->drawnStrings().front().resistor, QStringLiteral("200 Ω"));
    QCOMPARE(drawing()->drawnStrings().back().resistor, QStringLiteral("300 Ω"));
    // A screen reader gets the same plan from the drawing.
    QCOMPARE(QAccessible::queryAccessibleInterface(drawing())->text(QAccessible::Description), text);

    // Another series on the first tab gives other standard values.
    follow(window->shownFields(), core::E12);
    QVERIFY2(planText().contains(QStringLiteral("E12 220 Ω")), qPrintable(planText()));
}

// 100 LEDs are 25 strings of 4 (5 would leave the band at the least
// supply): ten of them drawn and a note of fifteen more.
void WindowStringsTest::manyStringsDrawTheFirstAndANote() {
    retype(field("Toplam LED"), QStringLiteral("100"));
    QVERIFY2(planText().startsWith(QStringLiteral("100 LED: 25 paralel dizi")), qPrintable(planText()));
    QCOMPARE(drawing()->hiddenStrings(), 15);
    QCOMPARE(resistorSymbols(drawing()), 10);
    screenshot("100");
    retype(field("Toplam LED"), QStringLiteral("48"));
    QCOMPARE(drawing()->hiddenStrings(), 0);
    QCOMPARE(resistorSymbols(drawing()), 12);
}

// The plan is for the worst case of the Tolerans tab: 230 LEDs in strings
// of 4 and 3, not 5, each resistor rated for its greatest power; a limit
// given there is a warning here, and a length asked for beyond the band is
// planned with its warning.
void WindowStringsTest::plansForTheWorstCaseOfTheToleranceTab() {
    retype(field("Toplam LED"), QStringLiteral("230"));
    QCOMPARE(planText().section(u'\n', 0, 2),
             QStringLiteral("230 LED: 58 paralel dizi (bir dizide en çok 4 LED)\n"
                            "56 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA (12,4–28,4 mA), en çok 0,15 W — ½ W "
                            "direnç yeterli\n"
                            "2 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA (15,2–25,3 mA), en çok 0,18 W — ½ W "
                            "direnç yeterli"));
    screenshot("230");

    core::Tolerances pin;
    pin.currentLimitMilliamperes = 25;
    inputs.tolerances = pin;
    tab->follow();
    QVERIFY2(
        planText().contains(QStringLiteral("4 LED'lik dizilerde: En yüksek akım 28,4 mA, 25 mA sınırının üzerinde.")),
        qPrintable(planText()));

    retype(field("Dizi başına LED"), QStringLiteral("5"));
    QVERIFY2(
        planText().contains(QStringLiteral("5 LED'lik dizilerde: En düşük beslemede 3,81 mA: LED'ler sönük kalır")),
        qPrintable(planText()));
}

void WindowStringsTest::refusedStringLength() {
    retype(field("Toplam LED"), QStringLiteral("6"));
    retype(field("Pil kapasitesi (mAh)"), QStringLiteral("2000"));
    QCOMPARE(resistorSymbols(drawing()), 2);
    screenshot("6");
    retype(field("Dizi başına LED"), QStringLiteral("6"));
    const QString refusal =
        QStringLiteral("6 LED'lik dizi dirence gerilim bırakmıyor (6 × 2 V ≥ 12 V): bir dizide en çok 5 LED olabilir.");
    QCOMPARE(planText(), refusal);
    QCOMPARE(resistorSymbols(drawing()), 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(drawing())->text(QAccessible::Description), refusal);
    screenshot("refused");
    // Three a string is taken as asked.
    retype(field("Dizi başına LED"), QStringLiteral("3"));
    QVERIFY(planText().startsWith(QStringLiteral("6 LED: 2 paralel dizi (dizi başına 3 LED istendi)")));
    QCOMPARE(resistorSymbols(drawing()), 2);
}

// Ten strings of one LED on 24 V, 1,1 kΩ each, and twelve of five on
// 12 V, 100 Ω each: on the tab's drawing every value reads whole, and
// no two texts touch.
void WindowStringsTest::closeStringsKeepTheirValuesApart() {
    const struct {
        const char* supply;
        const char* total;
        const char* perString;
        std::size_t strings;
        const char* value;
        const char* picture;
    } cases[] = {{"24", "10", "1", 10, "1,1 kΩ", "10x1k1"}, {"12", "60", "5", 12, "100 Ω", "12x100"}};
    for (const auto& c : cases) {
        core::CalculatorFields fields = testfields::knownValues("20", "2", "3", c.supply);
        core::checkTick(fields);
        core::calculationTick(fields);
        follow(fields, core::E24);
        retype(field("Toplam LED"), QString::fromLatin1(c.total));
        retype(field("Dizi başına LED"), QString::fromLatin1(c.perString));
        QCOMPARE(drawing()->drawnStrings().size(), c.strings);
        const details::CircuitLayout layout = drawing()->layout();
        const QString clash = circuittest::firstClash(layout, drawing()->size());
        QVERIFY2(clash.isEmpty(), qPrintable(clash));
        for (const details::CircuitLabel& label : layout.labels)
            if (label.kind == details::CircuitLabel::Kind::Value) QCOMPARE(label.text, QString::fromUtf8(c.value));
        screenshot(c.picture);
    }
}

// In the details window the total follows the main window's count at every
// tick until the user types one. A tick that brings the count the field
// already holds leaves the field alone: a selection made with Ctrl+A stays
// across the ticks, and what the user then types is undone by Ctrl+Z.
void WindowStringsTest::ticksLeaveTheTotalAsTheUserHasIt() {
    tab.reset();  // this case works on the details window's own tab
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->LEDI->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window->LEDI, Qt::Key_F2);
    details::DetailsWindow* details = window->detailsWindow();
    QVERIFY(details);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), details, 1000);
    QTabBar* bar = details->tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(details->tabs()->currentIndex(), 2);
    QTest::keyClick(details, Qt::Key_T, Qt::AltModifier);  // the label's mnemonic
    auto* total = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(total);
    QCOMPARE(total->accessibleName(), QStringLiteral("Toplam LED"));
    QCOMPARE(total->text(), QStringLiteral("3"));

    QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(total->selectedText(), QStringLiteral("3"));
    // Two calculation ticks, as a change in the main window brings them.
    window->Timer1Timer(window->Timer1);
    window->Timer1Timer(window->Timer1);
    QTest::qWait(20);
    QCOMPARE(total->selectedText(), QStringLiteral("3"));

    typeChar(total, u'1');
    typeChar(total, u'2');
    QCOMPARE(total->text(), QStringLiteral("12"));
    QTest::keyClick(total, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(total->text(), QStringLiteral("3"));
}

QTEST_MAIN(WindowStringsTest)
#include "window_strings_test.moc"
