// Monkey test of the real windows: bursts of random user actions on the
// main window and on the details window (F2) with both timers running, and
// the invariants both windows must keep whatever the user does.
//
// Actions: characters typed from a wide alphabet (digits, comma, full stop,
// Latin and Turkish letters, look-alike digits, control characters as
// Ctrl+letter keys), Backspace, Delete, caret moves, mouse clicks into the
// fields, pastes of random strings through the fields' context menu, drops
// of random strings, clicks and Space on the radio boxes, steps of the
// lists by keyboard and wheel; F2, Esc and the details window's close
// button, clicks on its tabs and Ctrl+Tab, Tab and Shift+Tab, Alt with a
// mnemonic's letter, and a click that brings the other window to the front.
// Every field of the details tabs gets the same typing, pastes, drops and
// clicks as the main window's.
//
// After every action, while the details window is open, each of its tabs
// shows what the core computes from the inputs the window holds; after
// every burst, the main window's invariants, and the details window holds
// the main window's fields.
//
// The run is reproducible from its seed, printed at the start and with
// every failure; set LEDCALC_MONKEY_SEED to replay one. It ends after
// LEDCALC_MONKEY_ACTIONS actions (20000) or LEDCALC_MONKEY_SECONDS seconds
// (150), whichever comes first; with the seconds alone given it runs for
// that long. Qt Test's time limit for the test follows the seconds.
#include "detailscheck.h"
#include "windowtest.h"

#include "Unit1.h"
#include "ui/editfield.h"
#include "ui/numberrule.h"
#include "ui/skincombobox.h"
#include "ui/skinradiobox.h"

#include "core/calculator.h"
#include "details/detailswindow.h"
#include "ui/skinframe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <limits>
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

// The run's time bound. The last burst and the window's teardown come
// after it: Qt Test's limit for the test function is this much longer
// (the ctest TIMEOUT adds the start-up on top; tests/monkey/CMakeLists.txt).
constexpr int kDefaultSeconds = LEDCALC_MONKEY_DEFAULT_SECONDS;
constexpr int kTimeoutMarginSeconds = LEDCALC_MONKEY_MARGIN_SECONDS;
int monkeySeconds() { return envInt("LEDCALC_MONKEY_SECONDS", kDefaultSeconds); }

// A click into a window that is not in front brings it there first, as the
// window manager does.
void activate(QWidget* widget) {
    QWidget* top = widget->window();
    if (QApplication::activeWindow() == top) return;
    top->activateWindow();
    // The offscreen platform activates in the next round of the event loop;
    // should it not, the keys go on to where they would go then.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != top) (void)QTest::qWaitForWindowActive(top, 200);
}

// Which of the fields differ, with both texts; empty when none does.
QString differingFields(const core::CalculatorFields& held, const core::CalculatorFields& shown) {
    using F = core::CalculatorFields;
    const std::pair<const char*, std::string F::*> texts[] = {{"LEDI", &F::LEDI},
                                                              {"LEDU", &F::LEDU},
                                                              {"LEDs", &F::LEDs},
                                                              {"Gerilim", &F::Gerilim},
                                                              {"LEdtip", &F::LEdtip},
                                                              {"Ledss", &F::Ledss},
                                                              {"gerilim2", &F::gerilim2},
                                                              {"OEdit", &F::OEdit},
                                                              {"KEdit", &F::KEdit},
                                                              {"MEdit", &F::MEdit},
                                                              {"GEdit", &F::GEdit},
                                                              {"MeEdit", &F::MeEdit},
                                                              {"MiEdit", &F::MiEdit},
                                                              {"Nedit", &F::Nedit},
                                                              {"PEdit", &F::PEdit},
                                                              {"ToEdit", &F::ToEdit},
                                                              {"uyari", &F::uyari},
                                                              {"advice", &F::advice},
                                                              {"adviceInputs", &F::adviceInputs},
                                                              {"LEDsEntered", &F::LEDsEntered},
                                                              {"LedssEntered", &F::LedssEntered}};
    const std::pair<const char*, bool F::*> flags[] = {{"bsSkinCheckRadioBox1", &F::bsSkinCheckRadioBox1},
                                                       {"bsSkinCheckRadioBox2", &F::bsSkinCheckRadioBox2},
                                                       {"Timer1Enabled", &F::Timer1Enabled}};
    QStringList differs;
    for (const auto& [name, member] : texts)
        if (held.*member != shown.*member)
            differs << QStringLiteral("%1 \"%2\", not \"%3\"")
                           .arg(QLatin1String(name), ui::fromCore(held.*member), ui::fromCore(shown.*member));
    for (const auto& [name, member] : flags)
        if (held.*member != shown.*member)
            differs << QStringLiteral("%1 %2, not %3").arg(QLatin1String(name)).arg(held.*member).arg(shown.*member);
    return differs.join(QStringLiteral("; "));
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

public:
    // Before Qt Test starts: its limit for one test function is five
    // minutes unless QTEST_FUNCTION_TIMEOUT says otherwise, and a longer run
    // would end there in an abort that looks like a hang.
    static void initMain() {
        windowtest::useProgramFontSetup();
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) return;
        const qint64 seconds = qint64(std::max(0, monkeySeconds())) + kTimeoutMarginSeconds;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(seconds * 1000));
    }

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
    QString stepList();
    QString pressF2();
    QString closeDetails();
    QString switchTab();
    QString moveFocus();
    QString raiseOtherWindow();

    QString randomText();
    Field* randomInput();
    QWidget* keyTarget() const;
    details::DetailsWindow* openDetails() const;
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Empty when the invariants hold, else what is wrong.
    QString violatedInvariant();
    QString violatedFieldRule(const QList<Field*>& fields) const;
    bool waitForCalculationTick();

    std::unique_ptr<TLED> window_;
    QList<Field*> inputs_;         // the main window's
    QList<Field*> detailsInputs_;  // the details tabs' fields the user types into, once built
    std::mt19937 rng_;
    int checksWithResults_ = 0;
    bool checkTimerRested_ = true;
    int actionsWithDetails_ = 0;  // actions after which the details window was open
};

