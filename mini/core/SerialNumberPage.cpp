/*
 * Builds the page from the frame's serial texts and firmware number; CharToCode turns an empty or
 * unusable text into 0.
 */
#include "mini/core/SerialNumberPage.h"

#include "mini/core/FrameModel.h"

namespace mini {

int CharToCode(const QString& text) {
  if (text.size() != 1) return 0;
  const QChar c = text[0];
  if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
    return c.unicode();
  return 0;
}

PageWords SerialNumberPage(const FrameModel& frame) {
  PageWords words{};
  for (int k = 0; k < 11; ++k) words[static_cast<size_t>(k)] = static_cast<std::uint16_t>(CharToCode(frame.SerialNumberChars[k]));
  // Higher bits are dropped, so a version of 300 goes out as 44.
  words[11] = static_cast<std::uint16_t>(frame.EcuFirmwareVersion & 0xFF);
  return words;
}

}  // namespace mini
