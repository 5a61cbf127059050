// Where the manual trim monitor draws in its 720 x 500 window.
#include <gtest/gtest.h>

#include "v9/trim/ManualMonitorLayout.h"

namespace v9 {
namespace {

const ManualMonitorLayout kLayout = LayOutManualMonitor(720, 500);

TEST(ManualMonitorLayout, TheChartStandsAt45By35InTheWindow) {
  EXPECT_EQ(kLayout.panel, (Edges{5, 5, 715, 299}));
  EXPECT_EQ(kLayout.chart, (Edges{45, 35, 685, 269}));
}

TEST(ManualMonitorLayout, ValueBoxesAndDialsSitBelowThePanel) {
  // y0 = 301, u = int(194 / 4.5) = 43.
  EXPECT_EQ(kLayout.boxes[0], (Edges{5, 301, 95, 344}));
  EXPECT_EQ(kLayout.boxes[1], (Edges{5, 345, 95, 388}));
  EXPECT_EQ(kLayout.boxes[2], (Edges{5, 389, 95, 432}));
  // s = min(int(710 / 5.8), int(490 / 3.6)) = 122; top 495 - 136 - 50.
  EXPECT_EQ(kLayout.dials[0], (Edges{105, 309, 227, 431}));
  EXPECT_EQ(kLayout.dials[4], (Edges{593, 309, 715, 431}));
}

TEST(ManualMonitorLayout, InTheWindowsClientTheDialsEndAboveTheirCaptions) {
  // The fixed captions under the dials start at y 410; the dials are laid
  // out from what the 720 x 500 window leaves inside its frame (3 pixels
  // a side, a 26 pixel title bar): 714 x 471.
  EXPECT_EQ(kManualClientWidth, 714);
  EXPECT_EQ(kManualClientHeight, 471);
  const ManualMonitorLayout m = LayOutManualMonitor(714, 471);
  for (const Edges& dial : m.dials) {
    EXPECT_LE(dial.bottom, kManualCaptionTop);
    EXPECT_GT(dial.bottom, kManualCaptionTop - 20);  // close above them, not far
    EXPECT_LE(dial.right, 714);
  }
  for (const Edges& box : m.boxes) EXPECT_LE(box.bottom, 471);
}

TEST(ManualMonitorChart, SpeedAndTrimMapOntoTheChart) {
  const Edges& c = kLayout.chart;
  EXPECT_EQ(ManualChartPoint(1000, -30, c), QPoint(45, 269));
  EXPECT_EQ(ManualChartPoint(13000, 30, c), QPoint(685, 35));
  EXPECT_EQ(ManualChartPoint(7000, 0, c), QPoint(365, 152));
  // The ignition trim is plotted on the same -30..30 scale.
  EXPECT_EQ(ManualChartPoint(5500, 5, c).y(), static_cast<int>(269 - 35 * 234 / 60.0f));
}

TEST(ManualMonitorChart, TheCursorStaysOnTheChart) {
  const Edges& c = kLayout.chart;
  EXPECT_EQ(ManualCursorX(500, c), 45);
  EXPECT_EQ(ManualCursorX(14000, c), 685);
  EXPECT_EQ(ManualCursorX(1e12f, c), 685);
  EXPECT_EQ(ManualCursorX(7000, c), 365);
}

}  // namespace
}  // namespace v9
