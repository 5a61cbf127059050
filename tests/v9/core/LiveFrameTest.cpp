/*
 * Checks the way of a live frame through the model: its bytes are decoded into live values, the
 * measured AFR goes into the analysis map cell nearest to the current speed and throttle, and the
 * live update adds a datalog record and calls the window's hooks. The frame model is the state
 * these steps share, so a test can decode a frame or set the live values by hand before it runs a
 * later step. The live update does its work only once PagesReady is set, and a map cell is written
 * only while LiveValid is set.
 */
#include "v9/core/LiveFanOut.h"
#include "v9/core/LiveFrame.h"

#include <gtest/gtest.h>

#include <limits>

#include "FakeLink.h"
#include "TestSupport.h"
#include "v9/core/Defaults.h"

namespace {

// The frame into the live values; the ECU mode it tells.
bool Decode(const QByteArray& frame, v9::FrameModel& f) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.constData());
  v9::DecodeLiveValues(bytes, f);
  return v9::LiveEcuMode(bytes);
}

TEST(LiveFrame, EveryLiveValueComesFromItsBytes) {
  v9::FrameModel f;
  const bool mode = Decode(linktest::LiveData({{2, 0x1F}, {3, 0x40},   // rpm 8000
                             {4, 77}, {5, 45}, {6, 98},
                             {7, 0x23}, {8, 0x28},   // 9000 -> 90.00 degC
                             {9, 75}, {10, 120}, {11, 0x5B}, {12, 128}, {13, 147}, {14, 163},
                             {15, 0x09}, {16, 0xC4},  // 2500 -> 25.00 deg
                             {17, 0xEE}, {18, 0xEE},  // not used
                             {19, 15}, {22, 42},
                             {24, 0x0F}, {25, 0xFF},  // 4095 -> 5 V
                             {26, 0x08}, {27, 0x00},  // 2048
                             {28, 0x01}, {29, 0x2C},  // 300 -> 3.00 V
                             {36, 0x04}, {37, 0xB0},  // 1200 -> 2
                             {38, 0x0B}, {39, 0xB8},  // 3000 -> 0
                             {40, 0x07}, {41, 0xD0},  // 2000 -> 0
                             {42, 0x03}, {43, 0xE8},  // 1000 -> 0
                             {44, 0x00}, {45, 0x64},  // 100 -> -19
                             {46, 0x04}, {47, 0xB0},  // 1200 -> 2
                             {48, 0x01}, {49, 0x02},  // 258
                             {60, 0}, {61, 0x85}}),
         f);
  EXPECT_FLOAT_EQ(f.LiveRpm, 8000);
  EXPECT_FLOAT_EQ(f.LiveTps, 77);
  EXPECT_FLOAT_EQ(f.LiveSpeedInput, 45);
  EXPECT_FLOAT_EQ(f.LiveMap, 98);
  EXPECT_FLOAT_EQ(f.LiveEct, 90.0f);
  EXPECT_FLOAT_EQ(f.LiveIat, 25.0f);
  EXPECT_FLOAT_EQ(f.LiveSpeed, 120);
  EXPECT_TRUE(f.SystemWorkFlag);
  EXPECT_FLOAT_EQ(f.LiveBattery, 12.8f);
  EXPECT_FLOAT_EQ(f.LiveAfrInternal, 14.7f);
  EXPECT_FLOAT_EQ(f.LiveAfrWideband, 16.3f);
  EXPECT_FLOAT_EQ(f.LiveIgnition, 25.0f);
  EXPECT_FLOAT_EQ(f.LiveIgnitionPw, 1.5f);
  EXPECT_FLOAT_EQ(f.LiveInjection, 4.2f);
  EXPECT_FLOAT_EQ(f.LiveTpsVolt, 5.0f);
  EXPECT_FLOAT_EQ(f.LiveSubTpsVolt, 2048.0f * 5.0f / 4095.0f);
  EXPECT_FLOAT_EQ(f.LiveAfVolt, 3.0f);
  EXPECT_FLOAT_EQ(f.LiveManualTrim[0], 2.0f);
  EXPECT_FLOAT_EQ(f.LiveManualTrim[1], 0.0f);
  EXPECT_FLOAT_EQ(f.LiveEnrichment[0], 0.0f);
  EXPECT_FLOAT_EQ(f.LiveEnrichment[2], 0.0f);
  // Index 1 is not second on the wire. The -19 can only come from the 100 in bytes 44 and 45,
  // while bytes 40 to 43 hold the two values that give 0.
  EXPECT_FLOAT_EQ(f.LiveEnrichment[1], -19.0f);
  EXPECT_FLOAT_EQ(f.LiveEnrichment[3], 2.0f);
  EXPECT_FLOAT_EQ(f.LiveEnrichment[4], 258.0f);
  EXPECT_FLOAT_EQ(f.LiveStatusCode, -1.0f);
  EXPECT_FLOAT_EQ(f.LiveErrorBits, 133.0f);
  EXPECT_TRUE(mode);
  EXPECT_FLOAT_EQ(f.LiveAfr, 14.7f);  // the internal sensor
  EXPECT_FLOAT_EQ(f.LiveTableValue, 0.0f);
}

