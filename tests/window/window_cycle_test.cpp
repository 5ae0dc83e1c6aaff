// The refresh cycle on the real window, with real keys and timers.
#include "windowtest.h"

#include "ui/editfield.h"
#include "ui/skincombobox.h"
#include "ui/skinradiobox.h"
#include "ui/stdlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

using namespace windowtest;

namespace {
const QString kMaxSix = QStringLiteral("Maksimum 6 Adet Led Seri Bağlanabilir..");

// True when a check tick on what the window shows would change nothing:
// the display is up to date and the check timer may rest.
bool settled(const TLED& window) {
    const core::CalculatorFields shown = window.readFields();
    core::CalculatorFields ticked = shown;
    core::checkTick(ticked);
    for (auto member :
         {&core::CalculatorFields::uyari, &core::CalculatorFields::LEDs, &core::CalculatorFields::Ledss,
          &core::CalculatorFields::OEdit, &core::CalculatorFields::KEdit, &core::CalculatorFields::MEdit,
          &core::CalculatorFields::GEdit, &core::CalculatorFields::MeEdit, &core::CalculatorFields::MiEdit,
          &core::CalculatorFields::Nedit, &core::CalculatorFields::PEdit, &core::CalculatorFields::ToEdit})
        if (shown.*member != ticked.*member) return false;
    return shown.Timer1Enabled == ticked.Timer1Enabled;
}

// What wakes the resting check timer in checkTimerWakesOnChange.
enum Change { ModeSwitch, ModeSwitchOnEmptyFields, LedTypeStep, Paste, Undo, CalculationStopped };
}  // namespace

class WindowCycleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TLED> window;

    void typeTypicalUse() {
        typeText(window->LEDI, QStringLiteral("20"));
        typeText(window->LEDU, QStringLiteral("2"));
        typeText(window->Gerilim, QStringLiteral("12"));
        typeText(window->LEDs, QStringLiteral("3"));
    }

private Q_SLOTS:
    void init() { window = openWindow(); }
    void cleanup() { window.reset(); }

    void typicalUse();
    void countIsLowered();
    void cadenceNotRestartedByCheckTick();
    void fullIntervalAfterSwitchOn();
    void resultSelectionSurvivesTicks();
    void longResultShowsItsStart();
    void failingTickShowsNoMessage();
    void warningLineReadByScreenReaders();
    void ledTypeMode();
    void enteredCountComesBack();
    void ticksSeeWhatTheControlsShow();
    void timersRestWhenIdle();
    void typedDigitShowsAtOnce();
    void checkTimerWakesOnChange_data();
    void checkTimerWakesOnChange();
};

// The typical use, typed key by key: 20 mA, 2 V, 12 V and three LEDs
// give at most six LEDs and 300 ohms.
void WindowCycleTest::typicalUse() {
    typeTypicalUse();
    QCOMPARE(window->LEDI->text(), QStringLiteral("20"));
    QCOMPARE(window->LEDs->text(), QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), kMaxSix, 200);
    QElapsedTimer waited;
    waited.start();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("300"), 1000);
    QVERIFY2(waited.elapsed() <= 700, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(window->KEdit->text(), QStringLiteral("0,3"));
    QCOMPARE(window->MEdit->text(), QStringLiteral("0,0003"));
    QCOMPARE(window->GEdit->text(), QStringLiteral("0,0000003"));
    QCOMPARE(window->MeEdit->text(), QStringLiteral("300000"));
    QCOMPARE(window->MiEdit->text(), QStringLiteral("300000000"));
    QCOMPARE(window->Nedit->text(), QStringLiteral("300000000000"));
    QCOMPARE(window->PEdit->text(), QStringLiteral("300000000000000"));
    QCOMPARE(window->ToEdit->text(), QStringLiteral("J = ± % 5  Tolerans"));
}

void WindowCycleTest::countIsLowered() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("300"), 1000);
    typeChar(window->LEDs, QChar(8));
    typeText(window->LEDs, QStringLiteral("10"));
    QTRY_COMPARE_WITH_TIMEOUT(window->LEDs->text(), QStringLiteral("6"), 200);
    QCOMPARE(window->uyari->text(), kMaxSix);
    // The lowered count keeps the caret at its end, where typing goes on.
    QCOMPARE(window->LEDs->cursorPosition(), 1);
}

