/*
 * Builds the two label-and-field pairs the details tabs lay out, each placed by the caller's
 * rectangles: a read-only figure field with a StdLabel, and a QLabel for a field the user types
 * into.
 */
#include "details/tabfields.h"

#include "ui/accessibility.h"
#include "ui/editfield.h"
#include "ui/fonts.h"
#include "ui/stdlabel.h"

#include <QLabel>

namespace details {

ui::EditField* figureField(QWidget* parent, const QString& name, const QString& labelText, int labelX, const QRect& box,
                           const QString& accessiblePrefix) {
    auto* label = new ui::StdLabel(name + QStringLiteral("Label"), parent,
                                   {labelX, box.y() + 3, box.x() - labelX - 4, 13}, labelText);
    auto* field = new ui::EditField(name, parent, box);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::StrongFocus);
    // Starts as kNoFigure, so a figure reads as none until its tab writes one.
    field->setText(kNoFigure);
    label->setBuddy(field);
    field->setAccessibleName(accessiblePrefix + ui::accessibleNameOf(labelText));
    return field;
}

QLabel* inputLabel(const QString& name, QWidget* parent, const QRect& box, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(ui::labelFont());
    label->setGeometry(box);
    return label;
}

}  // namespace details
