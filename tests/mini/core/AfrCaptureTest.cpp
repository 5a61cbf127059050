// The AFR capture: the cell nearest to the operating point on each table's
// own axes, and which families the frame fills by itself.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "FakeLink.h"
#include "common/link/LinkHost.h"
#include "mini/core/LinkEngine.h"
#include "mini/core/AfrCapture.h"
#include "LinkFlagWriter.h"

namespace mini {
namespace {

struct CellCase {
  float rpm, tps;
  int row, column;  // 0-based
};

TEST(AfrCapture, TheOperatingPointGoesToTheNearestBreakpoints) {
  auto p = std::make_unique<ParameterImage>();
  p->DefaultAll();
  const CellCase cases[] = {
      {1250, 98, 0, 1},     // both midpoints go up
      {1249, 97.9f, 1, 0},  // just below them
      {1000, 100, 0, 0},
      {1500, 50, 12, 1},    // exactly on an rpm breakpoint
      {1600, 46.5f, 13, 1}, // halfway between 48 and 45: the row of 48
      {1600, 46.0f, 14, 1}, // nearer 45 (no midpoint cut to 46): the row of 45
      {1600, 43.2f, 15, 1}, // nearer 42 than 45
      {500, 105, 0, 0},     // beyond both first ends
      {14000, -2, 29, 24},  // beyond both last ends
      {13000, 0, 29, 24},
  };
  for (const CellCase& c : cases) {
    const AfrCell cell = FindAfrCell(p->AfrAnalyzeMapA, c.rpm, c.tps);
    EXPECT_EQ(cell.row, c.row) << c.rpm << " " << c.tps;
    EXPECT_EQ(cell.column, c.column) << c.rpm << " " << c.tps;
  }
}

TEST(AfrCapture, TheAfrIsStoredTruncatedInHundredths) {
  auto p = std::make_unique<ParameterImage>();
  p->DefaultAll();
  EXPECT_TRUE(CaptureAfrCell(p->AfrDatalogTableA, 1000, 100, 14.678f));
  EXPECT_EQ(p->AfrDatalogTableA.Cells[0][0], 1467);
}

TEST(AfrCapture, AValueHeldInSinglePrecisionIsStoredAsItReadsInDecimal) {
  // 12.9 is held as 12.8999996, 0.29 as 0.289999992.
  const std::pair<float, std::int32_t> cases[] = {{12.9f, 1290}, {0.29f, 29}, {14.7f, 1470}, {655.35f, 65535},
                                                  {-0.004f, 0}, {1e30f, 2147483647}, {-1e30f, -2147483647 - 1}};
  for (const auto& [afr, stored] : cases) EXPECT_EQ(AfrCellValue(afr), stored) << afr;
  EXPECT_EQ(AfrCellValue(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(AfrCellValue(std::numeric_limits<float>::infinity()), 0);
}

TEST(AfrCapture, AValueThatMatchesNoBreakpointStoresNothing) {
  auto p = std::make_unique<ParameterImage>();
  p->DefaultAll();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const MapTable before = p->AfrAnalyzeMapA;
  EXPECT_FALSE(CaptureAfrCell(p->AfrAnalyzeMapA, nan, 50, 13.0f));
  EXPECT_FALSE(CaptureAfrCell(p->AfrAnalyzeMapA, 1000, nan, 13.0f));
  EXPECT_TRUE(p->AfrAnalyzeMapA == before);
}

TEST(AfrCapture, CountsBeyondTheRecordAreKeptInside) {
  auto p = std::make_unique<ParameterImage>();
  p->DefaultAll();
  p->AfrAnalyzeMapA.ColumnCount = 1000;
  p->AfrAnalyzeMapA.RowCount = -5;
  const AfrCell cell = FindAfrCell(p->AfrAnalyzeMapA, 99999, 50);
  EXPECT_LT(cell.column, 40);
  EXPECT_EQ(cell.row, 0);
}

TEST(AfrCapture, BreakpointsAtTheEndsOfTheIntegerRangeStillGiveTheNearerOne) {
  // Axes come from parameter files: the midpoint of two breakpoints must not
  // overflow, whatever they hold.
  auto p = std::make_unique<ParameterImage>();
  MapTable& t = p->AfrAnalyzeMapA;
  t.ColumnCount = 2;
  t.RowCount = 2;
  t.ColumnAxis[0] = 1000;
  t.ColumnAxis[1] = std::numeric_limits<std::int32_t>::max();
  t.RowAxis[0] = std::numeric_limits<std::int32_t>::max();
  t.RowAxis[1] = 50;
  const AfrCell cell = FindAfrCell(t, 3000, 60);
  EXPECT_EQ(cell.column, 0);
  EXPECT_EQ(cell.row, 1);

  t.ColumnAxis[0] = std::numeric_limits<std::int32_t>::min();
  t.ColumnAxis[1] = -1000;
  t.RowAxis[0] = -1000;
  t.RowAxis[1] = std::numeric_limits<std::int32_t>::min();
  const AfrCell low = FindAfrCell(t, -2000, -2000);
  EXPECT_EQ(low.column, 1);
  EXPECT_EQ(low.row, 0);
}

// A live frame through the link, as the ECU sends it.
class LiveAfrCapture : public minitest::LinkOnAFakePort {};

TEST_F(LiveAfrCapture, EveryAfrOfEitherSensorIsStoredInEveryCaptureTableAsItIsShownTimes100) {
  // The internal sensor's AFR travels in word 22, the wideband sensor's in
  // word 26, both in hundredths; 1000 rpm (word 1) at 100 % TPS (word 3,
  // hundredths) is the first cell of every capture table.
  for (int source : {0, 1}) {
    f->AfrMeterSource = source;
    int lost = 0;
    for (int word = 0; word <= 65535; ++word) {
      Poll(minitest::LiveFrameBytes({{1, 1000}, {3, 10000}, {source == 0 ? 22 : 26, word}}));
      for (const MapTable* t : {&f->AfrAnalyzeMapA, &f->TuningAfrTables[ParameterImage::kTuningAfr1A],
                                &f->TuningAfrTables[ParameterImage::kTuningAfr2A], &f->AfrDatalogTableA})
        if (t->Cells[0][0] != word && lost++ < 8)
          ADD_FAILURE() << "source " << source << ": " << word << " stored as " << t->Cells[0][0];
    }
    EXPECT_EQ(lost, 0) << "source " << source;
  }
}

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    f->PagesReady = 1;
    f->LiveValid = 1;
    testsupport::SetLinkFlag(f->EcuConnected, 1);
    f->LiveRpm = 1000;
    f->LiveTps = 100;
    f->LiveAfr = 13.5f;
  }
  int Count(const MapTable& t) const { return t.Cells[0][0] == 1350 ? 1 : 0; }
  std::unique_ptr<minitest::RecordingFrame> f = std::make_unique<minitest::RecordingFrame>();
};

TEST_F(Capture, EveryFamilyWhosePageIsNotOnShowFillsItsCurrentSet) {
  f->tab = 0;
  f->UpdateLiveViews();
  EXPECT_EQ(f->AfrAnalyzeMapA.Cells[0][0], 1350);
  EXPECT_EQ(f->TuningAfrTables[ParameterImage::kTuningAfr1A].Cells[0][0], 1350);
  EXPECT_EQ(f->TuningAfrTables[ParameterImage::kTuningAfr2A].Cells[0][0], 1350);
  EXPECT_EQ(f->AfrDatalogTableA.Cells[0][0], 1350);
  EXPECT_EQ(f->AfrAnalyzeMapB.Cells[0][0], 0);
  EXPECT_EQ(f->TuningAfrTables[ParameterImage::kTuningAfr1B].Cells[0][0], 0);
  EXPECT_EQ(f->AfrDatalogTableB.Cells[0][0], 0);
}

TEST_F(Capture, EveryFamilyFillsWhilstItsOwnPageIsOnShowToo) {
  f->MapSet = 1;
  for (int tab : {4, 6, 7}) {
    f->AfrAnalyzeMapB.Cells[0][0] = 0;
    f->TuningAfrTables[ParameterImage::kTuningAfr1B].Cells[0][0] = 0;
    f->TuningAfrTables[ParameterImage::kTuningAfr2B].Cells[0][0] = 0;
    f->AfrDatalogTableB.Cells[0][0] = 0;
    f->tab = tab;
    f->UpdateLiveViews();
    EXPECT_EQ(f->AfrAnalyzeMapB.Cells[0][0], 1350) << tab;
    EXPECT_EQ(f->TuningAfrTables[ParameterImage::kTuningAfr1B].Cells[0][0], 1350) << tab;
    EXPECT_EQ(f->TuningAfrTables[ParameterImage::kTuningAfr2B].Cells[0][0], 1350) << tab;
    EXPECT_EQ(f->AfrDatalogTableB.Cells[0][0], 1350) << tab;
  }
}

TEST_F(Capture, ThePageOnShowMovesItsLiveCellAfterTheTablesHoldTheReading) {
  // A page that reads its table when the frame asks it to move its live cell.
  class ReadingPage : public minitest::RecordingPage {
   public:
    explicit ReadingPage(const MapTable& t) : table(t) {}
    bool TrackLiveCell() override {
      seen = table.Cells[0][0];
      return true;
    }
    const MapTable& table;
    std::int32_t seen = -1;
  };
  class Frame : public minitest::RecordingFrame {
   public:
    mini::PageView* PageViewOf(int t) const override { return t == 4 ? page : RecordingFrame::PageViewOf(t); }
    ReadingPage* page = nullptr;
  };
  auto frame = std::make_unique<Frame>();
  ReadingPage page(frame->AfrAnalyzeMapA);
  frame->page = &page;
  frame->PagesReady = 1;
  frame->LiveValid = 1;
  testsupport::SetLinkFlag(frame->EcuConnected, 1);
  frame->LiveRpm = 1000;
  frame->LiveTps = 100;
  frame->LiveAfr = 13.5f;
  frame->tab = 4;
  frame->UpdateLiveViews();
  EXPECT_EQ(page.seen, 1350);
}

TEST_F(Capture, NothingIsWrittenBeforeAValidFrameOrForAnUnknownSet) {
  f->LiveValid = 0;
  f->UpdateLiveViews();
  EXPECT_EQ(f->AfrAnalyzeMapA.Cells[0][0], 0);
  f->LiveValid = 1;
  f->MapSet = 2;
  f->UpdateLiveViews();
  EXPECT_EQ(f->AfrAnalyzeMapA.Cells[0][0], 0);
  EXPECT_EQ(f->AfrAnalyzeMapB.Cells[0][0], 0);
}

TEST_F(Capture, ALostLinkDoesNotOverwriteACapturedCellWithZero) {
  f->LiveRpm = 500;
  f->LiveTps = 0;
  f->UpdateLiveViews();
  ASSERT_EQ(f->AfrAnalyzeMapA.Cells[29][0], 1350);
  // What the link-lost paths do: the values cleared, LiveValid kept.
  testsupport::SetLinkFlag(f->EcuConnected, 0);
  f->ClearLiveValues();
  f->UpdateLiveViews();
  EXPECT_EQ(f->AfrAnalyzeMapA.Cells[29][0], 1350);
  EXPECT_EQ(f->AfrDatalogTableA.Cells[10][0], 1350);
}

}  // namespace
}  // namespace mini