// The details window while it is on show; none before the first F2 and
// while it is closed.
details::DetailsWindow* MonkeyTest::openDetails() const {
    details::DetailsWindow* d = window_->detailsWindow();
    return d && d->isVisible() ? d : nullptr;
}

// A field of either window on show, the main window's more often.
MonkeyTest::Field* MonkeyTest::randomInput() {
    if (openDetails() && !detailsInputs_.isEmpty() && below(5) < 2)
        return detailsInputs_[below(int(detailsInputs_.size()))];
    return inputs_[below(int(inputs_.size()))];
}

// Where the user's keys go: the focused widget of the active window.
QWidget* MonkeyTest::keyTarget() const {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return window_.get();
}

QString MonkeyTest::randomText() {
    if (below(2) == 0) return kPasteSamples[below(int(kPasteSamples.size()))];
    QString text;
    for (int n = below(9); n > 0; --n) text += kAlphabet[below(int(kAlphabet.size()))];
    return text;
}

// Keys go where the user's keys go: to the focused widget.
QString MonkeyTest::typeCharacter(QChar ch) {
    QWidget* target = keyTarget();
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
    QWidget* target = keyTarget();
    const QString text = key == Qt::Key_Backspace ? QString(QChar(8)) : QString();
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
    return QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName());
}

// Mostly where the user can see a field to type into.
QString MonkeyTest::clickField() {
    Field* field = randomInput();
    for (int tries = 0; tries < 4 && !field->isEnabled(); ++tries) field = randomInput();
    activate(field);
    const QPoint at(1 + below(std::max(1, field->width() - 2)), 1 + below(std::max(1, field->height() - 2)));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
    return QStringLiteral("click %1").arg(field->objectName());
}

