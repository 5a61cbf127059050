// Copy and paste of a page through the frame's buffer, checked in the
// parameter image: the same page in the other set, another page of the
// same layout, pages of different layouts, the counts of both tables, the
// clamp of the target's cells (the copy kept as copied) and the one paste a
// copy allows.
#include <gtest/gtest.h>

#include "FakeEnrichmentGrid.h"
#include "FakeMapGrid.h"
#include "mini/app/PageInterface.h"
#include "mini/pages/PageCopy.h"

namespace mini {
namespace {

class RecordingView : public PageView {
 public:
  void LoadTables() override { ++loads; }
  void CommitPendingEdit() override { ++commits; }
  void CommitSelection() override { ++rangeDrops; }
  void Repaint() override {}
  int loads = 0, commits = 0, rangeDrops = 0;
};

class CopyFrame : public pagetest::CountingFrame {
 public:
  CopyFrame() { PagesReady = 1; }
  PageView* PageViewOf(int t) const override { return const_cast<RecordingView*>(&views[t]); }
  void Show(int t, int set) {
    tab = t;
    MapSet = set;
  }
  RecordingView views[8];
};

TEST(PageCopy, CopyTextsAreHundredthsThatEveryIntegerSurvives) {
  for (const std::pair<std::int32_t, const char*>& c :
       {std::pair{0, "0"}, {5, "0.05"}, {-5, "-0.05"}, {10, "0.10"}, {-50, "-0.50"}, {100, "1"}, {-100, "-1"},
        {150, "1.50"}, {6000, "60"}, {1234, "12.34"}}) {
    EXPECT_EQ(FormatCopyCell(c.first), c.second) << c.first;
  }
  CopyFrame f;
  for (std::int32_t v : {-6000, -101, -1, 0, 7, 99, 3550, 6000}) {
    f.Show(0, 0);
    f.IgnitionTpsMapA.Cells[4][5] = v;
    ASSERT_TRUE(CopyPage(f));
    f.Show(0, 1);
    ASSERT_TRUE(PastePage(f));
    EXPECT_EQ(f.IgnitionTpsMapB.Cells[4][5], v);
  }
}

TEST(PageCopy, SetAToSetBOfTheSamePageTakesCellsAndBothAxes) {
  CopyFrame f;
  f.IgnitionTpsMapA.Cells[29][24] = -1234;
  f.IgnitionTpsMapA.ColumnAxis[3] = 4321;
  f.IgnitionTpsMapA.RowAxis[7] = 55;
  f.Show(0, 0);
  EXPECT_TRUE(CopyPage(f));
  EXPECT_EQ(f.views[0].commits, 1);  // the typed edit settled
  EXPECT_EQ(f.views[0].rangeDrops, 0);  // a selected range stays
  f.Show(0, 1);
  EXPECT_TRUE(PastePage(f));
  EXPECT_TRUE(f.IgnitionTpsMapB == f.IgnitionTpsMapA);
  EXPECT_EQ(f.views[0].loads, 1);
  EXPECT_EQ(f.CopyValid, 0);
}

TEST(PageCopy, AnotherMapPageTakesTheMapWithinItsOwnLimits) {
  CopyFrame f;
  f.IgnitionTpsMapA.Cells[0][0] = 3550;
  f.IgnitionTpsMapA.ColumnAxis[0] = 900;
  f.Show(0, 0);
  CopyPage(f);
  f.Show(1, 0);
  EXPECT_TRUE(PastePage(f));
  EXPECT_EQ(f.InjectionKpaMapA.Cells[0][0], 3550);
  EXPECT_EQ(f.InjectionKpaMapA.ColumnAxis[0], 900);
  EXPECT_EQ(f.views[1].loads, 1);
  // VE of 150 is beyond the ignition page's 60 degrees; a kPa axis beyond
  // its throttle axis's 100 %.
  f.InjectionKpaMapA.Cells[2][2] = 15000;
  f.InjectionKpaMapA.RowAxis[0] = 250;
  CopyPage(f);
  f.Show(0, 0);
  PastePage(f);
  EXPECT_EQ(f.IgnitionTpsMapA.Cells[2][2], 6000);
  EXPECT_EQ(f.IgnitionTpsMapA.RowAxis[0], 100);
}

TEST(PageCopy, APasteThatHoldsAValueLeavesTheCopyAsCopied) {
  CopyFrame f;
  // A kPa axis value beyond the ignition page's row-axis limit.
  f.InjectionKpaMapA.RowAxis[0] = 250;
  f.Show(1, 0);
  ASSERT_TRUE(CopyPage(f));
  f.Show(0, 0);
  ASSERT_TRUE(PastePage(f));
  EXPECT_EQ(f.IgnitionTpsMapA.RowAxis[0], 100);
  EXPECT_EQ(f.CopyBuffer[0][1][0], "250");
  // An injection correction and an axis value beyond their ranges.
  f.IatCorrectionA.Cells[1][24] = -2500;
  f.IatCorrectionA.ColumnAxis[0] = 70000;
  f.Show(3, 0);
  ASSERT_TRUE(CopyPage(f));
  f.Show(3, 1);
  ASSERT_TRUE(PastePage(f));
  EXPECT_EQ(f.IatCorrectionB.Cells[1][24], -1000);
  EXPECT_EQ(f.IatCorrectionB.ColumnAxis[0], 65535);
  EXPECT_EQ(f.CopyBuffer[1][2][25], "-25");
  EXPECT_EQ(f.CopyBuffer[1][0][1], "700");
}

TEST(PageCopy, TheEnrichmentPageCopiesItsFiveGroupsAndHoldsEachRowInItsRange) {
  CopyFrame f;
  f.EctCorrectionA.Cells[0][1] = 1250;
  f.EctCorrectionA.Cells[2][1] = 8000;
  f.IatCorrectionA.Cells[1][24] = -2500;  // beyond the injection range
  f.BaroCorrectionA.ColumnAxis[0] = 4567;
  f.IdleTpsTableA.Cells[0][0] = 9999;
  f.IdleTpsTableA.RowAxis[0] = 3;
  f.Show(3, 0);
  EXPECT_TRUE(CopyPage(f));
  f.Show(3, 1);
  EXPECT_TRUE(PastePage(f));
  EXPECT_EQ(f.EctCorrectionB.Cells[0][1], 1250);
  EXPECT_EQ(f.EctCorrectionB.Cells[2][1], 8000);
  EXPECT_EQ(f.IatCorrectionB.Cells[1][24], -1000);
  EXPECT_EQ(f.BaroCorrectionB.ColumnAxis[0], 4567);
  EXPECT_EQ(f.IdleTpsTableB.Cells[0][0], 9999);
  EXPECT_EQ(f.IdleTpsTableB.RowAxis[0], 0);  // row axes are not exchanged
  EXPECT_EQ(f.views[3].loads, 1);
}

// The enrichment page over its grid's texts, as tab 3's view serves the
// frame.
class EnrichmentView : public PageView {
 public:
  explicit EnrichmentView(FrameModel& f) : page(f, grid) { page.SetUpGrid(); }
  void LoadTables() override { page.LoadTables(); }
  void Repaint() override {}
  pagetest::FakeEnrichmentGrid grid;
  EnrichmentPage page;
};

TEST(PageCopy, PastedEnrichmentAxisValuesAreHeldInsideTheirWordsAsAStoreHoldsThem) {
  class Frame : public pagetest::CountingFrame {
   public:
    Frame() : view(*this) { PagesReady = 1; }
    PageView* PageViewOf(int) const override { return const_cast<EnrichmentView*>(&view); }
    EnrichmentView view;
  } f;
  struct Case {
    std::int32_t given, held;
    const char* shown;
  };
  const Case cases[] = {{70000, 65535, "655.35"}, {65536, 65535, "655.35"}, {65535, 65535, "655.35"},
                        {-5, 0, "0"}, {4567, 4567, "45.67"}};
  // Values a file or the ECU can leave in set A's tables.
  for (int i = 0; i < 5; ++i) f.EctCorrectionA.ColumnAxis[20 + i] = cases[i].given;
  f.tab = 3;
  ASSERT_TRUE(CopyPage(f));
  f.MapSet = 1;
  ASSERT_TRUE(PastePage(f));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.EctCorrectionB.ColumnAxis[20 + i], cases[i].held) << cases[i].given;
    EXPECT_EQ(f.view.grid.texts[0][0][21 + i], cases[i].shown) << cases[i].given;
  }
}

