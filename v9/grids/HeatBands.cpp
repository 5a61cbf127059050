/*
 * Maps a header style to its fixed colour, clamping first so that -1 reads entry 0 and 20 entry
 * 13.
 */
#include "v9/grids/HeatBands.h"

namespace v9 {

platform::COLORREF HeaderColour(int style) {
  static constexpr platform::COLORREF kStyles[14] = {
      0xFFB4B4, 0xFF8080, 0xC49270, 0x96C8FF, 0x00B4FF, 0x96FFFF, 0x00FFFF,
      0x00FFFF, 0x8C8CFF, 0x5050FF, 0xC0C0C0, 0x808080, 0xFF80FF, 0xFF00FF};
  if (style < 0) style = 0;
  if (style > 13) style = 13;
  return kStyles[style];
}

}  // namespace v9
