#include "v9/core/PageImage.h"

#include <algorithm>
#include <cmath>

#include "v9/core/ValueRanges.h"

namespace v9 {
namespace {

// How a parameter becomes its word and back.
enum class Code {
  Plain,    // word = value
  Offset,   // word = value + k, value = word - k
  FromTop,  // word = k - value, value = k - word
  Scaled,   // word = value / k (toward zero), value = word * k
};

// Resampled areas: the pulse width at 60 rpm steps in words 0..266, the
// speed correction at 1 km/h steps up to its top speed, each word a
// multiplier inside the curve's range.
constexpr int kPulseWidthLastWord = 266;
constexpr int kSpeedLastWord = static_cast<int>(kSpeedCorrCurveX.max);
constexpr std::int64_t kSpeedMultiplierMax = static_cast<std::int64_t>(kSpeedCorrCurveY.max);

using RawPage = std::array<std::int64_t, kPageWords>;

std::int64_t Encode(std::int64_t value, Code code, int k) {
  switch (code) {
    case Code::Plain:
      return value;
    case Code::Offset:
      return value + k;
    case Code::FromTop:
      return k - value;
    case Code::Scaled:
      return value / k;
  }
  return 0;
}

std::int32_t Decode(std::int32_t word, Code code, int k) {
  switch (code) {
    case Code::Plain:
      return word;
    case Code::Offset:
      return word - k;
    case Code::FromTop:
      return k - word;
    case Code::Scaled:
      return word * k;
  }
  return 0;
}

// A map of 30 rows by 25 columns: cells, then column and row axes.
template <class Table, class F>
void Map25x30(Table& t, int offset, F& f) {
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 25; ++c) f(25 * r + c, t.Cells[r][c], Code::Offset, offset);
  for (int k = 0; k < 25; ++k) f(750 + k, t.ColumnAxis[k], Code::Plain, 0);
  for (int k = 0; k < 30; ++k) f(775 + k, t.RowAxis[k], Code::Plain, 0);
}

// A map of 11 rows by 15 columns from word `base`.
template <class Table, class F>
void Map15x11(Table& t, int base, Code code, int k, F& f) {
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 15; ++c) f(base + 15 * r + c, t.Cells[r][c], code, k);
  for (int i = 0; i < 15; ++i) f(base + 165 + i, t.ColumnAxis[i], Code::Plain, 0);
  for (int i = 0; i < 11; ++i) f(base + 180 + i, t.RowAxis[i], Code::Plain, 0);
}

// A run of `count` cells of one row of a table.
template <class Table, class F>
void Row(Table& t, int row, int first, int count, Code code, int k, F& f) {
  for (int c = 0; c < count; ++c) f(first + c, t.Cells[row][c], code, k);
}

template <class Table, class F>
void Axis(Table& t, int first, int count, F& f) {
  for (int c = 0; c < count; ++c) f(first + c, t.ColumnAxis[c], Code::Plain, 0);
}

// The engine-temperature correction (axis, ignition, injection, idle
// control) and the intake-air correction (axis, ignition, injection).
template <class Table, class F>
void Enrichment(Table& ect, Table& iat, F& f) {
  Axis(ect, 0, 25, f);
  Row(ect, 0, 25, 25, Code::Offset, 2000, f);
  Row(ect, 1, 50, 25, Code::Offset, 1000, f);
  Row(ect, 2, 75, 25, Code::Plain, 0, f);
  Axis(iat, 100, 25, f);
  Row(iat, 0, 125, 25, Code::Offset, 2000, f);
  Row(iat, 1, 150, 25, Code::Offset, 1000, f);
}

// The injection trims from word 0, the ignition trims from word 200.
template <class Table, class F>
void TrimTuning(Table& injection, Table& ignition, F& f) {
  Map15x11(injection, 0, Code::Offset, 3000, f);
  Map15x11(ignition, 200, Code::Offset, 500, f);
}