TEST(PageCopy, TheTrimTuningPageCopiesBothItsTables) {
  CopyFrame f;
  f.TrimInjectionMapB.Cells[10][14] = 777;
  f.TrimIgnitionMapB.ColumnAxis[14] = 17000;
  f.Show(6, 1);
  EXPECT_TRUE(CopyPage(f));
  f.Show(6, 0);
  EXPECT_TRUE(PastePage(f));
  EXPECT_EQ(f.TrimInjectionMapA.Cells[10][14], 777);
  EXPECT_EQ(f.TrimIgnitionMapA.ColumnAxis[14], 17000);
}

TEST(PageCopy, PagesOfDifferentLayoutsExchangeNothingAndTheCopyStillWaits) {
  for (auto [from, to] : {std::pair{0, 3}, std::pair{3, 2}, std::pair{6, 0}, std::pair{2, 6}, std::pair{3, 6}}) {
    CopyFrame f;
    f.IgnitionTpsMapA.Cells[0][0] = 1000;
    f.EctCorrectionA.Cells[0][0] = 1000;
    f.TrimInjectionMapA.Cells[0][0] = 1000;
    f.Show(from, 0);
    ASSERT_TRUE(CopyPage(f));
    f.Show(to, 1);
    const ParameterImage before = f.Image();
    EXPECT_FALSE(PastePage(f)) << from << "->" << to;
    EXPECT_TRUE(f.Image().IgnitionTpsMapB == before.IgnitionTpsMapB);
    EXPECT_TRUE(f.Image().EctCorrectionB == before.EctCorrectionB);
    EXPECT_TRUE(f.Image().TrimInjectionMapB == before.TrimInjectionMapB);
    EXPECT_EQ(f.views[to].loads, 0);
    EXPECT_EQ(f.CopyValid, 1);
    f.Show(from, 1);
    EXPECT_TRUE(PastePage(f)) << from;
  }
}

