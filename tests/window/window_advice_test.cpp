// OEdit's tool tip and accessible description on the real window: the
// standard resistors to buy for the result on show.
#include "windowtest.h"

#include "ui/editfield.h"
#include "ui/skinradiobox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>

using namespace windowtest;

namespace {

const QString kTypicalAdvice = QStringLiteral(
    "E24 (±%5): 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli\n"
    "E12 (±%10): 330 Ω → 18,2 mA, 0,11 W — ¼ W direnç yeterli\n"
    "En kötü durumda da en çok 20 mA: 390 Ω\n"
    "Ayrıntılar için F2");

// What empties OEdit in emptyWithAnEmptyResult.
enum Change { TypedSupplyTooLow, PastedSupplyTooHigh, ModeSwitch, FieldEmptied };

}  // namespace

Q_DECLARE_METATYPE(Change)

class WindowAdviceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TLED> window;
    // Writes of OEdit's tool tip; its description is written with it (the
    // offscreen platform reports no accessibility events to count).
    int toolTipChanges = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window->OEdit && event->type() == QEvent::ToolTipChange) ++toolTipChanges;
        return false;
    }

    QString description() const {
        return QAccessible::queryAccessibleInterface(window->OEdit)->text(QAccessible::Description);
    }

    void typeTypicalUse() { QVERIFY(windowtest::typeTypicalUse(*window)); }

private Q_SLOTS:
    void init() {
        window = openWindow();
        window->OEdit->installEventFilter(this);
        toolTipChanges = 0;
    }
    void cleanup() {
        window->OEdit->removeEventFilter(this);
        window.reset();
    }

    void typicalUseAndUnchangedTicks();
    void clearedWithTheResults();
    void followsTheInputsBehindAnUnchangedResult();
    void hoverShowsTheAdvice();
    void emptyWithAnEmptyResult_data();
    void emptyWithAnEmptyResult();
    void openToolTipFollowsTheAdvice();
};

// 20 mA, 2 V, 12 V, 3 LEDs: 300 Ω. Afterwards, ticks that leave OEdit's
// text as it is leave its tool tip and description alone.
void WindowAdviceTest::typicalUseAndUnchangedTicks() {
    QCOMPARE(window->OEdit->toolTip(), QString());
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->toolTip(), kTypicalAdvice, 200);
    QCOMPARE(window->OEdit->accessibleDescription(), kTypicalAdvice);
    QCOMPARE(description(), kTypicalAdvice);
    QCOMPARE(toolTipChanges, 1);

    // The timer rests once a tick has found nothing new; two more ticks on
    // the unchanged inputs, as a wake would bring, change nothing either.
    toolTipChanges = 0;
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer1->isTicking(), 1200);
    window->Timer1Timer(window->Timer1);
    window->Timer1Timer(window->Timer1);
    QCOMPARE(toolTipChanges, 0);
    QCOMPARE(window->OEdit->toolTip(), kTypicalAdvice);
    QCOMPARE(description(), kTypicalAdvice);
}

void WindowAdviceTest::clearedWithTheResults() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->toolTip(), kTypicalAdvice, 200);
    typeChar(window->LEDs, QChar(8));  // a required field emptied
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QString(), 1000);
    QCOMPARE(window->OEdit->toolTip(), QString());
    QCOMPARE(window->OEdit->accessibleDescription(), QString());
    QCOMPARE(description(), QString());

    // Back to a result: the advice returns with it.
    typeText(window->LEDs, QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->toolTip(), kTypicalAdvice, 1000);
}

// 40 mA from 18 V through 3 x 2 V is 300 Ω again, but the resistor now
// carries 40 mA and needs 1 W: the advice must not stay at 20 mA and ¼ W.
void WindowAdviceTest::followsTheInputsBehindAnUnchangedResult() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->toolTip(), kTypicalAdvice, 200);
    int ohmChanges = 0;
    connect(window->OEdit, &QLineEdit::textChanged, this, [&] { ++ohmChanges; });
    retype(window->LEDI, QStringLiteral("40"));
    retype(window->Gerilim, QStringLiteral("18"));
    const QString advice = QStringLiteral(
        "E24 (±%5): 300 Ω → 40 mA, 0,48 W — 1 W direnç yeterli\n"
        "E12 (±%10): 330 Ω → 36,4 mA, 0,44 W — 1 W direnç yeterli\n"
        "En kötü durumda da en çok 40 mA: 360 Ω\n"
        "Ayrıntılar için F2");
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->toolTip(), advice, 1000);
    QCOMPARE(description(), advice);
    QCOMPARE(window->OEdit->text(), QStringLiteral("300"));
    QCOMPARE(ohmChanges, 0);
}

