#include "ui/skinradiobox.h"

#include "ui/fonts.h"
#include "ui/skindata.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

// What a screen reader sees: a radio button (Qt's own interface calls a
// non-exclusive checkable button a check box), checked or not; "press"
// checks it by the rules of check().
class SkinRadioBoxAccessible : public QAccessibleWidget {
public:
    explicit SkinRadioBoxAccessible(SkinRadioBox* box) : QAccessibleWidget(box, QAccessible::RadioButton) {}
    SkinRadioBox* box() const { return static_cast<SkinRadioBox*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        s.pressed = box()->isDown();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && box()->isEnabled()) box()->check();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::SkinRadioBox") && object && object->isWidgetType())
        return new SkinRadioBoxAccessible(static_cast<SkinRadioBox*>(object));
    return nullptr;
}

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

SkinRadioBox::SkinRadioBox(const QString& objectName, QWidget* parent, const QRect& designRect, const QString& text,
                           int groupIndex)
    : QRadioButton(text, parent), groupIndex_(groupIndex) {
    setObjectName(objectName);
    // Not auto-exclusive: Qt would take the unchecked box out of the Tab
    // order. The group rule is check()'s.
    setAutoExclusive(false);
    installAccessibleFactory();
    setFont(textFont());
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(designRect);
}

void SkinRadioBox::check() {
    if (isChecked()) return;
    setChecked(true);
    repaint();
    if (groupIndex_ != 0 && parentWidget()) {
        const auto siblings = parentWidget()->findChildren<SkinRadioBox*>(QString(), Qt::FindDirectChildrenOnly);
        for (SkinRadioBox* other : siblings)
            if (other != this && other->groupIndex_ == groupIndex_ && other->isChecked()) other->setChecked(false);
    }
    emit Click();
}

// The whole box is the hit area, not only the indicator and the text.
bool SkinRadioBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// QAbstractButton calls this on a released click or Space; never unchecks.
void SkinRadioBox::nextCheckState() { check(); }

void SkinRadioBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int size = 13;
    const QRectF mark(1.5, (height() - size) / 2.0 + 0.5, size - 1, size - 1);
    const bool enabled = isEnabled();

    // Indicator: a yellow ring; light inside when clear, a dark ball with
    // a yellow dot when checked; darker while pressed.
    QColor ring = enabled ? skin::kBorder : skin::kDisabledText;
    if (isDown()) ring = ring.darker(125);
    painter.setPen(QPen(skin::kDarker, 1));
    painter.setBrush(ring);
    painter.drawEllipse(mark);
    painter.setPen(Qt::NoPen);
    if (isChecked()) {
        painter.setBrush(isDown() ? skin::kDarker : skin::kDark);
        painter.drawEllipse(mark.adjusted(2.5, 2.5, -2.5, -2.5));
        painter.setBrush(enabled ? skin::kHighlight : skin::kButtonHighlight);
        painter.drawEllipse(mark.adjusted(4.5, 4.5, -4.5, -4.5));
    } else {
        painter.setBrush(isDown() ? skin::kButtonShadow : (enabled ? skin::kWindow : skin::kButtonHighlight));
        painter.drawEllipse(mark.adjusted(2.5, 2.5, -2.5, -2.5));
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font());
    painter.setPen(enabled ? skin::kFaceText : skin::kDisabledText);
    const QRect textBox(size + 3, 0, width() - size - 3, height());
    const QRect drawn = painter.boundingRect(textBox, Qt::AlignLeft | Qt::AlignVCenter, text());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QPen dots(skin::kFaceText, 1, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawn.adjusted(-2, 0, 1, -1).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

}  // namespace ui
