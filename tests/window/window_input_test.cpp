// Input on the real window: key filters, pasted and dropped
// text, the edit fields' context menu, the radio pair, LEdtip and the
// preview pictures, the window icon.
#include "windowtest.h"

#include "ui/editfield.h"
#include "ui/imagebox.h"
#include "ui/skincombobox.h"
#include "ui/skingroupbox.h"
#include "ui/skinradiobox.h"
#include "ui/stdlabel.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

using namespace windowtest;

namespace {

struct MenuState {
    bool undo, cut, copy, paste, del, selectAll;
};

MenuState menuState(ui::EditField* field) {
    std::unique_ptr<QMenu> menu(field->createContextMenu());
    return {menuAction(menu.get(), "EDIT_UNDO")->isEnabled(),   menuAction(menu.get(), "EDIT_CUT")->isEnabled(),
            menuAction(menu.get(), "EDIT_COPY")->isEnabled(),   menuAction(menu.get(), "EDIT_PASTE")->isEnabled(),
            menuAction(menu.get(), "EDIT_DELETE")->isEnabled(), menuAction(menu.get(), "EDIT_SELECTALL")->isEnabled()};
}

// Builds a fresh menu, checks that the item is there and enabled, then triggers it. QVERIFY
// returns only from this helper, so the caller goes on, and its own compare then reports the
// field's text. A paste or delete that the menu would not offer is never forced through.
void triggerMenuItem(ui::EditField* field, const char* key) {
    std::unique_ptr<QMenu> menu(field->createContextMenu());
    QAction* action = menuAction(menu.get(), key);
    QVERIFY(action && action->isEnabled());
    action->trigger();
}

}  // namespace

// Each private slot runs against a window that init opens and cleanup destroys. So no test sees
// text, focus, checked boxes or combo state left over from another test.
class WindowInputTest : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application, so the program's font setup
    // is in place before any widget exists.
    static void initMain() { windowtest::useProgramFontSetup(); }

private:
    // Owned here and reset in cleanup, so every test slot starts from openWindow's fresh state.
    std::unique_ptr<TLED> window;

    // Finds an edit field by object name and returns null when no child has that name.
    // filterHandlers checks for that null before calling through the pointer.
    ui::EditField* field(const QString& name) { return window->findChild<ui::EditField*>(name); }
    // Makes the field's mode the current one, so that the field is enabled.
    void enableModeOf(ui::EditField* edit) {
        // Only Ledss and gerilim2 need the second box checked. Fields of the first mode are typed
        // into straight after openWindow throughout this file, so nothing is done for them.
        if (edit == window->Ledss || edit == window->gerilim2) window->bsSkinCheckRadioBox2->check();
    }
    // Gives all six inputs non-empty text, so that a mode switch which empties them is visible in
    // checkAllInputsEmpty. Both helpers walk the same six fields.
    void setAllInputs() {
        for (ui::EditField* edit :
             {window->LEDI, window->LEDU, window->LEDs, window->Gerilim, window->Ledss, window->gerilim2})
            edit->setText(QStringLiteral("12"));
    }
    // QVERIFY2 puts the object name of the first field that kept its text into the failure
    // message.
    void checkAllInputsEmpty() {
        for (ui::EditField* edit :
             {window->LEDI, window->LEDU, window->LEDs, window->Gerilim, window->Ledss, window->gerilim2})
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }

private Q_SLOTS:
    // The timers are switched off, so calculations run only when a test calls Timer1Timer or
    // Timer2Timer itself, as keypadDecimalPoint does. The clipboard is cleared because it outlives
    // each window, and contextMenuStates expects Paste disabled while the clipboard is empty.
    void init() {
        window = openWindow();
        window->Timer1->setEnabled(false);  // the ticks play no part here
        window->Timer2->stop();
        QGuiApplication::clipboard()->clear();
    }
    // Destroys the window, and its child widgets with it, after every slot.
    void cleanup() { window.reset(); }

    // Each *_data function fills a table, and QtTest then runs the slot of the same name once per
    // row.
    void filterTable_data();
    void filterTable();
    void filterHandlers_data();
    void filterHandlers();
    void secondCommaDropped();
    void commaWithAllSelected();
    void commaAloneInEmptyField();
    void keypadDecimalPoint();
    void navigationKeysPass();
    void paste_data();
    void paste();
    void pasteByKeys();
    void inputMethodCommit();
    void drop_data();
    void drop();
    void contextMenuItems();
    void contextMenuStates();
    void contextMenuOpens();
    void clickOnCheckedBoxDoesNothing();
    void modeChangesEmptyAllInputs();
    void radioRuleOrder();
    void radioClickAndSpace();
    void comboTypeAhead_data();
    void comboTypeAhead();
    void comboTypeAheadTimeout();
    void comboKeys();
    void comboNoChangeOnReselect();
    void previews_data();
    void previews();
    void previewSurvivesModeChanges();
    void windowIcon();
};

// ----------------------------------------------------------- key filters

