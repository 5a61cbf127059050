/*
 * Builds the picture's words and colours once, on the first call, and returns a reference to that
 * same constant object each time, valid until the program ends.
 */
#include "mini/app/ProgramLook.h"

namespace mini {

const common::gauges::PictureLook& ProgramLook() {
  static const common::gauges::PictureLook look{QStringLiteral("QueltEFI8"),
                                                QStringLiteral("v8 single-cylinder ECU tuning"),
                                                QColor(110, 40, 30),
                                                QColor(30, 10, 10),
                                                QColor(235, 235, 235),
                                                QColor(255, 170, 0)};
  return look;
}

}  // namespace mini
