#include "ui/accessibility.h"

#include "ui/imagebox.h"
#include "ui/skincombobox.h"
#include "ui/stdlabel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QTabBar>
#include <QToolButton>

namespace ui {

namespace {

// Qt names a combo box on Linux after its shown item; a screen reader then
// says the item twice and never the field's label. Here the name is the
// accessible name (the label's text) and the item is the value.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(SkinComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The drop-down list is the box's one child, as with Qt's own combo box.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    SkinComboBox* box() const { return static_cast<SkinComboBox*>(widget()); }
};

// A label, read by its text and labelling its buddy as Qt's own, that also
// offers the text itself: a change of it then reaches a screen reader as the
// text removed and the text inserted (StdLabel::setTextIfChanged sends them), so
// that a new warning is heard without the focus moving to it.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(StdLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return label()->text();
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy())
            related.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        return related;
    }

    // Read-only text without a caret or a selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    StdLabel* label() const { return static_cast<StdLabel*>(widget()); }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("ui::SkinComboBox"))
        return new ComboBoxAccessible(static_cast<SkinComboBox*>(object));
    if (className == QLatin1String("ui::ImageBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String("ui::StdLabel")) return new LabelAccessible(static_cast<StdLabel*>(object));
    return nullptr;  // Qt's own
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    (void)installed;
}

void nameScrollButtons(QTabBar* bar) {
    // Qt's own names for its two buttons, and the arrows they show as a
    // second sign of which is which.
    for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        const QString name = button->objectName();
        if (name == QLatin1String("ScrollLeftButton") || button->arrowType() == Qt::LeftArrow)
            button->setAccessibleName(QStringLiteral("Sola kaydır"));
        else if (name == QLatin1String("ScrollRightButton") || button->arrowType() == Qt::RightArrow)
            button->setAccessibleName(QStringLiteral("Sağa kaydır"));
    }
}

QString accessibleNameOf(QString labelText) {
    labelText.remove(u'&');
    while (labelText.endsWith(u' ') || labelText.endsWith(u':')) labelText.chop(1);
    return labelText;
}

}  // namespace ui
