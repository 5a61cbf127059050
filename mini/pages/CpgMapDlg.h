#pragma once
// The page dialog of a map page: it hosts the page's view over the whole
// page. The three map tabs and the AFR monitor tab show one each (see
// CreateTabPage).
#include "common/shell/PageViewHost.h"
#include "mini/app/PageInterface.h"
#include "mini/pages/CpgMapView.h"

namespace mini {

// The page dialog of a map page, whose view is a CpgMapView.
using CpgMapDlg = common::shell::ViewHostDialog<CPageDialog, CpgMapView>;

// The page dialog of a page of the map page rules, its view over the whole
// client area.
class MapPageDlg : public CpgMapDlg {
 public:
  MapPageDlg(const MapPageRules& rules, FrameModel& frame, QWidget* parent);
};

}  // namespace mini
