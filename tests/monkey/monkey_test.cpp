// Monkey test of the real window: bursts of random user actions with both
// timers running, and after each burst the invariants the window must keep
// whatever the user does.
//
// Actions: characters typed from a wide alphabet (digits, comma, full stop,
// Latin and Turkish letters, look-alike digits, control characters as
// Ctrl+letter keys), Backspace, Delete, caret moves, mouse clicks into the
// fields, pastes of random strings through the fields' context menu, drops
// of random strings, clicks and Space on the radio boxes, and LEdtip steps
// by keyboard and wheel.
//
// The run is reproducible from its seed, printed with every failure; set
// LEDCALC_MONKEY_SEED to replay one, LEDCALC_MONKEY_ACTIONS to change the
// number of actions. The run also stops after LEDCALC_MONKEY_SECONDS (150).
#include "windowtest.h"

#include "Unit1.h"
#include "ui/editfield.h"
#include "ui/skincombobox.h"
#include "ui/skinradiobox.h"

#include "core/calculator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <random>

namespace {

// Characters the user might type: what the fields want, what they must
// refuse, and what looks like a digit but is not one of "0123456789".
// Digits weigh most, so that the fields often hold numbers the ticks use.
const QString kAlphabet = QStringLiteral(
    "0123456789012345678901234567890123456789012345678901234567890123456789,,,,,,.... +-eE"
    "abcxyzABCXYZ"
    "çğıöşüÇĞİÖŞÜâî"
    "\u0663\uFF11\u00B2\u00BD\u20AC\u0660"  // Arabic-Indic 3, full-width 1, ², ½, €, Arabic-Indic 0
    "\x01\x03\x08\x09\x0d\x16\x18\x1a\x19\x1b\x7f");

// Strings pasted or dropped: numbers the fields take, and near misses.
const QStringList kPasteSamples = {
    "12",
    "3,5",
    "5",
    "20",
    "2",
    "1,7",
    "9",
    ",",
    "0",
    "00",
    "1,2,3",
    " 7",
    "7 ",
    "1E5",
    "-3",
    "+3",
    "2.5",
    "1.000",
    "\uFF11\uFF12",
    "\u0663",
    "12\n",
    "\t4",
    "2147483648",
    "99999999999999999999",
    "0,0000001",
    "",
};

// The offscreen platform cannot grab the keyboard for a popup menu or
// raise a window; it says so at every context menu. Those two lines are
// dropped, everything else goes to the test log.
QtMessageHandler previousHandler = nullptr;
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    previousHandler(type, context, message);
}

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { windowtest::useProgramFontSetup(); }

private slots:
    void randomUserActions();

private:
    using Field = ui::EditField;

    // One random action; returns a short description for the failure log.
    QString act();
    QString typeCharacter(QChar ch);
    QString pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString clickField();
    QString pasteThroughMenu();
    QString drop();
    QString radio();
    QString stepLedType();

    QString randomText();
    Field* randomInput();
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Empty when the invariants hold, else what is wrong.
    QString violatedInvariant();
    bool waitForCalculationTick();

    std::unique_ptr<TLED> window_;
    QList<Field*> inputs_;
    std::mt19937 rng_;
    int checksWithResults_ = 0;
};

MonkeyTest::Field* MonkeyTest::randomInput() { return inputs_[below(int(inputs_.size()))]; }

QString MonkeyTest::randomText() {
    if (below(2) == 0) return kPasteSamples[below(int(kPasteSamples.size()))];
    QString text;
    for (int n = below(9); n > 0; --n) text += kAlphabet[below(int(kAlphabet.size()))];
    return text;
}

// Keys go where the user's keys go: to the focused widget.
QString MonkeyTest::typeCharacter(QChar ch) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    const char16_t code = ch.unicode();
    if (code >= 1 && code <= 26 && code != 8 && code != 9 && code != 13) {
        // A control character arrives as Ctrl+letter (Ctrl+V pastes, Ctrl+Z undoes, ...).
        const auto key = Qt::Key(Qt::Key_A + code - 1);
        QTest::sendKeyEvent(QTest::Press, target, key, QString(ch), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Release, target, key, QString(ch), Qt::ControlModifier);
        return QStringLiteral("ctrl+%1 on %2").arg(QChar('A' + code - 1)).arg(target->objectName());
    }
    if (code == 9) return pressKey(Qt::Key_Tab);
    if (code == 13) return pressKey(Qt::Key_Return);
    if (code == 0x1b) return pressKey(Qt::Key_Escape);
    if (code == 0x7f) return pressKey(Qt::Key_Delete);
    windowtest::typeChar(target, ch);
    return QStringLiteral("type U+%1 on %2").arg(int(code), 4, 16, QChar('0')).arg(target->objectName());
}

