// The oxygen-sensor setup's Read and Send against the ECU emulator on a
// pseudo-terminal, through the main window's command and the program's
// own serial code.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "mini/core/EcuPages.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupOxygenDlg.h"
#include "mini/trim/CSetupOxygenView.h"
#include "mini/trim/TrimCommands.h"
#include "platform/widgets/Dialogs.h"
#include "platform/Profile.h"
#include "tools/ecu8emu/EcuPageStore.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {
namespace {

constexpr int kOxygenPage = 21;

TEST(OxygenEndToEnd, ReadBringsTheEcusCharacteristicIntoTheGridAndSendReturnsItWordForWord) {
  emulink::EmulatorProcess emu{ECU8EMU_PATH};
  ecu8emu::Ecu8Peer peer;
  ecu8emu::EcuPageStore store{peer};
  // The ECU's characteristic: 0.00 .. 2.90 V against AFR 10.00 .. 15.80.
  auto image = std::make_unique<ParameterImage>();
  image->DefaultAll();
  for (int i = 0; i < 30; ++i) {
    image->OxygenSensorTable.Cells[0][i] = 10 * i;
    image->OxygenSensorTable.Cells[1][i] = 1000 + 20 * i;
  }
  for (int id : {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25}) store.Page(id) = PackPage(*image, id);
  {
    QFile f(emu.PagesFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(store.ToText()) > 0);
  }
  ASSERT_TRUE(emu.Start({"--page-commit=635AA5BA"}));
  qputenv("QUELT_PORTS", emu.Link().toLocal8Bit());
  auto profile = std::make_unique<platform::Profile>(platform::Profile::AtFile(emu.Dir() + "/profile.ini"));
  profile->WriteProfileString("General", "PageCommit", "635AA5BA");
  profile->Sync();
  testsupport::BoxRecorder boxes;
  CMainApp app;
  ASSERT_TRUE(app.InitInstance(std::move(profile), false));
  CMainFrame& frame = *app.MainWindow();
  AttachTrim(frame, {});

  QStringList shownAfterRead;
  int runs = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* dlg = qobject_cast<CSetupOxygenDlg*>(&d);
    if (!dlg) return d.exec();  // the transfer dialogs run as they do
    ++runs;
    EXPECT_EQ(frame.OxygenDlgOpen, 1);
    dlg->MenuAction(minires::ID_OXYGEN_READ)->trigger();
    OxygenEditWnd& g = *dlg->View->Grid;
    shownAfterRead << g.Blocks[0].Cell(1, 30) << g.Blocks[0].Cell(2, 1) << g.Blocks[0].Cell(2, 30);
    // 7 typed into the voltage of point 3 and sent without Enter.
    QImage canvas(g.size(), QImage::Format_ARGB32);
    QPainter p(&canvas);
    dlg->View->OnDraw(p);
    const int x = g.DrawRect.left() + 3 * g.ColumnWidth + g.ColumnWidth / 2;
    const int y = g.DrawRect.top() + g.RowHeight + g.RowHeight / 2;
    g.OnLButtonDown(x, y);
    g.OnLButtonUp(x, y);
    g.OnChar('7');
    dlg->MenuAction(minires::ID_OXYGEN_SEND)->trigger();
    return 0;
  });
  frame.OnCommand(minires::ID_OXYGEN_SENSOR_SETUP);
  platform::SetModalHandlerForTest(nullptr);
  qunsetenv("QUELT_PORTS");

  ASSERT_EQ(runs, 1);
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  EXPECT_EQ(shownAfterRead, QStringList({"2.90", "10", "15.80"}));
  EXPECT_EQ(frame.OxygenDlgOpen, 0);
  EXPECT_EQ(frame.OxygenView, nullptr);
  EXPECT_EQ(frame.OxygenSensorTable.Cells[0][2], 500);
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("committed 1") == 1; }, 20000));
  ecu8emu::Ecu8Peer afterPeer;
  ecu8emu::EcuPageStore after{afterPeer};
  QFile f(emu.PagesFile());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly) && after.FromText(f.readAll()));
  auto expected = store.Page(kOxygenPage);
  expected[2] = 500;  // 5.00 V, the voltage row's limit
  EXPECT_EQ(after.Page(kOxygenPage), expected);
  EXPECT_EQ(after.Page(kOxygenPage + 1), store.Page(kOxygenPage + 1));
}

}  // namespace
}  // namespace mini
