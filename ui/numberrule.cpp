/*
 * Applies one number rule in two places. filterTypedCharacter checks a single keystroke and
 * changes the key in place. isNumberText checks a whole text, and NumberTextValidator calls it
 * from validate. cleanInsertedText prepares pasted text before that check.
 */
#include "ui/numberrule.h"

namespace ui {

namespace {
bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }
}  // namespace

void filterTypedCharacter(NumberKind kind, const QString& text, QChar& key) {
    // The dot becomes a comma before any test, so it obeys the one-comma rule. With "12" it passes
    // as ","; with "12,5" it is dropped.
    if (kind == NumberKind::Real && key == u'.') key = u',';
    if (isDigit(key) || key == QChar(kBackspace)) return;
    if (kind == NumberKind::Real && key == u',' && !text.contains(u',')) return;
    key = QChar();
}

bool isNumberText(NumberKind kind, const QString& text) {
    int commas = 0;
    for (const QChar ch : text) {
        if (isDigit(ch)) continue;
        // ++commas runs only for a comma in a Real field, thanks to short-circuiting. A second
        // comma makes it 2 and falls through to false. Empty text passes.
        if (ch == u',' && kind == NumberKind::Real && ++commas == 1) continue;
        return false;
    }
    return true;
}

QString refusalText(NumberKind kind) {
    return kind == NumberKind::Real ? QStringLiteral("Yalnızca rakam ve bir virgül") : QStringLiteral("Yalnızca rakam");
}

NumberTextValidator::NumberTextValidator(NumberKind kind, QObject* parent) : QValidator(parent), kind_(kind) {}

// The cursor position is ignored; only the whole text decides.
QValidator::State NumberTextValidator::validate(QString& input, int&) const {
    return isNumberText(kind_, input) ? Acceptable : Invalid;
}

QString NumberTextValidator::cleanInsertedText(const QString& text) const {
    QString cleaned = text.trimmed();
    if (kind_ == NumberKind::Real) cleaned.replace(u'.', u',');
    return cleaned;
}

}  // namespace ui
