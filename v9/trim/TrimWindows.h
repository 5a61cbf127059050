#pragma once
// The main window's commands of the oxygen-sensor page, the two curve
// editors and the manual trim monitor, and their repaint after every live
// frame.
namespace v9 {

class CMainFrame;

// "Oxygen sensor characteristics" (32789), "Pulse Width Adjust..." (32780),
// "Speed Correction Adjust..." (32843) and "Manual setup..." (32796).
void AttachTrimWindows(CMainFrame& frame);

// The commands on their own, as the handlers run them.
void OnOxygenSensor(CMainFrame& frame);
void OnPulseWidthAdjust(CMainFrame& frame);
void OnSpeedCorrection(CMainFrame& frame);
void OnManualSetup(CMainFrame& frame);

}  // namespace v9
