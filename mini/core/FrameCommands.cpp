#include "mini/core/FrameCommands.h"

#include "mini/core/FrameModel.h"

namespace mini {

PageRoutine ChoosePageRoutine(FrameModel& frame, int tab, ActiveWindow active) {
  PageRoutine routine = PageRoutine::None;
  frame.PopupHandled = 0;
  if (frame.IgnPwWndOpen) {
    frame.PopupHandled = 1;
    if (active == ActiveWindow::IgnPwEditor) routine = PageRoutine::IgnPwCurve;
  }
  if (frame.InjDegWndOpen) {
    frame.PopupHandled = 1;
    if (active == ActiveWindow::InjDegEditor) routine = PageRoutine::InjDegCurve;
  }
  if (frame.OxygenDlgOpen) {
    frame.PopupHandled = 1;
    routine = PageRoutine::OxygenSensor;
  }
  if (frame.PopupHandled) return routine;
  switch (tab) {
    case 0: return PageRoutine::IgnitionTps;
    case 1: return PageRoutine::InjectionKpa;
    case 2: return PageRoutine::InjectionTps;
    case 3: return PageRoutine::Enrichment;
    case 5: return PageRoutine::TrimSetup;
    case 6: return PageRoutine::TrimTuning;
    default: return PageRoutine::None;
  }
}

}  // namespace mini
