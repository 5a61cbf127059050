// Every text of every window of the program reads whole in the font it is
// drawn with: the main window with each of its pages, and every dialog and
// pop-up opened the way the user opens it (the 3D view, a single OpenGL
// view without texts, aside).
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "TextFit.h"
#include "TrimPageButtons.h"
#include "v9/app/CMainFrame.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using namespace v9res;

// A click on the push button captioned `text` of the trim parameter page.
std::function<void()> PageButton(CMainFrame& frame, const char* text) {
  return [&frame, text] { ClickTrimPageButton(frame, text); };
}

using TextFit = ProgramUnderTest;

TEST_F(TextFit, EveryTextOfEveryWindowFitsItsRectangle) {
  ASSERT_NO_FATAL_FAILURE(Start());
  auto Command = [this](int id) { return testsupport::CommandOn(*frame, id); };
  testsupport::ExpectEveryTextFits(
      *frame,
      {
          {"Communication...", Command(ID_COMMUNICATION)},
          {"Ecm Information...", Command(ID_ECM_INFORMATION)},
          {"Send Data...", Command(ID_SEND_DATA)},
          {"Read Data...", Command(ID_READ_DATA)},
          {"Send All Data...", Command(ID_SEND_ALL_DATA)},
          {"Read All Data...", Command(ID_READ_ALL_DATA)},
          {"Setup parameter...", Command(ID_SETUP_PARAMETER)},
          {"Oxygen sensor characteristics", Command(ID_OXYGEN_CHARACTERISTICS)},
          {"Pulse Width Adjust...", Command(ID_PULSE_WIDTH_ADJUST)},
          {"Speed Correction Adjust...", Command(ID_SPEED_CORRECTION_ADJUST)},
          {"Manual setup...", Command(ID_MANUAL_SETUP)},
          {"Data Logger...", Command(ID_DATA_LOGGER)},
          {"Datalogger setup",
           [this] {
             frame->Action(ID_DATA_LOGGER)->trigger();
             for (QWidget* w : QApplication::topLevelWidgets())
               if (auto* log = qobject_cast<CMsDatalogWnd*>(w); log && log->isVisible()) log->OnLogSetup();
           }},
          {"Hardware Analyze", Command(ID_HARDWARE_ANALYZE)},
          {"Upgrade Firmware...", Command(ID_UPGRADE_FIRMWARE)},
          {"Program Information", Command(ID_APP_ABOUT)},
          {"Table setup", [this] { frame->OnCommand(ID_SETUP_INCDEC); }},
          {"Voltage Input Setup.", PageButton(*frame, "Voltage Input Setup.")},
          {"Engine Rev Limiter Setup.", PageButton(*frame, "Engine Rev Limiter Setup.")},
          {"Sw-Mode Setup.", PageButton(*frame, "Sw-Mode Setup.")},
          {"Acceleration Setup.", PageButton(*frame, "Acceleration Setup.")},
      });
}

}  // namespace
}  // namespace v9