void WindowInputTest::filterTable_data() {
    // Columns: the field's object name, its text before typing, the characters typed one by one,
    // and the text expected afterwards.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Backspace is sent as a typed character through typeText, like any other key, so it meets the
    // same filter.
    const QString backspace(QChar(8));
    // The six input fields, split into two kinds that get different sets of rows.
    const struct {
        const char* name;
        bool real;  // a real number with one comma, else a count of digits only
    } fields[] = {{"LEDI", true},     {"LEDU", true},  {"Gerilim", true},
                  {"gerilim2", true}, {"LEDs", false}, {"Ledss", false}};
    // Row names are "<field> <case>", which keeps them unique across the six fields that share the
    // same case names.
    for (const auto& field : fields) {
        const char* name = field.name;
        // newRow copies the name it is given, so the temporary behind qPrintable only has to live
        // for this call.
        auto row = [&](const char* what, const QString& start, const QString& typed, const QString& expected) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, what))) << name << start << typed << expected;
        };
        // What every field does alike.
        row("digits", "", "0123456789", "0123456789");
        // Rejected keys start from "1" rather than from empty, so a dropped key leaves text that
        // could not come from a cleared field.
        row("minus", "1", "-", "1");
        row("blank", "1", " ", "1");
        row("letters", "1", "aZeE", "1");
        // Letters outside ASCII are dropped just like plain ones.
        row("turkish letters", "1", "şıİ", "1");
        // Backspace always passes: "12" becomes "1", and in an empty field it simply leaves the
        // field empty.
        row("backspace", "12", backspace, "1");
        row("backspace in empty", "", backspace, "");
        // Count fields drop both comma and full stop. The continue then skips the decimal rows
        // that follow.
        if (!field.real) {
            row("comma", "1", ",", "1");
            row("full stop", "1", ".", "1");
            continue;
        }
        // Real fields take one comma, and "." typed into them becomes a comma as well.
        row("comma", "1", ",", "1,");
        row("second comma", "1,2", ",", "1,2");
        row("full stop as comma", "1", ".", "1,");
        // Trace of "12.5": "1" and "2" pass, "." turns into ",", then "5" passes, giving "12,5".
        row("12.5", "", "12.5", "12,5");
        row("full stop after comma", "1,2", ".", "1,2");
        // Trace of "1.2,3": "1", then "." becomes ",", then "2"; the "," is refused because the
        // text already holds a comma; "3" passes. Result: "1,23".
        row("comma after full stop", "", "1.2,3", "1,23");
        row("1,2,3", "", "1,2,3", "1,23");
    }
}

// The field's mode is enabled first, and isEnabled is verified. A disabled field would take no
// keys, and every row that expects unchanged text would then pass without testing anything.
void WindowInputTest::filterTable() {
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    ui::EditField* edit = field(name);
    enableModeOf(edit);
    QVERIFY(edit->isEnabled());
    edit->setText(start);
    typeText(edit, typed);
    QCOMPARE(edit->text(), expected);
}

// The handlers themselves: the character passed by reference, replaced by
// the null character when dropped. Each row names its field and the handler
// that filters it, so a field left without its handler fails its rows.
using KeyPressHandler = void (TLED::*)(QObject*, QChar&);
// A pointer to member function has to be a declared metatype before it can sit in a QTest data
// column.
Q_DECLARE_METATYPE(KeyPressHandler)

void WindowInputTest::filterHandlers_data() {
    // Columns: field name, the handler that filters it, the field's text, the key passed in, and
    // the key expected back.
    QTest::addColumn<QString>("name");
    QTest::addColumn<KeyPressHandler>("handler");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QChar>("result");
    // The default QChar is the code-0 character that a handler writes back for a dropped key; bs
    // is backspace.
    const QChar null, bs(8), comma(u',');
    // The four real-valued fields take one comma ("." typed becomes it);
    // the two counts take digits only.
    const struct {
        const char* name;
        KeyPressHandler handler;
        bool real;
    } fields[] = {
        {"LEDI", &TLED::LEDIKeyPress, true},       {"LEDU", &TLED::LEDUKeyPress, true},
        {"Gerilim", &TLED::GerilimKeyPress, true}, {"gerilim2", &TLED::gerilim2KeyPress, true},
        {"LEDs", &TLED::LEDsKeyPress, false},      {"Ledss", &TLED::LedssKeyPress, false},
    };
    // The lambda copies name and handler through init-captures, because C++17 does not let a
    // lambda capture structured bindings directly.
    for (const auto& [name, handler, real] : fields) {
        auto row = [&, name = name, handler = handler](const char* what) -> QTestData& {
            // addRow formats the row name and returns the row, so each caller streams its text,
            // key and result after the name and handler already written here.
            return QTest::addRow("%s %s", name, what) << name << handler;
        };
        // A digit comes back unchanged from both kinds of handler.
        row("5") << "" << QChar(u'5') << QChar(u'5');
        // Comma and full stop both come back as a comma in real fields and as null in count
        // fields.
        row("comma") << "1" << comma << (real ? comma : null);
        row("full stop") << "1" << QChar(u'.') << (real ? comma : null);
        // Backspace passes even when the field is empty.
        row("backspace") << "" << bs << bs;
        // Tab and letters are dropped by every handler.
        row("tab") << "1" << QChar(9) << null;
        row("x") << "1" << QChar(u'x') << null;
        // The rows about an existing comma and about control characters apply only to the
        // real-valued handlers.
        if (!real) continue;
        // Once "1,5" holds a comma, both comma and full stop are dropped.
        row("comma again") << "1,5" << comma << null;
        row("full stop after comma") << "1,5" << QChar(u'.') << null;
        // Enter (13) and the control character named ctrl-v (22) are dropped by the real-valued
        // handlers.
        row("enter") << "1" << QChar(13) << null;
        row("ctrl-v") << "1" << QChar(22) << null;
    }
}

