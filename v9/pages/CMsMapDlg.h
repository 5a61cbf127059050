#pragma once
// The page dialog of a map page: it hosts the page's view over the whole
// page.
#include "common/shell/PageViewHost.h"
#include "v9/app/PageInterface.h"
#include "v9/pages/CMsMapView.h"

namespace v9 {

// The page dialog of a map page, whose view is a CMsMapView.
using CMsMapDlg = common::shell::ViewHostDialog<CPageDialog, CMsMapView>;

// The map page dialog whose view is a `View`.
template <class View>
using CMsMapDlgOf = common::shell::ViewPageDialog<CMsMapDlg, View>;

// The page dialog of a page of the map page table, its view over the whole
// client area.
class MapPageDlg : public CMsMapDlg {
 public:
  MapPageDlg(const MapPageInfo& page, FrameModel& frame, QWidget* parent);
};

// The page dialog of a tab of the map page table (every tab but the
// enrichment, trim and quickshifter tabs); null for the other tabs.
CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent);

}  // namespace v9
