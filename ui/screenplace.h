// Where a point of a widget lies on the screen, as the window system has
// the window now.
#pragma once

#include <QPoint>

class QWidget;

namespace ui {

// The global position of `local` in `widget`. On X11 (unscaled) it asks the
// X server where the widget's top-level window is, so that a popup opens at
// its button even if the toolkit's own record of the window's place has
// fallen behind a window manager's reparenting; elsewhere, and on scaled
// screens, it is QWidget::mapToGlobal.
QPoint globalPoint(const QWidget* widget, const QPoint& local);

}  // namespace ui