// Calls the handler directly through the member pointer, with the field as sender, instead of
// sending a key event. A field whose event path never reaches its own handler still fails its rows
// here.
void WindowInputTest::filterHandlers() {
    QFETCH(QString, name);
    QFETCH(KeyPressHandler, handler);
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(QChar, result);
    ui::EditField* edit = field(name);
    QVERIFY(edit);
    QVERIFY(handler);
    edit->setText(text);
    // The fetched key stays untouched; only the copy k is passed by reference for the handler to
    // overwrite.
    QChar k = key;
    (window.get()->*handler)(edit, k);
    QCOMPARE(k, result);
    QCOMPARE(edit->text(), text);  // a filter never writes its field
}

// Keys arrive one at a time: "1", ",", "2", a second "," that is dropped, then "3", giving "1,23".
void WindowInputTest::secondCommaDropped() {
    typeText(window->LEDI, QStringLiteral("1,2,3"));
    QCOMPARE(window->LEDI->text(), QStringLiteral("1,23"));
}

// The comma rule reads the whole text: caret and selection play no part.
void WindowInputTest::commaWithAllSelected() {
    // With the whole text selected, a typed comma would replace the selection. The filter still
    // sees a comma in the current text and drops the key, so both text and selection survive.
    typeText(window->LEDU, QStringLiteral("12,5"));
    window->LEDU->selectAll();
    typeChar(window->LEDU, u',');
    QCOMPARE(window->LEDU->text(), QStringLiteral("12,5"));
    QCOMPARE(window->LEDU->selectedText(), QStringLiteral("12,5"));
    // A digit is not filtered, so it replaces the full selection and leaves "7".
    typeChar(window->LEDU, u'7');
    QCOMPARE(window->LEDU->text(), QStringLiteral("7"));
}

// A comma is accepted with no digit before it, so "," alone is a valid field text.
void WindowInputTest::commaAloneInEmptyField() {
    typeText(window->Gerilim, QStringLiteral(","));
    QCOMPARE(window->Gerilim->text(), QStringLiteral(","));
}

// The keypad's "." is taken as the decimal comma, and the ticks compute
// with 12,5 V, not 125 V.
void WindowInputTest::keypadDecimalPoint() {
    // Sends each character as a press and release carrying KeypadModifier. "." maps to Key_Period;
    // digits map to Key_0 through Key_9, whose codes equal the digits' Unicode values.
    auto typeOnKeypad = [](QWidget* widget, const QString& text) {
        widget->setFocus(Qt::OtherFocusReason);
        for (const QChar ch : text) {
            const Qt::Key key = ch == u'.' ? Qt::Key_Period : Qt::Key(ch.unicode());
            QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::KeypadModifier);
            QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::KeypadModifier);
        }
    };
    // Inputs for the calculation: LEDI 20, LEDU 2, Gerilim 12.5, LEDs 1.
    typeOnKeypad(window->LEDI, QStringLiteral("20"));
    typeOnKeypad(window->LEDU, QStringLiteral("2"));
    typeOnKeypad(window->Gerilim, QStringLiteral("12.5"));
    typeOnKeypad(window->LEDs, QStringLiteral("1"));
    QCOMPARE(window->Gerilim->text(), QStringLiteral("12,5"));
    typeOnKeypad(window->Gerilim, QStringLiteral("."));  // a second separator
    QCOMPARE(window->Gerilim->text(), QStringLiteral("12,5"));
    // The timers were stopped in init, so their handlers are called here by hand, in this order,
    // each with its own timer as sender.
    window->Timer2Timer(window->Timer2);
    window->Timer1Timer(window->Timer1);
    // Worked numbers: 12.5 − 2 = 10.5, and 10.5 / 0.020 = 525. With 125 instead of 12.5, the
    // result would have been 6150.
    QCOMPARE(window->OEdit->text(), QStringLiteral("525"));  // (12,5 - 2) V / 20 mA
    // For these inputs the ticks also write this exact text into uyari.
    QCOMPARE(window->uyari->text(), QStringLiteral("Maksimum 6 Adet Led Seri Bağlanabilir.."));
}

