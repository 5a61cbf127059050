/*
 * Builds the dialog of a tab listed in the map page table and hosts a CMsMapView in it.
 */
#include "v9/pages/CMsMapDlg.h"

namespace v9 {

MapPageDlg::MapPageDlg(const MapPageInfo& page, FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) {
  HostView(new CMsMapView(page, frame, this));
}

CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent) {
  const MapPageInfo* page = MapPageOf(tab);
  return page ? new MapPageDlg(*page, frame, parent) : nullptr;
}

}  // namespace v9