// The check tick sets the calculation on at every tick; the 500 ms cadence
// of the calculation tick must hold regardless. The user keeps typing into
// LEDI (20 -> 200 -> 20 mA, the maximum stays 6), so that check ticks keep
// coming while the calculation runs.
void WindowCycleTest::cadenceNotRestartedByCheckTick() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), kMaxSix, 200);
    QTimer typing;
    bool zero = true;
    window->LEDI->setFocus();
    connect(&typing, &QTimer::timeout, this, [&] {
        typeChar(window->LEDI, zero ? u'0' : QChar(8));
        zero = !zero;
    });
    typing.start(5);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> calculations;
    int checks = 0;
    connect(window->Timer1, &ui::RestingTimer::timeout, this, [&] { calculations << clock.elapsed(); });
    connect(window->Timer2, &QTimer::timeout, this, [&] { ++checks; });
    QTest::qWait(2300);
    QVERIFY2(calculations.size() >= 4 && calculations.size() <= 5, qPrintable(QString::number(calculations.size())));
    for (int i = 1; i < calculations.size(); ++i) {
        const qint64 gap = calculations[i] - calculations[i - 1];
        QVERIFY2(gap >= 420 && gap <= 700, qPrintable(QString::number(gap)));
    }
    QVERIFY2(checks > 100, qPrintable(QString::number(checks)));
}

// Switched off by the check tick, then on again: the first calculation
// tick comes a full 500 ms after the switch-on.
void WindowCycleTest::fullIntervalAfterSwitchOn() {
    typeText(window->LEDI, QStringLiteral("20"));
    typeText(window->LEDU, QStringLiteral("2"));
    typeText(window->Gerilim, QStringLiteral("1"));
    typeText(window->LEDs, QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer1->isEnabled(), 200);  // 1 V drives no LED
    QElapsedTimer clock;
    qint64 switchedOn = -1, firstTick = -1;
    connect(window->Timer2, &QTimer::timeout, this, [&] {
        if (switchedOn < 0 && window->Timer1->isEnabled()) switchedOn = clock.elapsed();
    });
    connect(window->Timer1, &ui::RestingTimer::timeout, this, [&] {
        if (firstTick < 0) firstTick = clock.elapsed();
    });
    clock.start();
    typeText(window->Gerilim, QStringLiteral("2"));  // 12 V
    QTRY_VERIFY_WITH_TIMEOUT(firstTick >= 0, 1500);
    QVERIFY(switchedOn >= 0);
    QVERIFY2(firstTick >= 490 && firstTick <= 800, qPrintable(QString::number(firstTick)));
    QCOMPARE(window->OEdit->text(), QStringLiteral("500"));  // (12 - 2) V / 20 mA
}

// The ticks rewrite the results with equal texts: a selection in a result
// field must survive them, and copying it must work.
void WindowCycleTest::resultSelectionSurvivesTicks() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->PEdit->text(), QStringLiteral("300000000000000"), 1000);
    ui::EditField* field = window->PEdit;
    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(10, 9));
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QStringLiteral("300000000000000"));
    field->setSelection(1, 4);
    const int cursor = field->cursorPosition();
    QTest::qWait(1200);  // two calculation ticks, many check ticks
    QCOMPARE(field->selectedText(), QStringLiteral("0000"));
    QCOMPARE(field->cursorPosition(), cursor);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0000"));
}

// A result wider than its field is shown from its first digit when it is
// written; rewriting the same text leaves the caret where the user put it.
void WindowCycleTest::longResultShowsItsStart() {
    typeText(window->LEDI, QStringLiteral("0,01"));
    typeText(window->LEDU, QStringLiteral("2"));
    typeText(window->Gerilim, QStringLiteral("12"));
    typeText(window->LEDs, QStringLiteral("1"));
    ui::EditField* field = window->PEdit;
    const QString longText = QStringLiteral("1000000000000000000");
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), longText, 1000);
    const QMargins margins = field->textMargins();
    QVERIFY(field->fontMetrics().horizontalAdvance(longText) >
            field->contentsRect().width() - margins.left() - margins.right());
    for (ui::EditField* result : {window->GEdit, window->MEdit, window->KEdit, window->OEdit, window->PEdit,
                                  window->Nedit, window->MiEdit, window->MeEdit, window->ToEdit})
        QVERIFY2(result->cursorPosition() == 0, qPrintable(result->objectName()));
    // The caret at the start keeps the leading 1 in view.
    QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 6);

    // Unchanged writes: the caret stays at the end the user chose.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(10, 9));
    QTest::keyClick(field, Qt::Key_End);
    QTest::qWait(1200);  // two calculation ticks
    QCOMPARE(field->cursorPosition(), longText.size());

    // A changed result goes back to its start.
    typeChar(window->Gerilim, QChar(8));
    typeChar(window->Gerilim, u'3');  // 13 V
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("1100000000000000000"), 1000);
    QCOMPARE(field->cursorPosition(), 0);
}

