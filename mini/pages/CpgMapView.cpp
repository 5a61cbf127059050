/*
 * Joins a map grid window to the MapPage logic, which reaches the grid only through the
 * MapPageGrid interface. The page rules decide which grid class is created: the AFR monitor gets
 * the log grid, which takes no typed input here, and other pages the editable one. Grid, adapter
 * and page are built in that order, then ServePage connects them.
 */
#include "mini/pages/CpgMapView.h"

#include "mini/core/FrameModel.h"
#include "mini/grids/CMapTableLogWnd.h"
#include "mini/grids/CMapTableWnd.h"

namespace mini {

namespace {

// The page's view of a map grid's engine.
class MapTableGridAccess : public MapPageGrid {
 public:
  MapTableGridAccess(MapTableGrid& grid, bool withAfrTexts) : g_(grid), withAfr_(withAfrTexts) {}
  common::mapedit::GridTexts& Texts() override { return g_.CellText; }
  // Null tells the page that this grid has no AFR texts to fill, as on the AFR monitor.
  common::mapedit::GridTexts* AfrTexts() override { return withAfr_ ? &g_.AfrOverlay : nullptr; }
  int Columns() const override { return g_.Columns(); }
  int Rows() const override { return g_.Rows(); }
  void SetCounts(int columns, int rows) override {
    g_.ColumnCount = columns;
    g_.RowCount = rows;
  }
  void SetColourRange(double low, double high) override {
    g_.ColourMin = static_cast<float>(low);
    g_.ColourMax = static_cast<float>(high);
  }
  bool& RangeSelected() override { return g_.RangeSelected; }
  common::mapedit::BlockCorners Corners() const override {
    return {g_.AnchorRow, g_.AnchorColumn, g_.CurrentRow, g_.CurrentColumn};
  }
  int ColumnWidth() const override { return g_.GetColumnWidth(); }
  int RowHeight() const override { return g_.GetRowHeight(); }
  void SetLiveMarker(int left, int bottom) override {
    g_.LiveMarkerX = left;
    g_.LiveMarkerY = bottom;
  }
  void SetHeader(const QString& caption, int colourCode) override {
    // The caption sits in the corner cell, where the label row and the label column meet.
    g_.CellText[0][0] = caption;
    g_.PageCode = colourCode;
  }
  void SetCellLimits(double min, double max) override {
    g_.ValueMin = min;
    g_.ValueMax = max;
  }

 private:
  MapTableGrid& g_;
  bool withAfr_;
};

}  // namespace

CpgMapView::CpgMapView(const MapPageRules& rules, FrameModel& frame, QWidget* parent)
    : MapGridView(frame, parent) {
  const bool monitor = rules.page == PageOf(kTabAfrMonitor);
  // The grid is both the page's engine and its window.
  const auto take = [this](auto* grid) {
    // The lambda is generic so that the concrete grid type converts to both bases; the two
    // pointers name the same object.
    Grid = grid;
    GridWnd = grid;
  };
  if (monitor)
    take(new CMapTableLogWnd(this));
  else
    take(new CMapTableWnd(this));
  AdoptGrid(GridWnd);
  GridAccess = std::make_unique<MapTableGridAccess>(*Grid, !monitor);
  // The page works through the adapter for its whole life, so GridAccess is created before it.
  Page = std::make_unique<MapPage>(rules, frame, *GridAccess);
  ServePage(*Page, *Grid);
}

CpgMapView::~CpgMapView() = default;

void CpgMapView::Relabel(const PageLabel& label) {
  // Without captions there is nothing to relabel, and captions[0] below would read past the end.
  if (label.captions.empty()) return;
  GridAccess->SetHeader(label.captions[0], label.gridValue);
}

void CpgMapView::CommitSelection() {
  if (Page->IsAfrMonitor()) return;  // a display: nothing is typed
  Grid->CommitSelection(true);
  // The range is dropped only after the commit, which still works on the selection; TypingPending
  // is false from here on.
  Grid->RangeSelected = false;
}

}  // namespace mini