TEST(LiveFrame, WorkFlagModeFlagAndAfrSourceFollowEachFrame) {
  v9::FrameModel f;
  // The flag starts as true so that the frame has to clear it: 0x5A differs from the 0x5B of the
  // test above only in bit 0.
  f.SystemWorkFlag = true;
  f.AfrMeterSource = true;
  EXPECT_FALSE(Decode(linktest::LiveData({{11, 0x5A}, {13, 100}, {14, 120}, {61, 0x7F}}), f));
  EXPECT_FALSE(f.SystemWorkFlag);
  EXPECT_FLOAT_EQ(f.LiveAfr, 12.0f);  // the wideband sensor
}

TEST(LiveFrame, ManualTrimCurvesTakeTheirPointsFromBytes55To59) {
  v9::FrameModel f;
  f.ManualTrimPoints[0][0].value = 7;
  f.ManualTrimPoints[0][1].value = 7;
  Decode(linktest::LiveData({{55, 60}, {56, 25}, {57, 40}, {58, 0}, {59, 255}}), f);
  const auto& c1 = f.ManualTrimPoints[0];
  const auto& c2 = f.ManualTrimPoints[1];
  // Curve 1 takes (byte - 50) / 10: byte 55 = 60 gives 1.0 and byte 56 = 25 gives -2.5. Curve 2
  // takes byte - 30: 40, 0 and 255 give 10, -30 and 225. The last byte of each curve fills its
  // points from index 3 on. The first two points of curve 1 become 0, which the 7 set before makes
  // visible.
  const float want1[9] = {0, 0, 1.0f, -2.5f, -2.5f, -2.5f, -2.5f, -2.5f, -2.5f};
  const float want2[9] = {10, 10, -30, 225, 225, 225, 225, 225, 225};
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(c1[i].value, want1[i]) << i;
    EXPECT_FLOAT_EQ(c2[i].value, want2[i]) << i;
  }
  EXPECT_FLOAT_EQ(c1[8].rpm, 13000);  // the speeds stay
}

// The live update with the default AFR-analysis axes.
class LiveUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    // The defaults come first, so that resetting them cannot undo the two flags the update needs.
    v9::ResetAllDefaults(f);
    f.PagesReady = true;
    f.LiveValid = true;
  }
  int Cells() const {
    int n = 0;
    // Counts the cells that are not 0 in both maps, so a count of 1 also shows that no second cell
    // was touched. A stored 0 is not counted. The braces copy the maps, so the count changes
    // nothing.
    for (const auto& t : {f.AfrAnalyzeMapA, f.AfrAnalyzeMapB})
      for (const auto& row : t.Cells)
        for (int v : row) n += v != 0;
    return n;
  }
  v9::FrameModel f;
};