QString MonkeyTest::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    const QString text = key == Qt::Key_Backspace ? QString(QChar(8)) : QString();
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
    return QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName());
}

// Mostly where the user can see a field to type into.
QString MonkeyTest::clickField() {
    Field* field = randomInput();
    for (int tries = 0; tries < 4 && !field->isEnabled(); ++tries) field = randomInput();
    const QPoint at(1 + below(std::max(1, field->width() - 2)), 1 + below(std::max(1, field->height() - 2)));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
    return QStringLiteral("click %1").arg(field->objectName());
}

// The user's way: right-click the field, pick "Paste" in its menu.
QString MonkeyTest::pasteThroughMenu() {
    Field* field = randomInput();
    const QString text = randomText();
    QGuiApplication::clipboard()->setText(text);
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return QStringLiteral("no menu on %1").arg(field->objectName());  // a disabled field
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("EDIT_PASTE"));
    if (paste && paste->isEnabled()) {
        menu->setActiveAction(paste);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    QCoreApplication::processEvents();
    return QStringLiteral("paste \"%1\" into %2").arg(text, field->objectName());
}

QString MonkeyTest::drop() {
    Field* field = randomInput();
    const QString text = randomText();
    if (!field->isEnabled() || !field->acceptDrops()) return QStringLiteral("no drop on %1").arg(field->objectName());
    const QPointF at(1 + below(std::max(1, field->width() - 2)), field->height() / 2);
    windowtest::dropText(field, text, at);
    return QStringLiteral("drop \"%1\" on %2").arg(text, field->objectName());
}

QString MonkeyTest::radio() {
    ui::SkinRadioBox* box = below(2) ? window_->bsSkinCheckRadioBox1 : window_->bsSkinCheckRadioBox2;
    if (below(4) == 0) {
        box->setFocus(Qt::TabFocusReason);
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
        return QStringLiteral("space on %1").arg(box->objectName());
    }
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    return QStringLiteral("click %1").arg(box->objectName());
}

QString MonkeyTest::stepLedType() {
    ui::SkinComboBox* list = window_->LEdtip;
    if (below(3) == 0) {
        const int delta = below(2) ? 120 : -120;
        const QPointF at = list->rect().center();
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        return QStringLiteral("wheel %1 on LEdtip").arg(delta);
    }
    static const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (below(3) == 0) {
        const QChar letter = QStringLiteral("SsPpYyMm ")[below(9)];
        windowtest::typeChar(list, letter);
        return QStringLiteral("type '%1' on LEdtip").arg(letter);
    }
    const Qt::Key key = keys[below(6)];
    QTest::sendKeyEvent(QTest::Press, list, key, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, list, key, QString(), Qt::NoModifier);
    return QStringLiteral("key %1 on LEdtip").arg(int(key), 0, 16);
}

