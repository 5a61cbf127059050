// The enrichment-correction page and page copy and paste in the assembled
// program: typing on tab 3 reaches the image and the packed ECU page of the
// set shown; what a .cfg file gives the page is what its packed page
// carries and what "Send data..." leaves in the emulated ECU, a value that
// its word cannot carry at the nearer end; Ctrl+C and Ctrl+V move a page
// from set A to set B.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramOnTheEcu.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/EcuPages.h"
#include "mini/pages/CpgMap9View.h"
#include "mini/core/ParameterFile.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "mini/res/Resources.h"
#include "tools/ecu8emu/EcuPageStore.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {
namespace {

class EnrichmentProgram : public ShownProgram {
 protected:
  CpgMap9View* ShowTab3() {
    frame->MainView->PageTabs->SelectTab(3);
    auto* dlg = dynamic_cast<CpgMap9Dlg*>(PageOfTab(kTabEnrichment));
    if (!dlg || !dlg->PageView) return nullptr;
    dlg->resize(1600, 900);
    dlg->PageView->Grid->LayoutCells(dlg->PageView->Grid->rect());
    return dlg->PageView;
  }
  static QPoint At(CpgMap9View* v, int group, int row, int column) {
    const CTableXWnd& g = *v->Grid;
    return QPoint(g.LeftMargin + column * g.ColumnWidth + g.ColumnWidth / 2,
                  g.TableTop(group) + row * g.RowHeight + g.RowHeight / 2);
  }
  void Click(CpgMap9View* v, int group, int row, int column) {
    QTest::mouseClick(v->Grid, Qt::LeftButton, {}, At(v, group, row, column));
  }
  void Key(int key) { QTest::keyClick(frame, static_cast<Qt::Key>(key), Qt::ControlModifier); }
};

TEST_F(EnrichmentProgram, TypedCellsReachTheImageAndThePackedPageOfTheSetShown) {
  for (int set : {0, 1}) {
    frame->MapSet = set;
    CpgMap9View* view = ShowTab3();
    ASSERT_NE(view, nullptr);
    frame->ShowCurrentPage();
    EXPECT_EQ(view->Grid->Blocks[1].CellText[0][0], set ? QString::fromUtf8("IAT 9-B [°c]")
                                                         : QString::fromUtf8("IAT 9-A [°c]"));
    Click(view, 1, 1, 3);
    QTest::keyClicks(view->Grid, set ? QStringLiteral("-7.5") : QStringLiteral("25"));
    Click(view, 4, 1, 9);  // ends the typing
    MapTable& iat = set ? frame->IatCorrectionB : frame->IatCorrectionA;
    const int stored = set ? -750 : 2000;
    EXPECT_EQ(iat.Cells[0][2], stored) << set;
    // IAT ignition row: words 125 to 149, carried with 2000 added.
    EXPECT_EQ(PackPage(frame->Image(), 17 + set)[127], 2000 + stored) << set;
  }
  EXPECT_EQ(frame->IatCorrectionA.Cells[0][2], 2000);
}

TEST_F(EnrichmentProgram, AClickIntoAnotherTableSettlesTheTextLeftBehind) {
  CpgMap9View* view = ShowTab3();
  ASSERT_NE(view, nullptr);
  frame->ShowCurrentPage();
  struct Case {
    int group, row, column;
    const char* typed;
    int nextGroup;
    const char* settled;
  };
  for (const Case& c : {Case{1, 1, 3, "7.555", 4, "7.55"}, Case{3, 0, 5, "91.5", 0, "91.50"},
                        Case{0, 3, 2, "42.", 2, "42"}}) {
    Click(view, c.group, c.row, c.column);
    QTest::keyClicks(view->Grid, QString::fromLatin1(c.typed));
    Click(view, c.nextGroup, 1, 9);
    EXPECT_EQ(view->Grid->Blocks[c.group].CellText[c.row][c.column], QString::fromLatin1(c.settled)) << c.typed;
  }
  EXPECT_EQ(frame->IatCorrectionA.Cells[0][2], 755);
  EXPECT_EQ(frame->BaroCorrectionA.ColumnAxis[4], 9150);
  EXPECT_EQ(frame->EctCorrectionA.Cells[2][1], 4200);
}

// A parameter file's image with enrichment values inside and outside what
// the page's words carry, and the image the page stores from it.
void FillEnrichmentFile(ParameterImage& given, ParameterImage& stored) {
  given.DefaultAll();
  given.EctCorrectionA.Cells[0][0] = 1234;    // ignition
  given.EctCorrectionA.Cells[1][1] = -567;    // injection
  given.EctCorrectionA.Cells[2][2] = 4321;    // idle control
  given.BaroCorrectionA.ColumnAxis[4] = 9100;
  given.IdleTpsTableA.Cells[0][24] = 10000;
  given.IatCorrectionA.Cells[0][5] = 3000;    // 30 degrees: beyond the ignition row
  given.HumidityCorrectionA.Cells[1][0] = -40000;
  given.EctCorrectionA.ColumnAxis[24] = 70000;  // beyond a word
  stored = given;
  stored.IatCorrectionA.Cells[0][5] = 2000;
  stored.HumidityCorrectionA.Cells[1][0] = -1000;
  stored.EctCorrectionA.ColumnAxis[24] = 65535;
}

TEST_F(EnrichmentProgram, TheCfgValuesReachThePackedPageWordForWordAndTheUncarriableOnesClamped) {
  ParameterImage given, expected;
  FillEnrichmentFile(given, expected);
  QByteArray text = QByteArray::fromStdString(FormatParameterFile(given));
  QBuffer file(&text);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  CpgMap9View* view = ShowTab3();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(ReadParameterFile(file, *frame));
  ReloadCurrentPage(*frame);
  // What Send data does with the page before it sends it.
  view->CommitSelection();
  view->StoreTables();
  const PageWords words = PackPage(frame->Image(), 17);
  EXPECT_EQ(words[0 + 25 + 0], 2000 + 1234);
  EXPECT_EQ(words[0 + 50 + 1], 1000 - 567);
  EXPECT_EQ(words[75 + 2], 4321);
  EXPECT_EQ(words[250 + 4], 9100);
  EXPECT_EQ(words[350 + 24], 10000);
  EXPECT_EQ(words[100 + 25 + 5], 4000);  // held at 20 degrees, not 30
  EXPECT_EQ(words[175 + 50 + 0], 0);     // held at -10, not wrapped
  EXPECT_EQ(words[24], 65535);           // held, not 70000 - 65536
  EXPECT_EQ(view->Grid->Blocks[1].CellText[1][6], "20");
  // Every other word is what the file gave.
  EXPECT_EQ(words, PackPage(expected, 17));
}

TEST_F(EnrichmentProgram, CtrlCAndCtrlVCopyAPageFromSetAToSetB) {
  QAction* paste = frame->Action(minires::ID_PASTE_PAGE);
  ASSERT_NE(paste, nullptr);
  EXPECT_FALSE(paste->isEnabled());
  frame->EctCorrectionA.Cells[0][3] = 1575;
  frame->EctCorrectionA.ColumnAxis[3] = 2700;
  CpgMap9View* view = ShowTab3();
  ASSERT_NE(view, nullptr);
  frame->ShowCurrentPage();
  Key(Qt::Key_C);
  EXPECT_TRUE(paste->isEnabled());
  frame->MapSet = 1;
  frame->ShowCurrentPage();
  Key(Qt::Key_V);
  EXPECT_EQ(frame->EctCorrectionB.Cells[0][3], 1575);
  EXPECT_EQ(frame->EctCorrectionB.ColumnAxis[3], 2700);
  EXPECT_EQ(view->Grid->Blocks[0].CellText[1][4], "15.75");
  EXPECT_FALSE(paste->isEnabled());
}

class EnrichmentSendEndToEnd : public ProgramOnTheEcu {};

TEST_F(EnrichmentSendEndToEnd, TheEcuKeepsWhatTheFileGaveThePageAndTheUncarriableValuesClamped) {
  auto given = std::make_unique<ParameterImage>(), expected = std::make_unique<ParameterImage>();
  FillEnrichmentFile(*given, *expected);
  auto defaults = std::make_unique<ParameterImage>();
  defaults->DefaultAll();
  ASSERT_NO_FATAL_FAILURE(SeedPages(*defaults, {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 24, 25}));
  testsupport::BoxRecorder boxes;
  ASSERT_NO_FATAL_FAILURE(Start({}, "635AA5BA"));
  frame->MainView->PageTabs->SelectTab(3);
  QByteArray text = QByteArray::fromStdString(FormatParameterFile(*given));
  QBuffer file(&text);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ASSERT_TRUE(ReadParameterFile(file, *frame));
  ReloadCurrentPage(*frame);
  frame->OnCommand(minires::ID_SEND_DATA);
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  ASSERT_TRUE(WaitForCommits(1));
  const PageWords sent = EcuPage(17);
  EXPECT_EQ(sent, PackPage(*expected, 17));
  EXPECT_EQ(sent[100 + 25 + 5], 4000);  // 20 degrees, not 30
  EXPECT_EQ(sent[24], 65535);           // held, not 70000 - 65536
}

}  // namespace
}  // namespace mini
