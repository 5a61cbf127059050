#include "v9/Program.h"

#include "common/shell/ProgramStart.h"

#include "v9/app/CMainApp.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/LiveViewBase.h"
#include "v9/app/PageInterface.h"
#include "v9/live/CHwAnalyzeDlg.h"
#include "v9/live/AfrOverlay.h"
#include "v9/live/CMornitorView.h"
#include "v9/grids/MapGrid.h"
#include "v9/live/CMsDatalogDlg.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/live/DatalogCommands.h"
#include "v9/live/FirmwareCommand.h"
#include "v9/live/Page3DCommand.h"
#include "v9/pages/CMsMapView.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/FrameCommands.h"
#include "v9/paramfile/ParameterFileCommands.h"
#include "v9/res/Resources.h"
#include "v9/trim/SetupDialogs.h"
#include "v9/trim/TrimPages.h"
#include "v9/trim/TrimSetupButtons.h"
#include "v9/trim/TrimWindows.h"

namespace v9 {

namespace {
// The page of each tab; a tab whose page is not built here keeps the blank
// page.
CPageDialog* ProgramPage(int tab, FrameModel& frame, QWidget* parent) {
  if (tab == kTabEnrichment) return new CMsMap5Dlg(frame, parent);
  if (CPageDialog* trim = CreateTrimPage(tab, frame, parent)) return trim;
  return CreateMapPage(tab, frame, parent);
}

// The button band of the trim parameter page: 1 voltage input, 2 rev
// limiter, 3 switch mode, 4 acceleration.
void RunTrimSetup(int button, FrameModel& frame, QWidget*) {
  switch (button) {
    case 1: RunVoltageInputSetup(frame); break;
    case 2: RunRevLimiterSetup(frame); break;
    case 3: RunSwModeSetup(frame); break;
    case 4: RunAccelerationSetup(frame); break;
    default: break;
  }
}
// A loaded datalog's AFRs over the ignition and injection maps, always from
// the set-A tables: by TPS (row channel 1) and by MAP (row channel 4).
void FillLogAfrOverlays(FrameModel& model) {
  auto* frame = dynamic_cast<CMainFrame*>(&model);
  if (!frame) return;
  for (TabId tab : {kTabIgnitionTps, kTabInjectionTps, kTabInjectionKpa}) {
    auto* dlg = dynamic_cast<CMsMapDlg*>(frame->PageDialogs[tab]);
    if (!dlg || !dlg->PageView || !dlg->PageView->Grid) continue;
    const MapPageInfo& page = dlg->PageView->Page;
    MapGrid* grid = dlg->PageView->Grid;
    FillAfrOverlay(model, model.*page.tableA, page.loadIsMap ? 4 : 1,
                   [grid](int row, int column, const QString& text) {
                     if (row >= 0 && row < GridBlock::kCells && column >= 0 &&
                         column < GridBlock::kCells)
                       grid->AfrOverlay[row][column] = text;
                   });
    dlg->PageView->update();
    if (QWidget* view = dlg->PageView->ViewWidget()) view->update();
  }
}

// The datalogger setup's memory buttons: the main frame hands its port to
// the one-page dialog in memory mode.
DatalogMemoryResult RunDatalogMemory(FrameModel& model, int operation, int recordMaxIndex,
                                     int sampleTimeIndex, QWidget* parent) {
  auto* frame = dynamic_cast<CMainFrame*>(&model);
  if (!frame) return {};
  return frame->RunDatalogMemory(operation, recordMaxIndex, sampleTimeIndex, parent);
}

// Registers the pages and views of every subsystem with the core (before
// the main window is created).
void RegisterSubsystems() {
  CMsDatalogWnd::SetOverlayFiller(&FillLogAfrOverlays);
  CMsDatalogDlg::SetMemoryTransfer(&RunDatalogMemory);
  SetTrimSetupRunner(&RunTrimSetup);
  SetPageFactory(&ProgramPage);
  LiveViews.Set(&CreateMonitorView);
}

// Gives the frame's commands their handlers in the other subsystems.
void AttachSubsystems(CMainFrame& frame) {
  AttachMapPages(frame);
  AttachSetupDialogs(frame);
  AttachTrimWindows(frame);
  AttachDatalogger(frame);
  Attach3DGraph(frame);
  AttachFirmwareUpdate(frame);
  frame.SetCommandHandler(v9res::ID_FILE_OPEN, [&frame] { OnFileOpen(&frame, frame); });
  frame.SetCommandHandler(v9res::ID_FILE_SAVE_AS, [&frame] { OnFileSaveAs(&frame, frame); });
  frame.SetCommandHandler(v9res::ID_HARDWARE_ANALYZE, [&frame] { OnHardwareAnalyze(frame, &frame); });
}

constexpr common::shell::ProgramParts<CMainApp, CMainFrame> kParts{&RegisterSubsystems, &AttachSubsystems};

}  // namespace

bool StartProgram(CMainApp& app, std::unique_ptr<platform::Profile> profile, bool show) {
  return common::shell::StartProgram(kParts, app, std::move(profile), show);
}

int RunProgram(int argc, char** argv) { return common::shell::RunProgram(kParts, "QueltECM9", argc, argv); }

}  // namespace v9
