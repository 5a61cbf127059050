/*
 * Connects the trim editors to the main frame: two pop-up factories, two dialog commands and two
 * hooks that run after live data. AttachTrim only registers callbacks; windows and dialogs are
 * built when the frame calls them.
 */
#include "mini/trim/TrimCommands.h"

#include "mini/app/CMainFrame.h"
#include "mini/app/PageInterface.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupMainDlg.h"
#include "mini/trim/CSetupOxygenDlg.h"
#include "mini/trim/CurveEditors.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

void AttachTrim(CMainFrame& frame, EnginePageTransfers engine) {
  frame.SetPopupWindow(minires::ID_INJECTION_DEGREE_ADJUST, [](CMainFrame& f) -> QWidget* {
    auto* wnd = new CpgINJdegWnd(f, &f);
    wnd->CreateFrame();
    return wnd;
  });
  frame.SetPopupWindow(minires::ID_IGNITION_PW_ADJUST, [](CMainFrame& f) -> QWidget* {
    auto* wnd = new CpgIGNpwWnd(f, &f);
    wnd->CreateFrame();
    return wnd;
  });
  // After each live frame the open editors take the live rpm and repaint.
  frame.AddLiveViewHook([&frame] {
    for (QWidget* w : {frame.IgnPwWnd.data(), frame.InjDegWnd.data()}) {
      // The cast gives null for a pop-up that is not open, and the second test covers a window
      // whose view is not set yet.
      auto* wnd = qobject_cast<CurveEditorWnd*>(w);
      if (!wnd || !wnd->View()) continue;
      wnd->View()->SetLiveRpm(frame.LiveRpm);
      wnd->View()->update();
    }
  });
  // The oxygen-sensor setup, repainted after each live frame while open.
  frame.SetCommandHandler(minires::ID_OXYGEN_SENSOR_SETUP, [&frame] { OnOxygenSensorSetup(frame); });
  frame.AddLiveViewHook([&frame] {
    if (!frame.OxygenDlgOpen || !frame.OxygenView) return;
    frame.OxygenView->Repaint();
  });
  // The transfers are captured by value because the parameter is gone once AttachTrim returns. The
  // frame is captured by reference and must outlive its handlers.
  frame.SetCommandHandler(minires::ID_GENERAL_PARAMETER_SETUP, [&frame, engine] {
    CSetupMainDlg dlg(
        frame, [&frame, engine] { if (engine.read) engine.read(frame); },
        [&frame, engine] { if (engine.send) engine.send(frame); }, &frame);
    // The dialog lives on the stack, so it must run modally: the handler waits here until it
    // closes.
    platform::RunModal(dlg);
  });
}

}  // namespace mini
