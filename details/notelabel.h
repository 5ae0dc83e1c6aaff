// The red notes of the details tabs: a word-wrapped label for a warning or
// a refusal under the figures.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace details {

// The notes' red, also the mark of a figure that needs attention.
inline const QColor kNoteRed{255, 0, 0};

QLabel* noteLabel(const QString& name, QWidget* parent, const QRect& box);

}  // namespace details
