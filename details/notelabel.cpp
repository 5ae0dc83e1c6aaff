#include "details/notelabel.h"

#include "ui/fonts.h"

#include <QPainter>

namespace details {

NoteLabel::NoteLabel(const QString& name, QWidget* parent, const QRect& box) : QLabel(parent) {
    setObjectName(name);
    setFont(ui::labelFont());
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometry(box);
    // On the keyboard's way wherever the tab puts it, but hidden while it
    // is empty: Tab passes hidden controls by, and an empty note looks
    // the same.
    setFocusPolicy(Qt::StrongFocus);
    hide();
    QPalette p = palette();
    p.setColor(QPalette::WindowText, kNoteRed);
    setPalette(p);
}

void NoteLabel::setNote(const QString& text) {
    if (text == this->text()) return;
    // The window's focus, also while the window is in the background: the
    // main window's inputs change what the notes say.
    if (text.isEmpty() && window()->focusWidget() == this) focusPreviousChild();
    setText(text);
    setVisible(!text.isEmpty());
}

void NoteLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus() || text().isEmpty()) return;
    QPainter p(this);
    QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    p.setPen(dotted);
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()) | Qt::TextWordWrap, this->text());
    p.drawRect(text.adjusted(-2, -1, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
}

}  // namespace details
