/*
 * Passes setup buttons 1 to 4 to one program-wide runner; before it is set, or for other numbers,
 * nothing happens.
 */
#include "v9/trim/TrimSetupButtons.h"

namespace v9 {

namespace {
TrimSetupRunner g_runner = nullptr;
}

void SetTrimSetupRunner(TrimSetupRunner runner) { g_runner = runner; }

void RunTrimSetupDialog(int button, FrameModel& frame, QWidget* parent) {
  if (button < 1 || button > 4 || !g_runner) return;
  g_runner(button, frame, parent);
}

}  // namespace v9