QString MonkeyTest::act() {
    const int roll = below(200);
    if (roll < 100) return typeCharacter(kAlphabet[below(int(kAlphabet.size()))]);
    if (roll < 112) return pressKey(Qt::Key_Backspace);
    if (roll < 118) return pressKey(Qt::Key_Delete);
    if (roll < 128) {
        static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        return pressKey(moves[below(4)], below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }
    if (roll < 152) return clickField();
    if (roll < 166) return pasteThroughMenu();
    if (roll < 176) return drop();
    if (roll < 177) return radio();  // a change of mode every few bursts
    if (roll < 195) return stepLedType();
    QTest::qWait(1 + below(3));  // lets the check timer tick in the middle of the typing
    return QStringLiteral("wait");
}

// Waits for the next tick of the calculation timer after the check timer
// has settled the inputs. False when the calculation timer is off.
bool MonkeyTest::waitForCalculationTick() {
    QTest::qWait(5);
    if (!window_->Timer1->isEnabled()) return false;
    if (!window_->Timer1->isTicking()) return true;  // resting: nothing it reads has changed
    QSignalSpy tick(window_->Timer1, &ui::RestingTimer::timeout);
    return tick.wait(2000);
}

QString MonkeyTest::violatedInvariant() {
    TLED& w = *window_;
    if (w.bsSkinCheckRadioBox1->isChecked() == w.bsSkinCheckRadioBox2->isChecked())
        return QStringLiteral("not exactly one mode is chosen");

    const QString type = w.LEdtip->currentText();
    bool known = false;
    for (const core::LedType& row : core::LedTypes)
        known |= type == QString::fromUtf8(row.text.data(), qsizetype(row.text.size()));
    if (!known) return QStringLiteral("LEdtip shows \"%1\"").arg(type);

    for (Field* field : inputs_) {
        const bool comma = field != w.LEDs && field != w.Ledss;
        int commas = 0;
        for (const QChar ch : field->text()) {
            if (ch >= u'0' && ch <= u'9') continue;
            if (comma && ch == u',' && ++commas == 1) continue;
            return QStringLiteral("%1 holds \"%2\"").arg(field->objectName(), field->text());
        }
    }

    const bool ticked = waitForCalculationTick();
    const core::CalculatorFields shown = w.readFields();
    core::CalculatorFields fresh = shown;
    core::calculationTick(fresh);
    const std::string core::CalculatorFields::*results[] = {
        &core::CalculatorFields::OEdit, &core::CalculatorFields::KEdit,  &core::CalculatorFields::MEdit,
        &core::CalculatorFields::GEdit, &core::CalculatorFields::MeEdit, &core::CalculatorFields::MiEdit,
        &core::CalculatorFields::Nedit, &core::CalculatorFields::PEdit,  &core::CalculatorFields::ToEdit};
    bool allEmpty = true, allFresh = true;
    for (auto result : results) {
        allEmpty &= (shown.*result).empty();
        allFresh &= shown.*result == fresh.*result;
    }
    // Once the calculation has ticked, the results are exactly what a tick
    // on the inputs shown gives (empty when a required field is missing);
    // while it is off they stay cleared.
    if (!allEmpty) ++checksWithResults_;
    if (ticked ? !allFresh : !allEmpty)
        return QStringLiteral("results show \"%1\" (ohms) where the inputs give \"%2\"%3")
            .arg(QString::fromStdString(shown.OEdit), QString::fromStdString(fresh.OEdit),
                 ticked ? QString() : QStringLiteral(", with the calculation off"));

    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != window_.get())
            return QStringLiteral("a top-level window opened: %1 \"%2\"")
                .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle());
    if (!window_->isVisible()) return QStringLiteral("the window closed");
    return {};
}

void MonkeyTest::randomUserActions() {
    const unsigned seed = unsigned(envInt("LEDCALC_MONKEY_SEED", 20261215));
    const int actions = envInt("LEDCALC_MONKEY_ACTIONS", 20000);
    const int seconds = envInt("LEDCALC_MONKEY_SECONDS", 150);
    constexpr int kBurst = 100;
    rng_.seed(seed);
    previousHandler = qInstallMessageHandler(quietPlatformNotes);

    window_ = windowtest::openWindow();
    TLED& w = *window_;
    inputs_ = {w.LEDI, w.LEDU, w.LEDs, w.Gerilim, w.Ledss, w.gerilim2};

    QElapsedTimer clock;
    clock.start();
    int done = 0;
    for (int burst = 0; done < actions; ++burst) {
        if (clock.elapsed() > seconds * 1000LL) {
            qWarning("monkey: time bound reached after %d of %d actions (seed %u)", done, actions, seed);
            break;
        }
        QStringList log;
        for (int i = 0; i < kBurst && done < actions; ++i, ++done) {
            log << act();
            QCoreApplication::processEvents();
        }
        if (const QString wrong = violatedInvariant(); !wrong.isEmpty()) {
            const QString message = QStringLiteral(
                                        "seed %1 (LEDCALC_MONKEY_SEED=%1), burst %2, after %3 actions: %4\n"
                                        "last actions:\n  %5")
                                        .arg(seed)
                                        .arg(burst)
                                        .arg(done)
                                        .arg(wrong, log.mid(log.size() - 25).join("\n  "));
            QFAIL(qPrintable(message));
        }
    }
    qInstallMessageHandler(previousHandler);
    qInfo("monkey: %d actions in %.1f s, results on show at %d of the checks (seed %u)", done,
          double(clock.elapsed()) / 1000, checksWithResults_, seed);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
