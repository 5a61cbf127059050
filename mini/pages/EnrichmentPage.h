#pragma once
// The enrichment-correction page without its window: five one-dimensional
// correction groups of the current set (engine and intake-air temperature,
// humidity, barometer, idle by TPS) exchanged with the grid's texts, their
// live cursors and value boxes, and the table commands (Interpolate,
// Increase, Decrease, the step).
//
// Every value a group's table holds reaches the ECU in a 16-bit word, so
// the store holds each data cell inside the range of its row's kind and
// each axis value inside what its word carries, and rewrites a text it
// changed: what the grid shows is what the table holds.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "mini/core/ParameterImage.h"
#include "mini/pages/EnrichmentPageGrid.h"

namespace mini {

class FrameModel;

// The kinds of the correction rows and their ranges in hundredths.
enum class CorrectionRow { Ignition, Injection, IdleControl };
struct HundredthsRange {
  std::int32_t low, high;
  std::int32_t Hold(std::int32_t v) const { return v < low ? low : (v > high ? high : v); }
};
// Row r (from 1) of group g.
CorrectionRow CorrectionRowOf(int group, int row);
HundredthsRange RangeOf(CorrectionRow kind);
// An axis value as its word carries it.
inline constexpr HundredthsRange kAxisWordRange{0, 65535};

// The enrichment tables of a set (0 A, 1 B); all null for another set.
std::array<MapTable*, 5> EnrichmentTablesOfSet(ParameterImage& image, int mapSet);

class EnrichmentPage {
 public:
  // Asks for the step in the step dialog: shows `text`, returns true with
  // the confirmed text in it, false when cancelled.
  using StepDialog = std::function<bool(QString& text)>;

  EnrichmentPage(FrameModel& frame, EnrichmentPageGrid& grid);

  // The grid's settings at creation: columns, rows, clamp, titles, labels.
  void SetUpGrid();

  void LoadTables();
  void StoreTables();
  void TrackLiveCell();

  // The table commands; false for a command the page does not take.
  bool OnCommand(int commandId);
  bool TakesCommand(int commandId) const;
  void OnInterpolate();
  void OnIncrease();
  void OnDecrease();
  void OnSetupIncDec();

  FrameModel& Frame;
  EnrichmentPageGrid& Grid;
  StepDialog AskStep;

 private:
  void Step(double delta);
  // The active group's range, kept in its anchor's row.
  common::mapedit::BlockCorners Selection() const;
};

}  // namespace mini
