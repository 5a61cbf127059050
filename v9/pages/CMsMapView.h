#pragma once
// The view of a map page: owns the page's grid window, moves the page's
// table of the current map set into the grid and back, places the live
// operating point and answers the table-menu commands.
#include "common/exchange/BoundGridPage.h"
#include "v9/pages/MapPageTable.h"
#include "v9/pages/TableEditView.h"

namespace v9 {

class FrameModel;
class GridWindow;
class MapGrid;

class CMsMapView : public common::exchange::BoundGridPage<TableEditView> {
  Q_OBJECT
 public:
  CMsMapView(const MapPageInfo& page, FrameModel& frame, QWidget* parent);
  ~CMsMapView() override;

  void LoadTables() override;
  void StoreTables() override;
  bool TrackLiveCell() override;
  void Relabel(int mapSet) override;
  bool OnCommand(int commandId) override;
  bool Fill3DData(SurfaceData& surface) override;
  // Only the cells, marker and trail that changed.
  void Repaint() override;

  // The page's own table-menu commands.
  void OnClearAfrDisplay();
  void OnCopyToAnotherMap();

  const MapPageInfo& Page;
  MapGrid* Grid = nullptr;
  GridWindow* GridWnd = nullptr;
  // The grid's heat-colour range, kept for the 3D view.
  float ColourMin = 0, ColourMax = 0;

 protected:
  bool InterpolateGrid() override;
  void StepGrid(double delta) override;

 private:
  MapTable& Table();
  void SetColourRange(float min, float max);
  void Refresh3DView(const MapTable& table);
};
// The question before a page's copy to the other map set; true for Yes.
bool AskCopyToAnotherMap(QWidget* parent);

// The page views of the map tabs (the enrichment tab has a grid of its own).
class CMsMap1View : public CMsMapView {
 public:
  CMsMap1View(FrameModel& frame, QWidget* parent) : CMsMapView(*MapPageOf(kTabIgnitionTps), frame, parent) {}
};
class CMsMap2View : public CMsMapView {
 public:
  CMsMap2View(FrameModel& frame, QWidget* parent) : CMsMapView(*MapPageOf(kTabInjectionTps), frame, parent) {}
};
class CMsMap3View : public CMsMapView {
 public:
  CMsMap3View(FrameModel& frame, QWidget* parent) : CMsMapView(*MapPageOf(kTabInjectionKpa), frame, parent) {}
};
class CMsMap4View : public CMsMapView {
 public:
  CMsMap4View(FrameModel& frame, QWidget* parent) : CMsMapView(*MapPageOf(kTabInjectionDegree), frame, parent) {}
};
class CMsMap6View : public CMsMapView {
 public:
  CMsMap6View(FrameModel& frame, QWidget* parent) : CMsMapView(*MapPageOf(kTabSubThrottle), frame, parent) {}
};
class CMsMap7View : public CMsMapView {
 public:
  CMsMap7View(FrameModel& frame, QWidget* parent) : CMsMapView(*MapPageOf(kTabAfrAnalyze), frame, parent) {}
};

}  // namespace v9
