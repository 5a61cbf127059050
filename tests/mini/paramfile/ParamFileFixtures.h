#pragma once
// Helpers of the parameter file tests: the lines of a file text, and an
// image with a different value in every field the file keeps.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "HeldRangeWrap.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/ValueRanges.h"

namespace mini::paramfiletest {

// The lines of a text without their CR LF ends; the text must end with one.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

inline std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// Every field of the image random, each table from a range of its own so
// that no two sections hold the same numbers; counts inside 1..40 and the
// curves in hundredths (what the file keeps of them).
inline void FillRandom(ParameterImage& p, unsigned seed) {
  std::mt19937 rng(seed);
  int base = 0;
  auto fill = [&](MapTable& t) {
    base += 100000;
    std::uniform_int_distribution<int> v(-50000, 50000);
    for (auto& x : t.ColumnAxis) x = base + v(rng);
    for (auto& x : t.RowAxis) x = base + v(rng);
    for (auto& row : t.Cells)
      for (auto& x : row) x = -base + v(rng);
    std::uniform_int_distribution<int> c(1, 40);
    t.ColumnCount = c(rng);
    t.RowCount = c(rng);
  };
  for (MapTable* t : {&p.IgnitionTpsMapA, &p.IgnitionTpsMapB, &p.Page2TableA, &p.Page2TableB,
                      &p.InjectionTpsMapA, &p.InjectionTpsMapB, &p.InjectionKpaMapA, &p.InjectionKpaMapB,
                      &p.Page7TableA, &p.Page7TableB, &p.Page8TableA, &p.Page8TableB,
                      &p.EctCorrectionA, &p.EctCorrectionB, &p.IatCorrectionA, &p.IatCorrectionB,
                      &p.HumidityCorrectionA, &p.HumidityCorrectionB, &p.BaroCorrectionA,
                      &p.BaroCorrectionB, &p.IdleTpsTableA, &p.IdleTpsTableB, &p.AfrAnalyzeMapA,
                      &p.AfrAnalyzeMapB, &p.OxygenSensorTable, &p.Page3TableA, &p.Page3TableB,
                      &p.Page6TableA, &p.Page6TableB, &p.ColdStartTable, &p.IdleStartTable,
                      &p.WidebandAfrTable, &p.TrimIgnitionMapA, &p.TrimIgnitionMapB,
                      &p.TrimInjectionMapA, &p.TrimInjectionMapB, &p.TuningAfrTables[0],
                      &p.TuningAfrTables[1], &p.TuningAfrTables[2], &p.TuningAfrTables[3],
                      &p.AfrDatalogTableA, &p.AfrDatalogTableB})
    fill(*t);
  std::uniform_int_distribution<int> hundredths(-2000000, 2000000);
  for (auto* curve : {p.IgnPwCurve, p.InjDegCurve})
    for (int i = 0; i < ParameterImage::kCurvePoints; ++i) {
      curve[i].rpm = hundredths(rng) / 100.0;
      curve[i].value = hundredths(rng) / 100.0;
    }
  std::uniform_int_distribution<int> v(-1000000, 1000000);
  p.TpsVoltMin = v(rng);
  p.TpsVoltMax = v(rng);
  for (auto& x : p.EngineParams) x = v(rng);
  for (auto& x : p.EngineParamsExtra) x = v(rng);
}

// Every integer and curve number of the image, in one order.
using Slots = testsupport::ValueSlots;
inline Slots SlotsOf(ParameterImage& p) {
  Slots s;
  for (MapTable* t : {&p.IgnitionTpsMapA, &p.IgnitionTpsMapB, &p.InjectionTpsMapA, &p.InjectionTpsMapB,
                      &p.InjectionKpaMapA, &p.InjectionKpaMapB, &p.EctCorrectionA, &p.EctCorrectionB,
                      &p.IatCorrectionA, &p.IatCorrectionB, &p.HumidityCorrectionA, &p.HumidityCorrectionB,
                      &p.BaroCorrectionA, &p.BaroCorrectionB, &p.IdleTpsTableA, &p.IdleTpsTableB,
                      &p.AfrAnalyzeMapA, &p.AfrAnalyzeMapB, &p.OxygenSensorTable, &p.ColdStartTable,
                      &p.IdleStartTable, &p.WidebandAfrTable, &p.TrimIgnitionMapA, &p.TrimIgnitionMapB,
                      &p.TrimInjectionMapA, &p.TrimInjectionMapB})
    for (int i = 2; i < MapTable::kWords; ++i) s.ints.push_back(&t->Raw(i));
  s.ints.push_back(&p.TpsVoltMin);
  s.ints.push_back(&p.TpsVoltMax);
  for (auto& x : p.EngineParams) s.ints.push_back(&x);
  for (auto& x : p.EngineParamsExtra) s.ints.push_back(&x);
  for (auto* curve : {p.IgnPwCurve, p.InjDegCurve})
    for (int i = 0; i < ParameterImage::kCurvePoints; ++i) {
      s.numbers.push_back(&curve[i].rpm);
      s.numbers.push_back(&curve[i].value);
    }
  return s;
}

// FillRandom, then every value that an editor keeps in a range wrapped
// into it (the low end plus the value modulo the range's width), so that
// the values stay as varied as FillRandom made them and a file of them
// opens without a word. The ends of each value's range are what holding
// the lowest and the highest value of all gives.
inline void FillRandomInRange(ParameterImage& p, unsigned seed) {
  FillRandom(p, seed);
  ParameterImage lo = p, hi = p;
  common::files::HeldValues held;
  testsupport::WrapIntoHeldRanges(SlotsOf(p), SlotsOf(lo), SlotsOf(hi), [&] {
    HoldParameterRanges(lo, held);
    HoldParameterRanges(hi, held);
  });
}

}  // namespace mini::paramfiletest
