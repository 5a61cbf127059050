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

#include "common/exchange/RowTexts.h"
#include "mini/core/AxisRange.h"
#include "mini/core/ParameterImage.h"
#include "mini/pages/EnrichmentPageGrid.h"
#include "mini/pages/TablePage.h"

namespace mini {

class FrameModel;

// The kinds of the correction rows and their ranges in hundredths.
enum class CorrectionRow { Ignition, Injection, IdleControl };
using common::exchange::HundredthsRange;
// Row r (from 1) of group g.
CorrectionRow CorrectionRowOf(int group, int row);
HundredthsRange RangeOf(CorrectionRow kind);
// An axis value as its word carries it.
inline constexpr HundredthsRange kAxisWordRange{kAxisMin, kAxisMax};
// The texts of group g: every data cell held inside the range of its row's
// kind, the axis inside its word, a changed text rewritten; the labels are
// words: the row axis holds 0. The colour range spans rows 1 and 2 with 0,
// in whole units.
common::exchange::RowTextRules CorrectionTextRules(int group);

// The enrichment tables of the set `mapSet` picks; all null when it picks
// none.
std::array<MapTable*, 5> EnrichmentTablesOfSet(ParameterImage& image, int mapSet);

class EnrichmentPage : public TablePage {
 public:
  EnrichmentPage(FrameModel& frame, EnrichmentPageGrid& grid);

  // The grid's settings at creation: columns, rows, clamp, titles, labels.
  void SetUpGrid() override;

  void LoadTables() override;
  void StoreTables() override;
  void TrackLiveCell() override;

  void OnInterpolate() override;

  EnrichmentPageGrid& Grid;

 protected:
  void StepCells(double delta) override;

 private:
  // The active group's range, kept in its anchor's row.
  common::mapedit::BlockCorners Selection() const;
};

}  // namespace mini