// Keys without a character are no typed characters: they reach the field.
void WindowInputTest::navigationKeysPass() {
    // Trace: Home puts the caret at 0, and Delete removes "1", giving "234". End then Left puts
    // the caret at 2; "9" is inserted there, giving "2394". Ctrl+Z then undoes that insert.
    ui::EditField* edit = window->LEDI;
    typeText(edit, QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Home);
    QCOMPARE(edit->cursorPosition(), 0);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("234"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left);
    QCOMPARE(edit->cursorPosition(), 2);
    typeChar(edit, u'9');
    QCOMPARE(edit->text(), QStringLiteral("2394"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);  // undo reaches the field
    QCOMPARE(edit->text(), QStringLiteral("234"));
}

// ------------------------------------------------------ pasted and dropped

void WindowInputTest::paste_data() {
    // Columns: field name, its text before pasting, the clipboard text, and the expected field
    // text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LEDI number") << "LEDI"
                                 << ""
                                 << "12,5"
                                 << "12,5";
    // A paste with any bad character is refused whole, not filtered character by character, so
    // "12a" adds nothing.
    QTest::newRow("LEDI letters") << "LEDI"
                                  << "1"
                                  << "12a"
                                  << "1";
    // A leading blank is trimmed and "2" is appended after the caret at the end, giving "12".
    QTest::newRow("LEDI leading blank") << "LEDI"
                                        << "1"
                                        << " 2"
                                        << "12";
    // Blanks, tab, carriage return and line feed around the number are all trimmed.
    QTest::newRow("LEDI blanks round") << "LEDI"
                                       << ""
                                       << " \t12,5 \r\n"
                                       << "12,5";
    QTest::newRow("LEDI line break") << "LEDI"
                                     << ""
                                     << "12,5\n"
                                     << "12,5";
    // A blank inside the pasted text is not trimmed, so the whole paste is refused.
    QTest::newRow("LEDI inner blank") << "LEDI"
                                      << "1"
                                      << "2 3"
                                      << "1";
    // A unit after the number makes the paste invalid; the field keeps its empty start text.
    QTest::newRow("LEDI unit") << "LEDI"
                               << ""
                               << "12.5 V"
                               << "";
    QTest::newRow("LEDI blank only") << "LEDI"
                                     << "1"
                                     << " "
                                     << "1";
    // "3," plus "1,2" would hold two commas, so the paste is refused.
    QTest::newRow("LEDI second comma") << "LEDI"
                                       << "3,"
                                       << "1,2"
                                       << "3,";
    // ",25" appended to "3" holds one comma, giving "3,25".
    QTest::newRow("LEDI comma joins digits") << "LEDI"
                                             << "3"
                                             << ",25"
                                             << "3,25";
    // A minus sign and an exponent letter are refused like any other non-digit.
    QTest::newRow("LEDI minus") << "LEDI"
                                << ""
                                << "-5"
                                << "";
    QTest::newRow("LEDI exponent") << "LEDI"
                                   << ""
                                   << "1E5"
                                   << "";
    // A full stop in pasted text becomes the comma, as it does when typed.
    QTest::newRow("Gerilim full stop") << "Gerilim"
                                       << ""
                                       << "12.5"
                                       << "12,5";
    // ".5" after "1,2" would add a second separator, so the paste is refused.
    QTest::newRow("Gerilim full stop after comma") << "Gerilim"
                                                   << "1,2"
                                                   << ".5"
                                                   << "1,2";
    // "1.2.3" has two separators, so the paste is refused.
    QTest::newRow("Gerilim two full stops") << "Gerilim"
                                            << ""
                                            << "1.2.3"
                                            << "";
    QTest::newRow("gerilim2 number") << "gerilim2"
                                     << ""
                                     << "13,8"
                                     << "13,8";
    // Count fields take pasted digits. A comma or a full stop refuses the whole paste.
    QTest::newRow("LEDs digits") << "LEDs"
                                 << "1"
                                 << "23"
                                 << "123";
    QTest::newRow("LEDs comma") << "LEDs"
                                << "1"
                                << "2,3"
                                << "1";
    QTest::newRow("LEDs full stop") << "LEDs"
                                    << "1"
                                    << "2.3"
                                    << "1";
    // The trailing line break is trimmed in count fields too, giving "12".
    QTest::newRow("LEDs line break") << "LEDs"
                                     << "1"
                                     << "2\n"
                                     << "12";
    // Ledss rows depend on enableModeOf, which checks the second box before pasting.
    QTest::newRow("Ledss letters") << "Ledss"
                                   << ""
                                   << "drei"
                                   << "";
    QTest::newRow("Ledss digits") << "Ledss"
                                  << ""
                                  << "42"
                                  << "42";
}

// Through the real context menu's Paste.
void WindowInputTest::paste() {
    // The caret is placed at the end of the start text, so the clipboard text is appended.
    // triggerMenuItem also requires Paste to be enabled, which needs a non-empty clipboard.
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, clip);
    QFETCH(QString, expected);
    ui::EditField* edit = field(name);
    enableModeOf(edit);
    edit->setText(start);
    edit->setCursorPosition(start.size());
    QGuiApplication::clipboard()->setText(clip);
    triggerMenuItem(edit, "EDIT_PASTE");
    QCOMPARE(edit->text(), expected);
}

void WindowInputTest::pasteByKeys() {
    // "1x" is refused by both Ctrl+V and Shift+Insert. "2,5" is accepted; pasting it again would
    // give two commas, so the second paste is refused.
    ui::EditField* edit = window->LEDI;
    edit->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("1x"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("2,5"));
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);  // a second comma
    QCOMPARE(edit->text(), QStringLiteral("2,5"));
    edit->clear();
    // " 3.5\n" is trimmed and its full stop becomes a comma, giving "3,5".
    QGuiApplication::clipboard()->setText(QStringLiteral(" 3.5\n"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("3,5"));
    // A paste is an undo step of its own, after typed digits.
    edit->clear();
    // After typing "1" and pasting "2", one Ctrl+Z removes only the pasted "2".
    typeText(edit, QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1"));
}

// Text committed by an input method bypasses the key filter; the
// validator still holds the field to digits and one comma.
void WindowInputTest::inputMethodCommit() {
    // The caret sits after the comma in "1,". A committed "ş" is refused, a second "," is refused,
    // and "5" is accepted.
    ui::EditField* edit = window->LEDI;
    edit->setFocus();
    edit->setText(QStringLiteral("1,"));
    edit->setCursorPosition(2);
    // The event carries only a commit string, the way an input method hands over finished text.
    auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(edit, &event);
    };
    commit(QStringLiteral("ş"));
    QCOMPARE(edit->text(), QStringLiteral("1,"));
    commit(QStringLiteral(","));
    QCOMPARE(edit->text(), QStringLiteral("1,"));
    commit(QStringLiteral("5"));
    QCOMPARE(edit->text(), QStringLiteral("1,5"));
}

