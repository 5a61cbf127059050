#pragma once
// The frame's pop-up windows (pulse width, speed correction, datalogger,
// manual trim monitor, 3D graph): one window per kind, brought back to the
// front while it is open and created afresh once it has closed.
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>

namespace v9 {

// When `open` is set, restores `window` and brings it to the top.
// Otherwise sets `open`, creates the window, moves it to (0, 0) with the
// given size, centres it on the screen and shows it. The window clears
// `open` itself when it closes.
void ShowPopup(bool& open, QPointer<QWidget>& window, const std::function<QWidget*()>& create,
               QSize size);

}  // namespace v9
