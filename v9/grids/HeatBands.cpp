#include "v9/grids/HeatBands.h"

namespace v9 {

using platform::COLORREF;

int HeatBand(double v, float colourMin, float colourMax) {
  const float span = colourMax - colourMin;
  if (!(span >= 11.0f)) return 0;
  const float step = span / 12.0f;
  double threshold = colourMax;
  for (int band = 1; band <= 11; ++band) {
    threshold -= step;
    if (v >= threshold) return band;
  }
  return v < threshold ? 12 : 0;
}

COLORREF HeatBandColour(int band) {
  static constexpr COLORREF kBands[12] = {0x7878FF, 0xA0A0FF, 0xC8C8FF, 0x14FFFF,
                                          0x96960A, 0xEBEB64, 0x00C878, 0x64FABE,
                                          0x14FA78, 0xA0FFFF, 0xDCFFFF, 0xFFFFFF};
  if (band < 1 || band > 12) return 0xFFFFFF;
  return kBands[band - 1];
}

bool AfrBandColour(double v, COLORREF& colour) {
  struct Band {
    double from;
    COLORREF colour;
  };
  static constexpr Band kBands[] = {
      {16.0, 0x00E6EC}, {15.5, 0x00FFD2}, {15.0, 0x00FFA6}, {14.5, 0x00FF00}, {14.0, 0x00E600},
      {13.5, 0x00C800}, {12.5, 0xDCDC00}, {11.5, 0xEECA00}, {10.0, 0xEEA612},
  };
  for (const Band& b : kBands) {
    if (v >= b.from) {
      colour = b.colour;
      return true;
    }
  }
  return false;
}

COLORREF HeaderColour(int style) {
  static constexpr COLORREF kStyles[14] = {0xFFB4B4, 0xFF8080, 0xC49270, 0x96C8FF, 0x00B4FF,
                                           0x96FFFF, 0x00FFFF, 0x00FFFF, 0x8C8CFF, 0x5050FF,
                                           0xC0C0C0, 0x808080, 0xFF80FF, 0xFF00FF};
  if (style < 0) style = 0;
  if (style > 13) style = 13;
  return kStyles[style];
}

}  // namespace v9