void WindowInputTest::drop_data() {
    // Columns: field name, its text before the drop, the dropped text, and the expected field
    // text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LEDI number") << "LEDI"
                                 << ""
                                 << "20"
                                 << "20";
    QTest::newRow("LEDI text") << "LEDI"
                               << "2"
                               << "abc"
                               << "2";
    // Dropping ",5" onto "2,1" would add a second comma, so the drop is refused.
    QTest::newRow("LEDU second comma") << "LEDU"
                                       << "2,1"
                                       << ",5"
                                       << "2,1";
    // Dropped text is trimmed and converted like pasted text: " 3.3\n" becomes "3,3".
    QTest::newRow("LEDU full stop, blanks") << "LEDU"
                                            << ""
                                            << " 3.3\n"
                                            << "3,3";
    QTest::newRow("LEDU unit") << "LEDU"
                               << ""
                               << "3.3 V"
                               << "";
    // A count field refuses dropped text that holds a comma.
    QTest::newRow("LEDs comma") << "LEDs"
                                << ""
                                << "1,5"
                                << "";
    QTest::newRow("LEDs digits") << "LEDs"
                                 << "1"
                                 << "5"
                                 << "15";
}

// Through a real drop event.
void WindowInputTest::drop() {
    // Any tooltip is hidden first, and the test waits until it is gone, so the check after the
    // drop sees only a tooltip raised by this drop.
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, dropped);
    QFETCH(QString, expected);
    ui::EditField* edit = field(name);
    edit->setText(start);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    // The drop point lies near the right edge, so the text lands after the existing short text:
    // "1" and "5" give "15".
    dropText(edit, dropped, QPointF(edit->width() - 4, edit->height() / 2));
    QCOMPARE(edit->text(), expected);
    // A refused drop says why at the field; one taken says nothing.
    QCOMPARE(QToolTip::isVisible(), expected == start);
    QToolTip::hideText();
}

// ------------------------------------------------------------ context menu

void WindowInputTest::contextMenuItems() {
    // The editable LEDI and the read-only OEdit list the same eight entries, separators shown as
    // "-". Being read-only only disables items, as contextMenuStates checks.
    for (ui::EditField* edit : {window->LEDI, window->OEdit}) {
        std::unique_ptr<QMenu> menu(edit->createContextMenu());
        QStringList items;
        for (QAction* action : menu->actions()) items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, (QStringList{"Undo", "-", "Cut", "Copy", "Paste", "Delete", "-", "Select All"}));
    }
}

void WindowInputTest::contextMenuStates() {
    ui::EditField* edit = window->LEDI;
    // With no text, even Select All is disabled; Paste is disabled because init emptied the
    // clipboard.
    MenuState s = menuState(edit);  // empty field, empty clipboard
    QVERIFY(!s.undo && !s.cut && !s.copy && !s.paste && !s.del && !s.selectAll);

    // After typing, Undo is on. Paste is on because the clipboard holds "3". Select All is on
    // because nothing is selected yet.
    typeText(edit, QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    s = menuState(edit);  // typed, nothing selected
    QVERIFY(s.undo && !s.cut && !s.copy && s.paste && !s.del && s.selectAll);

    edit->setSelection(0, 1);
    s = menuState(edit);  // part selected
    QVERIFY(s.cut && s.copy && s.del && s.selectAll);

    // Select All turns off once the whole text is already selected.
    edit->selectAll();
    s = menuState(edit);  // all selected
    QVERIFY(s.cut && s.copy && s.del && !s.selectAll);

    // Delete removes the selection as an undo step, so Undo brings back "12".
    triggerMenuItem(edit, "EDIT_DELETE");
    QCOMPARE(edit->text(), QString());
    triggerMenuItem(edit, "EDIT_UNDO");
    QCOMPARE(edit->text(), QStringLiteral("12"));

    // A read-only result field: copy and select only.
    ui::EditField* result = window->OEdit;
    // Text put in by setText leaves nothing to undo. Paste stays off although the clipboard still
    // holds text, because the field is read-only.
    result->setText(QStringLiteral("300"));
    s = menuState(result);
    QVERIFY(!s.undo && !s.cut && !s.copy && !s.paste && !s.del && s.selectAll);
    result->setSelection(0, 2);
    s = menuState(result);
    QVERIFY(!s.undo && !s.cut && s.copy && !s.paste && !s.del && s.selectAll);
    // Copy takes only the two selected characters, "30".
    triggerMenuItem(result, "EDIT_COPY");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("30"));
    // Select All widens the selection to the whole text and does not change the text.
    triggerMenuItem(result, "EDIT_SELECTALL");
    QCOMPARE(result->selectedText(), QStringLiteral("300"));
    QCOMPARE(result->text(), QStringLiteral("300"));
}

// Right click and the context-menu key open the field's own menu.
void WindowInputTest::contextMenuOpens() {
    // Both an editable field and a result field must open their own menu, by mouse and by key.
    for (ui::EditField* edit : {window->LEDU, window->KEdit}) {
        // A right click: press, then the context-menu event the platform
        // sends for it (QTest's widget clicks skip that step).
        QTest::mousePress(edit, Qt::RightButton, {}, QPoint(10, 9));
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(10, 9), edit->mapToGlobal(QPoint(10, 9)));
        QApplication::sendEvent(edit, &byMouse);
        QTest::mouseRelease(edit, Qt::RightButton, {}, QPoint(10, 9));
        // QTRY_VERIFY waits, because the menu may appear only after events are processed.
        QTRY_VERIFY(openMenuOf(edit));
        QMenu* menu = openMenuOf(edit);
        // Eight actions: the six items plus two separators.
        QCOMPARE(menu->actions().size(), 8);
        menu->close();
        // The first menu must be gone, or the keyboard case could find it instead of a menu opened
        // by the key.
        QTRY_VERIFY(!openMenuOf(edit));
        edit->setFocus();
        QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &byKey);
        QTRY_VERIFY(openMenuOf(edit));
        openMenuOf(edit)->close();
    }
}

