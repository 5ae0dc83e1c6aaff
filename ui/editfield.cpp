#include "ui/editfield.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/screenplace.h"
#include "ui/skinmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ui {

EditField::EditField(const QString& objectName, QWidget* parent, const QRect& designRect) : QLineEdit(parent) {
    setObjectName(objectName);
    setFont(textFont());
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextMargins(2, 0, 2, 0);
    setPalette(fieldPalette(palette()));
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
    const bool open = QToolTip::isVisible() && QToolTip::text() == toolTip();
    setToolTip(text);
    setAccessibleDescription(text);
    // A tool tip open on the field shows the new text where it stands, or
    // closes when the text is gone: OEdit's stale advice could name a
    // resistor that burns.
    if (open) QToolTip::showText(toolTipAt_, text, this);
    emit descriptionChanged(text);
}

// Where the tool tip was last asked for (the pointer at rest), so that an
// open one is shown again in the same place when the description changes.
bool EditField::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) toolTipAt_ = static_cast<QHelpEvent*>(event)->globalPos();
    return QLineEdit::event(event);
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

bool EditField::admitsInsertion(const QString& inserted) {
    const NumberTextValidator* number = numberValidator();
    if (!number) return true;
    QString after = text();
    after.replace(hasSelectedText() ? selectionStart() : cursorPosition(), selectedText().size(), inserted);
    if (isNumberText(number->kind(), after)) return true;
    sayWhyRefused(*number);
    return false;
}

void EditField::sayWhyRefused(const NumberTextValidator& number) {
    // Just under the field, where the eye is, for a few seconds; the text,
    // the selection and the undo steps stay as they were. A tool tip stands
    // a mouse pointer's height below the point it is given, so the point is
    // the field's top-left corner.
    constexpr int kShownMs = 4000;
    QToolTip::showText(globalPoint(this, QPoint()), refusalText(number.kind()), this, rect(), kShownMs);
}

// As QLineEdit::paste, with the pasted text cleaned.
void EditField::pasteCleaned(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    const NumberTextValidator* number = numberValidator();
    const QString cleaned = number ? number->cleanInsertedText(clip) : clip;
    if (!admitsInsertion(cleaned)) return;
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
    // Ctrl+Y redoes where the platform's Redo is Ctrl+Shift+Z only.
    if (menuLanguage_ == MenuLanguage::Turkish && event->key() == Qt::Key_Y &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        if (!isReadOnly()) redo();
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
    const QString before = text();
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
    // A text dragged in from elsewhere that left the field as it was was
    // refused by the number rule: say why, as for a paste. (A drag within
    // the field may put its text back where it was.)
    if (!isReadOnly() && event->source() != this && !cleaned.text().isEmpty() && text() == before)
        sayWhyRefused(*number);
}

QMenu* EditField::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("editContextMenu"));
    applyMenuSkin(menu);
    const bool turkish = menuLanguage_ == MenuLanguage::Turkish;
    const bool readOnly = isReadOnly();
    const bool selected = hasSelectedText();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    const bool clipboardText = clip && clip->hasText() && !clip->text().isEmpty();

    auto add = [&](const char* key, bool enabled, auto slot) {
        QAction* action = turkish ? addTurkishMenuItem(menu, key) : addMenuItem(menu, key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("EDIT_UNDO", isUndoAvailable() && !readOnly, &QLineEdit::undo);
    if (turkish) add("EDIT_REDO", isRedoAvailable() && !readOnly, &QLineEdit::redo);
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
    painter.setPen(plain::kButtonShadow);
    painter.drawRect(outer);
    painter.setPen(plain::kButtonFace);
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
}

}  // namespace ui