void WindowCycleTest::failingTickShowsNoMessage() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("300"), 1000);
    // An LED voltage of zero ("00" counts as filled) makes the check tick fail.
    typeChar(window->LEDU, QChar(8));
    typeText(window->LEDU, QStringLiteral("00"));
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), QStringLiteral("Lütfen Geçerli Değerler Giriniz..."), 200);
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QString(), 200);
    QTest::qWait(600);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window->findChildren<QMessageBox*>().isEmpty());
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<QMessageBox*>(top) || !top->isVisible());
    // The failing tick has settled like any other: the check timer rests
    // and the correction below wakes it.
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer2->isActive(), 200);
    QVERIFY(settled(*window));
    // Corrected, the next ticks bring everything back.
    typeChar(window->LEDU, QChar(8));
    typeChar(window->LEDU, QChar(8));
    typeText(window->LEDU, QStringLiteral("2"));
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), kMaxSix, 200);
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("300"), 1000);
}

// A screen reader reads the warning line by the text it shows, under its
// title "Uyarı :", and follows its changes.
void WindowCycleTest::warningLineReadByScreenReaders() {
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(window->uyari);
    QVERIFY(line);
    bool titled = false;
    for (const auto& relation : line->relations(QAccessible::Label))
        titled |= relation.first->object() == window->bsSkinStdLabel5;
    QVERIFY(titled);

    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), kMaxSix, 200);
    QCOMPARE(line->text(QAccessible::Name), kMaxSix);

    typeChar(window->LEDU, QChar(8));  // an input left empty
    const QString fillIn = QStringLiteral("Lütfen gerekli Boşlukları Doldurunuz...");
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), fillIn, 200);
    QCOMPARE(line->text(QAccessible::Name), fillIn);
}

void WindowCycleTest::ledTypeMode() {
    window->bsSkinCheckRadioBox2->check();
    window->LEdtip->setCurrentIndex(4);  // Standart Yeşil 5mm: 2.2 V, 25 mA
    typeText(window->gerilim2, QStringLiteral("12"));
    typeText(window->Ledss, QStringLiteral("2"));
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), QStringLiteral("Maksimum 5 Adet Led Seri Bağlanabilir.."), 200);
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("304"), 1000);
}

// With the inputs settled both timers rest: no tick at all while nobody
// touches the window, the results stay, the calculation stays switched on,
// and a change shows in the results at the next beat of its cadence.
void WindowCycleTest::timersRestWhenIdle() {
    // Right after start it has replaced the design caption and rests.
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer2->isActive(), 200);
    QCOMPARE(window->uyari->text(), QStringLiteral("Lütfen gerekli Boşlukları Doldurunuz..."));

    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("300"), 1000);
    // One more beat finds nothing new; then the calculation rests too.
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer1->isTicking(), 1200);
    QVERIFY(!window->Timer2->isActive());
    QVERIFY(window->Timer1->isEnabled());
    QSignalSpy checks(window->Timer2, &QTimer::timeout);
    QSignalSpy calculations(window->Timer1, &ui::RestingTimer::timeout);
    QTest::qWait(1100);
    QCOMPARE(checks.size(), 0);
    QCOMPARE(calculations.size(), 0);
    QCOMPARE(window->OEdit->text(), QStringLiteral("300"));
    QCOMPARE(window->uyari->text(), kMaxSix);

    // 12 V -> 18 V: the new result at the next beat, within one interval
    // (and some leeway for a loaded machine).
    typeChar(window->Gerilim, QChar(8));
    typeChar(window->Gerilim, QChar(8));
    typeText(window->Gerilim, QStringLiteral("18"));
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("600"), 800);

    // Lowering the count is a change the next tick reads again; the timer
    // rests once the lowered count has been seen.
    typeChar(window->LEDs, QChar(8));
    typeText(window->LEDs, QStringLiteral("10"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer2->isActive(), 200);
    QCOMPARE(window->LEDs->text(), QStringLiteral("9"));
    QVERIFY(settled(*window));
}

