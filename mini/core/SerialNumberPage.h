#pragma once
// Page 26, the ECU's serial number and firmware version, as the program
// writes it (the program never reads it back).
#include <QString>

#include "mini/core/EcuPages.h"

namespace mini {

class FrameModel;

// The ASCII code of a text that is exactly one of "0".."9" or "A".."Z";
// 0 for anything else.
int CharToCode(const QString& text);
// Words 0..10 the codes of SerialNumberChars[0..10], word 11 the low eight
// bits of EcuFirmwareVersion, the rest 0.
PageWords SerialNumberPage(const FrameModel& frame);

}  // namespace mini
