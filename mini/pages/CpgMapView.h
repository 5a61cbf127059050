#pragma once
// The views of the map pages: each owns its page's grid window, fills the
// page and serves the frame's calls (load, store, live cursor, relabel)
// and the table commands through the page's rules. The three map tabs and
// the AFR monitor tab create theirs; the other five are complete views that
// no tab creates.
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

class CpgMap1View : public CpgMapView {
 public:
  CpgMap1View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(PageOf(kTabIgnitionTps)), frame, parent) {}
};
class CpgMap2View : public CpgMapView {
 public:
  CpgMap2View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(kPageMap), frame, parent) {}
};
class CpgMap3View : public CpgMapView {
 public:
  CpgMap3View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(kPageSpeed1), frame, parent) {}
};
class CpgMap4View : public CpgMapView {
 public:
  CpgMap4View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(PageOf(kTabInjectionKpa)), frame, parent) {}
};
class CpgMap5View : public CpgMapView {
 public:
  CpgMap5View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(PageOf(kTabInjectionTps)), frame, parent) {}
};
class CpgMap6View : public CpgMapView {
 public:
  CpgMap6View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(kPageSpeed2), frame, parent) {}
};
class CpgMap7View : public CpgMapView {
 public:
  CpgMap7View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(kPageTps), frame, parent) {}
};
class CpgMap8View : public CpgMapView {
 public:
  CpgMap8View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(kPageTpsFine), frame, parent) {}
};
class CpgMap10View : public CpgMapView {
 public:
  CpgMap10View(FrameModel& frame, QWidget* parent) : CpgMapView(*PageRules(PageOf(kTabAfrMonitor)), frame, parent) {}
};

}  // namespace mini
