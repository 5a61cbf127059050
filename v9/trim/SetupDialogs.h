#pragma once
// The entry points of the setup dialogs: each creates its dialog without a
// parent window, runs it modally and deletes it; the dialogs read and
// write the frame's image themselves.
namespace v9 {

class CMainFrame;
class FrameModel;

// "Setup parameter..." (the engine parameter dialog; SEND and READ move
// page 0 through the frame).
void OnSetupParameter(CMainFrame& frame);
// The buttons of the "[TRIM] parameter" page.
void RunVoltageInputSetup(FrameModel& frame);   // "Voltage Input Setup."
void RunRevLimiterSetup(FrameModel& frame);     // "Engine Rev Limiter Setup."
void RunSwModeSetup(FrameModel& frame);         // "Sw-Mode Setup."
void RunAccelerationSetup(FrameModel& frame);   // "Acceleration Setup."

// Gives the frame's "Setup parameter..." command its handler.
void AttachSetupDialogs(CMainFrame& frame);

}  // namespace v9