// A key typed into the resting window shows in the warning line within a
// few milliseconds, not at some later tick.
void WindowCycleTest::typedDigitShowsAtOnce() {
    typeTypicalUse();
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer2->isActive(), 200);
    QTest::qWait(50);
    QCOMPARE(window->uyari->text(), kMaxSix);
    const QString maxSixty = QStringLiteral("Maksimum 60 Adet Led Seri Bağlanabilir..");
    QElapsedTimer clock;
    clock.start();
    typeText(window->Gerilim, QStringLiteral("0"));  // 120 V
    while (window->uyari->text() != maxSixty && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    const qint64 shown = clock.elapsed();
    QCOMPARE(window->uyari->text(), maxSixty);
    QVERIFY2(shown <= 50, qPrintable(QString::number(shown)));
}

void WindowCycleTest::checkTimerWakesOnChange_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("mode switch") << int(ModeSwitch);
    QTest::newRow("mode switch, fields empty") << int(ModeSwitchOnEmptyFields);
    QTest::newRow("LEdtip type") << int(LedTypeStep);
    QTest::newRow("paste") << int(Paste);
    QTest::newRow("undo") << int(Undo);
    QTest::newRow("calculation stopped") << int(CalculationStopped);
}

// Each way of changing what the check tick reads wakes the resting timer,
// the ticks bring the display up to date, and the timer rests again.
void WindowCycleTest::checkTimerWakesOnChange() {
    QFETCH(int, change);
    if (change == LedTypeStep) {
        QTest::mouseClick(window->bsSkinCheckRadioBox2, Qt::LeftButton);
        typeText(window->gerilim2, QStringLiteral("12"));
        typeText(window->Ledss, QStringLiteral("2"));
    } else if (change != ModeSwitchOnEmptyFields) {
        typeTypicalUse();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer2->isActive(), 200);
    QVERIFY(settled(*window));
    const QString before = window->uyari->text();

    switch (change) {
        case ModeSwitch:
        case ModeSwitchOnEmptyFields:
            QTest::mouseClick(window->bsSkinCheckRadioBox2, Qt::LeftButton);
            QVERIFY(window->bsSkinCheckRadioBox2->isChecked());
            break;
        case LedTypeStep:
            window->LEdtip->setFocus();
            QTest::keyClick(window->LEdtip, Qt::Key_Down);
            QCOMPARE(window->LEdtip->currentIndex(), 1);
            break;
        case Paste:
            QApplication::clipboard()->setText(QStringLiteral("24"));
            window->Gerilim->selectAll();
            QTest::keyClick(window->Gerilim, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(window->Gerilim->text(), QStringLiteral("24"));
            break;
        case Undo:
            QTest::keyClick(window->Gerilim, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(window->Gerilim->text() != QStringLiteral("12"));
            break;
        case CalculationStopped:
            window->Timer1->setEnabled(false);
            break;
    }
    QVERIFY(window->Timer2->isActive());
    if (change != ModeSwitchOnEmptyFields) QVERIFY(!settled(*window));
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer2->isActive(), 200);
    QVERIFY(settled(*window));
    if (change == CalculationStopped) {
        QCOMPARE(window->uyari->text(), before);
        QVERIFY(window->Timer1->isEnabled());
    } else if (change != ModeSwitchOnEmptyFields) {
        QVERIFY(window->uyari->text() != before);
    }
}

// A count typed before the supply: while the supply is half typed the
// maximum is lower and the count is lowered to it; once the supply is
// complete the count the user typed is back, and so is its result.
void WindowCycleTest::enteredCountComesBack() {
    typeText(window->LEDs, QStringLiteral("10"));
    typeText(window->LEDI, QStringLiteral("20"));
    typeText(window->LEDU, QStringLiteral("2"));
    typeText(window->Gerilim, QStringLiteral("2"));
    QTRY_COMPARE_WITH_TIMEOUT(window->LEDs->text(), QStringLiteral("1"), 200);
    typeText(window->Gerilim, QStringLiteral("4"));
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), QStringLiteral("Maksimum 12 Adet Led Seri Bağlanabilir.."), 200);
    QTRY_COMPARE_WITH_TIMEOUT(window->LEDs->text(), QStringLiteral("10"), 200);
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("200"), 1000);

    // The same in LED-type mode, the supply edited with Backspace.
    window->bsSkinCheckRadioBox2->check();
    typeText(window->Ledss, QStringLiteral("10"));
    typeText(window->gerilim2, QStringLiteral("24"));
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("234"), 1000);
    typeChar(window->gerilim2, QChar(8));
    QTRY_COMPARE_WITH_TIMEOUT(window->Ledss->text(), QStringLiteral("1"), 200);
    typeText(window->gerilim2, QStringLiteral("4"));
    QTRY_COMPARE_WITH_TIMEOUT(window->Ledss->text(), QStringLiteral("10"), 200);
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("234"), 1000);

    // A count the user types after a lowering is the one kept.
    typeChar(window->gerilim2, QChar(8));
    QTRY_COMPARE_WITH_TIMEOUT(window->Ledss->text(), QStringLiteral("1"), 200);
    typeChar(window->Ledss, QChar(8));
    typeText(window->Ledss, QStringLiteral("4"));
    typeText(window->gerilim2, QStringLiteral("4"));
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("574"), 1000);
    QCOMPARE(window->Ledss->text(), QStringLiteral("4"));
}

