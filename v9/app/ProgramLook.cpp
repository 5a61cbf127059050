/*
 * Supplies the shared picture look: the words and colours are built once, on the first call, and
 * every later call returns a reference to that same object.
 */
#include "v9/app/ProgramLook.h"

namespace v9 {

const common::gauges::PictureLook& ProgramLook() {
  static const common::gauges::PictureLook look{QStringLiteral("QueltECM9"),
                                                QStringLiteral("v9 ECU tuning"),
                                                QColor(30, 60, 110),
                                                QColor(10, 20, 40),
                                                QColor(230, 230, 230),
                                                QColor(235, 50, 40)};
  return look;
}

}  // namespace v9
