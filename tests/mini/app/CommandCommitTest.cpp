// A value typed out of range into one cell of a grid tab, then a command
// that reads or replaces the parameter image, changes the map set, or lets
// the ECU change it: the page commits the typed value first. The cell then
// shows what the page stores, and the next key starts a new value. And a
// selected range stays selected through every command but "Send data...".
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GridDriver.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"
#include "common/link/LinkHost.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/PageInterface.h"
#include "mini/core/FakeLink.h"
#include "mini/core/LinkEngine.h"
#include "mini/core/Tabs.h"
#include "mini/live/COutputView.h"
#include "mini/pages/EnrichmentPage.h"
#include "mini/pages/MapGridView.h"
#include "mini/res/Resources.h"
#include "platform/NumberText.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

struct GridTab {
  int tab, block, row, column;
  // The cell in the tables of a set, in hundredths.
  std::function<std::int32_t&(FrameModel&, int set)> stored;
  bool copies;  // the tab takes Copy and Paste
};

const GridTab kGridTabs[] = {
    {kTabIgnitionTps, 0, 2, 3, [](FrameModel& f, int s) -> std::int32_t& {
       return (s == 1 ? f.IgnitionTpsMapB : f.IgnitionTpsMapA).Cells[1][2];
     }, true},
    {kTabEnrichment, 0, 1, 3, [](FrameModel& f, int s) -> std::int32_t& {
       return EnrichmentTablesOfSet(f, s)[0]->Cells[0][2];
     }, true},
    {kTabTrimSetup, 0, 1, 3, [](FrameModel& f, int) -> std::int32_t& { return f.ColdStartTable.Cells[0][2]; }, false},
    {kTabTrimTuning, 0, 3, 4, [](FrameModel& f, int s) -> std::int32_t& {
       return (s == 1 ? f.TrimInjectionMapB : f.TrimInjectionMapA).Cells[2][3];
     }, true},
};

class CommandCommit : public ShownProgram {
 protected:
  void SetUp() override {
    ShownProgram::SetUp();
    if (HasFatalFailure()) return;
    // Every transfer and setup dialog is closed at once; Save As writes
    // into the test's folder.
    platform::SetModalHandlerForTest([](QDialog&) { return 0; });
    const QString path = dir.filePath("saved.cfg");
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
    output = dynamic_cast<COutputView*>(frame->MainView->LiveView);
    ASSERT_NE(output, nullptr);
    output->repaint();  // places the set markers
  }
  void TearDown() override {
    platform::SetModalHandlerForTest(nullptr);
    platform::SetFileHandlerForTest(nullptr);
    ShownProgram::TearDown();
  }

