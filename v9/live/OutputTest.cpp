/*
 * Turns button presses and menu choices of the output test into three fields of the frame:
 * TestRequest, TestOutput and TestCommand. Analyze opens the test, PressOutput notes an output,
 * and OnCommand then starts or stops it. TestByte packs the output and command into one byte.
 */
#include "v9/live/OutputTest.h"

#include "v9/core/FrameModel.h"

namespace v9 {

using platform::RGB;

// Ignition and Injection have menus of their own because each offers two things to switch on; the
// rest share menu 344.
const std::array<OutputButton, 9>& OutputButtons() {
  static const std::array<OutputButton, 9> buttons = {{
      {1017, "Ignition", 1, 345},
      {1018, "Injection", 2, 346},
      {1019, "Fuel Pump", 3, 344},
      {1020, "IACV", 4, 344},
      {1021, "Lamp Front", 5, 344},
      {1022, "Fan", 6, 344},
      {1023, "Air Value", 7, 344},
      {1024, "O2 Heater", 8, 344},
      {1025, "Dashboard", 9, 344},
  }};
  return buttons;
}

std::vector<OutputMenuItem> OutputMenu(int menuId) {
  switch (menuId) {
    case 345:
      return {{ID_IGNITION_STOP, "Stop Test"}, {0, ""}, {ID_IGNITION_1_ON, "Ignition 1 On"},
              {ID_IGNITION_2_ON, "Ignition 2 On"}};
    case 346:
      return {{ID_INJECTION_STOP, "Stop Test"}, {0, ""}, {ID_INJECTION_1_ON, "Injection 1 On"},
              {ID_INJECTION_2_ON, "Injection 2 On"}};
    default:
      return {{ID_STOP_TEST, "Stop Test"}, {0, ""}, {ID_START_TEST, "Start Test"}};
  }
}

bool OutputTest::Analyze() {
  if (!frame_.EcuModeFlag) return false;
  // The request goes from 0 to 1, and from any other value to 2; nothing in this class sets it
  // back to 0.
  frame_.TestRequest = frame_.TestRequest == 0 ? 1 : 2;
  frame_.TestOutput = 0;
  frame_.TestCommand = 0;
  return true;
}

void OutputTest::PressOutput(int output) {
  if (frame_.TestRequest != 1) return;
  // Pressing only remembers the output and clears the running test. The number reaches TestOutput
  // when a start command is chosen.
  PendingOutput = output;
  frame_.TestOutput = 0;
  frame_.TestCommand = 0;
}

void OutputTest::OnCommand(int commandId) {
  switch (commandId) {
    case ID_STOP_TEST:
    case ID_IGNITION_STOP:
    case ID_INJECTION_STOP:
      frame_.TestOutput = 0;
      frame_.TestCommand = 0;
      break;
    case ID_START_TEST:
    case ID_IGNITION_1_ON:
    case ID_INJECTION_1_ON:
      frame_.TestOutput = PendingOutput;
      frame_.TestCommand = 1;
      break;
    case ID_IGNITION_2_ON:
    case ID_INJECTION_2_ON:
      frame_.TestOutput = PendingOutput;
      frame_.TestCommand = 2;
      break;
    default: break;
  }
}

void OutputTest::Close() {
  frame_.TestOutput = 0;
  frame_.TestCommand = 0;
  // A test that was not open keeps its request value, so closing then asks for nothing.
  if (frame_.TestRequest == 1) frame_.TestRequest = 2;
}

OutputTest::Look OutputTest::ButtonLook(int buttonId) const {
  const Look on{RGB(0, 255, 0), RGB(0, 0, 0)}, off{RGB(255, 0, 0), RGB(255, 255, 255)};
  if (buttonId == ID_ANALYZE_BUTTON) return frame_.TestRequest == 1 ? on : off;
  for (const OutputButton& b : OutputButtons())
    if (b.buttonId == buttonId)
      return frame_.TestRequest == 1 && frame_.TestOutput == b.output && frame_.TestCommand != 0
                 ? on
                 : off;
  return off;
}

int OutputTest::TestByte(const FrameModel& frame) {
  // The command sits above the six output bits: command 2 with output 1 gives 128 + 1 = 129.
  return ((frame.TestCommand << 6) | frame.TestOutput) & 0xFF;
}

}  // namespace v9
