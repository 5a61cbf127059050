#pragma once
// The view of a map page: owns the page's grid window, fills the page and
// serves the frame's calls (load, store, live cursor, relabel) and the
// table commands through the page's rules. The three map tabs and the AFR
// monitor tab each create one on their page's rules (CreateTabPage).
#include <memory>

#include "mini/core/Tabs.h"
#include "mini/grids/CMapTableWnd.h"
#include "mini/pages/MapGridView.h"
#include "mini/pages/MapPage.h"

namespace mini {

class CpgMapView : public MapGridView {
  Q_OBJECT
 public:
  CpgMapView(const MapPageRules& rules, FrameModel& frame, QWidget* parent);
  ~CpgMapView() override;

  void Relabel(const PageLabel& label) override;
  void CommitSelection() override;

  // The grid (a CMapTableWnd, or a CMapTableLogWnd on the AFR monitor)
  // as its engine and as its window.
  MapTableGrid* Grid = nullptr;
  GridWindow* GridWnd = nullptr;
  std::unique_ptr<MapPageGrid> GridAccess;
  std::unique_ptr<MapPage> Page;

 protected:
  bool TypingPending() const override { return Grid->RangeSelected && Grid->KeyCount > 0; }
};

}  // namespace mini
