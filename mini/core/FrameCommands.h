#pragma once
// Which page routine "Read data..." and "Send data..." serve: an open curve
// editor (only while it is the active window) or the oxygen setup take the
// command; otherwise the page of the current tab.
namespace mini {

class FrameModel;

// The read and send routines; the page each moves is PageIdOfRoutine's.
enum class PageRoutine {
  None,
  IgnPwCurve,
  InjDegCurve,
  OxygenSensor,
  IgnitionTps,
  InjectionKpa,
  InjectionTps,
  Enrichment,
  TrimSetup,
  TrimTuning,
};

// Which window is active when the command arrives.
enum class ActiveWindow { Main, IgnPwEditor, InjDegEditor, Other };

// Sets PopupHandled and returns the routine to run (None: nothing).
PageRoutine ChoosePageRoutine(FrameModel& frame, int tab, ActiveWindow active);

}  // namespace mini