// Every table and scalar word of a page (the curve pages have none; they
// travel resampled): f(word, value, code, k). Every page id has its case.
template <class Image, class Flags, class F>
void ForEachField(Image& p, Flags& flags, int pageId, F&& f) {
  if (pageId < 0 || pageId >= kPageCount) return;
  switch (static_cast<EcuPageId>(pageId)) {
    case kEngineParamsPage:
      for (int i = 0; i <= 5; ++i) f(i, p.EngineParams[i], Code::Plain, 0);
      f(8, p.EngineParams[10], Code::Plain, 0);
      f(9, p.EngineParams[12], Code::Plain, 0);
      for (int i = 17; i <= 40; ++i) f(20 + i - 17, p.EngineParams[i], Code::Plain, 0);
      for (int i = 13; i <= 16; ++i) f(44 + i - 13, p.EngineParams[i], Code::Plain, 0);
      for (int i = 0; i < 10; ++i) f(50 + i, flags[i], Code::Plain, 0);
      break;
    case kIgnitionTpsPageA: Map25x30(p.IgnitionTpsMapA, 6000, f); break;
    case kIgnitionTpsPageB: Map25x30(p.IgnitionTpsMapB, 6000, f); break;
    case kInjectionKpaPageA: Map25x30(p.InjectionKpaMapA, 10000, f); break;
    case kInjectionKpaPageB: Map25x30(p.InjectionKpaMapB, 10000, f); break;
    case kInjectionTpsPageA: Map25x30(p.InjectionTpsMapA, 10000, f); break;
    case kInjectionTpsPageB: Map25x30(p.InjectionTpsMapB, 10000, f); break;
    case kEnrichmentPageA: Enrichment(p.EctCorrectionA, p.IatCorrectionA, f); break;
    case kEnrichmentPageB: Enrichment(p.EctCorrectionB, p.IatCorrectionB, f); break;
    case kInjectionTimingPage:
      Map15x11(p.InjectionTimingMap, 0, Code::Scaled, CellHundredthsPerWord(kInjectionTimingPage), f);
      break;
    case kOxygenSensorPage:
      Row(p.OxygenSensorTable, 0, 0, 30, Code::Plain, 0, f);
      Row(p.OxygenSensorTable, 1, 30, 30, Code::Plain, 0, f);
      break;
    case kTrimParametersPage:
      f(0, p.TpsVoltMin, Code::Plain, 0);
      f(1, p.TpsVoltMax, Code::Plain, 0);
      Axis(p.ColdStartTable, 20, 10, f);
      Row(p.ColdStartTable, 0, 30, 10, Code::Offset, 6000, f);
      Row(p.ColdStartTable, 1, 40, 10, Code::Offset, 500, f);
      Axis(p.IdleStartTable, 50, 10, f);
      Row(p.IdleStartTable, 0, 60, 10, Code::Offset, 1000, f);
      Row(p.IdleStartTable, 1, 70, 10, Code::Offset, 10000, f);
      Axis(p.WidebandAfrTable, 80, 10, f);
      Row(p.WidebandAfrTable, 0, 90, 10, Code::Plain, 0, f);
      Row(p.WidebandAfrTable, 1, 100, 10, Code::Plain, 0, f);
      f(120, p.AccelerationParams[1], Code::Plain, 0);
      f(121, p.AccelerationParams[2], Code::FromTop, 101);
      for (int i = 4; i <= 12; ++i) f(122 + i - 4, p.AccelerationParams[i], Code::Plain, 0);
      f(131, p.AccelerationParams[0], Code::Plain, 0);
      f(135, p.RevLimitRpm, Code::Plain, 0);
      f(136, p.SwitchMode, Code::Plain, 0);
      f(137, p.LaunchControlRpm, Code::Plain, 0);
      f(138, p.PitLaneSpeed, Code::Plain, 0);
      f(139, p.ShiftLightRpm, Code::Plain, 0);
      f(140, p.VvaRpm, Code::Plain, 0);
      break;
    case kTrimTuningPageA: TrimTuning(p.TrimInjectionMapA, p.TrimIgnitionMapA, f); break;
    case kTrimTuningPageB: TrimTuning(p.TrimInjectionMapB, p.TrimIgnitionMapB, f); break;
    case kQuickShifterPageA: Map15x11(p.QuickShifterMapA, 0, Code::Plain, 0, f); break;
    case kQuickShifterPageB: Map15x11(p.QuickShifterMapB, 0, Code::Plain, 0, f); break;
    case kIgnPwCurvePage:
    case kSpeedCorrCurvePage:
    case kPageCount:  // no page: the ids end before it
      break;
  }
}

// trunc(v) as an integer that a word clamp can take: NaN gives 0, values
// far outside the word range are held just outside it.
std::int64_t Trunc(double v) {
  if (std::isnan(v)) return 0;
  if (v < -1.0) return -1;
  if (v > 1.0e6) return 1000000;
  return static_cast<std::int64_t>(v);
}