  // The tab on show with map set A and the default tables, its grid painted
  // once so that it knows its cell size.
  common::grids::GridWindow* Show(const GridTab& t) {
    frame->DefaultAll();
    frame->MapSet = 0;
    frame->MainView->PageTabs->SelectTab(t.tab);
    frame->ShowCurrentPage();
    auto* grid = GridWindowOfView(frame->PageViewOf(t.tab));
    if (grid) grid->repaint();
    return grid;
  }
  static QPoint At(common::grids::GridWindow* grid, int block, int row, int column) {
    return testsupport::CellCentre(grid->Core(), block, row, column);
  }
  // A drag with the left button from the tab's cell two columns right.
  static void DragRange(common::grids::GridWindow* grid, const GridTab& t) {
    QTest::mousePress(grid, Qt::LeftButton, {}, At(grid, t.block, t.row, t.column));
    QTest::mouseMove(grid, At(grid, t.block, t.row, t.column + 2));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, At(grid, t.block, t.row, t.column + 2));
  }
  // Runs `check` on every grid tab command `c` applies to, the tab on show
  // and `c.before` done.
  template <class C, class Check>
  void OnEveryTab(const C& c, Check&& check) {
    for (const GridTab& t : kGridTabs) {
      if (c.needsCopy && !t.copies) continue;
      SCOPED_TRACE(std::string(c.what) + ", tab " + std::to_string(t.tab));
      common::grids::GridWindow* grid = Show(t);
      ASSERT_NE(grid, nullptr);
      if (c.before) c.before(*this);
      check(t, grid);
      if (HasFatalFailure()) return;
    }
  }

 public:
  // What the commands below do, on the window the fixture started.
  void Trigger(int id) { frame->Action(id)->trigger(); }
  // "Graph 3D View", its pop-up closed again before the window system
  // shows it (no OpenGL is needed).
  void Open3DView() {
    Trigger(minires::ID_GRAPH_3D_VIEW);
    if (QWidget* w = frame->Page3DWnd.data()) w->close();
  }
  // A live frame from the ECU that names the other table set (word 23,
  // bit 15), on a link of the test's own.
  // The set B marker dragged in the output view.
  void DragSetBMarker() {
    QTest::mousePress(output, Qt::LeftButton, {}, output->StatusPanel.MarkerCentre[1]);
    QTest::mouseRelease(output, Qt::LeftButton, {}, output->StatusPanel.MarkerCentre[1]);
  }
  void EcuSwitchesItsSet() {
    LinkEngine engine(*frame);
    minitest::FakeComm comm;
    minitest::RecordingTimers timers;
    common::link::LinkHost link(comm, timers, engine);
    link.OnTimer(LinkEngine::kPollTimer);
    const int other = frame->EcuMapSetBShown ? 0 : 0x8000;
    comm.Deliver(minitest::LiveFrameBytes({{1, 3000}, {23, other}}));
  }

  COutputView* output = nullptr;
};

struct Command {
  const char* what;
  bool needsCopy;  // only on a tab that takes Copy and Paste
  std::function<void(CommandCommit&)> before;  // before the cell is typed into
  std::function<void(CommandCommit&)> run;
};

TEST_F(CommandCommit, EveryCommandOnEveryGridTabCommitsTheTypedValueFirst) {
  testsupport::BoxRecorder boxes(platform::IDNO);
  const Command commands[] = {
      {"Send all", false, nullptr, [](CommandCommit& t) { t.Trigger(minires::ID_SEND_ALL); }},
      {"Read all", false, nullptr, [](CommandCommit& t) { t.Trigger(minires::ID_READ_ALL); }},
      {"Save As", false, nullptr, [](CommandCommit& t) { t.Trigger(minires::ID_FILE_SAVE_AS); }},
      {"the 3D view", false, nullptr, [](CommandCommit& t) { t.Open3DView(); }},
      {"the communication setup", false, nullptr,
       [](CommandCommit& t) { t.Trigger(minires::ID_COMMUNICATION_SETUP); }},
      {"Paste", true, [](CommandCommit& t) { t.Trigger(minires::ID_COPY_PAGE); },
       [](CommandCommit& t) { t.Trigger(minires::ID_PASTE_PAGE); }},
      {"the set B marker dragged in the output view", false, nullptr,
       [](CommandCommit& t) { t.DragSetBMarker(); }},
      {"the ECU's own set change", false, nullptr, [](CommandCommit& t) { t.EcuSwitchesItsSet(); }},
  };
  for (const Command& c : commands) {
    ASSERT_NO_FATAL_FAILURE(OnEveryTab(c, [&](const GridTab& t, common::grids::GridWindow* grid) {
      // The value goes to the set on show when it is typed: the other
      // set's cell (where the tab has sets) keeps its value.
      const int typedSet = frame->MapSet;
      const std::int32_t& typedCell = t.stored(*frame, typedSet);
      const std::int32_t& otherCell = t.stored(*frame, 1 - typedSet);
      const std::int32_t typedBefore = typedCell;
      const std::int32_t otherBefore = otherCell;
      QTest::mouseClick(grid, Qt::LeftButton, {}, At(grid, t.block, t.row, t.column));
      QTest::keyClicks(grid, QStringLiteral("99"));
      c.run(*this);
      QApplication::processEvents();
      if (&otherCell != &typedCell) {
        EXPECT_EQ(otherCell, otherBefore);
        if (!c.needsCopy) EXPECT_NE(typedCell, typedBefore);  // Paste puts the copied value back
      }
      const common::grids::GridBlock& b = grid->Core().Block(t.block);
      const int set = frame->MapSet;
      // The cell shows what the page stores.
      EXPECT_EQ(b.Cell(t.row, t.column), platform::FormatTableInt(t.stored(*frame, set)));
      // The next key starts a new value.
      QTest::keyClicks(grid, QStringLiteral("7"));
      EXPECT_EQ(b.Cell(t.row, t.column), "7");
      EXPECT_EQ(t.stored(*frame, set), 700);
    }));
  }
}

