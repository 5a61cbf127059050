#pragma once
// A map page without its window: the exchange of the page's table of the
// current set with its grid, the live cursor, and the table commands
// (Interpolate, Increase, Decrease, the step, the clear of the AFR
// display). Pages 1 to 8 and the AFR monitor (page 10) share it; their
// differences are the page's rules.
#include "common/mapedit/LiveCell.h"
#include "mini/core/Tabs.h"
#include "mini/pages/MapPageExchange.h"
#include "mini/pages/MapPageGrid.h"
#include "mini/pages/MapPageRules.h"
#include "mini/pages/TablePage.h"

namespace mini {

class FrameModel;

class MapPage : public TablePage {
 public:
  MapPage(const MapPageRules& rules, FrameModel& frame, MapPageGrid& grid);

  // The grid's settings at creation: counts, limits, caption and header.
  void SetUpGrid() override;

  void LoadTables() override;
  void StoreTables() override;
  void TrackLiveCell() override;

  // The AFR monitor only clears its AFR texts.
  bool TakesCommand(int commandId) const override;
  void OnInterpolate() override;
  void OnClearAfrDisplay() override;

  // The page on the AFR monitor tab: a display of the recorded AFRs.
  bool IsAfrMonitor() const { return Rules.page == PageOf(kTabAfrMonitor); }

  const MapPageRules& Rules;
  MapPageGrid& Grid;

 protected:
  void StepCells(double delta) override;

 private:
  MapTable* Table();

  // The AFR text of the last live reading.
  common::mapedit::KeptReadingText afrText_;
};

}  // namespace mini