TEST_F(LiveUpdate, MeasuredAfrLandsInTheCellOfTheNearestBreakpoints) {
  // A position halfway between two breakpoints goes to the larger one on both axes: 1250 rpm goes
  // to 1500, column 1, and 50 % goes to 52, row 12, while 49.9 % goes to 48, row 13. Positions
  // beyond either end take the first or last cell.
  struct Case {
    float rpm, tps;
    int row, column;  // 0-based cell
  };
  // Columns 1000, 1500, ... 13000; rows 100, 96, ... 52, 48, 45, 42, ... 0.
  // Between 48 and 45 the halfway point is 46.5, between 45 and 42 43.5.
  for (const Case& c : {Case{1240, 50, 12, 0}, Case{1250, 50, 12, 1}, Case{1240, 49.9f, 13, 0},
                        Case{500, 100, 0, 0}, Case{20000, 0, 29, 24}, Case{1000, 101, 0, 0},
                        Case{1500, 46.5f, 13, 1}, Case{1500, 46.4f, 14, 1}, Case{1500, 46.0f, 14, 1},
                        Case{1500, 43.5f, 14, 1}, Case{1500, 43.0f, 15, 1}, Case{13000, -5, 29, 24}}) {
    f.AfrAnalyzeMapA.ClearCellsAndAxes();
    v9::SetRpm25(f.AfrAnalyzeMapA);
    v9::SetTps30(f.AfrAnalyzeMapA);
    f.LiveRpm = c.rpm;
    f.LiveTps = c.tps;
    f.LiveAfr = 14.7f;
    v9::WriteAfrAnalyzeCell(f);
    EXPECT_EQ(f.AfrAnalyzeMapA.Cells[c.row][c.column], 1470) << c.rpm << " " << c.tps;
    EXPECT_EQ(Cells(), 1) << c.rpm << " " << c.tps;
    // The cell goes on to the AFR page, 1-based as a page grid counts.
    EXPECT_TRUE(f.LiveAfrCell.found);
    EXPECT_EQ(f.LiveAfrCell.row, c.row + 1);
    EXPECT_EQ(f.LiveAfrCell.column, c.column + 1);
  }
}

TEST_F(LiveUpdate, AfrIsStoredInHundredthsAsItReadsInDecimal) {
  f.LiveRpm = 1000;
  f.LiveTps = 100;
  f.LiveAfr = 163 / 10.0f;  // held as 16.2999992
  // Cutting off 16.2999992 * 100 would give 1629, so the value has to be rounded.
  v9::WriteAfrAnalyzeCell(f);
  EXPECT_EQ(f.AfrAnalyzeMapA.Cells[0][0], 1630);
}

TEST_F(LiveUpdate, EveryAfrOfEitherSensorIsStoredAsItIsShownTimes100) {
  // The internal sensor's AFR travels in byte 13, the wideband sensor's in
  // byte 14, both in tenths; 1000 rpm (bytes 2 and 3) at 100 % TPS (byte
  // 4) is the first cell of the default map.
  for (const bool wideband : {false, true}) {
    f.AfrMeterSource = wideband;
    // The wideband pass begins with 2550 in the cell, left by the last internal value. Its first
    // value is 0, so a zero has to be written over an older reading and not skipped.
    for (int tenths = 0; tenths <= 255; ++tenths) {
      Decode(linktest::LiveData({{2, 0x03}, {3, 0xE8}, {4, 100}, {wideband ? 14 : 13, static_cast<unsigned char>(tenths)}}), f);
      v9::WriteAfrAnalyzeCell(f);
      EXPECT_EQ(f.AfrAnalyzeMapA.Cells[0][0], tenths * 10) << (wideband ? "wideband " : "internal ") << tenths;
    }
  }
}

TEST_F(LiveUpdate, TheMapSetPicksTheTableAndOtherSetsWriteNothing) {
  f.LiveRpm = 1000;
  f.LiveTps = 100;
  f.LiveAfr = 13.0f;
  f.MapSet = 1;
  v9::WriteAfrAnalyzeCell(f);
  EXPECT_EQ(f.AfrAnalyzeMapB.Cells[0][0], 1300);
  EXPECT_EQ(f.AfrAnalyzeMapA.Cells[0][0], 0);
  f.MapSet = 2;
  f.LiveAfr = 11.0f;
  v9::WriteAfrAnalyzeCell(f);
  // The count is still 1, from map B: set 2 has no table. Going back to set 0 below adds a cell in
  // map A and makes it 2, and an invalid live state adds none.
  EXPECT_EQ(Cells(), 1);
  EXPECT_FALSE(f.LiveAfrCell.found) << "no cell for the AFR page to show";
  f.MapSet = 0;
  v9::WriteAfrAnalyzeCell(f);
  ASSERT_TRUE(f.LiveAfrCell.found);
  EXPECT_EQ(Cells(), 2);
  f.LiveValid = false;
  v9::WriteAfrAnalyzeCell(f);
  EXPECT_EQ(Cells(), 2);
  EXPECT_FALSE(f.LiveAfrCell.found);
}

