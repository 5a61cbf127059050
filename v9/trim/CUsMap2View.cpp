/*
 * Runs the trim tuning page on the tables of the map set in use. Loading, storing, live tracking
 * and the 3D fill look the tables up again from MainFrame->MapSet, so a change of set takes effect
 * at the next call and no table pointer is kept here. A store also brings an open 3D view up to
 * date.
 */
#include "v9/trim/CUsMap2View.h"

#include "v9/core/MapSets.h"
#include "v9/trim/TrimTuningExchange.h"

namespace v9 {

CUsMap2View::CUsMap2View(FrameModel& frame, QWidget* parent)
    : ExchangeGridPage(frame, parent, kTabTrimTuning, &ConfigureTrimTuningGrid) {}

CUsMap2View::~CUsMap2View() = default;

void CUsMap2View::LoadGrid() { LoadTrimTuning(TrimTuningTablesOf(*MainFrame, MainFrame->MapSet), *Grid); }

void CUsMap2View::StoreGrid() {
  StoreTrimTuning(*Grid, TrimTuningTablesOf(*MainFrame, MainFrame->MapSet));
  // The order matters: the surface pointer is tested before it is dereferenced, and the 3D view is
  // redrawn only if the fill found valid tables.
  if (MainFrame->Page3DWndOpen && MainFrame->Page3DSurface && Fill3DData(*MainFrame->Page3DSurface))
    MainFrame->Invalidate3DView();
}

bool CUsMap2View::Fill3DData(SurfaceData& surface) {
  const TrimTuningTables tables = TrimTuningTablesOf(*MainFrame, MainFrame->MapSet);
  if (!tables.Valid()) return false;
  FillTrimTuningSurface(surface, tables, Grid->ActiveBlock);
  return true;
}

bool CUsMap2View::TrackLiveCell() {
  const FrameModel& f = *MainFrame;
  LayOutUnpaintedCells();
  if (f.LiveValid)
    TrackTrimTuningLive(*Grid, TrimTuningTablesOf(*MainFrame, f.MapSet), f.LiveRpm, f.LiveTps,
                        f.LiveAfr);
  return LiveChanged(f.LiveValid);
}

bool CUsMap2View::OnCommand(int id) {
  switch (id) {
    case ID_TABLE_CLEAR_AFR: OnClearAfrDisplay(); return true;
    case ID_TABLE_COPY_TO_OTHER_MAP: OnCopyToAnotherMap(); return true;
    // Other ids go to the base class, which keeps the common grid commands working.
    default: return GridPage::OnCommand(id);
  }
}

bool CUsMap2View::InterpolateGrid() { return InterpolateTrimTuning(*Grid); }

void CUsMap2View::StepGrid(double delta) { StepTrimTuning(*Grid, delta); }

void CUsMap2View::OnClearAfrDisplay() {
  if (TableSetOf(MainFrame->MapSet)) ClearTrimTuningAfr(*Grid);
}

void CUsMap2View::OnCopyToAnotherMap() { CopyShownSet(&CopyTrimTuningToOtherSet); }

}  // namespace v9
