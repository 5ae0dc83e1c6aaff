#include "details/notelabel.h"

#include "ui/fonts.h"

#include <QLabel>

namespace details {

QLabel* noteLabel(const QString& name, QWidget* parent, const QRect& box) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(ui::labelFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kNoteRed);
    label->setPalette(p);
    return label;
}

}  // namespace details