TEST_F(CommandCommit, ASelectedRangeStaysSelectedThroughEveryCommandButSendData) {
  testsupport::BoxRecorder boxes(platform::IDNO);
  // Send all goes as far as its transfer dialog (closed at once), and the
  // page on show reloads after it.
  frame->PageCommit = PageCommitCode{0x63, 0x5A, 0xA5, 0xBA};
  struct RangeCommand {
    const char* what;
    std::function<void(CommandCommit&)> run;
    bool keeps;
    bool needsCopy;
    std::function<void(CommandCommit&)> before = nullptr;  // before the range is dragged
  };
  const RangeCommand commands[] = {
      {"Copy", [](CommandCommit& t) { t.Trigger(minires::ID_COPY_PAGE); }, true, true},
      {"Save As", [](CommandCommit& t) { t.Trigger(minires::ID_FILE_SAVE_AS); }, true, false},
      {"Send data", [](CommandCommit& t) { t.Trigger(minires::ID_SEND_DATA); }, false, false},
      {"the 3D view", [](CommandCommit& t) { t.Open3DView(); }, true, false},
      {"Read all", [](CommandCommit& t) { t.Trigger(minires::ID_READ_ALL); }, true, false},
      {"Send all", [](CommandCommit& t) { t.Trigger(minires::ID_SEND_ALL); }, true, false},
      {"Paste", [](CommandCommit& t) { t.Trigger(minires::ID_PASTE_PAGE); }, true, true,
       [](CommandCommit& t) { t.Trigger(minires::ID_COPY_PAGE); }},
      {"the set B marker dragged in the output view", [](CommandCommit& t) { t.DragSetBMarker(); }, true, false},
      {"the ECU's own set change", [](CommandCommit& t) { t.EcuSwitchesItsSet(); }, true, false},
  };
  for (const RangeCommand& c : commands) {
    ASSERT_NO_FATAL_FAILURE(OnEveryTab(c, [&](const GridTab& t, common::grids::GridWindow* grid) {
      frame->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
      DragRange(grid, t);
      ASSERT_TRUE(grid->Core().RangeSelected);
      QTest::keyClicks(grid, QStringLiteral("99"));
      c.run(*this);
      QApplication::processEvents();
      EXPECT_EQ(grid->Core().RangeSelected, c.keeps);
      // Settled either way: the range's cells show what the page stores.
      const common::grids::GridBlock& b = grid->Core().Block(t.block);
      EXPECT_EQ(b.Cell(t.row, t.column), platform::FormatTableInt(t.stored(*frame, frame->MapSet)));
    }));
  }
}

TEST_F(CommandCommit, APageShownAfterAnotherTabStartsWithoutARange) {
  const GridTab& first = kGridTabs[0];
  common::grids::GridWindow* grid = Show(first);
  ASSERT_NE(grid, nullptr);
  DragRange(grid, first);
  ASSERT_TRUE(grid->Core().RangeSelected);
  frame->MainView->PageTabs->SelectTab(kGridTabs[1].tab);
  frame->MainView->PageTabs->SelectTab(first.tab);
  EXPECT_FALSE(grid->Core().RangeSelected);
}

}  // namespace
}  // namespace mini