// The user's way: right-click the field, pick "Paste" in its menu.
QString MonkeyTest::pasteThroughMenu() {
    Field* field = randomInput();
    const QString text = randomText();
    QGuiApplication::clipboard()->setText(text);
    activate(field);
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

// One of the lists: LEdtip, and on the details window the series and the
// supply range. Keys and the wheel reach a list without the focus, as the
// wheel does under the mouse.
QString MonkeyTest::stepList() {
    ui::SkinComboBox* list = window_->LEdtip;
    if (details::DetailsWindow* d = openDetails(); d && below(2) == 0)
        list = d->findChild<ui::SkinComboBox*>(below(2) ? QStringLiteral("seriesBox") : QStringLiteral("supplyRange"));
    const QString name = list->objectName();
    if (below(3) == 0) {
        const int delta = below(2) ? 120 : -120;
        const QPointF at = list->rect().center();
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        return QStringLiteral("wheel %1 on %2").arg(delta).arg(name);
    }
    static const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (below(3) == 0) {
        const QChar letter = QStringLiteral("SsPpYyMmEeAaOoLlKk1 ")[below(20)];
        windowtest::typeChar(list, letter);
        return QStringLiteral("type '%1' on %2").arg(letter).arg(name);
    }
    const Qt::Key key = keys[below(8)];
    QTest::sendKeyEvent(QTest::Press, list, key, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, list, key, QString(), Qt::NoModifier);
    return QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(name);
}

// F2 as the user presses it: mostly in the main window, which is brought to
// the front for it; now and then in the details window, where it does nothing.
QString MonkeyTest::pressF2() {
    if (!openDetails() || below(4) != 0) activate(window_.get());
    return pressKey(Qt::Key_F2);
}

QString MonkeyTest::closeDetails() {
    details::DetailsWindow* d = openDetails();
    if (!d) return pressF2();
    if (below(2)) {
        activate(d);
        return pressKey(Qt::Key_Escape);
    }
    QTest::mouseClick(d->frame()->closeButton(), Qt::LeftButton);
    return QStringLiteral("close button");
}

// A click on a tab, or Ctrl+Tab and Ctrl+Shift+Tab from the focused control.
QString MonkeyTest::switchTab() {
    details::DetailsWindow* d = openDetails();
    if (!d) return pressF2();
    activate(d);
    if (below(2)) {
        const bool back = below(3) == 0;
        return pressKey(back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    }
    QTabBar* bar = d->tabs()->tabBar();
    const int tab = below(bar->count());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    return QStringLiteral("click tab %1").arg(tab);
}

// Tab, Shift+Tab, or Alt with a letter of the labels' mnemonics (and some
// that none has) in whichever window is in front.
QString MonkeyTest::moveFocus() {
    const int roll = below(3);
    if (roll == 0) return pressKey(Qt::Key_Tab);
    if (roll == 1) return pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    const QChar letter = QStringLiteral("SBGADNTPXZ")[below(10)];
    QWidget* target = keyTarget();
    const auto key = Qt::Key(letter.unicode());
    QTest::sendKeyEvent(QTest::Press, target, key, QString(letter.toLower()), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, target, key, QString(letter.toLower()), Qt::AltModifier);
    return QStringLiteral("alt+%1 on %2").arg(letter).arg(target->objectName());
}

// The user clicks the caption of the window behind.
QString MonkeyTest::raiseOtherWindow() {
    details::DetailsWindow* d = openDetails();
    QWidget* other = d && QApplication::activeWindow() != d ? static_cast<QWidget*>(d) : window_.get();
    activate(other);
    return QStringLiteral("bring %1 to the front").arg(other->objectName());
}

QString MonkeyTest::act() {
    const int roll = below(200);
    if (roll < 96) return typeCharacter(kAlphabet[below(int(kAlphabet.size()))]);
    if (roll < 108) return pressKey(Qt::Key_Backspace);
    if (roll < 114) return pressKey(Qt::Key_Delete);
    if (roll < 124) {
        static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        return pressKey(moves[below(4)], below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }
    if (roll < 146) return clickField();
    if (roll < 158) return pasteThroughMenu();
    if (roll < 166) return drop();
    if (roll < 167) return radio();  // a change of mode every few bursts
    if (roll < 181) return stepList();
    if (roll < 183) return pressF2();
    if (roll < 184) return closeDetails();  // open about two thirds of the time
    if (roll < 189) return switchTab();
    if (roll < 194) return moveFocus();
    if (roll < 196) return raiseOtherWindow();
    QTest::qWait(1 + below(3));  // lets the check timer tick in the middle of the typing
    return QStringLiteral("wait");
}

// Waits until the check timer has settled the inputs (it comes to rest
// once a tick finds nothing left to change), then for the next tick of the
// calculation timer. False when the calculation timer is off.
bool MonkeyTest::waitForCalculationTick() {
    QTest::qWait(5);
    checkTimerRested_ = QTest::qWaitFor([this] { return !window_->Timer2->isActive(); }, 2000);
    if (!window_->Timer1->isEnabled()) return false;
    if (!window_->Timer1->isTicking()) return true;  // resting: nothing it reads has changed
    QSignalSpy tick(window_->Timer1, &ui::RestingTimer::timeout);
    return tick.wait(2000);
}

// Whatever arrives, a field holds digits and, where it takes a real
// number, at most one comma; a count field none.
QString MonkeyTest::violatedFieldRule(const QList<Field*>& fields) const {
    for (Field* field : fields) {
        const auto* rule = qobject_cast<const ui::NumberTextValidator*>(field->validator());
        const bool comma = rule && rule->kind() == ui::NumberKind::Real;
        int commas = 0;
        for (const QChar ch : field->text()) {
            if (ch >= u'0' && ch <= u'9') continue;
            if (comma && ch == u',' && ++commas == 1) continue;
            return QStringLiteral("%1 holds \"%2\"").arg(field->objectName(), field->text());
        }
    }
    return {};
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

    if (QString wrong = violatedFieldRule(inputs_ + detailsInputs_); !wrong.isEmpty()) return wrong;

    const bool ticked = waitForCalculationTick();
    if (!checkTimerRested_) return QStringLiteral("the check timer is still ticking after 2 s of no input");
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

    // The details window on show holds the fields the main window shows,
    // and its tabs what the core makes of them.
    if (details::DetailsWindow* d = openDetails()) {
        if (const QString differs = differingFields(d->inputs().fields, w.shownFields()); !differs.isEmpty())
            return QStringLiteral("the details window holds other fields than the main window shows: %1").arg(differs);
        if (QString wrong = windowtest::detailsMismatch(*d); !wrong.isEmpty()) return wrong;
    }

    // A tool tip may show: a refused paste says why in one.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != window_.get() && top != w.detailsWindow() && top->windowType() != Qt::ToolTip)
            return QStringLiteral("a top-level window opened: %1 \"%2\"")
                .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle());
    if (!window_->isVisible()) return QStringLiteral("the window closed");
    return {};
}

void MonkeyTest::randomUserActions() {
    const unsigned seed = unsigned(envInt("LEDCALC_MONKEY_SEED", 20261215));
    const int seconds = monkeySeconds();
    // With only the time given, the run lasts that long.
    const bool timed = qEnvironmentVariableIsSet("LEDCALC_MONKEY_SECONDS");
    const int actions = envInt("LEDCALC_MONKEY_ACTIONS", timed ? std::numeric_limits<int>::max() : 20000);
    constexpr int kBurst = 100;
    rng_.seed(seed);
    const QString bound = actions == std::numeric_limits<int>::max() ? QStringLiteral("actions without a bound")
                                                                     : QStringLiteral("up to %1 actions").arg(actions);
    qInfo("monkey: seed %u (LEDCALC_MONKEY_SEED=%u replays it), %s in %d s", seed, seed, qPrintable(bound), seconds);
    previousHandler = qInstallMessageHandler(quietPlatformNotes);

    window_ = windowtest::openWindow();
    TLED& w = *window_;
    inputs_ = {w.LEDI, w.LEDU, w.LEDs, w.Gerilim, w.Ledss, w.gerilim2};

    QElapsedTimer clock;
    clock.start();
    int done = 0;
    QStringList log;
    const auto failure = [&](int burst, const QString& wrong) {
        return QStringLiteral(
                   "seed %1 (LEDCALC_MONKEY_SEED=%1), burst %2, after %3 actions: %4\n"
                   "last actions:\n  %5")
            .arg(seed)
            .arg(burst)
            .arg(done)
            .arg(wrong, log.mid(log.size() - 25).join("\n  "));
    };
    for (int burst = 0; done < actions; ++burst) {
        if (clock.elapsed() > seconds * 1000LL) {
            if (!timed) qWarning("monkey: time bound reached after %d of %d actions (seed %u)", done, actions, seed);
            break;
        }
        log.clear();
        for (int i = 0; i < kBurst && done < actions; ++i) {
            log << act();
            ++done;
            QCoreApplication::processEvents();
            // No window in front (the details window closed): the window
            // manager hands the focus back to the main window.
            if (!QApplication::activeWindow()) activate(window_.get());
            details::DetailsWindow* d = openDetails();
            if (!d) continue;
            // Its fields once its tabs are made (the first at once, the
            // others right after its first paint).
            if (detailsInputs_.isEmpty()) {
                QList<Field*> fields;
                for (const char* name : {"supplyTolerance", "ledVoltageSpread", "lowestSupply", "highestSupply",
                                         "currentLimit", "totalLeds", "ledsPerString", "batteryCapacity"})
                    fields << d->findChild<Field*>(QLatin1String(name));
                if (!fields.contains(nullptr)) detailsInputs_ = fields;
            }
            ++actionsWithDetails_;
            // Whatever round of the event loop it is, the tabs show one set
            // of inputs: those the window holds.
            if (const QString wrong = windowtest::detailsMismatch(*d); !wrong.isEmpty())
                QFAIL(qPrintable(failure(burst, wrong)));
        }
        if (const QString wrong = violatedInvariant(); !wrong.isEmpty()) QFAIL(qPrintable(failure(burst, wrong)));
    }
    qInstallMessageHandler(previousHandler);
    qInfo(
        "monkey: %d actions in %.1f s, %d of them with the details window open, results on show at %d of the "
        "checks (seed %u)",
        done, double(clock.elapsed()) / 1000, actionsWithDetails_, checksWithResults_, seed);
    // The run reached what it is for: both windows, and results to check.
    QVERIFY(done < 2000 || (actionsWithDetails_ > done / 4 && checksWithResults_ > 0));
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
