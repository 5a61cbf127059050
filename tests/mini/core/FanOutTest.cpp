// The frame's page coordination: the live fan-out, the PC datalog, the
// relabelling of the page on show, store and repaint, and the 3D data.
#include <gtest/gtest.h>

#include <memory>

#include "FakeLink.h"
#include "mini/core/PageLabels.h"
#include "mini/core/SurfaceData.h"
#include "LinkFlagWriter.h"

namespace mini {
namespace {

// SetUp meets the conditions the tests below take away one at a time: pages ready, a valid live
// frame received and the ECU connected. A test that expects no effect therefore has to clear a
// flag itself, and every test starts from a new frame.
class FanOut : public ::testing::Test {
 protected:
  void SetUp() override {
    f->PagesReady = 1;
    f->LiveValid = 1;
    testsupport::SetLinkFlag(f->EcuConnected, 1);
  }
  std::unique_ptr<minitest::RecordingFrame> f = std::make_unique<minitest::RecordingFrame>();
};

// PagesReady gates all four entry points, whatever the live flags say. Page 0 is the one to look
// at because tab is 0 unless a test sets it.
TEST_F(FanOut, NothingHappensBeforeThePagesAreReady) {
  f->PagesReady = 0;
  f->UpdateLiveViews();
  f->ShowCurrentPage();
  f->StoreCurrentPage();
  f->RefreshPageViews();
  EXPECT_EQ(f->pages[0].tracks + f->pages[0].loads + f->pages[0].stores, 0);
  EXPECT_TRUE(f->repainted.empty());
  EXPECT_EQ(f->Datalog.RecordCount, 2);  // the two empty records it starts with
}

// A record goes to the index the count had before it, here 0, and then the count rises. Rpm is
// stored whole with its fraction dropped (4321.9 gives 4321); the other values are stored as
// hundredths, also cut off: 12.345 gives 1234 and 101.3 gives 10130.
TEST_F(FanOut, TheLiveFrameMovesTheCursorOfThePageOnShowAndWritesADatalogRecord) {
  f->tab = 2;
  f->Datalog.RecordCount = 0;  // from an emptied log
  f->LiveRpm = 4321.9f;
  f->LiveTps = 12.345f;
  f->LiveAfr = 14.7f;
  f->LiveBarometer = 101.3f;
  f->UpdateLiveViews();
  EXPECT_EQ(f->pages[2].tracks, 1);
  EXPECT_EQ(f->pages[0].tracks, 0);
  EXPECT_EQ(f->repainted, std::vector<int>{2});
  EXPECT_EQ(f->liveDisplays, 1);
  EXPECT_EQ(f->Datalog.RecordCount, 1);
  EXPECT_EQ(f->Datalog.Sample(0, 0), 4321);
  EXPECT_EQ(f->Datalog.Sample(1, 0), 1234);
  EXPECT_EQ(f->Datalog.Sample(5, 0), 1470);
  EXPECT_EQ(f->Datalog.Sample(13, 0), 0);  // humidity: no live word fills it
  EXPECT_EQ(f->Datalog.Sample(14, 0), 10130);
  EXPECT_EQ(f->datalogRecords, 1);
}

// The page on tab 7 still tracks the live cell like any other, but RepaintDatalogValues takes the
// place of RepaintPage.
TEST_F(FanOut, OnTheDatalogTabTheValuePaneRepaintsInsteadOfThePage) {
  f->tab = 7;
  f->UpdateLiveViews();
  EXPECT_EQ(f->pages[7].tracks, 1);
  EXPECT_EQ(f->valuePaneRepaints, 1);
  EXPECT_TRUE(f->repainted.empty());
}

// Each condition is put back before the next is broken, so every blocked update fails for one
// reason alone: the mode, then the pause, then the missing valid frame. The last update has all
// three right and adds the single record.
TEST_F(FanOut, TheDatalogRecordsOnlyInRealTimeModeUnpausedAndAfterAValidFrame) {
  f->Datalog.RecordCount = 0;
  f->DatalogSettings.Mode = 1;
  f->UpdateLiveViews();
  f->DatalogSettings.Mode = 0;
  f->DatalogPaused = 1;
  f->UpdateLiveViews();
  f->DatalogPaused = 0;
  f->LiveValid = 0;
  f->UpdateLiveViews();
  EXPECT_EQ(f->Datalog.RecordCount, 0);
  f->LiveValid = 1;
  f->UpdateLiveViews();
  EXPECT_EQ(f->Datalog.RecordCount, 1);
}

// With the count at 78999 the rpm of 1 goes to index 78999 and the count becomes 79000. From then
// on the count stands still, so 2 and then 3 both go to index 79000. The sample store therefore
// needs 79001 places per channel, one more than the highest count.
TEST_F(FanOut, TheRecordCountStopsAt79000AndTheLastSlotIsOverwritten) {
  f->Datalog.RecordCount = 78999;
  f->LiveRpm = 1;
  f->UpdateLiveViews();
  EXPECT_EQ(f->Datalog.RecordCount, 79000);
  f->LiveRpm = 2;
  f->UpdateLiveViews();
  f->LiveRpm = 3;
  f->UpdateLiveViews();
  EXPECT_EQ(f->Datalog.RecordCount, 79000);
  EXPECT_EQ(f->Datalog.Sample(0, 79000), 3);
  EXPECT_EQ(f->Datalog.Sample(0, 78999), 1);
}

// The check uses the count from before the update's own record. The first three updates see 0, 1
// and 2, none above the 2 that fit. The fourth sees 3 and scrolls, but 2 < 3 - 1 does not hold, so
// the latch stays 0. The fifth sees 4, sets the latch and relays out; while the latch is set,
// later updates only scroll. Once 100 records fit, the latch is cleared.
TEST_F(FanOut, TheGraphScrollsOnceTheDatalogOutgrowsItAndRelaysOutOnce) {
  f->Datalog.RecordCount = 0;
  f->Datalog.RecordsFitting = 2;
  for (int i = 0; i < 3; ++i) f->UpdateLiveViews();
  EXPECT_TRUE(f->scrolledTo.empty());
  EXPECT_EQ(f->DatalogScrollLatch, 0);
  f->UpdateLiveViews();  // count 3 > 2 fitting
  EXPECT_EQ(f->scrolledTo, std::vector<int>{3});
  EXPECT_EQ(f->DatalogScrollLatch, 0);
  f->UpdateLiveViews();  // and 2 < 4 - 1
  EXPECT_EQ(f->DatalogScrollLatch, 1);
  EXPECT_EQ(f->relayouts, 1);
  f->UpdateLiveViews();
  EXPECT_EQ(f->relayouts, 1);
  EXPECT_EQ(f->scrolledTo.back(), 5);
  f->Datalog.RecordsFitting = 100;
  f->UpdateLiveViews();
  EXPECT_EQ(f->DatalogScrollLatch, 0);
}

// Without the check on EcuConnected, the second update would log the cleared values as a row of
// zeros after the real 5000 rpm.
TEST_F(FanOut, ALostLinkWritesNoRecord) {
  f->Datalog.RecordCount = 0;
  f->LiveRpm = 5000;
  f->UpdateLiveViews();
  f->ClearLiveValues();
  testsupport::SetLinkFlag(f->EcuConnected, 0);
  f->UpdateLiveViews();
  EXPECT_EQ(f->Datalog.RecordCount, 1);
  EXPECT_EQ(f->Datalog.Sample(0, 0), 5000);
}

// One expected label. Empty captions mark a tab without tables to label; its selector is -1 and
// its gridValue is only a filler.
struct LabelCase {
  int tab, set;
  std::vector<QString> captions;
  int gridValue, selector;
  const char* status;
};

TEST(PageLabels, EachTabLabelsItsSet) {
  const LabelCase cases[] = {
      {0, 0, {"Tps-1A"}, 0, 0, "  Ignition degree [Tps] adjust..."},
      {0, 1, {"Tps-1B"}, 1, 1, "  Ignition degree [Tps] adjust..."},
      {1, 0, {"Map-4A"}, 4, 6, "  Injection VE [Map] adjust..."},
      {1, 1, {"Map-4B"}, 5, 7, "  Injection VE [Map] adjust..."},
      {2, 1, {"Tps-5B"}, 5, 9, "  Injection VE [Tps] adjust..."},
      {3, 0,
       {QString::fromUtf8("ECT 9-A [°c]"), QString::fromUtf8("IAT 9-A [°c]"), "Humidity 9-A [%RH]",
        "Barometer 9-A [kPa]", "Tps 9-A [%]"},
       0, 16, "  Enrichment correction adjust..."},
      {3, 1,
       {QString::fromUtf8("ECT 9-B [°c]"), QString::fromUtf8("IAT 9-B [°c]"), "Humidity 9-B [%RH]",
        "Barometer 9-B [kPa]", "Tps 9-B [%]"},
       1, 17, "  Enrichment correction adjust..."},
      {4, 1, {"Tps-10B"}, 1, 19, "  Air fuel ratio data log mornitor"},
      {5, 1, {}, 0, -1, "  [TRIM] Setup adjust..."},
      {6, 0, {}, 0, -1, "  [TRIM] Tunning adjust..."},
      {7, 0, {}, 0, -1, "  [TRIM] Datalogger adjust..."},
  };
  for (const LabelCase& c : cases) {
    const PageLabel l = PageLabelFor(c.tab, c.set == 1 ? TableSet::B : TableSet::A);
    EXPECT_EQ(l.captions, c.captions) << c.tab << c.set;
    EXPECT_EQ(l.selector, c.selector) << c.tab << c.set;
    // The filler gridValue of tabs 5 to 7 is not compared, so the rules may return anything there.
    if (!c.captions.empty()) {
      EXPECT_EQ(l.gridValue, c.gridValue) << c.tab << c.set;
    }
    EXPECT_EQ(l.status, c.status) << c.tab;
  }
}

// MapSet 1 picks set B, so tab 1 gets the caption, grid value 5 and selector 7 of the {1, 1} case
// above. The status text goes to pane 1 with 300 spaces after it.
TEST_F(FanOut, ShowCurrentPageRelabelsReloadsAndChoosesTheSelector) {
  f->tab = 1;
  f->MapSet = 1;
  f->ShowCurrentPage();
  ASSERT_EQ(f->pages[1].labels.size(), 1u);
  EXPECT_EQ(f->pages[1].labels[0].captions, std::vector<QString>{"Map-4B"});
  EXPECT_EQ(f->pages[1].labels[0].gridValue, 5);
  EXPECT_EQ(f->LiveViewSelector, 7);
  EXPECT_EQ(f->pages[1].loads, 1);
  EXPECT_EQ(f->panes[1].first, QString("  Injection VE [Map] adjust...") + QString(300, ' '));
  EXPECT_EQ(f->panes[1].second, kPanePage);
}

// The label of tab 5 carries selector -1, which must not reach LiveViewSelector: the 8 chosen
// earlier has to survive. With no captions there is no Relabel call either.
TEST_F(FanOut, ASetChangeOnTheTrimSetupKeepsTheSelectorAndShowsTheCalibration) {
  f->LiveViewSelector = 8;
  f->tab = 5;
  f->MapSet = 1;
  f->ShowCurrentPage();
  EXPECT_EQ(f->LiveViewSelector, 8);
  EXPECT_TRUE(f->pages[5].labels.empty());
  EXPECT_EQ(f->pages[5].calibrationShown, 1);
}

// 5 is neither set A nor set B. The selector starts at 3 because tab 0 would write 0 or 1, so an
// unwanted write would show.
TEST_F(FanOut, AnUnknownSetReloadsWithoutRelabelling) {
  f->LiveViewSelector = 3;
  f->MapSet = 5;
  f->ShowCurrentPage();
  EXPECT_TRUE(f->pages[0].labels.empty());
  EXPECT_EQ(f->LiveViewSelector, 3);
  EXPECT_EQ(f->pages[0].loads, 1);
}

TEST_F(FanOut, StoreAndRefreshReachOnlyThePageOnShow) {
  f->tab = 6;
  f->StoreCurrentPage();
  f->RefreshPageViews();
  EXPECT_EQ(f->pages[6].stores, 1);
  EXPECT_EQ(f->pages[0].stores, 0);
  EXPECT_EQ(f->repainted, std::vector<int>{6});
}

// Heights has its indexes the other way round from Cells: Cells[1][0] lands in Heights[0][1]. The
// expected heights are whole steps above 10.5, held to 0..10: 1470 is 14.70, 4.2 above, and shows
// as 4. The surface is filled even with LiveValid 0.
TEST_F(FanOut, TheOpen3DViewFollowsTheTableOfThePageOnShow) {
  auto surface = std::make_unique<SurfaceData>();
  f->tab = 7;
  f->AfrDatalogTableA.Cells[0][0] = 2550;
  f->AfrDatalogTableA.Cells[1][0] = 950;
  f->AfrDatalogTableA.Cells[0][1] = 1470;
  f->UpdateLiveViews();  // 3D view closed: nothing
  f->Page3DWndOpen = 1;
  f->Page3DSurface = surface.get();
  f->LiveValid = 0;
  f->UpdateLiveViews();
  EXPECT_FLOAT_EQ(surface->Heights[0][0], 10);  // 15 shown as 10
  EXPECT_FLOAT_EQ(surface->Heights[0][1], 0);   // -1 shown as 0
  EXPECT_FLOAT_EQ(surface->Heights[1][0], 4);
  EXPECT_EQ(surface->SurfaceMode, 0);
  EXPECT_FLOAT_EQ(surface->ZFrom, 10);
  EXPECT_FLOAT_EQ(surface->ZTo, 0);
  EXPECT_EQ(surface->ColumnCount, 15);
  EXPECT_EQ(surface->RowCount2, 11);
  EXPECT_FLOAT_EQ(surface->ColumnSpan, 14000);
  EXPECT_FLOAT_EQ(surface->RowSpan, 100);
}

TEST(Surface, MapsAreClampedToTheirRangeAndTabsWithoutASurfaceWriteNothing) {
  auto p = std::make_unique<ParameterImage>();
  p->DefaultAll();
  auto s = std::make_unique<SurfaceData>();
  p->IgnitionTpsMapB.Cells[2][3] = 6000;
  p->IgnitionTpsMapB.Cells[2][4] = -1234;
  // Set 1 reads the B map, again with the indexes swapped. Cells are hundredths: 6000 is 60 and is
  // held to 50, while -1234 is within range and stays -12.34.
  ASSERT_TRUE(FillSurface(*p, 0, 1, 0, *s));
  EXPECT_FLOAT_EQ(s->Heights[3][2], 50);
  EXPECT_FLOAT_EQ(s->Heights[4][2], -12.34f);
  EXPECT_FLOAT_EQ(s->ZSpan, 100);
  EXPECT_EQ(s->SurfaceMode, 1);
  EXPECT_FLOAT_EQ(s->RowAxis[29], 0);
  p->TrimIgnitionMapA.Cells[0][0] = 900;
  // The trim map has a narrower range: 900 is 9 and is held to 5.
  ASSERT_TRUE(FillSurface(*p, 6, 0, 1, *s));
  EXPECT_FLOAT_EQ(s->Heights[0][0], 5);
  EXPECT_FLOAT_EQ(s->ZSpan, 10);
  auto untouched = std::make_unique<SurfaceData>();
  // A refusal returns false before anything is written, so ColumnCount keeps its initial 0. Tabs 3
  // and 5 are refused, and so is a set other than 0 and 1.
  for (int tab : {3, 5}) EXPECT_FALSE(FillSurface(*p, tab, 0, 0, *untouched));
  EXPECT_FALSE(FillSurface(*p, 0, 2, 0, *untouched));
  EXPECT_EQ(untouched->ColumnCount, 0);
}

}  // namespace
}  // namespace mini
