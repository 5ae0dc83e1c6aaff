// The red notes of the details tabs: a word-wrapped label for a warning or
// a refusal under the figures.
#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

class QWidget;

namespace details {

// The notes' red, also the mark of a figure that needs attention.
inline const QColor kNoteRed{255, 0, 0};

// A note is a stop on the keyboard's way through its tab while it has a
// text, so that a screen reader reaches the warning and reads it where it
// stands; an empty note is hidden and passed by. The focus shows as a
// dotted frame round the text.
class NoteLabel : public QLabel {
    Q_OBJECT
public:
    NoteLabel(const QString& name, QWidget* parent, const QRect& box);

    // Shows `text` (nothing changes when it is the same); a note that has
    // its window's focus and loses its text hands the focus back to the
    // control before it.
    void setNote(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace details
