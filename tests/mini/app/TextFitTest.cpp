// Every text of every window of the program reads whole in the font it is
// drawn with: the main window with each of its pages, and every dialog and
// pop-up opened the way the user opens it (the 3D view, a single OpenGL
// view without texts, aside).
#include <QAction>
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "TextFit.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/live/DatalogPanes.h"
#include "mini/res/Resources.h"

namespace mini {
namespace {

using namespace minires;

// A command of the page of `tab`, as its table menu sends it.
std::function<void()> PageCommand(CMainFrame& frame, int tab, int id) {
  return [&frame, tab, id] {
    frame.MainView->PageTabs->SelectTab(tab);
    frame.OnCommand(id);
  };
}

using TextFit = StartedProgram;

TEST_F(TextFit, EveryTextOfEveryWindowFitsItsRectangle) {
  auto Command = [this](int id) { return testsupport::CommandOn(*frame, id); };
  testsupport::ExpectEveryTextFits(
      *frame,
      {
          // The transfer windows, which Send shows alike once an ECU answers.
          {"Read data...", Command(ID_READ_DATA)},
          {"Read all", Command(ID_READ_ALL)},
          {"General parameter setup...", Command(ID_GENERAL_PARAMETER_SETUP)},
          {"Oxygen sensor characteristics setup", Command(ID_OXYGEN_SENSOR_SETUP)},
          {"Ignition pulse width adjust", Command(ID_IGNITION_PW_ADJUST)},
          {"Injection degree adjust...", Command(ID_INJECTION_DEGREE_ADJUST)},
          {"Communication / Serial number", Command(ID_COMMUNICATION_SETUP)},
          {"Serial number", Command(ID_SERIAL_NUMBER)},
          {"Update Firmware....", Command(ID_UPDATE_FIRMWARE)},
          {"About Program...", Command(ID_APP_ABOUT)},
          {"Table setup", PageCommand(*frame, 0, ID_SETUP_INCDEC)},
          {"Datalogger setup",
           [this] {
             frame->MainView->PageTabs->SelectTab(7);
             for (CdgMainView* view : frame->findChildren<CdgMainView*>())
               if (view->isVisible()) view->OnCommand(ID_LOG_SETUP);
           }},
      });
}

}  // namespace
}  // namespace mini
