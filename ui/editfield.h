// The window's edit fields:
// one line, plain frame, own context menu, an optional key filter that sees
// every typed character before the field applies it, and a validator that
// refuses pasted or dropped text the key filter would not have let in.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QValidator>

#include <functional>

class QMenu;

namespace ui {

// Accepts a whole field text made only of digits and, when commaAllowed,
// at most one comma; anything else is Invalid (never Intermediate), so a
// paste, drop or input-method commit that would break the rule is refused.
class NumberTextValidator : public QValidator {
    Q_OBJECT
public:
    NumberTextValidator(bool commaAllowed, QObject* parent);
    State validate(QString& input, int& pos) const override;
    // A pasted or dropped text as the field takes it, before the whole
    // text is checked: without leading and trailing blanks (a copied number
    // often ends in a line break), and with "." as "," where a comma is
    // allowed, since copied numbers mostly carry a decimal point.
    QString cleanInsertedText(const QString& text) const;

private:
    bool commaAllowed_;
};

class EditField : public QLineEdit {
    Q_OBJECT
public:
    // Backspace, as the key filters receive it (character code 8).
    static constexpr char16_t kBackspace = 8;

    // A key filter: called once per typed character, before the field
    // applies it; setting the character to the null character drops it.
    using KeyPressFilter = std::function<void(QChar& key)>;

    EditField(const QString& objectName, QWidget* parent, const QRect& designRect);

    void setKeyPressFilter(KeyPressFilter filter) { keyPress_ = std::move(filter); }

    // Replaces the text only when it differs: an equal text would still
    // move the caret, drop the selection and wipe the undo history. A
    // replaced text shows its beginning: the caret goes to the start.
    void setTextIfChanged(const QString& text);

    // The fields' own context menu, built for the field's current state
    // ("Undo", -, "Cut", "Copy", "Paste", "Delete", -, "Select All").
    QMenu* createContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Pasted and dropped text goes through the number validator's
    // cleaning first, whichever way it arrives.
    const NumberTextValidator* numberValidator() const;
    void pasteCleaned(QClipboard::Mode mode);

    KeyPressFilter keyPress_;
};

// The key filters of the number fields, for EditField::setKeyPressFilter.
// Real numbers: digits, one comma in the field, backspace; a typed "." is
// the decimal comma (the keypad of most keyboards gives ".", and dropping
// it would turn 12.5 into 125 without a word).
void realNumberFilter(const EditField* field, QChar& key);
// Counts: digits and backspace.
void countFilter(QChar& key);

}  // namespace ui
