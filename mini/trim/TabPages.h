#pragma once
// The page dialog of each tab: the one place that builds a tab's page, next
// to the tab table, in the library that sees every page class.
#include "mini/app/PageInterface.h"

class QWidget;

namespace mini {

class FrameModel;

// The page dialog of a tab: the map pages from their rules, the
// enrichment corrections and the three trim pages; null for a number that
// is no tab.
CPageDialog* CreateTabPage(int tab, FrameModel& frame, QWidget* parent);

}  // namespace mini
