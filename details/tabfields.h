// The fields of the details tabs and their labels: a figure the tab shows
// (a label and a read-only field) and the label of a field the user types
// into.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace ui {
class EditField;
}  // namespace ui

namespace details {

// What a figure shows while there is none to show.
inline const QString kNoFigure = QStringLiteral("—");

// A figure: its label from `labelX` up to the field, and a read-only field
// in `box` that the keyboard and a screen reader reach (the window's result
// fields take only clicks; here the figures are what the tab is for). The
// field is named `name` and, for screen readers, `accessiblePrefix` and its
// label's text; the label is `name` + "Label".
ui::EditField* figureField(QWidget* parent, const QString& name, const QString& labelText, int labelX, const QRect& box,
                           const QString& accessiblePrefix = {});

// The label of a field the user types into, in the window's label font. It
// is a QLabel, not a StdLabel: StdLabel draws its text plain, and this one
// shows its mnemonic, which moves the focus to its buddy.
QLabel* inputLabel(const QString& name, QWidget* parent, const QRect& box, const QString& text);

}  // namespace details
