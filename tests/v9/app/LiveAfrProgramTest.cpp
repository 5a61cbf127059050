// The measured AFR on the AFR-Analyze tab: a reading goes into one cell of
// the AFR-analysis map, the same cell whether the page is on show or not,
// and the page shows that cell as a load of the map does; so a tab change
// shows the same page again, and the saved parameter file holds what the
// page showed.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "OfferedPorts.h"
#include "SamePicture.h"
#include "ScreenPicture.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/FakeLink.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/ParameterFile.h"
#include "v9/core/TextForms.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/CMsMapView.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

constexpr int kAfrTab = 6;

class LiveAfrProgram : public ProgramUnderTest {
 protected:
  void SetUp() override {
    ports.Offer("/nonexistent/ttyACM9");
    ASSERT_NO_FATAL_FAILURE(Start());
    // The window's own link stands still: the test's link engine, fed here,
    // drives the frame.
    frame->LinkHost->ClosePort();
    ASSERT_TRUE(ShowMainWindow());
    link = std::make_unique<linktest::TestLink>(*frame);
    ASSERT_TRUE(frame->EcuConnected);
    page = dynamic_cast<CMsMapView*>(frame->PageViewOf(kAfrTab));
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override {
    link.reset();
    platform::SetFileHandlerForTest(nullptr);
    ProgramUnderTest::TearDown();
  }

  void ClickTab(int tab) {
    CTabCtrlEx& tabs = *frame->MainView->TabControl;
    QTest::mouseClick(tabs.Bar(), Qt::LeftButton, {}, tabs.Bar()->tabRect(tab).center());
    QApplication::processEvents();
    ASSERT_EQ(frame->CurrentTab(), tab);
  }

  // One poll answered by a live frame: engine speed in bytes 2 and 3 (high
  // byte first), throttle % in byte 4, the internal sensor's AFR in tenths
  // in byte 13.
  void Live(int rpm, int tps, int afrTenths) {
    link->host.OnTimer(0);
    link->comm.Deliver(linktest::LiveData({{2, static_cast<unsigned char>(rpm >> 8)},
                                           {3, static_cast<unsigned char>(rpm & 0xFF)},
                                           {4, static_cast<unsigned char>(tps)},
                                           {13, static_cast<unsigned char>(afrTenths)}}));
    link->host.OnTimer(LinkEngine::kBlinkTimer);
    QApplication::processEvents();
  }

  // Readings on the ignition map's tab and then on the AFR-Analyze tab,
  // with throttles between two row breakpoints of the default axis (48 and
  // 45 meet at 46.5, 45 and 42 at 43.5), then the ECU's device unplugged.
  void ReadingsOnAndOffThePage() {
    ASSERT_NO_FATAL_FAILURE(ClickTab(0));
    Live(3000, 46, 130);
    Live(8500, 43, 131);
    ASSERT_TRUE(frame->LiveValid);
    ASSERT_NO_FATAL_FAILURE(ClickTab(kAfrTab));
    Live(3000, 46, 142);
    Live(8500, 43, 126);
    Live(9000, 43, 127);
    Live(5000, 70, 147);
    link->comm.Remove();
    QApplication::processEvents();
    ASSERT_FALSE(frame->LiveValid);
  }

  testsupport::OfferedPorts ports;
  std::unique_ptr<linktest::TestLink> link;
  CMsMapView* page = nullptr;
};

TEST_F(LiveAfrProgram, AfterLiveReadingsThePageReloadedByATabChangeShowsWhatItShowed) {
  ASSERT_NO_FATAL_FAILURE(ReadingsOnAndOffThePage());
  // A later reading of the same operating point took the earlier one's
  // cell: 13.00 and 13.10 are gone.
  for (const auto& row : frame->AfrAnalyzeMapA.Cells)
    for (std::int32_t v : row) {
      EXPECT_NE(v, 1300);
      EXPECT_NE(v, 1310);
    }
  // What the page showed and what it shows reloaded, each painted whole
  // (that a partial paint leaves the pixels of a whole one is checked on
  // its own).
  QWidget& grid = *page->ViewWidget();
  const QImage before = testsupport::Afresh(grid);
  ASSERT_NO_FATAL_FAILURE(ClickTab(0));
  ASSERT_NO_FATAL_FAILURE(ClickTab(kAfrTab));
  EXPECT_TRUE(testsupport::SamePicture(before, testsupport::Afresh(grid)));
}

TEST_F(LiveAfrProgram, TheSavedParameterFileHoldsTheReadingsThePageShowed) {
  ASSERT_NO_FATAL_FAILURE(ReadingsOnAndOffThePage());
  const MapGrid& shown = *page->Grid;
  const QString path = dir.filePath("afr.cfg");
  testsupport::FileDialogRecorder dialogs(path);
  frame->Action(v9res::ID_FILE_SAVE_AS)->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  auto saved = std::make_unique<ParameterImage>();
  std::int32_t flags[10] = {};
  ParameterFileReader reader(ParameterFileFields{*saved, flags});
  reader.ReadText(file.readAll().toStdString());
  ASSERT_TRUE(reader.Done());

  const MapTable& t = saved->AfrAnalyzeMapA;
  int readings = 0;
  for (int r = 1; r <= t.Rows(); ++r)
    for (int c = 1; c <= t.Columns(); ++c) {
      const std::int32_t v = t.Cells[r - 1][c - 1];
      readings += v != 0;
      EXPECT_EQ(shown.CellText[r][c], FormatTableInt(v)) << "row " << r << ", column " << c;
    }
  EXPECT_EQ(readings, 4);
}

}  // namespace
}  // namespace v9
