// The window's edit fields:
// one line, plain frame, own context menu, an optional key filter that sees
// every typed character before the field applies it, and an optional
// number rule that the key filter and the validator of pasted or dropped
// text both follow. A paste the rule refuses changes nothing and says why
// in a tool tip at the field.
#pragma once

#include "ui/numberrule.h"

#include <QClipboard>
#include <QLineEdit>

#include <functional>

class QMenu;

namespace ui {

class EditField : public QLineEdit {
    Q_OBJECT
public:
    // A key filter: called once per typed character, before the field
    // applies it; setting the character to the null character drops it.
    using KeyPressFilter = std::function<void(QChar& key)>;

    EditField(const QString& objectName, QWidget* parent, const QRect& designRect);

    void setKeyPressFilter(KeyPressFilter filter) { keyPress_ = std::move(filter); }

    // What the field admits: typed characters by filterTypedCharacter,
    // pasted and dropped text by the validator this installs.
    void setNumberKind(NumberKind kind);
    // The number rule for one typed character (the null character drops
    // it); a field without a number kind takes every character.
    void filterTypedCharacter(QChar& key) const;

    // Replaces the text only when it differs: an equal text would still
    // move the caret, drop the selection and wipe the undo history. A
    // replaced text shows its beginning: the caret goes to the start.
    void setTextIfChanged(const QString& text);

    // The field's description: its tool tip and, for screen readers, its
    // accessible description, always the same text. Rewritten only when it
    // differs, so that an unchanged text causes no tool-tip churn.
    QString description() const { return toolTip(); }
    void setDescription(const QString& text);

    // The language of the context menu: the main window's fields keep the
    // skin's English menu; the program's own windows speak Turkish, with
    // Redo beside Undo and each item's shortcut, and take Ctrl+Y for Redo
    // on every platform (Ctrl+Shift+Z too, where that is the platform's).
    enum class MenuLanguage { SkinEnglish, Turkish };
    void setMenuLanguage(MenuLanguage language) { menuLanguage_ = language; }
    MenuLanguage menuLanguage() const { return menuLanguage_; }

    // The fields' own context menu, built for the field's current state:
    // in English "Undo", -, "Cut", "Copy", "Paste", "Delete", -,
    // "Select All"; in Turkish "Geri Al", "Yinele", -, "Kes", "Kopyala",
    // "Yapıştır", "Sil", -, "Tümünü Seç". The items are named after their
    // skin text keys (EDIT_UNDO, EDIT_REDO, ...) in either language.
    QMenu* createContextMenu();

signals:
    void descriptionChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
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
    // Whether `inserted` in place of the selection, or at the caret, leaves
    // a text the number rule admits; if not, the tool tip says why.
    bool admitsInsertion(const QString& inserted);
    // The tool tip under the field that says what the number rule takes.
    void sayWhyRefused(const NumberTextValidator& number);

    KeyPressFilter keyPress_;
    MenuLanguage menuLanguage_ = MenuLanguage::SkinEnglish;
    QPoint toolTipAt_;  // where the tool tip was last asked for
};

}  // namespace ui
