// The datalogger in the assembled program: the menu command opens it, a
// live frame is recorded, saved and loaded under its channels' captions,
// and a loaded log lays its AFRs over the first three map pages.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QFile>
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CMsUsartSetup.h"
#include "v9/core/LiveFrame.h"
#include "v9/app/PageInterface.h"
#include "v9/grids/MapGrid.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/live/DatalogGraph.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/CMsMapView.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

void SmallAxes(MapTable& t) {
  t.ColumnCount = 3;
  t.RowCount = 3;
  t.ColumnAxis[0] = 1000, t.ColumnAxis[1] = 2000, t.ColumnAxis[2] = 3000;
  t.RowAxis[0] = 100, t.RowAxis[1] = 80, t.RowAxis[2] = 60;
}

class DataLoggerProgram : public StartedProgram {
 protected:
  // The menu item "Data Logger...": the datalogger's window.
  CMsDatalogWnd* OpenDatalogger() {
    frame->Action(v9res::ID_DATA_LOGGER)->trigger();
    CMsDatalogWnd* wnd = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) wnd = d;
    return wnd;
  }
};

TEST_F(DataLoggerProgram, ALoadedLogFillsTheAfrOverlayOfTheFirstThreeMapPages) {
  SmallAxes(frame->IgnitionTpsMapA);
  SmallAxes(frame->InjectionTpsMapA);
  SmallAxes(frame->InjectionKpaMapA);

  CMsDatalogWnd* wnd = OpenDatalogger();
  ASSERT_TRUE(frame->DatalogWndOpen);
  ASSERT_NE(wnd, nullptr);

  // One record: 1500 rpm, TPS 90, MAP 70 kPa, AFR 13.1 (internal sensor).
  const QString path = dir.filePath("ride.log");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\t0\r\n1500\t90\t0\t0\t70\t0\t0\t0\t0\t0\t131\t147\t0\t0\t0\t0\t0\t0\t0\r\n");
  }
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  wnd->OnLogOpen();
  platform::SetFileHandlerForTest(nullptr);

  auto overlay = [&](int page, int row, int column) {
    auto* dlg = dynamic_cast<CMsMapDlg*>(frame->PageDialogOf(page));
    return dlg && dlg->PageView && dlg->PageView->Grid ? dlg->PageView->Grid->AfrOverlay[row][column]
                                                       : QString("no grid");
  };
  EXPECT_EQ(overlay(0, 1, 2), "13.1");
  EXPECT_EQ(overlay(1, 1, 2), "13.1");
  EXPECT_EQ(overlay(2, 2, 2), "13.1") << "the MAP page takes its row from the pressure";
  wnd->close();
  QApplication::processEvents();
}

TEST_F(DataLoggerProgram, ARecordedLiveFrameKeepsEachQuantityUnderItsCaptionThroughTheLogFile) {
  SmallAxes(frame->InjectionKpaMapA);
  CMsDatalogWnd* wnd = OpenDatalogger();
  ASSERT_NE(wnd, nullptr);

  // The live frame: 1500 rpm, TPS 90 %, MAP 70 kPa, engine 90.50 degC,
  // intake air 25.0 degC, 42 km/h, 12.8 V, AFR 13.1 (internal) and 14.7
  // (wideband), 25.50 deg advance, ignition pulse 1.5 ms, injection 4.2 ms.
  std::uint8_t live[64] = {};
  live[2] = 0x05, live[3] = 0xDC, live[4] = 90, live[6] = 70, live[7] = 0x23, live[8] = 0x5A;
  live[9] = 75, live[10] = 42, live[12] = 128, live[13] = 131, live[14] = 147;
  live[15] = 0x09, live[16] = 0xF6, live[19] = 15, live[22] = 42;
  wnd->OnLogResume();
  DecodeLiveValues(live, *frame);
  frame->LiveValid = true;
  frame->UpdateLiveViewsForFrame();
  wnd->OnLogStop();
  ASSERT_EQ(frame->DatalogRecordCount, 1);

  const QString path = dir.filePath("live.log");
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  wnd->OnLogSaveAs();
  wnd->OnLogNew();
  frame->DatalogAfrSource = 1;
  wnd->OnLogOpen();
  platform::SetFileHandlerForTest(nullptr);
  ASSERT_EQ(frame->DatalogRecordCount, 1);

  struct Case {
    int channel;
    const char* caption;
    const char* text;
  };
  for (const Case& c : {Case{0, "Engine Rpm", "1500"}, Case{1, "Tps-Main [%]", "90"},
                        Case{3, "ECT Temp [°c]", "90.5"}, Case{4, "Map [kPa]", "70"},
                        Case{5, "IAT Temp [°c]", "25.0"}, Case{6, "Speed [Km/Hr]", "42"},
                        Case{8, "Battery [v.]", "12.8"}, Case{9, "Ignition [pw.]", "1.5"},
                        Case{10, "AFR [NB]", "13.1"}, Case{11, "AFR [WB]", "14.7"},
                        Case{12, "Ignition cy1 [deg.]", "25.5"},
                        Case{15, "Injection cy1 [ms.]", "4.2"}}) {
    EXPECT_EQ(QString::fromUtf8(DatalogChannel(c.channel).label), QString::fromUtf8(c.caption));
    EXPECT_EQ(DatalogValueText(c.channel, frame->Sample(c.channel, 0)), c.text) << c.caption;
  }
  // The MAP page finds the record at 1500 rpm (column 2) and 70 kPa (row 2)
  // and shows the wideband AFR.
  auto* dlg = dynamic_cast<CMsMapDlg*>(frame->PageDialogOf(2));
  ASSERT_TRUE(dlg && dlg->PageView && dlg->PageView->Grid);
  EXPECT_EQ(dlg->PageView->Grid->AfrOverlay[2][2], "14.7");
  wnd->close();
  QApplication::processEvents();
}

