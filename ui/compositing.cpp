#include "ui/compositing.h"

#include <QGuiApplication>

#if LEDCALC_HAVE_X11
// Xlib's macros (None, KeyPress, Bool...) collide with Qt's names; this file
// includes nothing after it.
#include <X11/Xlib.h>
#endif

namespace ui {

bool windowSystemComposites() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) return true;
#if LEDCALC_HAVE_X11
    if (platform == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        Display* display = x11 ? x11->display() : nullptr;
        if (!display) return false;
        const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
        const Atom atom = XInternAtom(display, selection.constData(), False);
        return XGetSelectionOwner(display, atom) != None;
    }
#endif
    return false;
}

}  // namespace ui
