/*
 * Open popups are tested in turn and a later match replaces an earlier one; the tab decides only
 * when none is open.
 */
#include "mini/core/FrameCommands.h"

#include "mini/core/FrameModel.h"
#include "mini/core/Tabs.h"

namespace mini {

PageRoutine ChoosePageRoutine(FrameModel& frame, int tab, ActiveWindow active) {
  PageRoutine routine = PageRoutine::None;
  frame.PopupHandled = 0;
  if (frame.IgnPwWndOpen) {
    // Set even for an inactive editor, so the result is then None, not the tab's routine.
    frame.PopupHandled = 1;
    if (active == ActiveWindow::IgnPwEditor) routine = PageRoutine::IgnPwCurve;
  }
  if (frame.InjDegWndOpen) {
    frame.PopupHandled = 1;
    if (active == ActiveWindow::InjDegEditor) routine = PageRoutine::InjDegCurve;
  }
  if (frame.OxygenDlgOpen) {
    frame.PopupHandled = 1;
    // Wins over an active curve editor.
    routine = PageRoutine::OxygenSensor;
  }
  if (frame.PopupHandled) return routine;
  const TabInfo* shown = TabInfoOf(tab);
  return shown ? shown->routine : PageRoutine::None;
}

}  // namespace mini