// Walks the whole numbers i = trunc(x1), trunc(x1) + 1, ... while i <= x2,
// keeping only those inside 0..last, and sets word i to value(i). A segment
// whose two points share x gives 0 at its word.
template <class V>
void WalkSegment(double x1, double x2, int last, RawPage& w, V value) {
  const double start = std::trunc(x1);
  if (!(start <= x2)) return;  // also a NaN end
  const double first = std::max(start, 0.0);
  const double end = std::min(std::floor(x2), static_cast<double>(last));
  if (first > end) return;
  for (int i = static_cast<int>(first); i <= static_cast<int>(end); ++i)
    w[i] = x2 == x1 ? 0 : value(i);
}

void ResamplePulseWidth(const CurveArea& curve, RawPage& w) {
  double x[16], y[16];
  for (int k = 0; k < 16; ++k) {
    x[k] = curve[k].x / 60.0;
    y[k] = curve[k].y;
  }
  const std::int64_t first = std::max<std::int64_t>(Trunc(y[0] * 100.0), 0);
  for (int i = 0; i <= kPulseWidthLastWord && i < x[0] + 1.0; ++i) w[i] = first;
  for (int k = 0; k < 15; ++k) {
    const double x1 = x[k], x2 = x[k + 1], y1 = y[k], y2 = y[k + 1];
    WalkSegment(x1, x2, kPulseWidthLastWord, w, [&](int i) {
      const std::int64_t v = Trunc(((i - x1) * ((y2 - y1) / (x2 - x1)) + y1) * 100.0);
      return v < 0 ? 0 : v;
    });
  }
  for (int i = 267; i <= 331; ++i) w[i] = w[266];
  for (int k = 0; k < 16; ++k) {
    w[332 + k] = Trunc(curve[k].x);
    w[348 + k] = Trunc(curve[k].y * 100.0);
  }
}

void ResampleSpeedCorrection(const CurveArea& curve, RawPage& w) {
  for (int k = 0; k < 15; ++k) {
    const double x1 = curve[k].x, x2 = curve[k + 1].x;
    const double y1 = curve[k].y, y2 = curve[k + 1].y;
    WalkSegment(x1, x2, kSpeedLastWord, w, [&](int i) {
      const std::int64_t v = Trunc((i - x1) * ((y2 - y1) / (x2 - x1)) + y1);
      return std::clamp<std::int64_t>(v, 0, kSpeedMultiplierMax);
    });
  }
  for (int k = 0; k < 16; ++k) {
    w[250 + k] = Trunc(curve[k].x * 100.0);
    w[266 + k] = Trunc(curve[k].y);
  }
}

}  // namespace

PageWords PackPage(const ParameterImage& image, const ProcessFlags& processEnableFlags,
                   int pageId) {
  RawPage raw{};
  ForEachField(
      image, processEnableFlags, pageId,
      [&](int word, std::int64_t value, Code code, int k) { raw[word] = Encode(value, code, k); });
  if (pageId == kIgnPwCurvePage) ResamplePulseWidth(image.IgnPwCurve, raw);
  if (pageId == kSpeedCorrCurvePage) ResampleSpeedCorrection(image.SpeedCorrCurve, raw);

  const HeldRange range = pageId == kIgnPwCurvePage ? kPulseWidthWordRange : kWordRange;
  PageWords words{};
  for (int i = 0; i < kPageWords; ++i) words[i] = static_cast<std::uint16_t>(range.Hold(raw[i]));
  return words;
}

PageWords PackPage(const FrameModel& frame, int pageId) {
  return PackPage(frame.Image(), frame.ProcessEnableFlags, pageId);
}

void UnpackPage(ParameterImage& image, ProcessFlags& processEnableFlags, int pageId,
                const PageWords& words) {
  ForEachField(image, processEnableFlags, pageId, [&](int word, auto& value, Code code, int k) {
    value = Decode(words[word], code, k);
  });
  if (pageId == kEngineParamsPage) {
    image.EngineParams[6] = 0;
    image.EngineParams[7] = 0;
  }
  if (pageId == kIgnPwCurvePage) {
    for (int k = 0; k < 16; ++k) {
      image.IgnPwCurve[k].x = words[332 + k];
      image.IgnPwCurve[k].y = words[348 + k] / 100.0;
    }
  }
  if (pageId == kSpeedCorrCurvePage) {
    for (int k = 0; k < 16; ++k) {
      image.SpeedCorrCurve[k].x = static_cast<double>(static_cast<float>(words[250 + k]) / 100.0f);
      image.SpeedCorrCurve[k].y = words[266 + k];
    }
  }
}

void UnpackPage(FrameModel& frame, int pageId, const PageWords& words) {
  UnpackPage(frame.Image(), frame.ProcessEnableFlags, pageId, words);
}

}  // namespace v9
