#pragma once
// The window flags of a pop-up that belongs to a main window: a top-level
// window of its own that stays above its owner. Under X11 only a window of
// a dialog-like type tells the window manager its owner (WM_TRANSIENT_FOR);
// a plain Qt::Window would drop behind the main window once that is
// clicked.
#include <Qt>

namespace platform {

// Title bar, system menu and close box, plus `buttons`
// (Qt::WindowMinimizeButtonHint, Qt::WindowMinMaxButtonsHint). The widget
// takes its owner as parent.
Qt::WindowFlags OwnedWindowFlags(Qt::WindowFlags buttons = {});

}  // namespace platform
