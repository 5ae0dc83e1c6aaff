#include "ui/skincombobox.h"

#include "ui/fonts.h"
#include "ui/screenplace.h"
#include "ui/skindata.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>

namespace ui {

namespace {
// The list drops down below the box, as a Windows drop-down list does
// (Fusion would lay it over the box, centred on the shown item).
class DropDownBelowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
}  // namespace

SkinComboBox::SkinComboBox(const QString& objectName, QWidget* parent, const QRect& designRect) : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(false);
    setFont(textFont());
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(8);
    setInsertPolicy(QComboBox::NoInsert);
    setGeometry(designRect);
    auto* style = new DropDownBelowStyle(QStringLiteral("Fusion"));
    style->setParent(this);
    setStyle(style);

    // The list: skin's list font, the focused item in white on dark.
    QAbstractItemView* list = view();
    list->setFont(textFont());
    QPalette p = list->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, skin::kWindow);
        p.setColor(group, QPalette::Text, skin::kWindowText);
        p.setColor(group, QPalette::Highlight, skin::kDark);
        p.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    }
    list->setPalette(p);
    // A dark one-pixel frame around the list.
    if (auto* frame = qobject_cast<QFrame*>(list->parentWidget())) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        QPalette fp = frame->palette();
        fp.setColor(QPalette::WindowText, skin::kDark);
        frame->setPalette(fp);
    }
}

QString SkinComboBox::typeAheadPrefix() const {
    if (!lastKey_.isValid() || lastKey_.elapsed() >= kTypeAheadMs) return {};
    return prefix_;
}

void SkinComboBox::typeAhead(const QString& text) {
    prefix_ = typeAheadPrefix() + text;
    lastKey_.start();
    const int count = this->count();
    if (count == 0) return;
    const int shown = currentIndex() < 0 ? 0 : currentIndex();
    // A single letter looks onward from the shown item, a longer prefix
    // from the shown item itself.
    const int first = prefix_.size() == 1 ? shown + 1 : shown;
    // Case is ignored by comparing upper case, so that the dotless ı of
    // "Sarı" matches a typed I as it does on Windows.
    const QString wanted = prefix_.toUpper();
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (itemText(index).toUpper().startsWith(wanted)) {
            if (index != currentIndex()) setCurrentIndex(index);
            return;
        }
    }
}

// QComboBox places the list from the toolkit's record of where the window
// is; where the window system has the window elsewhere, the list follows the
// window system.
void SkinComboBox::showPopup() {
    QComboBox::showPopup();
    const QPoint shift = globalPoint(this, QPoint()) - mapToGlobal(QPoint());
    QWidget* list = view()->window();
    if (!shift.isNull() && list != window()) list->move(list->pos() + shift);
}

void SkinComboBox::keyPressEvent(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((mods & Qt::AltModifier) && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        showPopup();
        event->accept();
        return;
    }
    if (key == Qt::Key_F4 && mods == Qt::NoModifier) {
        showPopup();
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    if (printable && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        typeAhead(text);  // Space included: it belongs to the prefix
        event->accept();
        return;
    }
    if (key == Qt::Key_Space) {  // never opens the list
        event->accept();
        return;
    }
    // A drop-down list steps back with Left and forward with Right, as with
    // Up and Down; QComboBox leaves these keys to an editable box's text.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::NoModifier) {
        QKeyEvent step(event->type(), key == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down, event->modifiers(), QString(),
                       event->isAutoRepeat(), ushort(event->count()));
        QComboBox::keyPressEvent(&step);
        event->setAccepted(step.isAccepted());
        return;
    }
    QComboBox::keyPressEvent(event);
}

void SkinComboBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool enabled = isEnabled();
    const QRect box = rect();
    const int buttonWidth = 17;

    // Field: dark frame, white inside (face when disabled).
    painter.fillRect(box, skin::kDark);
    const QRect field(2, 2, box.width() - buttonWidth - 3, box.height() - 4);
    painter.fillRect(field, enabled ? skin::kWindow : skin::kFace);

    // Button: dark with a yellow ring edge and a yellow arrow.
    const QRect button(box.width() - buttonWidth - 1, 1, buttonWidth, box.height() - 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(enabled ? skin::kBorder : skin::kButtonShadow, 1));
    painter.setBrush(skin::kDark);
    painter.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    QPainterPath arrow;
    const QPointF c = QRectF(button).center();
    arrow.moveTo(c.x() - 4, c.y() - 2);
    arrow.lineTo(c.x() + 4, c.y() - 2);
    arrow.lineTo(c.x(), c.y() + 2.5);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? skin::kBorder : skin::kButtonShadow);
    painter.drawPath(arrow);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Text; the focused box shows it selected, as a Windows drop-down list.
    const QRect textBox = field.adjusted(1, 1, -1, -1);
    painter.setFont(font());
    if (hasFocus() && enabled) {
        painter.fillRect(textBox, skin::kHighlight);
        painter.setPen(skin::kHighlightText);
    } else {
        painter.setPen(enabled ? skin::kWindowText : skin::kDisabledText);
    }
    painter.drawText(textBox.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
    if (hasFocus() && enabled) {
        painter.setPen(QPen(skin::kFaceText, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(textBox.adjusted(0, 0, -1, -1));
    }
}

}  // namespace ui
