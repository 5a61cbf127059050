#pragma once
// A map page without its window: the exchange of the page's table of the
// current set with its grid, the live cursor, and the table commands
// (Interpolate, Increase, Decrease, the step, the clear of the AFR
// display). Pages 1 to 8 and the AFR monitor (page 10) share it; their
// differences are the page's rules.
#include <functional>

#include "mini/pages/MapPageExchange.h"
#include "mini/pages/MapPageGrid.h"
#include "mini/pages/MapPageRules.h"

namespace mini {

class FrameModel;

class MapPage {
 public:
  // Asks for the step in the step dialog: shows `text`, returns true with
  // the confirmed text in it, false when cancelled.
  using StepDialog = std::function<bool(QString& text)>;

  MapPage(const MapPageRules& rules, FrameModel& frame, MapPageGrid& grid);

  // The grid's settings at creation: counts, limits, caption and header.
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
  void OnClearAfrDisplay();

  const MapPageRules& Rules;
  FrameModel& Frame;
  MapPageGrid& Grid;
  StepDialog AskStep;

 private:
  bool IsAfrMonitor() const { return Rules.page == 10; }
  MapTable* Table();
  void Step(double delta);
};

}  // namespace mini
