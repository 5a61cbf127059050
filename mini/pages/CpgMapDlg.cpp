/*
 * Builds a map page's dialog around a CpgMapView made from the given rules.
 */
#include "mini/pages/CpgMapDlg.h"


namespace mini {

MapPageDlg::MapPageDlg(const MapPageRules& rules, FrameModel& frame, QWidget* parent) : CpgMapDlg(parent) {
  HostView(new CpgMapView(rules, frame, this));
}

}  // namespace mini
