// "Parameter setup...": the field table of both pages, the stores with
// their clamps, and the Read, Send and OK roads.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "TestSupport.h"
#include "mini/core/FrameModel.h"
#include "mini/trim/CSetupMainDlg.h"
#include "mini/trim/SetupMainFields.h"

namespace mini {
namespace {

// Types into the edits of the parameter setup dialog and checks what reaches the frame's
// EngineParams. Each test builds its dialog after the fixture has set the defaults, because the
// edits show the frame's values from the start. Typed text stays in the edits until OK or Send
// stores both pages; closing by reject drops it. A read goes the other way: its callback fills the
// frame and sets EnginePageReadDone, and the next OnTimer(0) reloads the edits.
class SetupMainDlgTest : public ::testing::Test {
 protected:
  SetupMainDlgTest() { frame.DefaultAll(); }
  FrameModel frame;
};

TEST_F(SetupMainDlgTest, TheEditsShowTheDefaultsInTheirForms) {
  CSetupMainDlg dlg(frame, nullptr, nullptr);
  CSetupMain1Dlg* p1 = dlg.TabControl->Page1;
  // Fields kept in hundredths show two decimals, so 1600 reads "16.00"; whole-number fields show
  // none.
  const std::pair<int, const char*> shown[] = {
      {3, "16.00"}, {5, "0.20"}, {7, "0.20"}, {10, "4.00"}, {12, "900"}, {14, "5"}, {17, "900"},
      {19, "0.05"}, {22, "90"},  {24, "130"}, {33, "2"},    {36, "1"},   {40, "1.50"}, {45, "1.00"},
      {54, "2"},    {66, "1.00"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(p1->EditFor(id)->text(), text) << id;
  EXPECT_EQ(dlg.TabControl->Page2->EditFor(3)->text(), "10");
}

TEST_F(SetupMainDlgTest, EachEditStoresIntoItsOwnFieldWithinItsRange) {
  // Words of page 0: EngineParams 0..7, fan 10, lamp 12, Mode 1 rows
  // 13..18 and 19..24, Mode 2 rows 25..30 and 31..36; the needle count is
  // EngineParamsExtra[1].
  struct Case {
    // An index of -1 stands for EngineParamsExtra[1], which lies outside EngineParams.
    int page, editId, index;
    const char* typed;
    int stored;
  };
  // The odd inputs have fixed results: a comma counts as the decimal point, a third decimal is cut
  // (16.555 gives 1655), and text without a number gives 0. Numbers too large for 32 bits end at
  // the nearer limit, so 99999999999 gives 60 and -2147483649 gives 0.
  const Case cases[] = {
      {1, 3, 0, "16.5", 1650},     {1, 3, 0, "16.555", 1655},  {1, 3, 0, ".5", 50},
      {1, 3, 0, "1,5", 150},       {1, 3, 0, "99", 3000},      {1, 5, 1, "-3", 0},
      {1, 10, 3, "15.01", 1500},   {1, 12, 4, "3001", 3000},   {1, 14, 5, "99999", 60},
      {1, 14, 5, "99999999999", 60}, {1, 17, 6, "1200", 1000}, {1, 19, 7, "2", 200},
      {1, 22, 10, "141", 140},     {1, 24, 12, "abc", 0},      {1, 34, 14, "121", 120},
      {1, 41, 20, "7.25", 725},    {1, 55, 26, "7", 7},        {1, 66, 36, "20", 1500},
      {2, 3, -1, "35", 35},        {2, 3, -1, "51", 50},       {2, 3, -1, "-2147483649", 0},
  };
  for (const Case& c : cases) {
    // A new frame for each case keeps one case's stored value out of the next comparison.
    FrameModel f;
    f.DefaultAll();
    const FrameModel before = f;
    CSetupMainDlg dlg(f, nullptr, nullptr);
    QLineEdit* edit = c.page == 1 ? dlg.TabControl->Page1->EditFor(c.editId) : dlg.TabControl->Page2->EditFor(c.editId);
    edit->setText(QString::fromLatin1(c.typed));
    dlg.accept();
    const int got = c.index < 0 ? f.EngineParamsExtra[1] : f.EngineParams[c.index];
    EXPECT_EQ(got, c.stored) << c.editId << " " << c.typed;
    // No other field moves.
    for (int i = 0; i < ParameterImage::kEngineParams; ++i) {
      // With index -1 this holds for all of EngineParams, so a needle count must leave the whole
      // array alone.
      if (i != c.index) {
        EXPECT_EQ(f.EngineParams[i], before.EngineParams[i]) << c.editId << " field " << i;
      }
    }
  }
}

TEST_F(SetupMainDlgTest, ClosingThroughTheCaptionStoresNothing) {
  CSetupMainDlg dlg(frame, nullptr, nullptr);
  dlg.TabControl->Page1->EditFor(3)->setText("20");
  dlg.reject();
  EXPECT_EQ(frame.EngineParams[0], 1600);
}

TEST_F(SetupMainDlgTest, SendStoresBothPagesBeforeThePageGoesOut) {
  // Neither value can remain -1 if the callback ran, since the typed numbers are positive.
  int sentWith = -1, sentNeedle = -1;
  CSetupMainDlg dlg(frame, nullptr, [&] {
    sentWith = frame.EngineParams[0];
    sentNeedle = frame.EngineParamsExtra[1];
  });
  dlg.TabControl->Page1->EditFor(3)->setText("12.34");
  dlg.TabControl->Page2->EditFor(3)->setText("7");
  dlg.OnSendParameters();
  EXPECT_EQ(sentWith, 1234);
  EXPECT_EQ(sentNeedle, 7);
}

TEST_F(SetupMainDlgTest, AReadReloadsTheEditsOnTheNextTickOnlyWhenThePageCame) {
  // The read callback looks at this flag by reference, so one dialog goes through a failed read
  // first and a good one after it.
  bool succeed = false;
  CSetupMainDlg readDlg(frame,
                        [&] {
                          if (!succeed) return;
                          frame.EngineParams[0] = 2500;
                          frame.EnginePageReadDone = 1;
                        },
                        nullptr);
  QLineEdit* edit = readDlg.TabControl->Page1->EditFor(3);
  // Differs from both the default and the value read later, so a reload at the wrong time would
  // show.
  edit->setText("9");
  readDlg.OnReadParameters();
  // Calls the tick directly instead of waiting out the 100 ms interval.
  readDlg.OnTimer(0);
  EXPECT_EQ(edit->text(), "9") << "a failed read leaves the typing";
  // The timer goes on after a tick without a page, so a page that comes later is still picked up.
  EXPECT_TRUE(readDlg.Timers.IsRunning(0));
  succeed = true;
  readDlg.OnReadParameters();
  EXPECT_EQ(readDlg.Timers.Interval(0), 100);
  readDlg.OnTimer(0);
  EXPECT_EQ(edit->text(), "25.00");
  // The tick that reloads also clears the flag and stops the timer; otherwise later ticks would
  // overwrite new typing.
  EXPECT_EQ(frame.EnginePageReadDone, 0);
  EXPECT_FALSE(readDlg.Timers.IsRunning(0));
}

TEST_F(SetupMainDlgTest, AClickOnTheSecondTabShowsOnlyTheAccelerationPage) {
  CSetupMainDlg dlg(frame, nullptr, nullptr);
  // Needed because isVisible() is false for a child whose window is not shown.
  dlg.show();
  EXPECT_TRUE(dlg.TabControl->Page1->isVisible());
  QTest::mouseClick(dlg.TabControl->Bar(), Qt::LeftButton, {}, dlg.TabControl->Bar()->tabRect(1).center());
  EXPECT_EQ(dlg.TabControl->CurrentPage, 1);
  EXPECT_FALSE(dlg.TabControl->Page1->isVisible());
  EXPECT_TRUE(dlg.TabControl->Page2->isVisible());
  EXPECT_EQ(dlg.TabControl->Bar()->tabText(0), "Main parameter");
  EXPECT_EQ(dlg.TabControl->Bar()->tabText(1), "Acceleration");
}

}  // namespace
}  // namespace mini
