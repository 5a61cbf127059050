#pragma once
// The page dialog of each tab: the map pages come from the map page table,
// the others from one switch here.
class QWidget;

namespace v9 {

class CPageDialog;
class FrameModel;

// The page dialog of a tab outside the map page table (enrichment, trim
// parameter, trim tuning, quickshifter); null for the other tabs.
CPageDialog* CreateTrimPage(int tab, FrameModel& frame, QWidget* parent);

// The page dialog of any tab: the program's page factory.
CPageDialog* CreateTabPage(int tab, FrameModel& frame, QWidget* parent);

}  // namespace v9
