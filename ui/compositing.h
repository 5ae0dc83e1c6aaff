// Whether the window system composites top-level windows, so that a
// translucent window shows what lies behind its transparent pixels.
#pragma once

namespace ui {

// True on Wayland (every Wayland display server composites) and on X11 while
// a compositing manager runs (it owns the _NET_WM_CM_S<screen> selection);
// false elsewhere, and on X11 without a compositing manager, where a window's
// transparent pixels would show black and only a window shape cuts it.
// Needs the application object.
bool windowSystemComposites();

}  // namespace ui
