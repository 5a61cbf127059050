/*
 * Keeps the fixed entries of the table menu and turns a page code into a header colour.
 */
#include "mini/grids/GridFamily.h"

#include "mini/res/Resources.h"

namespace mini {

// The header's extern declaration repeats the size, so adding an entry means changing both.
const common::grids::TableMenuItem kTableMenuItems[8] = {
    {minires::ID_INTERPOLATE, "Interpolate\tI"},
    {0, nullptr},
    {minires::ID_INCREASE, "Increase\tPage Up"},
    {minires::ID_DECREASE, "Decrease\tPage Down"},
    {0, nullptr},
    {minires::ID_SETUP_INCDEC, "Setup Increase/Decrease...."},
    {0, nullptr},
    {minires::ID_CLEAR_AFR_DISPLAY, "Clear data afr display..."},
};

platform::COLORREF PageCodeColour(int pageCode) {
  using platform::RGB;
  static constexpr platform::COLORREF kCodes[14] = {
      RGB(180, 180, 255), RGB(128, 128, 255), RGB(180, 180, 255), RGB(128, 128, 255),
      RGB(255, 180, 0),   RGB(255, 255, 0),   RGB(255, 180, 0),   RGB(255, 255, 0),
      RGB(255, 140, 140), RGB(255, 80, 80),   RGB(192, 192, 192), RGB(128, 128, 128),
      RGB(255, 128, 255), RGB(255, 0, 255)};
  // Codes are clamped so the index stays inside the 14 entries: -1 gives the colour of code 0, and
  // 20 gives that of code 13.
  if (pageCode < 0) pageCode = 0;
  if (pageCode > 13) pageCode = 13;
  return kCodes[pageCode];
}

}  // namespace mini