QTEST_MAIN(WindowCycleTest)
#include "window_cycle_test.moc"

// The ticks read the controls from a mirror that the controls' own
// notifications keep current; right after every kind of edit, before any
// tick has run, it must equal the controls: texts, tool tip and flags.
void WindowCycleTest::ticksSeeWhatTheControlsShow() {
    auto expectMirrorCurrent = [this](const char* step) {
        const core::CalculatorFields live = window->readFields();
        const core::CalculatorFields& seen = window->shownFields();
        for (auto member :
             {&core::CalculatorFields::LEDI, &core::CalculatorFields::LEDU, &core::CalculatorFields::LEDs,
              &core::CalculatorFields::Gerilim, &core::CalculatorFields::LEdtip, &core::CalculatorFields::Ledss,
              &core::CalculatorFields::gerilim2, &core::CalculatorFields::OEdit, &core::CalculatorFields::KEdit,
              &core::CalculatorFields::MEdit, &core::CalculatorFields::GEdit, &core::CalculatorFields::MeEdit,
              &core::CalculatorFields::MiEdit, &core::CalculatorFields::Nedit, &core::CalculatorFields::PEdit,
              &core::CalculatorFields::ToEdit, &core::CalculatorFields::uyari, &core::CalculatorFields::advice})
            QVERIFY2(live.*member == seen.*member, step);
        QVERIFY2(live.bsSkinCheckRadioBox1 == seen.bsSkinCheckRadioBox1, step);
        QVERIFY2(live.bsSkinCheckRadioBox2 == seen.bsSkinCheckRadioBox2, step);
        QVERIFY2(live.Timer1Enabled == seen.Timer1Enabled, step);
    };
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("300"), 1000);
    expectMirrorCurrent("typed");

    QTest::keyClick(window->LEDs, Qt::Key_Z, Qt::ControlModifier);  // undo the 3
    expectMirrorCurrent("undo");
    QApplication::clipboard()->setText(QStringLiteral("4"));
    QTest::keyClick(window->LEDs, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window->LEDs->text(), QStringLiteral("4"));
    expectMirrorCurrent("paste");
    QTest::keyClick(window->LEDs, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->LEDs, Qt::Key_Delete);
    expectMirrorCurrent("delete");

    QTest::mouseClick(window->bsSkinCheckRadioBox2, Qt::LeftButton);
    QVERIFY(window->bsSkinCheckRadioBox2->isChecked());
    expectMirrorCurrent("mode change");
    window->LEdtip->setFocus();
    QTest::keyClick(window->LEdtip, Qt::Key_Down);
    QCOMPARE(window->LEdtip->currentIndex(), 1);
    typeText(window->Ledss, QStringLiteral("1"));
    typeText(window->gerilim2, QStringLiteral("5"));
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("60"), 1000);
    expectMirrorCurrent("LED type");
    typeChar(window->gerilim2, QChar(8));
    typeText(window->gerilim2, QStringLiteral("1"));  // drives no LED
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer1->isEnabled(), 200);
    expectMirrorCurrent("calculation off");
}