TEST_F(LiveUpdate, APositionInNoAxisIntervalWritesNothing) {
  // Ordered or not, whole-number axes always give a cell; a value that
  // compares with nothing does not.
  f.LiveAfr = 14.0f;
  f.LiveRpm = std::numeric_limits<float>::quiet_NaN();
  f.LiveTps = 50;
  v9::WriteAfrAnalyzeCell(f);
  f.LiveRpm = 2000;
  f.LiveTps = std::numeric_limits<float>::quiet_NaN();
  v9::WriteAfrAnalyzeCell(f);
  EXPECT_EQ(Cells(), 0);
  // Axes out of order still land inside the used cells.
  auto& t = f.AfrAnalyzeMapA;
  // The columns 3000, 1000, 5000 have their halfway points at 2000 and 3000. 4000 rpm is above
  // both and gets the last column. 50 % is just the halfway point of rows 20 and 80 and gets the
  // first row.
  t.ColumnCount = 3;
  t.ColumnAxis[0] = 3000;
  t.ColumnAxis[1] = 1000;
  t.ColumnAxis[2] = 5000;
  t.RowCount = 3;
  t.RowAxis[0] = 20;
  t.RowAxis[1] = 80;
  t.RowAxis[2] = 10;
  f.LiveRpm = 4000;
  f.LiveTps = 50;
  v9::WriteAfrAnalyzeCell(f);
  EXPECT_EQ(t.Cells[0][2], 1400);
  EXPECT_EQ(Cells(), 1);
}

TEST_F(LiveUpdate, CountsOutsideTheGridAreKeptInsideIt) {
  // A count of 0 or below works as a single row or column, index 0. Counts of 40 and 1000 both end
  // at index 38, although 40 axis values are filled in. 99999 rpm and -1 % push towards the last
  // cell, 0 rpm and 101 % towards the first.
  struct Case {
    int columns, rows;
    float rpm, tps;
    int row, column;
  };
  for (const Case& c : {Case{0, 0, 99999, -1, 0, 0}, Case{-7, 1000, 99999, -1, 38, 0},
                        Case{40, 40, 99999, -1, 38, 38}, Case{1 << 30, 5, 0, 101, 0, 0}}) {
    auto& t = f.AfrAnalyzeMapA;
    t = v9::MapTable{};
    t.ColumnCount = c.columns;
    t.RowCount = c.rows;
    for (int k = 0; k < 40; ++k) {
      t.ColumnAxis[k] = 1000 + 100 * k;
      t.RowAxis[k] = 100 - 2 * k;
    }
    f.LiveRpm = c.rpm;
    f.LiveTps = c.tps;
    f.LiveAfr = 10.0f;
    v9::WriteAfrAnalyzeCell(f);
    EXPECT_EQ(t.Cells[c.row][c.column], 1000) << c.columns << " " << c.rows;
    EXPECT_EQ(Cells(), 1);
  }
}

TEST_F(LiveUpdate, ALiveFrameIsRecordedInTheDataloggersChannelsAndScales) {
  f.DatalogRecording = true;
  f.DatalogWriteIndex = 7;
  // The -5 in each channel shows that a record is written whole: channels without a value in the
  // frame must become 0 and not keep what an older record held.
  for (int ch = 0; ch < 19; ++ch) f.Sample(ch, 7) = -5;  // an older loaded record
  Decode(linktest::LiveData({{2, 0x1F}, {3, 0x40},  // 8000 rpm
                             {4, 45}, {6, 98},      // TPS 45 %, MAP 98 kPa
                             {7, 0x23}, {8, 0x41},  // 9025: 90.25 degC
                             {9, 76},               // IAT 25.3 degC
                             {10, 120}, {12, 128}, {13, 147}, {14, 163},
                             {15, 0x09}, {16, 0xF6},  // 2550: 25.5 deg
                             {19, 15}, {22, 42}}),
         f);
  f.UpdateLiveViewsForFrame();
  struct Case {
    int channel;
    std::int32_t sample;
    const char* quantity;
  };
  for (const Case& c : {Case{0, 8000, "engine speed"}, Case{1, 45, "TPS"},
                        Case{2, 0, "sub-throttle (not in the live frame)"},
                        Case{3, 9025, "engine temperature x 100"}, Case{4, 98, "MAP"},
                        Case{5, 76, "intake air x 3"}, Case{6, 120, "speed"},
                        Case{7, 0, "barometer (not in the live frame)"},
                        Case{8, 128, "battery x 10"}, Case{9, 15, "ignition pulse width x 10"},
                        Case{10, 147, "internal AFR x 10"}, Case{11, 163, "wideband AFR x 10"},
                        Case{12, 2550, "ignition advance x 100"}, Case{13, 0, "cylinder 2"},
                        Case{14, 0, "injection degree"}, Case{15, 42, "injection time x 10"},
                        Case{16, 0, "cylinder 2"}, Case{17, 0, "unused"}, Case{18, 0, "unused"}})
    EXPECT_EQ(f.Sample(c.channel, 7), c.sample) << c.channel << " " << c.quantity;
  // The record count follows the write index: one record stored at index 7 makes it 8, not 1.
  EXPECT_EQ(f.DatalogWriteIndex, 8);
  EXPECT_EQ(f.DatalogRecordCount, 8);
}

