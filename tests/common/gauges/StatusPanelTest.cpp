// The ECU status panel: the status box, the two set markers and where the
// owner finds them.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "common/gauges/StatusPanel.h"

using common::gauges::StatusPanel;

namespace {

TEST(StatusPanel, APanelOf70By200PixelsPlacesItsBoxTextsAndMarkers) {
  const StatusPanel::Layout l = StatusPanel::Arrange(1076, 0, 1146, 200);
  EXPECT_EQ(l.boxLeft, 1080);
  EXPECT_EQ(l.boxTop, 149);
  EXPECT_EQ(l.boxRight, 1142);
  EXPECT_EQ(l.boxBottom, 196);
  EXPECT_EQ(l.fontHeight, 16);
  EXPECT_EQ(l.noError, QPoint(1080, 164));
  EXPECT_EQ(l.error, QPoint(1080, 158));
  EXPECT_EQ(l.code, QPoint(1080, 172));
  EXPECT_FLOAT_EQ(l.d, 61);
  EXPECT_EQ(l.markerBox[0], QRectF(1080, 0, 61, 61));
  EXPECT_EQ(l.markerBox[1], QRectF(1080, 61, 61, 61));
  EXPECT_EQ(l.centre[0], QPoint(1110, 32));
  EXPECT_EQ(l.centre[1], QPoint(1110, 93));

  const StatusPanel::Marker m = StatusPanel::ArrangeMarker(l.markerBox[0]);
  EXPECT_EQ(m.frameLeft, 1082);
  EXPECT_EQ(m.frameTop, 2);
  EXPECT_EQ(m.frameRight, 1141);
  EXPECT_EQ(m.frameBottom, 61);
  EXPECT_EQ(m.ring, QRectF(1082, 2, 57, 57));
  EXPECT_EQ(m.disc, QRectF(1084, 4, 53, 53));
  EXPECT_NEAR(m.label.x(), 1113.35, 1e-4);
  EXPECT_NEAR(m.label.y(), 2, 1e-4);
  EXPECT_NEAR(m.labelPoints, 38, 1e-4);
}

TEST(StatusPanel, APanelWiderThanTallTakesTheMarkerSideFromItsHeight) {
  const StatusPanel::Layout l = StatusPanel::Arrange(0, 0, 300, 100);
  EXPECT_FLOAT_EQ(l.d, 96);
  EXPECT_EQ(l.markerBox[1].top(), 96);
}

struct Painted {
  QImage image{1150, 200, QImage::Format_RGB32};
  StatusPanel panel;
  QColor At(int x, int y) const { return image.pixelColor(x, y); }
  void Draw() {
    image.fill(Qt::black);
    QPainter p(&image);
    panel.Draw(p, 1076, 0, 1146, 200);
  }
};

TEST(StatusPanel, TheSelectedSetIsFramedAndTheReportedSetLit) {
  Painted t;
  t.Draw();  // a fresh panel frames marker "2" and lights marker "1"
  EXPECT_EQ(t.panel.MarkerCentre[0], QPoint(1110, 32));
  EXPECT_EQ(t.panel.MarkerCentre[1], QPoint(1110, 93));
  EXPECT_EQ(t.At(1083, 64), QColor(255, 0, 0));    // corner of marker "2"'s square
  EXPECT_EQ(t.At(1083, 3), QColor(192, 192, 192));  // marker "1" unframed
  // The lit disc is red at its upper left, the dim one black at its left.
  EXPECT_GT(t.At(1093, 22).red(), 180);
  EXPECT_LT(t.At(1088, 92).red(), 60);

  t.panel.SelectedSet = 0;
  t.panel.StatusCode = 1;
  t.Draw();
  EXPECT_EQ(t.At(1083, 3), QColor(255, 0, 0));
  EXPECT_EQ(t.At(1083, 64), QColor(192, 192, 192));
  EXPECT_LT(t.At(1088, 31).red(), 60);
  EXPECT_GT(t.At(1093, 83).red(), 180);

  t.panel.SelectedSet = 5;
  t.panel.StatusCode = 5;
  t.Draw();
  EXPECT_EQ(t.At(1083, 3), QColor(192, 192, 192));
  EXPECT_EQ(t.At(1083, 64), QColor(192, 192, 192));
  EXPECT_LT(t.At(1093, 22).red(), 120);
}

TEST(StatusPanel, TheStatusBoxIsBlueWithoutAndRedWithAnError) {
  Painted t;
  t.Draw();
  EXPECT_EQ(t.At(1138, 192), QColor(0, 0, 255));
  t.panel.ErrorFlag = 1;
  t.panel.ErrorCode = 129;
  t.Draw();
  EXPECT_EQ(t.At(1138, 192), QColor(255, 0, 0));
}

TEST(StatusPanel, APointFindsTheMarkerWhose36PixelSquareHoldsIt) {
  StatusPanel panel;
  panel.MarkerCentre[0] = QPoint(100, 20);
  panel.MarkerCentre[1] = QPoint(100, 40);
  const struct {
    QPoint at;
    int marker;
  } cases[] = {
      {{100, 20}, 0}, {{82, 2}, 0},     // the left and top edges are inside
      {{100, 30}, 1},                    // the squares overlap: marker 1
      {{100, 57}, 1}, {{118, 40}, -1},  // the right edge is outside
      {{100, 58}, -1}, {{81, 20}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(panel.MarkerAt(c.at), c.marker) << c.at.x() << "," << c.at.y();
}

}  // namespace
