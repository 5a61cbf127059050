#pragma once
// The page dialogs of the trim and quickshifter tabs.
class QWidget;

namespace v9 {

class CPageDialog;
class FrameModel;

// The page dialog of a trim tab (parameter, tuning, quickshifter); null for
// the other tabs.
CPageDialog* CreateTrimPage(int tab, FrameModel& frame, QWidget* parent);

}  // namespace v9