// ------------------------------------------------------------ radio pair

void WindowInputTest::clickOnCheckedBoxDoesNothing() {
    // Click, Space and check() on the already-checked first box must emit nothing. Otherwise the
    // mode change would empty LEDI, as modeChangesEmptyAllInputs shows.
    QSignalSpy clicks1(window->bsSkinCheckRadioBox1, &ui::SkinRadioBox::becameChecked);
    typeText(window->LEDI, QStringLiteral("12"));
    QTest::mouseClick(window->bsSkinCheckRadioBox1, Qt::LeftButton, {}, QPoint(20, 12));
    window->bsSkinCheckRadioBox1->setFocus();
    QTest::keyClick(window->bsSkinCheckRadioBox1, Qt::Key_Space);
    window->bsSkinCheckRadioBox1->check();
    QCOMPARE(clicks1.count(), 0);
    QVERIFY(window->bsSkinCheckRadioBox1->isChecked());
    QVERIFY(!window->bsSkinCheckRadioBox2->isChecked());
    QCOMPARE(window->LEDI->text(), QStringLiteral("12"));
}

void WindowInputTest::modeChangesEmptyAllInputs() {
    // The LED type, the picture's cache key, the result and the warning are recorded first, so the
    // end of the test can show that mode switches leave them alone.
    window->LEdtip->setCurrentIndex(3);
    const qint64 picture = window->Image1->picture().cacheKey();
    window->OEdit->setText(QStringLiteral("300"));
    window->uyari->setText(QStringLiteral("Uyarı"));
    // Two rounds, so each direction is switched twice, and a switch after an earlier one still
    // empties and enables the same widgets.
    for (int round = 0; round < 2; ++round) {
        setAllInputs();
        QTest::mouseClick(window->bsSkinCheckRadioBox2, Qt::LeftButton, {}, QPoint(20, 8));
        QVERIFY(window->bsSkinCheckRadioBox2->isChecked());
        QVERIFY(!window->bsSkinCheckRadioBox1->isChecked());
        checkAllInputsEmpty();
        // With the second box checked, its group, picture, type combo, its two inputs and their
        // labels are enabled.
        for (QWidget* w :
             std::initializer_list<QWidget*>{window->bsSkinGroupBox1, window->Image1, window->LEdtip, window->Ledss,
                                             window->gerilim2, window->label5, window->Label6, window->Label7})
            QVERIFY(w->isEnabled());
        // The first mode's labels and four inputs are disabled.
        for (QWidget* w :
             std::initializer_list<QWidget*>{window->label1, window->Label2, window->Label3, window->Label4,
                                             window->LEDI, window->LEDU, window->LEDs, window->Gerilim})
            QVERIFY(!w->isEnabled());

        // Back in the first mode, all inputs are emptied again, LEDI is enabled and LEdtip
        // disabled.
        setAllInputs();
        QTest::mouseClick(window->bsSkinCheckRadioBox1, Qt::LeftButton, {}, QPoint(20, 12));
        QVERIFY(window->bsSkinCheckRadioBox1->isChecked());
        QVERIFY(!window->bsSkinCheckRadioBox2->isChecked());
        checkAllInputsEmpty();
        QVERIFY(window->LEDI->isEnabled());
        QVERIFY(!window->LEdtip->isEnabled());
    }
    // Untouched: the LED type, the picture, the results, the warning line,
    // the units and the calculation flag.
    QCOMPARE(window->LEdtip->currentIndex(), 3);
    QCOMPARE(window->Image1->picture().cacheKey(), picture);
    QCOMPARE(window->OEdit->text(), QStringLiteral("300"));
    QCOMPARE(window->uyari->text(), QStringLiteral("Uyarı"));
    QVERIFY(window->bsSkinStdLabel4->isEnabled());
    QVERIFY(window->OEdit->isEnabled());
    // Emptied with setText(""), not clear(): nothing to undo.
    QVERIFY(!window->LEDI->isUndoAvailable());
}

