#pragma once
// The output test: which of the ECU's nine outputs is switched, and how,
// as three frame fields (TestRequest, TestOutput, TestCommand) that the
// frame's poll turns into the test bytes. No window here: the dialog
// forwards its buttons and menu commands.
#include <QString>
#include <array>
#include <vector>

#include "platform/Gdi.h"

namespace v9 {

class FrameModel;

struct OutputButton {
  int buttonId;
  const char* caption;
  int output;
  int menuId;
};
// The nine output buttons in button order (1017 to 1025).
const std::array<OutputButton, 9>& OutputButtons();

struct OutputMenuItem {
  int commandId;  // 0 for a separator
  const char* text;
};
// The popup of menu 344, 345 or 346.
std::vector<OutputMenuItem> OutputMenu(int menuId);

enum OutputTestCommand : int {
  ID_STOP_TEST = 32825, ID_START_TEST = 32826,
  ID_IGNITION_STOP = 32827, ID_IGNITION_1_ON = 32828, ID_IGNITION_2_ON = 32829,
  ID_INJECTION_STOP = 32830, ID_INJECTION_1_ON = 32831, ID_INJECTION_2_ON = 32832,
  ID_ANALYZE_BUTTON = 1016,
};

class OutputTest {
 public:
  explicit OutputTest(FrameModel& frame) : frame_(frame) {}

  // "Analyze": false (and nothing changed) when the ECU is not in analyze
  // mode; otherwise starts a test, or asks a running one to stop.
  bool Analyze();
  // An output button: during a test the output that was on goes off and
  // the pressed one waits for its menu command.
  void PressOutput(int output);
  // A menu command of the output popups.
  void OnCommand(int commandId);
  // The dialog closes: the outputs go off, and a running test is asked to
  // stop so that the frame returns to live polling.
  void Close();

  // The colour of a button (1016 or an output button) and of its text.
  struct Look {
    platform::COLORREF face, text;
  };
  Look ButtonLook(int buttonId) const;

  // The test byte the frame sends: (TestCommand << 6) | TestOutput, 8 bits.
  static int TestByte(const FrameModel& frame);

  int PendingOutput = 0;

 private:
  FrameModel& frame_;
};

}  // namespace v9