// The communication setup of the menu, its interval list moved one entry
// down by key, then Apply and OK.
void NextPollInterval(CMainFrame& frame) {
  int opened = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* dlg = dynamic_cast<CMsUsartSetup*>(&d);
    if (!dlg) return static_cast<int>(QDialog::Rejected);
    ++opened;
    dlg->IntervalList->setFocus();
    QTest::keyClick(dlg->IntervalList, Qt::Key_Down);
    dlg->ApplyButton->click();
    dlg->OkButton->click();
    return dlg->result();
  });
  frame.Action(v9res::ID_COMMUNICATION)->trigger();
  platform::SetModalHandlerForTest(nullptr);
  ASSERT_EQ(opened, 1);
}

// A new poll interval starts a new live recording at the new sample time,
// with nothing of the records taken at the old one, which Save As writes
// after a few live frames; an opened file stays as it was.
TEST_F(DataLoggerProgram, ANewPollIntervalStartsANewLiveRecordingAndKeepsAnOpenedFile) {
  ASSERT_EQ(frame->MonitorInterval, 5);
  CMsDatalogWnd* wnd = OpenDatalogger();
  ASSERT_NE(wnd, nullptr);
  std::uint8_t live[64] = {};
  live[2] = 0x05, live[3] = 0xDC;  // 1500 rpm
  auto liveFrames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      DecodeLiveValues(live, *frame);
      frame->LiveValid = true;
      frame->UpdateLiveViewsForFrame();
    }
  };
  wnd->OnLogResume();
  liveFrames(30);
  ASSERT_EQ(frame->DatalogRecordCount, 30);
  ASSERT_EQ(frame->Sample(0, 29), 1500);

  ASSERT_NO_FATAL_FAILURE(NextPollInterval(*frame));
  EXPECT_EQ(frame->MonitorInterval, 10);
  EXPECT_EQ(frame->DatalogSampleTimeIndex, 1);
  EXPECT_EQ(frame->DatalogRecordCount, 0);
  for (int ch = 0; ch < DatalogStore::kChannels; ++ch)
    for (int i = 0; i < 30; ++i) ASSERT_EQ(frame->Sample(ch, i), 0) << "channel " << ch << " keeps record " << i;

  live[3] = 0xDD;  // 1501 rpm
  liveFrames(3);
  const QString path = dir.filePath("live.log");
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  wnd->OnLogSaveAs();
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "3\t1\r");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lines[i].startsWith("1501\t")) << lines[i].toStdString();
  }

  // An opened file: a new interval leaves its records and its sample time.
  const QString opened = dir.filePath("slow.log");
  {
    QFile f(opened);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\t4\r\n7777\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n");
  }
  platform::SetFileHandlerForTest([&](bool, const QString&) { return opened; });
  wnd->OnLogOpen();
  platform::SetFileHandlerForTest(nullptr);
  ASSERT_EQ(frame->DatalogRecordCount, 1);
  ASSERT_NO_FATAL_FAILURE(NextPollInterval(*frame));
  EXPECT_EQ(frame->MonitorInterval, 20);
  EXPECT_EQ(frame->DatalogSampleTimeIndex, 4);
  EXPECT_EQ(frame->DatalogRecordCount, 1);
  EXPECT_EQ(frame->Sample(0, 0), 7777);
  wnd->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace v9
