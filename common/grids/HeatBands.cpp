#include "common/grids/HeatBands.h"

#include <cmath>

namespace common::grids {

using platform::COLORREF;

namespace {

// The band of `v`: the span is cut into twelve steps of the precision
// `Real`, counted down from the top; the thresholds run in double.
template <class Real>
int BandOf(double v, Real colourMin, Real colourMax) {
  const Real span = colourMax - colourMin;
  if (!(span >= Real(11))) return 0;
  const Real step = span / Real(12);
  double threshold = colourMax;
  for (int band = 1; band <= 11; ++band) {
    threshold -= step;
    if (v >= threshold) return band;
  }
  return v < threshold ? 12 : 0;
}

}  // namespace

int HeatBand(double v, float colourMin, float colourMax) { return BandOf(v, colourMin, colourMax); }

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



namespace {

// A component cut toward zero to a 32-bit integer, of which the colour
// keeps the low eight bits; a value that is no finite 32-bit number gives 0.
int Component(double v) {
  if (!std::isfinite(v)) return 0;
  const double t = std::trunc(v);
  if (t > 2147483647.0 || t < -2147483648.0) return 0;
  return static_cast<int>(t);
}

}  // namespace

int RampRed(float v, float lo, float hi) {
  const double span = static_cast<double>(hi) - lo;
  if (span == 0) return 0;
  return Component((static_cast<double>(v) - lo) * 255.0 / span);
}

int RampBlue(float v, float lo, float hi) {
  const double span = static_cast<double>(hi) - lo;
  if (span == 0) return 0;
  return Component(255.0 - (static_cast<double>(v) - lo) * 255.0 / span);
}

int RampGreen(float v, float lo, float hi) {
  const float mid = static_cast<float>((static_cast<double>(hi) - lo) / 2.0 + lo);
  if (v < mid) {
    if (mid == lo) return 0;
    const float slope = static_cast<float>(255.0 / (static_cast<double>(mid) - lo));
    return Component((static_cast<double>(v) - lo) * slope);
  }
  if (hi == mid) return 0;
  const float slope = static_cast<float>(-255.0 / (static_cast<double>(hi) - mid));
  return Component((static_cast<double>(v) - mid) * slope + 255.0);
}

COLORREF RampColour(float v, float lo, float hi) {
  return platform::RGB(RampRed(v, lo, hi) & 0xFF, RampGreen(v, lo, hi) & 0xFF,
                       RampBlue(v, lo, hi) & 0xFF);
}

int HeatBandPrecise(double v, double colourMin, double colourMax) { return BandOf(v, colourMin, colourMax); }

}  // namespace common::grids
