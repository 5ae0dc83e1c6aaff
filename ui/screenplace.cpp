/*
 * Maps a widget point to screen coordinates. In an X11 build running on xcb it asks the X server
 * through Xlib. On every other path it returns QWidget::mapToGlobal's answer.
 */
#include "ui/screenplace.h"

#include <QGuiApplication>
#include <QWidget>

#if LEDCALC_HAVE_X11
// Xlib's macros (None, KeyPress, Bool...) collide with Qt's names; this file
// includes nothing after it.
#include <X11/Xlib.h>
#endif

namespace ui {

QPoint globalPoint(const QWidget* widget, const QPoint& local) {
    const QPoint mapped = widget->mapToGlobal(local);
#if LEDCALC_HAVE_X11
    const QWidget* window = widget->window();
    // The X server counts device pixels, so its answer is used only at a device pixel ratio of 1
    // and only when the window has a native handle.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId() ||
        window->devicePixelRatioF() != 1.0)
        return mapped;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return mapped;
    // XTranslateCoordinates starts from the top-level native window, so the point is first made
    // relative to that window; root-window coordinates are screen coordinates.
    const QPoint inWindow = widget->mapTo(window, local);
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, Window(window->internalWinId()), DefaultRootWindow(display), inWindow.x(),
                               inWindow.y(), &x, &y, &child))
        return mapped;
    return {x, y};
#else
    return mapped;
#endif
}

}  // namespace ui
