#pragma once
// The setup dialogs that the button band of the trim parameter page opens:
// 1 "Voltage Input Setup.", 2 "Engine Rev Limiter Setup.", 3 "Sw-Mode
// Setup.", 4 "Acceleration Setup.". The program registers the routine that
// runs them modally; without one a button does nothing.
class QWidget;

namespace v9 {

class FrameModel;

using TrimSetupRunner = void (*)(int button, FrameModel& frame, QWidget* parent);
void SetTrimSetupRunner(TrimSetupRunner runner);
// Runs the dialog of a button (1..4) through the registered routine.
void RunTrimSetupDialog(int button, FrameModel& frame, QWidget* parent);

}  // namespace v9
