/*
 * ORs the caller's button hints onto the fixed flags of a dialog window.
 */
#include "platform/widgets/OwnedWindow.h"

namespace platform {

Qt::WindowFlags OwnedWindowFlags(Qt::WindowFlags buttons) {
  return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | buttons;
}

}  // namespace platform
