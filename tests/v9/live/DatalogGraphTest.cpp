/*
 * Checks the arithmetic behind the datalog graphs and then one drawing made with it. Samples are
 * stored as integers, turned into shown values, cut to the newest that fit the width or reduced to
 * one range for each pixel column, and placed on a graph. The thumb, marker and cursor tests share
 * a track from x = 40 to 890, 850 pixels wide, and convert between pixels and sample positions.
 * The painter test at the end reads single pixels to confirm that the parts agree.
 */
#include "v9/live/DatalogGraph.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "v9/core/Defaults.h"
#include "v9/live/DatalogPainter.h"

namespace {

TEST(DatalogGraph, ShowsValuesInTheChannelsUnitsAndTexts) {
  struct Case {
    int channel;
    int sample;
    double shown;
    const char* text;
  };
  // The divisor depends on the channel: 8550 is shown as 85.5 (by 100), 147 as 14.7 (by 10) and 90
  // as 30.0 (by 3), while channels 0 and 4 show the stored number unchanged.
  const Case cases[] = {
      {0, 12345, 12345, "12345"}, {3, 8550, 85.5, "85.5"}, {5, 90, 30, "30.0"},
      {10, 147, 14.7, "14.7"},    {12, -250, -2.5, "-2.5"}, {4, -3, -3, "-3"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(v9::DatalogShownValue(c.channel, c.sample), c.shown, 1e-4) << c.channel;
    EXPECT_EQ(v9::DatalogValueText(c.channel, c.sample), QString(c.text)) << c.channel;
  }
  EXPECT_EQ(QString::fromUtf8(v9::DatalogChannel(3).label), QString::fromUtf8("ECT Temp [°c]"));
}

TEST(DatalogGraph, ScrollHeightFollowsTheShownChannels) {
  auto s = std::make_unique<v9::DatalogStore>();
  s->DatalogChannelShown[0] = s->DatalogChannelShown[1] = s->DatalogChannelShown[4] = true;
  // Each shown channel adds 92 pixels to a fixed 30: 3 * 92 + 30 = 306, and a fourth makes 398.
  EXPECT_EQ(v9::DatalogScrollHeight(*s), 306);
  s->DatalogChannelShown[8] = true;
  EXPECT_EQ(v9::DatalogScrollHeight(*s), 398);
}

TEST(DatalogGraph, ShowsTheNewestSamplesThatFitTheWidth) {
  struct Case {
    int width, n, first, count;
  };
  // One sample takes one pixel, so 2000 samples on 850 pixels start at 2000 - 850 = 1150. No width
  // or no samples gives an empty range.
  const Case cases[] = {{850, 300, 0, 300}, {850, 2000, 1150, 850}, {850, 0, 0, 0},
                        {0, 50, 0, 0},      {850, 850, 0, 850}};
  for (const Case& c : cases) {
    const auto w = v9::VisibleSamples(c.width, c.n);
    EXPECT_EQ(w.first, c.first) << c.width << " " << c.n;
    EXPECT_EQ(w.count, c.count) << c.width << " " << c.n;
  }
}

TEST(DatalogGraph, ReductionKeepsEachColumnsLowestAndHighestValue) {
  const std::vector<std::int32_t> few{5, -1, 7};
  std::vector<v9::ColumnRange> out(10);
  // With fewer samples than columns each sample gets its own column, where lowest and highest are
  // the same.
  ASSERT_EQ(v9::ReduceToColumns(few.data(), 3, 10, out.data()), 3);
  EXPECT_EQ(out[1].min, -1);
  EXPECT_EQ(out[1].max, -1);

  // Ten samples over three columns: 0..2, 3..5, 6..9.
  const std::vector<std::int32_t> many{1, 9, 4, 8, 2, 3, 0, 0, -6, 10};
  ASSERT_EQ(v9::ReduceToColumns(many.data(), 10, 3, out.data()), 3);
  EXPECT_EQ(out[0].min, 1);
  EXPECT_EQ(out[0].max, 9);
  // Tells in which order the extremes occurred: 1 comes before 9 here, while in the next column 8
  // comes before 2.
  EXPECT_TRUE(out[0].minFirst);
  EXPECT_EQ(out[1].min, 2);
  EXPECT_EQ(out[1].max, 8);
  EXPECT_FALSE(out[1].minFirst);
  EXPECT_EQ(out[2].min, -6);
  EXPECT_EQ(out[2].max, 10);
  // A single spike survives any reduction.
  std::vector<std::int32_t> flat(80000, 0);
  flat[54321] = 999;
  std::vector<v9::ColumnRange> cols(850);
  ASSERT_EQ(v9::ReduceToColumns(flat.data(), 80000, 850, cols.data()), 850);
  int spikes = 0;
  for (const auto& c : cols) spikes += c.max == 999;
  // Exactly one column may hold the spike: none would mean a lost sample, two that neighbouring
  // columns overlap.
  EXPECT_EQ(spikes, 1);
  EXPECT_EQ(v9::ReduceToColumns(flat.data(), 0, 850, cols.data()), 0);
}

TEST(DatalogGraph, PointsAboveTheMaximumStandOnTheTopEdge) {
  // The graph's top is 40 and its height 80, so the zero line is at 120 and half the maximum at
  // 80. Only the top is a limit: -50 runs below the zero line, to 160.
  EXPECT_DOUBLE_EQ(v9::GraphPointY(50, 100, 40, 80), 80);
  EXPECT_DOUBLE_EQ(v9::GraphPointY(150, 100, 40, 80), 40);
  EXPECT_DOUBLE_EQ(v9::GraphPointY(-50, 100, 40, 80), 160);
  EXPECT_DOUBLE_EQ(v9::GraphPointY(5, 0, 40, 80), 120) << "a zero maximum divides nothing";
}

TEST(DatalogGraph, ThumbFollowsRecordingAndReviewPosition) {
  struct Case {
    const char* name;
    bool recording;
    int n, w;
    double previousWidth;
    int left, right;
    double width;
  };
  // With 2000 records the thumb takes 850 / 2000 of the track, 361.25 pixels, taken up to 362. In
  // review its right edge follows the position: 1000 of 2000 gives 40 + 425 = 465 and a left edge
  // of 103. At position 0 the left edge stops at 40 and the thumb keeps its size.
  const Case cases[] = {
      {"recording, all fit", true, 300, 300, 0, 40, 340, 300},
      {"recording, 2000 records", true, 2000, 2000, 0, 528, 890, 362},
      {"review at 1000 of 2000", false, 2000, 1000, 0, 103, 465, 362},
      {"review at 0 stays on the track", false, 2000, 0, 0, 40, 402, 362},
      {"review at the end", false, 2000, 2000, 0, 528, 890, 362},
      {"review, all fit, width kept", false, 300, 100, 7, 40, 340, 7},
  };
  for (const Case& c : cases) {
    v9::ThumbPlace prev{1, 2, c.previousWidth};
    const auto t = v9::PlaceThumb(c.recording, 40, 890, c.n, c.w, prev);
    EXPECT_EQ(t.left, c.left) << c.name;
    EXPECT_EQ(t.right, c.right) << c.name;
    EXPECT_DOUBLE_EQ(t.width, c.width) << c.name;
  }
  const v9::ThumbPlace kept{100, 200, 100};
  EXPECT_EQ(v9::PlaceThumb(true, 40, 890, 0, 0, kept).left, 100) << "an empty store keeps the thumb";
}

TEST(DatalogGraph, MarkerDragSetsTheReviewPosition) {
  double marker = 0;
  EXPECT_EQ(v9::MarkerDragIndex(2000, 40, 890, 2000, 850, &marker), 2000);
  EXPECT_DOUBLE_EQ(marker, 890);
  EXPECT_EQ(v9::MarkerDragIndex(-5, 40, 890, 2000, 850, &marker), 0);
  // 465 is 425 pixels into the track, half of 850, hence record 1000 of 2000. Mouse positions
  // outside the track count as its nearer end.
  EXPECT_EQ(v9::MarkerDragIndex(465, 40, 890, 2000, 850, &marker), 1000);
  EXPECT_DOUBLE_EQ(v9::PlaceMarker(false, 40, 850, 2000, 1000), 465);
  // While recording, the marker moves one pixel per record until it reaches the track's end at
  // 890.
  EXPECT_DOUBLE_EQ(v9::PlaceMarker(true, 40, 850, 300, 300), 340);
  EXPECT_DOUBLE_EQ(v9::PlaceMarker(true, 40, 850, 2000, 2000), 890);
}

TEST(DatalogGraph, CursorOffsetAndPrintedSampleStayInRange) {
  int cursor = 890;
  EXPECT_EQ(v9::CursorValueOffset(&cursor, 2000, 40, 890, 850), 0);
  cursor = 790;
  // The offset counts samples back from the newest one, which stands at 890 once the track is full
  // and at 340 with 300 samples.
  EXPECT_EQ(v9::CursorValueOffset(&cursor, 2000, 40, 890, 850), 100);
  cursor = 600;  // behind the newest of 300 samples: brought back to 340
  EXPECT_EQ(v9::CursorValueOffset(&cursor, 300, 40, 890, 850), 0);
  EXPECT_EQ(cursor, 340);
  cursor = 140;
  EXPECT_EQ(v9::CursorValueOffset(&cursor, 300, 40, 890, 850), 200);

  EXPECT_EQ(v9::ValueSampleIndex(0, 0, 50), 0);
  EXPECT_EQ(v9::ValueSampleIndex(10, 10, 50), 0) << "an offset beyond the data is cut at 0";
  EXPECT_EQ(v9::ValueSampleIndex(300, 300, 0), 300);
  // The index is also limited upwards, however large the count.
  EXPECT_EQ(v9::ValueSampleIndex(90000, 90000, 0), 80004);
}

TEST(DatalogGraph, ThumbAndCursorAfterALoad) {
  double width = 0;
  int cursor = 0;
  // An empty log reports false. Otherwise the cursor goes to the newest sample, at 340 for 300
  // records and at the track's end for 2000.
  EXPECT_FALSE(v9::ThumbAfterLoad(40, 890, 0, &width, &cursor));
  ASSERT_TRUE(v9::ThumbAfterLoad(40, 890, 300, &width, &cursor));
  EXPECT_DOUBLE_EQ(width, 300);
  EXPECT_EQ(cursor, 340);
  ASSERT_TRUE(v9::ThumbAfterLoad(40, 890, 2000, &width, &cursor));
  EXPECT_DOUBLE_EQ(width, 362);
  EXPECT_EQ(cursor, 890);
}

TEST(DatalogPainter, DrawsEachShownGraphAtItsPlaceAndTheTraceInItsColour) {
  auto s = std::make_unique<v9::DatalogStore>();
  v9::ResetDatalog(*s);
  // Clears the flags first, so that channel 1 is the second graph whatever the defaults show.
  for (bool& b : s->DatalogChannelShown) b = false;
  s->DatalogChannelShown[0] = s->DatalogChannelShown[1] = s->DatalogChannelShown[4] = true;
  s->DatalogChannelMax[1] = 100;
  s->DatalogRecordCount = s->DatalogWriteIndex = 300;
  for (int k = 0; k < 300; ++k) s->Sample(1, k) = 50;  // middle of the second graph
  QImage img(900, 500, QImage::Format_ARGB32);
  img.fill(Qt::black);
  v9::DatalogViewState st;
  {
    QPainter p(&img);
    v9::DrawDatalogGraphs(p, *s, st, 900, 500, 0);
  }
  // Drawing also fills in the view state: a 900 pixel wide view leaves 850 for the graph.
  EXPECT_DOUBLE_EQ(st.GraphWidth, 850);
  EXPECT_EQ(st.TrackLeft(), 40);
  EXPECT_EQ(st.TrackRight(), 890);
  // The TPS trace (blue) runs at y = 130 + 40 from x = 40 to 339 and not beyond.
  const QColor onTrace = img.pixelColor(250, 170);
  EXPECT_GT(onTrace.blue(), 200);
  EXPECT_LT(onTrace.red(), 60);
  // With 300 samples the trace ends at x = 339, so 600 must still show the background.
  EXPECT_LT(img.pixelColor(600, 170).blue(), 200);
  // The thumb covers 40..340 of the strip.
  EXPECT_EQ(img.pixelColor(200, 13), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(600, 13), QColor(64, 64, 64));
}

}  // namespace
