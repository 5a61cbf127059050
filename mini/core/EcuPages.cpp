#include "mini/core/EcuPages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mini/core/AxisRange.h"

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

// An axis value travels as it is, in a plain word without an offset: the
// range the editors and the file reader keep an axis in is exactly what
// that word carries, so a kept axis value reaches the ECU as it is shown.
static_assert(kAxisMin == 0 && kAxisMax == std::numeric_limits<std::uint16_t>::max(),
              "an axis value travels in a plain unsigned word");

template <typename Bind>
void Axis(std::int32_t* axis, int firstWord, int count, Bind& bind) {
  for (int i = 0; i < count; ++i) bind(firstWord + i, axis[i], 0);
}

template <typename Bind>
void Row(MapTable& t, int row, int firstWord, int count, int offset, Bind& bind) {
  for (int c = 0; c < count; ++c) bind(firstWord + c, t.Cells[row][c], offset);
}

// How a page's words are laid out.
enum class Layout {
  None,
  EngineParams,
  IgnitionTpsMap,
  InjectionKpaMap,
  InjectionTpsMap,
  Enrichment,
  IgnPwCurve,  // sent resampled
  InjDegCurve,  // sent resampled
  OxygenSensor,
  TrimSetup,
  TrimMaps,
};

// A page's layout and, for a page of a group with sets A and B, the set it
// carries (A for the single pages).
struct PageLayout {
  Layout layout;
  TableSet set;
};

// The one list of what each page carries. A page id without its case here
// does not build.
constexpr PageLayout LayoutOf(int pageId) {
  switch (static_cast<EcuPageId>(pageId)) {
    case kEnginePageId: return {Layout::EngineParams, TableSet::A};
    case kIgnitionTpsPageIdA: return {Layout::IgnitionTpsMap, TableSet::A};
    case kIgnitionTpsPageIdB: return {Layout::IgnitionTpsMap, TableSet::B};
    case kInjectionKpaPageIdA: return {Layout::InjectionKpaMap, TableSet::A};
    case kInjectionKpaPageIdB: return {Layout::InjectionKpaMap, TableSet::B};
    case kInjectionTpsPageIdA: return {Layout::InjectionTpsMap, TableSet::A};
    case kInjectionTpsPageIdB: return {Layout::InjectionTpsMap, TableSet::B};
    case kEnrichmentPageIdA: return {Layout::Enrichment, TableSet::A};
    case kEnrichmentPageIdB: return {Layout::Enrichment, TableSet::B};
    case kIgnPwCurvePageId: return {Layout::IgnPwCurve, TableSet::A};
    case kInjDegCurvePageId: return {Layout::InjDegCurve, TableSet::A};
    case kOxygenSensorPageId: return {Layout::OxygenSensor, TableSet::A};
    case kTrimSetupPageId: return {Layout::TrimSetup, TableSet::A};
    case kTrimTuningPageIdA: return {Layout::TrimMaps, TableSet::A};
    case kTrimTuningPageIdB: return {Layout::TrimMaps, TableSet::B};
    case kKeptWordsPageId:
    case kSerialNumberPageId: return {Layout::None, TableSet::A};
  }
  return {Layout::None, TableSet::A};
}

// The all-pages sequence holds every page with a layout and the kept page,
// by ascending id, and nothing else (ids up to the largest a request byte
// names).
constexpr bool SequenceHoldsEveryPage() {
  int next = 0;
  for (int id = 0; id < 256; ++id) {
    const bool travels = LayoutOf(id).layout != Layout::None || id == kKeptWordsPageId;
    const bool listed = next < static_cast<int>(kAllPagesSequence.size()) && kAllPagesSequence[next] == id;
    if (travels != listed) return false;
    if (listed) ++next;
  }
  return next == static_cast<int>(kAllPagesSequence.size());
}
static_assert(SequenceHoldsEveryPage(), "the all-pages sequence is every page with a layout and the kept page");

template <typename Bind>
void MapTableWords(MapTable& t, int offset, Bind& bind) {
  TableCells(t, 0, 30, 25, offset, bind);
  Axis(t.ColumnAxis, 750, 25, bind);
  Axis(t.RowAxis, 775, 30, bind);
}

// Walks the layout of a table or scalar page; false for the curve pages
// and the pages without a layout.
template <typename Bind>
bool WalkLayout(ParameterImage& im, int pageId, Bind bind) {
  const PageLayout page = LayoutOf(pageId);
  const TableSet set = page.set;
  switch (page.layout) {
    case Layout::EngineParams:
      for (int i = 0; i <= 7; ++i) bind(i, im.EngineParams[i], 0);
      bind(8, im.EngineParams[10], 0);
      bind(9, im.EngineParams[12], 0);
      bind(10, im.EngineParamsExtra[1], 0);
      bind(11, im.EngineParamsExtra[2], 0);
      for (int i = 13; i <= 36; ++i) bind(20 + i - 13, im.EngineParams[i], 0);
      return true;
    case Layout::IgnitionTpsMap:
      MapTableWords(OfSet(set, im.IgnitionTpsMapA, im.IgnitionTpsMapB), 6000, bind);
      return true;
    case Layout::InjectionKpaMap:
      MapTableWords(OfSet(set, im.InjectionKpaMapA, im.InjectionKpaMapB), 10000, bind);
      return true;
    case Layout::InjectionTpsMap:
      MapTableWords(OfSet(set, im.InjectionTpsMapA, im.InjectionTpsMapB), 10000, bind);
      return true;
    case Layout::Enrichment: {
      const auto tables = im.EnrichmentTables(set);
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
      MapTable& inj = OfSet(set, im.TrimInjectionMapA, im.TrimInjectionMapB);
      MapTable& ign = OfSet(set, im.TrimIgnitionMapA, im.TrimIgnitionMapB);
      TableCells(inj, 0, 11, 15, 3000, bind);
      Axis(inj.ColumnAxis, 165, 15, bind);
      Axis(inj.RowAxis, 180, 11, bind);
      TableCells(ign, 200, 11, 15, 500, bind);
      Axis(ign.ColumnAxis, 365, 15, bind);
      Axis(ign.RowAxis, 380, 11, bind);
      return true;
    }
    case Layout::IgnPwCurve:
    case Layout::InjDegCurve:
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

bool HasPageLayout(int pageId) { return LayoutOf(pageId).layout != Layout::None; }

PageWords PackPage(const ParameterImage& image, int pageId) {
  const Layout layout = LayoutOf(pageId).layout;
  if (layout == Layout::IgnPwCurve) return PackCurve(image.IgnPwCurve, 50000);
  if (layout == Layout::InjDegCurve) return PackCurve(image.InjDegCurve, 65534);
  PageWords words{};
  // The walk only reads through the references it is given here.
  WalkLayout(const_cast<ParameterImage&>(image), pageId,
             [&](int word, std::int32_t& value, int offset) {
               words[word] = ToWord(static_cast<long long>(value) + offset);
             });
  return words;
}

bool UnpackPage(ParameterImage& image, int pageId, const PageWords& words) {
  const Layout layout = LayoutOf(pageId).layout;
  if (layout == Layout::IgnPwCurve) {
    UnpackCurve(image.IgnPwCurve, words);
    return true;
  }
  if (layout == Layout::InjDegCurve) {
    UnpackCurve(image.InjDegCurve, words);
    return true;
  }
  return WalkLayout(image, pageId, [&](int word, std::int32_t& value, int offset) {
    value = static_cast<std::int32_t>(words[word]) - offset;
  });
}

}  // namespace mini
