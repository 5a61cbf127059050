#pragma once
// The page dialogs of the map pages: each hosts one page view that fills
// the page. The tabs show those of the three maps and the AFR monitor
// (see CreateTabPage).
#include "common/shell/PageViewHost.h"
#include "mini/app/PageInterface.h"
#include "mini/pages/CpgMapView.h"

namespace mini {

// The page dialog of a map page, whose view is a CpgMapView.
using CpgMapDlg = common::shell::ViewHostDialog<CPageDialog, CpgMapView>;

template <class ViewClass>
using CpgMapDlgOf = common::shell::ViewPageDialog<CpgMapDlg, ViewClass>;

using CpgMap1Dlg = CpgMapDlgOf<CpgMap1View>;
using CpgMap2Dlg = CpgMapDlgOf<CpgMap2View>;
using CpgMap3Dlg = CpgMapDlgOf<CpgMap3View>;
using CpgMap4Dlg = CpgMapDlgOf<CpgMap4View>;
using CpgMap5Dlg = CpgMapDlgOf<CpgMap5View>;
using CpgMap6Dlg = CpgMapDlgOf<CpgMap6View>;
using CpgMap7Dlg = CpgMapDlgOf<CpgMap7View>;
using CpgMap8Dlg = CpgMapDlgOf<CpgMap8View>;
using CpgMap10Dlg = CpgMapDlgOf<CpgMap10View>;

// The page dialog of a page of the map page rules, its view over the whole
// client area.
class MapPageDlg : public CpgMapDlg {
 public:
  MapPageDlg(const MapPageRules& rules, FrameModel& frame, QWidget* parent);
};

}  // namespace mini
