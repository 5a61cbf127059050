#include "mini/core/EcuPages.h"

#include <algorithm>
#include <cmath>

namespace mini {
namespace {

std::uint16_t ToWord(long long v) {
  return static_cast<std::uint16_t>(std::clamp<long long>(v, 0, 65535));
}

// Binds image values to page words; `bind(word, value, offset)`.
template <typename Bind>
void TableCells(MapTable& t, int firstWord, int rows, int columns, int offset, Bind& bind) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) bind(firstWord + columns * r + c, t.Cells[r][c], offset);
}

template <typename Bind>
void Axis(std::int32_t* axis, int firstWord, int count, Bind& bind) {
  for (int i = 0; i < count; ++i) bind(firstWord + i, axis[i], 0);
}

template <typename Bind>
void Row(MapTable& t, int row, int firstWord, int count, int offset, Bind& bind) {
  for (int c = 0; c < count; ++c) bind(firstWord + c, t.Cells[row][c], offset);
}

// The pages of the two curves, sent resampled.
constexpr int kIgnPwCurvePage = 19, kInjDegCurvePage = 20;

// How a page's words are laid out; the one list of the pages with a place
// in the image.
enum class Layout { None, EngineParams, Map, Enrichment, Curve, OxygenSensor, TrimSetup, TrimMaps };

constexpr Layout LayoutOf(int pageId) {
  switch (pageId) {
    case 0: return Layout::EngineParams;
    case 1: case 2: case 7: case 8: case 9: case 10: return Layout::Map;
    case 17: case 18: return Layout::Enrichment;
    case kIgnPwCurvePage: case kInjDegCurvePage: return Layout::Curve;
    case 21: return Layout::OxygenSensor;
    case 22: return Layout::TrimSetup;
    case 24: case 25: return Layout::TrimMaps;
    default: return Layout::None;
  }
}

// Walks the layout of a table or scalar page; false for the curve pages
// and the pages without a layout.
template <typename Bind>
bool WalkLayout(ParameterImage& im, int pageId, Bind bind) {
  switch (LayoutOf(pageId)) {
    case Layout::EngineParams:
      for (int i = 0; i <= 7; ++i) bind(i, im.EngineParams[i], 0);
      bind(8, im.EngineParams[10], 0);
      bind(9, im.EngineParams[12], 0);
      bind(10, im.EngineParamsExtra[1], 0);
      bind(11, im.EngineParamsExtra[2], 0);
      for (int i = 13; i <= 36; ++i) bind(20 + i - 13, im.EngineParams[i], 0);
      return true;
    case Layout::Map: {
      const int set = (pageId == 2 || pageId == 8 || pageId == 10) ? 1 : 0;
      MapTable& t = pageId <= 2   ? ParameterImage::OfSet(set, im.IgnitionTpsMapA, im.IgnitionTpsMapB)
                    : pageId <= 8 ? ParameterImage::OfSet(set, im.InjectionKpaMapA, im.InjectionKpaMapB)
                                  : ParameterImage::OfSet(set, im.InjectionTpsMapA, im.InjectionTpsMapB);
      TableCells(t, 0, 30, 25, pageId <= 2 ? 6000 : 10000, bind);
      Axis(t.ColumnAxis, 750, 25, bind);
      Axis(t.RowAxis, 775, 30, bind);
      return true;
    }
    case Layout::Enrichment: {
      const auto tables = im.EnrichmentTables(pageId - 17);
      // ECT, IAT, humidity, barometer: axis, ignition row, injection row.
      int word = 0;
      for (int i = 0; i < 4; ++i) {
        MapTable& t = *tables[i];
        Axis(t.ColumnAxis, word, 25, bind);
        Row(t, 0, word + 25, 25, 2000, bind);
        Row(t, 1, word + 50, 25, 1000, bind);
        word += 75;
        if (i == 0) {  // the ECT table also carries the idle control row
          Row(t, 2, word, 25, 0, bind);
          word += 25;
        }
      }
      MapTable& idle = *tables[4];
      Axis(idle.ColumnAxis, 325, 25, bind);
      Row(idle, 0, 350, 25, 0, bind);
      return true;
    }
    case Layout::OxygenSensor:
      Row(im.OxygenSensorTable, 0, 0, 30, 0, bind);
      Row(im.OxygenSensorTable, 1, 30, 30, 0, bind);
      return true;
    case Layout::TrimSetup:
      bind(0, im.TpsVoltMin, 0);
      bind(1, im.TpsVoltMax, 0);
      Axis(im.ColdStartTable.ColumnAxis, 20, 10, bind);
      Row(im.ColdStartTable, 0, 30, 10, 6000, bind);
      Row(im.ColdStartTable, 1, 40, 10, 500, bind);
      Axis(im.IdleStartTable.ColumnAxis, 50, 10, bind);
      Row(im.IdleStartTable, 0, 60, 10, 1000, bind);
      Row(im.IdleStartTable, 1, 70, 10, 10000, bind);
      Axis(im.WidebandAfrTable.ColumnAxis, 80, 10, bind);
      Row(im.WidebandAfrTable, 0, 90, 10, 0, bind);
      Row(im.WidebandAfrTable, 1, 100, 10, 0, bind);
      return true;
    case Layout::TrimMaps: {
      const int set = pageId - 24;
      MapTable& inj = ParameterImage::OfSet(set, im.TrimInjectionMapA, im.TrimInjectionMapB);
      MapTable& ign = ParameterImage::OfSet(set, im.TrimIgnitionMapA, im.TrimIgnitionMapB);
      TableCells(inj, 0, 11, 15, 3000, bind);
      Axis(inj.ColumnAxis, 165, 15, bind);
      Axis(inj.RowAxis, 180, 11, bind);
      TableCells(ign, 200, 11, 15, 500, bind);
      Axis(ign.ColumnAxis, 365, 15, bind);
      Axis(ign.RowAxis, 380, 11, bind);
      return true;
    }
    case Layout::Curve:
    case Layout::None:
      return false;
  }
  return false;
}