TEST_F(LiveUpdate, RecordingStopsAt80000Records) {
  f.DatalogRecording = true;
  f.LiveRpm = 8123;
  f.DatalogWriteIndex = 79999;
  f.UpdateLiveViewsForFrame();
  EXPECT_EQ(f.Sample(0, 79999), 8123);
  EXPECT_EQ(f.DatalogWriteIndex, 80000);
  EXPECT_EQ(f.DatalogRecordCount, 80000);
  // Index 79999 took the last record. From here on an update stores nothing and leaves index and
  // count at 80000; an index already beyond that, such as 90000, is pulled back to it.
  f.UpdateLiveViewsForFrame();
  EXPECT_EQ(f.Sample(0, 80000), 0);
  EXPECT_EQ(f.DatalogWriteIndex, 80000);
  EXPECT_EQ(f.DatalogRecordCount, 80000);
  f.DatalogWriteIndex = 90000;
  f.UpdateLiveViewsForFrame();
  EXPECT_EQ(f.DatalogWriteIndex, 80000);
}

TEST_F(LiveUpdate, ARedrawOrTheClearingOfTheLiveValuesRecordsNothing) {
  f.DatalogRecording = true;
  f.LiveRpm = 8123;
  // UpdateLiveViews refreshes the views without recording, even with recording on; only
  // UpdateLiveViewsForFrame adds a record. Mixing them up would store a record at each redraw.
  f.UpdateLiveViews();
  v9::ClearLiveValues(f);
  EXPECT_EQ(f.DatalogWriteIndex, 0);
  EXPECT_EQ(f.DatalogRecordCount, 0);
  EXPECT_EQ(f.Sample(0, 0), 0);
}

// Records which hooks of the window the update calls.
class HookedModel : public v9::FrameModel {
 public:
  int tab = 0;
  // All hooks append to this one list, so it shows their order as well as their number.
  std::vector<QString> calls;
  int CurrentTab() const override { return tab; }
  void TrackLiveViews(int t) override { calls.push_back(QString("track %1").arg(t)); }
  void InvalidateDatalogView() override { calls.push_back("datalog"); }
  void Update3DData(int t) override { calls.push_back(QString("3d %1").arg(t)); }
};

TEST(LiveUpdateHooks, TheWindowHooksRunInOrderOnceThePagesAreReady) {
  HookedModel f;
  v9::ResetAllDefaults(f);
  f.LiveValid = true;
  f.LiveRpm = 1000;
  f.LiveTps = 100;
  f.LiveAfr = 12.5f;
  f.DatalogRecording = true;
  f.DatalogWndOpen = true;
  // Before the pages are ready the update does nothing at all: no hook runs and no record is
  // stored, although recording is on.
  f.UpdateLiveViewsForFrame();
  EXPECT_TRUE(f.calls.empty());
  EXPECT_EQ(f.DatalogWriteIndex, 0);

  f.PagesReady = true;
  f.UpdateLiveViewsForFrame();
  EXPECT_EQ(f.calls, (std::vector<QString>{"track 0", "datalog", "3d 0"}));
  EXPECT_EQ(f.AfrAnalyzeMapA.Cells[0][0], 1250);

  f.calls.clear();
  f.tab = 5;
  f.DatalogWndOpen = false;
  f.UpdateLiveViewsForFrame();
  // With the datalog window closed its hook is left out, but recording goes on: the write index
  // has reached 2 after two updates with the pages ready.
  EXPECT_EQ(f.calls, (std::vector<QString>{"track 5", "3d 5"}));
  EXPECT_EQ(f.DatalogWriteIndex, 2);
}

}  // namespace
