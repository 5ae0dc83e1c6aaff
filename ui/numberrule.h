// What the window's six input fields admit. The current, the LED voltage
// and the two supplies take a real value with the decimal comma; the two
// series counts take whole numbers. The same rule decides a typed
// character (the key filters) and a pasted or dropped text (the
// validator), so the two cannot drift apart.
#pragma once

#include <QString>
#include <QValidator>

namespace ui {

enum class NumberKind { Real, Count };

// Backspace, as the key filters receive it (character code 8).
inline constexpr char16_t kBackspace = 8;

// One typed character for a field of `kind` that holds `text`: digits and
// backspace pass; in a Real field a comma passes while the text has none,
// and a "." is taken as the comma (the keypad of most keyboards gives ".",
// and dropping it would turn 12.5 into 125 without a word). Anything else
// becomes the null character, which drops the keystroke.
void filterTypedCharacter(NumberKind kind, const QString& text, QChar& key);

// Whether a whole field text is what typed characters can build: digits
// and, in a Real field, at most one comma.
bool isNumberText(NumberKind kind, const QString& text);

// Why a pasted text was refused, in a word: "Yalnızca rakam ve bir virgül"
// for a real value, "Yalnızca rakam" for a count.
QString refusalText(NumberKind kind);

// Accepts a whole field text by isNumberText; anything else is Invalid
// (never Intermediate), so a paste, drop or input-method commit that would
// break the rule is refused.
class NumberTextValidator : public QValidator {
    Q_OBJECT
public:
    NumberTextValidator(NumberKind kind, QObject* parent);
    NumberKind kind() const { return kind_; }
    State validate(QString& input, int& pos) const override;
    // A pasted or dropped text as the field takes it, before the whole
    // text is checked: without leading and trailing blanks (a copied number
    // often ends in a line break), and in a Real field with "." as ",",
    // since copied numbers mostly carry a decimal point.
    QString cleanInsertedText(const QString& text) const;

private:
    NumberKind kind_;
};

}  // namespace ui