// Checking a box unchecks its partner first: when the handler runs, the new
// box is checked and the other one already unchecked; the other box's
// handler does not run.
void WindowInputTest::radioRuleOrder() {
    // The lambda checks both boxes at the moment box2's becameChecked fires. QVERIFY inside it
    // returns only from the lambda, but QtTest still records the failure.
    QSignalSpy clicks1(window->bsSkinCheckRadioBox1, &ui::SkinRadioBox::becameChecked);
    int ran = 0;
    connect(window->bsSkinCheckRadioBox2, &ui::SkinRadioBox::becameChecked, this, [&] {
        ++ran;
        QVERIFY(window->bsSkinCheckRadioBox2->isChecked());
        QVERIFY(!window->bsSkinCheckRadioBox1->isChecked());
    });
    QTest::mouseClick(window->bsSkinCheckRadioBox2, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(ran, 1);
    QCOMPARE(clicks1.count(), 0);
    // check() on box1 emits its own becameChecked once. box2 being unchecked emits nothing, so ran
    // stays 1.
    window->bsSkinCheckRadioBox1->check();
    QCOMPARE(clicks1.count(), 1);
    QCOMPARE(ran, 1);  // unchecking runs no handler
}

void WindowInputTest::radioClickAndSpace() {
    ui::SkinRadioBox* box2 = window->bsSkinCheckRadioBox2;
    window->LEDI->setFocus();
    // Press and release outside: not checked; the press gave the focus.
    QTest::mousePress(box2, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(QApplication::focusWidget(), box2);
    QTest::mouseMove(box2, QPoint(20, 60));
    QTest::mouseRelease(box2, Qt::LeftButton, {}, QPoint(20, 60));
    QVERIFY(!box2->isChecked());
    // The whole box is the hit area, past the end of its text too.
    QTest::mouseClick(box2, Qt::LeftButton, {}, QPoint(box2->width() - 2, box2->height() - 2));
    QVERIFY(box2->isChecked());
    // Space checks the focused box on release.
    ui::SkinRadioBox* box1 = window->bsSkinCheckRadioBox1;
    box1->setFocus();
    // The press alone checks nothing; the release of Space checks box1 and unchecks box2.
    QTest::sendKeyEvent(QTest::Press, box1, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    QVERIFY(!box1->isChecked());
    QTest::sendKeyEvent(QTest::Release, box1, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    QVERIFY(box1->isChecked());
    QVERIFY(!box2->isChecked());
    // A right click checks nothing.
    QTest::mouseClick(box2, Qt::RightButton, {}, QPoint(20, 8));
    QVERIFY(!box2->isChecked());
}

// ------------------------------------------------------------------ LEdtip

void WindowInputTest::comboTypeAhead_data() {
    // Columns: the item shown before typing, the typed text, and the item index expected
    // afterwards.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    // A single letter searches from the item after the shown one: "s" from 0 lands on 1, and from
    // 6 it wraps round to 0.
    QTest::newRow("s onward from the shown item") << 0 << "s" << 1;
    QTest::newRow("s wraps round") << 6 << "s" << 0;
    QTest::newRow("p") << 0 << "p" << 7;
    QTest::newRow("prefix with a blank") << 0 << "standart y" << 4;
    QTest::newRow("case ignored") << 0 << "STANDART MAV" << 5;
    // "ı", "I" and "i" all match the same item, index 3.
    QTest::newRow("dotless i") << 2 << "standart sarı" << 3;
    QTest::newRow("dotless i typed as I") << 0 << "STANDART SARI" << 3;
    QTest::newRow("dotless i typed as i") << 0 << "standart sari" << 3;
    // When the shown item already matches the growing prefix, it stays shown.
    QTest::newRow("prefix keeps the shown item") << 1 << "standart a" << 1;
    // With no match, the shown item stays.
    QTest::newRow("no match") << 2 << "x" << 2;
    QTest::newRow("parlak") << 0 << "parlak k" << 7;
}

// The second box is checked because LEdtip is disabled in the first mode. Rows with several
// characters rely on typeText sending them within kTypeAheadMs of each other, so they build one
// prefix.
void WindowInputTest::comboTypeAhead() {
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    window->bsSkinCheckRadioBox2->check();
    window->LEdtip->setCurrentIndex(start);
    typeText(window->LEdtip, typed);
    QCOMPARE(window->LEdtip->currentIndex(), expected);
    QVERIFY(!window->LEdtip->view()->isVisible());  // a blank opens no list
}

// After more than kTypeAheadMs, the next "s" starts a new search from item 1 and lands on 2. A "t"
// within the timeout extends the prefix to "st", which item 2 already matches.
void WindowInputTest::comboTypeAheadTimeout() {
    window->bsSkinCheckRadioBox2->check();
    typeText(window->LEdtip, QStringLiteral("s"));
    QCOMPARE(window->LEdtip->currentIndex(), 1);
    QTest::qWait(ui::SkinComboBox::kTypeAheadMs + 100);
    typeText(window->LEdtip, QStringLiteral("s"));  // a new single letter
    QCOMPARE(window->LEdtip->currentIndex(), 2);
    QTest::qWait(ui::SkinComboBox::kTypeAheadMs - 250);
    typeText(window->LEdtip, QStringLiteral("t"));  // "st": the shown item stays
    QCOMPARE(window->LEdtip->currentIndex(), 2);
    QCOMPARE(window->LEdtip->typeAheadPrefix(), QStringLiteral("st"));
}

// End lands on 7, so the combo holds eight items.
void WindowInputTest::comboKeys() {
    window->bsSkinCheckRadioBox2->check();
    ui::SkinComboBox* combo = window->LEdtip;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), 0);
    QTest::keyClick(combo, Qt::Key_End);
    QCOMPARE(combo->currentIndex(), 7);
    QTest::keyClick(combo, Qt::Key_Home);
    QCOMPARE(combo->currentIndex(), 0);
    QTest::keyClick(combo, Qt::Key_PageDown);
    QVERIFY(combo->currentIndex() > 0);
    QTest::keyClick(combo, Qt::Key_PageUp);
    QCOMPARE(combo->currentIndex(), 0);
    // Left steps back and Right forward, as Up and Down; the ends hold.
    QTest::keyClick(combo, Qt::Key_Left);
    QCOMPARE(combo->currentIndex(), 0);
    QTest::keyClick(combo, Qt::Key_Right);
    QTest::keyClick(combo, Qt::Key_Right);
    QCOMPARE(combo->currentIndex(), 2);
    QTest::keyClick(combo, Qt::Key_Left);
    QCOMPARE(combo->currentIndex(), 1);
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_Right);
    QCOMPARE(combo->currentIndex(), 7);
    QTest::keyClick(combo, Qt::Key_Left, Qt::KeypadModifier);  // keypad 4 without Num Lock
    QCOMPARE(combo->currentIndex(), 6);
    QTest::keyClick(combo, Qt::Key_Home);
    // The wheel steps through the items.
    QWheelEvent down(QPointF(20, 10), combo->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &down);
    QCOMPARE(combo->currentIndex(), 1);
    // Alt+Down opens the list; all eight items show at once.
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->view()->isVisible());
    // maxVisibleItems of 8 equals the item count, so the list shows every item without scrolling.
    QCOMPARE(combo->maxVisibleItems(), 8);
    // In the open list, Down then Return picks the item after 1, and the popup closes.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("Standart Turuncu 5mm"));
}

