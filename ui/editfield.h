// The window's edit fields:
// one line, plain frame, own context menu, an optional key filter that sees
// every typed character before the field applies it, and an optional
// number rule that the key filter and the validator of pasted or dropped
// text both follow.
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

    // The fields' own context menu, built for the field's current state
    // ("Undo", -, "Cut", "Copy", "Paste", "Delete", -, "Select All").
    QMenu* createContextMenu();

signals:
    void descriptionChanged(const QString& text);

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

}  // namespace ui
