/*
 * Keeps one window per flag and pointer pair, reusing it while both are set.
 */
#include "v9/app/PopupWindows.h"

#include <QGuiApplication>
#include <QScreen>

namespace v9 {

void ShowPopup(bool& open, QPointer<QWidget>& window, const std::function<QWidget*()>& create,
               QSize size) {
  if (open && window) {
    window->showNormal();
    window->raise();
    window->activateWindow();
    return;
  }
  // Set before create() runs, so code called from there that reads the flag finds it set; a null
  // result clears it again.
  open = true;
  window = create ? create() : nullptr;
  if (!window) {
    open = false;
    return;
  }
  window->hide();
  window->setGeometry(0, 0, size.width(), size.height());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
  window->show();
}

}  // namespace v9
