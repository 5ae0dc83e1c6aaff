#include "ui/editfield.h"

#include "ui/fonts.h"
#include "ui/skindata.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

EditField::EditField(const QString& objectName, QWidget* parent, const QRect& designRect) : QLineEdit(parent) {
    setObjectName(objectName);
    setFont(editFont());
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextMargins(2, 0, 2, 0);
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(255, 255, 255));
        p.setColor(group, QPalette::Text, QColor(0, 0, 0));
        p.setColor(group, QPalette::Highlight, QColor(0, 120, 215));
        p.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    setPalette(p);
    setGeometry(designRect);
}

void EditField::setTextIfChanged(const QString& newText) {
    if (text() == newText) return;
    setText(newText);
    // setText leaves the caret at the end, which scrolls a text wider than
    // the field to its tail; a fresh result is read from its first digit.
    // An input the program rewrites (a count lowered to the maximum) keeps
    // the caret at the end, where the user goes on typing.
    if (isReadOnly()) setCursorPosition(0);
}

void EditField::setNumberKind(NumberKind kind) { setValidator(new NumberTextValidator(kind, this)); }

void EditField::filterTypedCharacter(QChar& key) const {
    if (const NumberTextValidator* number = numberValidator()) ui::filterTypedCharacter(number->kind(), text(), key);
}

void EditField::setDescription(const QString& text) {
    if (toolTip() == text) return;
    setToolTip(text);
    setAccessibleDescription(text);
    emit descriptionChanged(text);
}

namespace {
// A key event that carries a typed character: printable text or Backspace.
bool carriesTypedCharacters(const QKeyEvent* event) {
    // Control (without Alt: Ctrl+Alt is AltGr on Windows) makes a shortcut
    // such as Ctrl+V or Ctrl+Z, whatever text the platform attaches.
    const auto mods = event->modifiers();
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier)) return false;
    if (event->key() == Qt::Key_Backspace) return true;
    const QString text = event->text();
    if (text.isEmpty()) return false;
    for (const QChar ch : text)
        if (!ch.isPrint()) return false;
    return true;
}
}  // namespace

const NumberTextValidator* EditField::numberValidator() const {
    return qobject_cast<const NumberTextValidator*>(validator());
}

// As QLineEdit::paste, with the pasted text cleaned.
void EditField::pasteCleaned(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    const NumberTextValidator* number = numberValidator();
    const QString cleaned = number ? number->cleanInsertedText(clip) : clip;
    // A text that needs no cleaning is pasted by QLineEdit itself, which
    // also makes the paste an undo step of its own.
    if (mode == QClipboard::Clipboard && cleaned == clip)
        paste();
    else if (!cleaned.isEmpty() || hasSelectedText())
        insert(cleaned);
}

void EditField::keyPressEvent(QKeyEvent* event) {
    if (numberValidator() && event->matches(QKeySequence::Paste)) {
        pasteCleaned(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (!keyPress_ || !carriesTypedCharacters(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        QChar key(kBackspace);
        keyPress_(key);
        if (key.isNull())
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    // One call per character, in order; each call sees the field's text
    // as it is before the event is applied.
    QString passed;
    for (const QChar typed : event->text()) {
        QChar key = typed;
        keyPress_(key);
        if (!key.isNull()) passed += key;
    }
    if (passed == event->text()) {
        QLineEdit::keyPressEvent(event);
    } else if (!passed.isEmpty()) {
        QKeyEvent filtered(event->type(), 0, event->modifiers(), passed, event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&filtered);
        event->setAccepted(filtered.isAccepted());
    } else {
        event->accept();
    }
}

void EditField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection.
    if (numberValidator() && event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteCleaned(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditField::dropEvent(QDropEvent* event) {
    const NumberTextValidator* number = numberValidator();
    const QMimeData* mime = event->mimeData();
    if (!number || !mime || !mime->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cleaned;
    cleaned.setText(number->cleanInsertedText(mime->text()));
    QDropEvent copy(event->position(), event->possibleActions(), &cleaned, event->buttons(), event->modifiers(),
                    event->type());
    copy.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

QMenu* EditField::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("editContextMenu"));
    applyMenuSkin(menu);
    const bool readOnly = isReadOnly();
    const bool selected = hasSelectedText();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    const bool clipboardText = clip && clip->hasText() && !clip->text().isEmpty();

    auto add = [&](const char* key, bool enabled, auto slot) {
        QAction* action = addMenuItem(menu, key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("EDIT_UNDO", isUndoAvailable() && !readOnly, &QLineEdit::undo);
    menu->addSeparator();
    add("EDIT_CUT", selected && !readOnly, &QLineEdit::cut);
    add("EDIT_COPY", selected, &QLineEdit::copy);
    add("EDIT_PASTE", clipboardText && !readOnly, [this] { pasteCleaned(QClipboard::Clipboard); });
    add("EDIT_DELETE", selected && !readOnly, &QLineEdit::del);
    menu->addSeparator();
    add("EDIT_SELECTALL", selectedText().size() < text().size(), &QLineEdit::selectAll);
    return menu;
}

void EditField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void EditField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    // The fields are not drawn with the skin: a plain two-line frame, the
    // outer line in the system's button-shadow grey and the inner one in
    // its button-face grey, enabled or not.
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(outer);
    painter.setPen(QColor(240, 240, 240));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
}

}  // namespace ui