TEST(PageCopy, APasteFillsOnlyTheCellsBothTablesHold) {
  CopyFrame f;
  // The source is smaller than the target in columns, larger in rows.
  f.InjectionTpsMapA.ColumnCount = 20;
  f.InjectionTpsMapA.RowCount = 30;
  f.InjectionTpsMapA.Cells[29][19] = 111;
  f.InjectionTpsMapA.Cells[0][0] = 222;
  f.InjectionTpsMapA.ColumnAxis[19] = 333;
  f.InjectionKpaMapA.RowCount = 10;
  f.InjectionKpaMapA.Cells[0][22] = 444;
  f.InjectionKpaMapA.ColumnAxis[22] = 555;
  f.InjectionKpaMapA.Cells[12][0] = 666;
  f.InjectionKpaMapA.RowAxis[12] = 77;
  f.Show(2, 0);
  CopyPage(f);
  f.Show(1, 0);
  EXPECT_TRUE(PastePage(f));
  const MapTable& t = f.InjectionKpaMapA;
  EXPECT_EQ(t.Cells[0][0], 222);
  EXPECT_EQ(t.ColumnAxis[19], 333);
  EXPECT_EQ(t.Cells[0][22], 444);      // beyond the copied columns
  EXPECT_EQ(t.ColumnAxis[22], 555);
  EXPECT_EQ(t.Cells[12][0], 666);      // beyond the target's rows
  EXPECT_EQ(t.RowAxis[12], 77);
  EXPECT_EQ(t.ColumnCount, 25);
  EXPECT_EQ(t.RowCount, 10);
}

TEST(PageCopy, EachCopyAllowsOnePaste) {
  CopyFrame f;
  f.Show(0, 0);
  EXPECT_FALSE(PastePage(f));  // nothing copied yet
  CopyPage(f);
  f.IgnitionTpsMapA.Cells[0][0] = 500;
  EXPECT_TRUE(PastePage(f));
  EXPECT_EQ(f.IgnitionTpsMapA.Cells[0][0], 0);
  f.IgnitionTpsMapA.Cells[0][0] = 500;
  EXPECT_FALSE(PastePage(f));
  EXPECT_EQ(f.IgnitionTpsMapA.Cells[0][0], 500);
}

TEST(PageCopy, ACopyOnATabWithoutTablesOrOfAThirdSetWritesNothingAndAllowsNoPaste) {
  for (auto [tab, set] : {std::pair{4, 0}, std::pair{5, 0}, std::pair{7, 1}, std::pair{0, 2}}) {
    CopyFrame f;
    f.Show(tab, set);
    EXPECT_FALSE(CopyPage(f)) << tab;
    EXPECT_EQ(f.CopyValid, 0);
    EXPECT_TRUE(f.CopyBuffer[0][1][1].isEmpty());
    EXPECT_EQ(f.views[tab].commits, 0);
  }
  // An earlier copy still waits after one that wrote nothing.
  CopyFrame f;
  f.Show(1, 0);
  f.InjectionKpaMapA.Cells[0][0] = 1200;
  CopyPage(f);
  f.Show(4, 0);
  CopyPage(f);
  f.Show(1, 1);
  EXPECT_TRUE(PastePage(f));
  EXPECT_EQ(f.InjectionKpaMapB.Cells[0][0], 1200);
}

TEST(PageCopy, NothingHappensBeforeThePagesAreReady) {
  CopyFrame f;
  f.PagesReady = 0;
  EXPECT_FALSE(CopyPage(f));
  f.CopyValid = 1;
  EXPECT_FALSE(PastePage(f));
  EXPECT_EQ(f.CopyValid, 1);
}

}  // namespace
}  // namespace mini
