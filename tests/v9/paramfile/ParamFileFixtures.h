#pragma once
// Images and text helpers shared by the parameter file tests.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "HeldRangeWrap.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/core/ValueRanges.h"

namespace v9::paramfiletest {

// A frame that counts the reloads of the current page.
class CountingFrame : public FrameModel {
 public:
  void ShowCurrentPage() override { ++shows; }
  int shows = 0;
};

// The tables the file keeps, in its order.
inline std::array<MapTable*, 24> KeptTables(ParameterImage& p) {
  return {&p.IgnitionTpsMapA,  &p.IgnitionTpsMapB,   &p.InjectionTpsMapA,   &p.InjectionTpsMapB,
          &p.InjectionKpaMapA, &p.InjectionKpaMapB,  &p.InjectionTimingMap, &p.EctCorrectionA,
          &p.EctCorrectionB,   &p.IatCorrectionA,    &p.IatCorrectionB,     &p.TrimIgnitionMapA,
          &p.TrimIgnitionMapB, &p.TrimInjectionMapA, &p.TrimInjectionMapB,  &p.QuickShifterMapA,
          &p.QuickShifterMapB, &p.OxygenSensorTable, &p.ColdStartTable,     &p.IdleStartTable,
          &p.WidebandAfrTable, &p.SubThrottleMap,    &p.AfrAnalyzeMapA,     &p.AfrAnalyzeMapB};
}

// The scalars and switches the file keeps, in its order.
inline std::array<std::int32_t*, 10> KeptScalars(ParameterImage& p) {
  return {&p.TpsVoltMin, &p.TpsVoltMax, &p.SubTpsVoltMin, &p.SubTpsVoltMax, &p.RevLimitRpm,
          &p.SwitchMode, &p.LaunchControlRpm, &p.PitLaneSpeed, &p.ShiftLightRpm, &p.VvaRpm};
}

// Every integer of every table, scalar and switch a different random value
// over the whole 32-bit range, every curve point a random number, so that a
// swapped section, row or column changes the text. The tables whose counts
// the file fixes keep 15 x 11.
inline void FillRandom(FrameModel& f, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::int32_t> anyInt(INT32_MIN, INT32_MAX);
  std::uniform_real_distribution<double> anyDouble(-30000.0, 30000.0);
  ParameterImage& p = f;
  for (MapTable* t : KeptTables(p))
    for (int i = 0; i < MapTable::kWords; ++i) t->Raw(i) = anyInt(rng);
  for (MapTable& t : p.SpareMapTables)
    for (int i = 0; i < MapTable::kWords; ++i) t.Raw(i) = anyInt(rng);
  for (MapTable* t : {&p.QuickShifterMapA, &p.QuickShifterMapB, &p.InjectionTimingMap}) {
    t->ColumnCount = 15;
    t->RowCount = 11;
  }
  for (CurveArea* c : {&p.IgnPwCurve, &p.SpeedCorrCurve, &p.SpareCurve})
    for (CurvePoint& pt : *c) pt = {anyDouble(rng), anyDouble(rng)};
  for (std::int32_t* v : KeptScalars(p)) *v = anyInt(rng);
  for (auto& v : p.EngineParams) v = anyInt(rng);
  for (auto& v : p.AccelerationParams) v = anyInt(rng);
  for (auto& v : f.ProcessEnableFlags) v = anyInt(rng);
  p.IgnitionTpsMapA.Cells[0][0] = INT32_MIN;
  p.IgnitionTpsMapA.Cells[0][1] = INT32_MAX;
}

// Every integer and curve number the file keeps, in one order.
using Slots = testsupport::ValueSlots;
inline Slots SlotsOf(ParameterImage& p, std::int32_t (&flags)[10]) {
  Slots s;
  for (MapTable* t : KeptTables(p))
    for (int i = 2; i < MapTable::kWords; ++i) s.ints.push_back(&t->Raw(i));
  for (std::int32_t* v : KeptScalars(p)) s.ints.push_back(v);
  for (auto& v : p.EngineParams) s.ints.push_back(&v);
  for (auto& v : p.AccelerationParams) s.ints.push_back(&v);
  for (auto& v : flags) s.ints.push_back(&v);
  for (CurveArea* c : {&p.IgnPwCurve, &p.SpeedCorrCurve})
    for (CurvePoint& pt : *c) {
      s.numbers.push_back(&pt.x);
      s.numbers.push_back(&pt.y);
    }
  return s;
}

// FillRandom, then every value that an editor keeps in a range wrapped
// into it (the low end plus the value modulo the range's width), so that
// the values stay as varied as FillRandom made them and a file of them
// opens without a word. The ends of each value's range are what holding
// the lowest and the highest value of all gives.
inline void FillRandomInRange(FrameModel& f, unsigned seed) {
  FillRandom(f, seed);
  ParameterImage lo = f.Image(), hi = f.Image();
  std::int32_t loFlags[10], hiFlags[10];
  common::files::HeldValues held;
  testsupport::WrapIntoHeldRanges(SlotsOf(f, f.ProcessEnableFlags), SlotsOf(lo, loFlags), SlotsOf(hi, hiFlags), [&] {
    HoldParameterRanges(lo, loFlags, held);
    HoldParameterRanges(hi, hiFlags, held);
  });
}

// The lines of a file text, split at CR LF (the line ends removed).
inline std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Joins lines, each ended by `end`.
inline std::string JoinLines(const std::vector<std::string>& lines, size_t first, size_t count,
                             const char* end = "\r\n") {
  std::string out;
  for (size_t i = first; i < first + count && i < lines.size(); ++i) out += lines[i] + end;
  return out;
}

// n values as a row line ("v\t" each) or as an axis line (TABs between).
template <class T>
std::string RowText(const T* values, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += std::to_string(values[k]) + "\t";
  return s;
}
template <class T>
std::string AxisText(const T* values, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += (k ? "\t" : "") + std::to_string(values[k]);
  return s;
}

}  // namespace v9::paramfiletest