// Hundredths of a curve value, cut toward zero. The product is nudged by
// a hair first so that a value such as 1.15 gives 115, not 114. A value
// far outside any word (a file may hold one) is held just outside.
long long TruncHundredths(double v) {
  if (std::isnan(v)) return 0;
  const double x = std::clamp(v * 100.0, -1e12, 1e12);
  return static_cast<long long>(std::trunc(x + (x >= 0 ? 1e-7 : -1e-7)));
}

long long TruncClamped(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<long long>(std::trunc(std::clamp(v, -1e12, 1e12)));
}

constexpr int kCurveSpeedWords = 267;  // words 0..266: one per 60 rpm
constexpr int kCurveRepeatEnd = 332;   // words 267..331 repeat word 266

PageWords PackCurve(const CurvePoint (&points)[ParameterImage::kCurvePoints], long long limit) {
  constexpr int n = ParameterImage::kCurvePoints;
  std::array<long long, kPageWordCount> w{};
  double r[n], v[n];
  for (int k = 0; k < n; ++k) {
    r[k] = points[k].rpm / 60.0;
    v[k] = points[k].value;
  }
  // Below the first point: its value.
  const long long lead = TruncHundredths(v[0]);
  for (int i = 0; i < kCurveSpeedWords && i < r[0] + 1; ++i) w[i] = lead;
  // Between points: straight lines, never below 0. Speeds outside the
  // page's words are skipped, and so is a segment of zero width.
  for (int s = 0; s + 1 < n; ++s) {
    const double width = r[s + 1] - r[s];
    if (!(width > 0)) continue;
    const double slope = (v[s + 1] - v[s]) / width;
    const long long first = std::max<long long>(0, TruncClamped(r[s]));
    for (long long i = first; i < kCurveSpeedWords && i <= r[s + 1]; ++i) {
      const long long word = TruncHundredths((i - r[s]) * slope + v[s]);
      w[i] = word < 0 ? 0 : word;
    }
  }
  for (int i = kCurveSpeedWords; i < kCurveRepeatEnd; ++i) w[i] = w[kCurveSpeedWords - 1];
  for (int k = 0; k < n; ++k) {
    w[332 + k] = TruncClamped(points[k].rpm);
    w[348 + k] = TruncHundredths(v[k]);
  }
  PageWords out{};
  for (int i = 0; i < kPageWordCount; ++i) out[i] = ToWord(std::min(w[i], limit));
  return out;
}

void UnpackCurve(CurvePoint (&points)[ParameterImage::kCurvePoints], const PageWords& words) {
  for (int k = 0; k < ParameterImage::kCurvePoints; ++k) {
    points[k].rpm = words[332 + k];
    points[k].value = words[348 + k] / 100.0;
  }
}

}  // namespace

bool HasPageLayout(int pageId) { return LayoutOf(pageId) != Layout::None; }

PageWords PackPage(const ParameterImage& image, int pageId) {
  if (pageId == kIgnPwCurvePage) return PackCurve(image.IgnPwCurve, 50000);
  if (pageId == kInjDegCurvePage) return PackCurve(image.InjDegCurve, 65534);
  PageWords words{};
  // The walk only reads through the references it is given here.
  WalkLayout(const_cast<ParameterImage&>(image), pageId,
             [&](int word, std::int32_t& value, int offset) {
               words[word] = ToWord(static_cast<long long>(value) + offset);
             });
  return words;
}

bool UnpackPage(ParameterImage& image, int pageId, const PageWords& words) {
  if (pageId == kIgnPwCurvePage) {
    UnpackCurve(image.IgnPwCurve, words);
    return true;
  }
  if (pageId == kInjDegCurvePage) {
    UnpackCurve(image.InjDegCurve, words);
    return true;
  }
  return WalkLayout(image, pageId, [&](int word, std::int32_t& value, int offset) {
    value = static_cast<std::int32_t>(words[word]) - offset;
  });
}

int PageIdForSet(int pageIdOfSetA, int set) {
  switch (pageIdOfSetA) {
    case 1: case 7: case 9: case 17: case 24:
      return pageIdOfSetA + (set == 0 ? 0 : 1);
    default:
      return pageIdOfSetA;
  }
}

}  // namespace mini