// The mouse resting on OEdit brings up the advice as its tool tip.
void WindowAdviceTest::hoverShowsTheAdvice() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->toolTip(), kTypicalAdvice, 200);
    QTest::mouseMove(window->OEdit, QPoint(20, 9));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), kTypicalAdvice);
}

void WindowAdviceTest::emptyWithAnEmptyResult_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("typed supply too low") << TypedSupplyTooLow;
    QTest::newRow("pasted supply too high") << PastedSupplyTooHigh;
    QTest::newRow("mode switch") << ModeSwitch;
    QTest::newRow("field emptied") << FieldEmptied;
}

// No advice stays behind on an empty OEdit, whatever emptied it. A watcher
// looks between any two events, where a hovering mouse would look; the
// pasted supply of 2147483648 V over a 1 V LED makes the check tick fail,
// which clears the results and stops the calculation, so no later
// calculation tick could tidy up after it.
void WindowAdviceTest::emptyWithAnEmptyResult() {
    QFETCH(Change, change);
    QStringList stale;
    QTimer watcher;
    watcher.setTimerType(Qt::PreciseTimer);
    connect(&watcher, &QTimer::timeout, this, [&] {
        ui::EditField* ohms = window->OEdit;
        if (ohms->text().isEmpty() && (!ohms->toolTip().isEmpty() || !description().isEmpty()))
            stale << ohms->toolTip();
    });
    watcher.start(1);

    typeText(window->LEDI, QStringLiteral("20"));
    typeText(window->LEDU, QStringLiteral("1"));
    typeText(window->Gerilim, QStringLiteral("12"));
    typeText(window->LEDs, QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("450"), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->OEdit->toolTip().isEmpty(), 200);

    switch (change) {
        case TypedSupplyTooLow:  // 0,5 V drives no 1 V LED
            retype(window->Gerilim, QStringLiteral("0,5"));
            break;
        case PastedSupplyTooHigh:
            QApplication::clipboard()->setText(QStringLiteral("2147483648"));
            window->Gerilim->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(window->Gerilim, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(window->Gerilim, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(window->Gerilim->text(), QStringLiteral("2147483648"));
            break;
        case ModeSwitch:
            QTest::mouseClick(window->bsSkinCheckRadioBox2, Qt::LeftButton, {}, QPoint(20, 8));
            QVERIFY(window->bsSkinCheckRadioBox2->isChecked());
            break;
        case FieldEmptied:
            window->LEDI->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(window->LEDI, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(window->LEDI, Qt::Key_Delete);
            QCOMPARE(window->LEDI->text(), QString());
            break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QString(), 1000);
    QTest::qWait(600);  // longer than a calculation tick's interval
    QCOMPARE(window->OEdit->text(), QString());
    QCOMPARE(window->OEdit->toolTip(), QString());
    QCOMPARE(description(), QString());
    QVERIFY2(stale.isEmpty(), qPrintable(stale.value(0)));
}

// The pointer comes to rest on OEdit right after the supply was typed,
// before the calculation tick: the tool tip opens with the advice of the
// old result. When the tick brings the new advice, the open tool tip shows
// it (12 V -> 125 V: 5950 Ω, a 5 W resistor, not the ¼ W one of 300 Ω), and
// when the new result has no advice the tool tip closes.
void WindowAdviceTest::openToolTipFollowsTheAdvice() {
    typeTypicalUse();
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->toolTip(), kTypicalAdvice, 200);
    const auto restOnOhms = [this] {
        const QPoint at = window->OEdit->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, window->OEdit->mapToGlobal(at));
        QApplication::sendEvent(window->OEdit, &hover);
    };

    retype(window->Gerilim, QStringLiteral("125"));
    restOnOhms();
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 500);
    QCOMPARE(QToolTip::text(), kTypicalAdvice);
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("5950"), 1000);
    const QString advice = window->OEdit->toolTip();
    QVERIFY2(advice.startsWith(QStringLiteral("E24 (±%5): 6,2 kΩ → ")), qPrintable(advice));
    QVERIFY2(advice.contains(QStringLiteral("5 W direnç")), qPrintable(advice));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), advice);

    // 6 V across three 2 V LEDs needs no resistance: no advice, no tool tip.
    retype(window->Gerilim, QStringLiteral("6"));
    restOnOhms();
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 500);
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("0"), 1000);
    QCOMPARE(window->OEdit->toolTip(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1000);
}

QTEST_MAIN(WindowAdviceTest)
#include "window_advice_test.moc"
