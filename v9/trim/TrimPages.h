#pragma once
// The page dialog of each tab, from one switch over the tabs: the map pages
// come from the map page table.
class QWidget;

namespace v9 {

class CPageDialog;
class FrameModel;

// The page dialog of any tab: the program's page factory.
CPageDialog* CreateTabPage(int tab, FrameModel& frame, QWidget* parent);

}  // namespace v9