// Setting the same index again, and picking the shown item from the list, emit no
// currentTextChanged and keep the picture. The picture is compared by QImage cacheKey, which
// differs once another image is loaded.
void WindowInputTest::comboNoChangeOnReselect() {
    window->bsSkinCheckRadioBox2->check();
    ui::SkinComboBox* combo = window->LEdtip;
    combo->setCurrentIndex(5);
    const qint64 picture = window->Image1->picture().cacheKey();
    QSignalSpy changes(combo, &QComboBox::currentTextChanged);
    combo->setCurrentIndex(5);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Return);  // the item already shown
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(window->Image1->picture().cacheKey(), picture);
    // Down moves to another item, so one change is emitted and a new picture is loaded.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(changes.count(), 1);
    QVERIFY(window->Image1->picture().cacheKey() != picture);
}

// ---------------------------------------------------------------- previews

void WindowInputTest::previews_data() {
    // Columns: the combo index and the colour expected at the lens pixel (22,20) of its picture.
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("lens");
    QTest::newRow("KIRMIZI") << 0 << QColor(255, 0, 0);
    QTest::newRow("AMBER") << 1 << QColor(252, 165, 35);
    QTest::newRow("TURUNCU") << 2 << QColor(255, 128, 64);
    QTest::newRow("SARI") << 3 << QColor(255, 255, 0);
    QTest::newRow("YESIL") << 4 << QColor(0, 255, 0);
    QTest::newRow("MAVİ") << 5 << QColor(0, 128, 255);
    QTest::newRow("BEYAZ") << 6 << QColor(235, 235, 235);
    QTest::newRow("KIRMIZI2") << 7 << QColor(235, 235, 235);
}

void WindowInputTest::previews() {
    QFETCH(int, index);
    QFETCH(QColor, lens);
    window->bsSkinCheckRadioBox2->check();
    // setCurrentIndex with the index already shown emits nothing, as comboNoChangeOnReselect
    // shows, so index 0 needs a detour.
    if (index == 0) {  // leave and come back, to load it through the handler
        window->LEdtip->setCurrentIndex(1);
    }
    window->LEdtip->setCurrentIndex(index);
    // The table row for this index names the bitmap. The shown picture must equal the image loaded
    // from the ":/led/" resource under that name.
    const core::LedType& row = core::LedTypes[size_t(index)];
    const QImage& picture = window->Image1->picture();
    QCOMPARE(picture.size(), QSize(45, 146));
    const QImage byName(QStringLiteral(":/led/") + QString::fromUtf8(row.bitmap.data(), qsizetype(row.bitmap.size())));
    QVERIFY(!byName.isNull());
    QCOMPARE(picture, byName);
    QCOMPARE(QColor(picture.pixel(0, 145)), QColor(255, 255, 255));
    // pixel() returns the alpha byte too, so only opaque white matches qRgb(255, 255, 255). Every
    // row expects the same count.
    int white = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) white += picture.pixel(x, y) == qRgb(255, 255, 255);
    QCOMPARE(white, 4173);
    QCOMPARE(QColor(picture.pixel(22, 20)), lens);
    // Only the last row checks the extra pixel at (28,16).
    if (index == 7) QCOMPARE(QColor(picture.pixel(28, 16)), QColor(255, 0, 0));  // the red dot
    // Drawn centred, unscaled, white left out, lens kept.
    const QRect place = window->Image1->pictureRect();
    QCOMPARE(place, QRect(QPoint(5, 11), QSize(45, 146)));
    const QImage drawn = window->Image1->grab().toImage();
    // Where the source corner is white, the grab shows 192,192,192 there instead, while the lens
    // pixel appears in its own colour.
    QCOMPARE(QColor(drawn.pixel(place.x(), place.y() + 145)), QColor(192, 192, 192));
    QCOMPARE(QColor(drawn.pixel(place.x() + 22, place.y() + 20)), lens);
}

// Switching to the first mode and back keeps the same image object, by cacheKey, and the same
// combo item.
void WindowInputTest::previewSurvivesModeChanges() {
    window->bsSkinCheckRadioBox2->check();
    window->LEdtip->setCurrentIndex(4);
    const qint64 green = window->Image1->picture().cacheKey();
    window->bsSkinCheckRadioBox1->check();
    QCOMPARE(window->Image1->picture().cacheKey(), green);
    window->bsSkinCheckRadioBox2->check();
    QCOMPARE(window->Image1->picture().cacheKey(), green);
    QCOMPARE(window->LEdtip->currentText(), QStringLiteral("Standart Yeşil 5mm"));
}

void WindowInputTest::windowIcon() {
    // QVERIFY2 names the size that is missing from the icon.
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48}) QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(WindowInputTest)
#include "window_input_test.moc"
