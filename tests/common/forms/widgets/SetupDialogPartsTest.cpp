// The parts the setup dialogs of both programs are built from: the link
// lists and the frame settings they show, the datalogger setup controls,
// and the face of the owner-drawn buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "common/forms/widgets/DatalogSetupControls.h"
#include "common/forms/widgets/EdgedButton.h"
#include "common/forms/widgets/LinkSetupLists.h"

namespace common::forms {
namespace {

// Stands in for a program's settings. ShowLinkSettings may write the baud rate back, so it needs a
// frame it can change.
struct Frame {
  int PortIndex = 0;
  int BaudRate = 0;
  int MonitorInterval = 0;
};

// Each rule turns a setting into a list index, with -1 for no entry. The interval rule has no -1:
// whatever is not 10 falls to entry 0.
int PortRule(int index) { return index < 3 ? index : -1; }
int BaudRule(int baud) { return baud == 9600 ? 0 : baud == 57600 ? 1 : -1; }
int IntervalRule(int interval) { return interval == 10 ? 1 : 0; }

class LinkListsTest : public ::testing::Test {
 protected:
  LinkLists Build() {
    // The callback counts into the fixture, which gtest builds anew for each test, so the count
    // starts at 0 every time.
    return AddLinkLists(&dialog, {QRect(5, 10, 345, 100), QRect(200, 30, 60, 22), QRect(200, 52, 80, 22),
                                  QRect(200, 75, 60, 22)},
                        {{"Com 1 ", "Com 2 ", "Com 3 "}, {"9600", "57600"}, {"50 ms", "100 ms"}}, QFont(),
                        QFont(), [this] { ++chosen; });
  }
  QDialog dialog;
  int chosen = 0;
};

struct ShowCase {
  Frame frame;
  int port, baud, interval;
  int baudAfter;  // the frame's rate once shown
};

class LinkListsShow : public LinkListsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(LinkListsShow, SelectTheEntriesOfTheFrameByTheProgramsRules) {
  const LinkLists lists = Build();
  // A copy, because the parameter is const and showing the settings can alter the rate.
  Frame f = GetParam().frame;
  ShowLinkSettings(lists, {PortRule, BaudRule, IntervalRule}, f);
  EXPECT_EQ(lists.port->currentIndex(), GetParam().port);
  EXPECT_EQ(lists.baud->currentIndex(), GetParam().baud);
  EXPECT_EQ(lists.interval->currentIndex(), GetParam().interval);
  EXPECT_EQ(f.BaudRate, GetParam().baudAfter);
}

// In the first frame port 2 passes through, 9600 becomes entry 0 and interval 10 becomes entry 1.
// In the second, rate 0 is first replaced by 57600, which the rule then maps to entry 1. The
// unknown rate 4800 is not replaced: the frame keeps it while the list shows no selection.
INSTANTIATE_TEST_SUITE_P(
    Frames, LinkListsShow,
    ::testing::Values(ShowCase{{2, 9600, 10}, 2, 0, 1, 9600},
                      // no rate yet: 57600
                      ShowCase{{0, 0, 5}, 0, 1, 0, 57600},
                      // a port beyond the list and an unknown rate select nothing
                      ShowCase{{7, 4800, 5}, -1, -1, 0, 4800}));

TEST_F(LinkListsTest, StartWithTheirItemsAndNothingSelectedAndTellOnlyAChoiceByTheUser) {
  const LinkLists lists = Build();
  EXPECT_EQ(lists.port->count(), 3);
  EXPECT_EQ(lists.baud->itemText(1), "57600");
  EXPECT_EQ(lists.interval->currentIndex(), -1);
  lists.baud->setCurrentIndex(1);  // the program's own selection
  EXPECT_EQ(chosen, 0);
  // QComboBox sends activated when the user picks an entry, not on setCurrentIndex. Emitting it by
  // hand plays the user's part without showing the dialog, and two emissions give a count of 2.
  emit lists.interval->activated(1);
  emit lists.port->activated(0);
  EXPECT_EQ(chosen, 2);
}

TEST(DatalogSetupControls, OneCheckAndEditPerChannelInRowsOfTwentyPixels) {
  QDialog dialog;
  const DatalogSetupControls c = AddDatalogSetupControls(&dialog, {QSize(561, 388), {"Rpm", "Tps", "Afr"}, 380, 170, 2});
  EXPECT_EQ(dialog.windowTitle(), "Datalogger setup...");
  EXPECT_EQ(dialog.size(), QSize(561, 388));
  // The sizes are asserted, not just expected, because a shorter vector would make the indexing
  // below read past its end.
  ASSERT_EQ(c.shown.size(), 3u);
  ASSERT_EQ(c.max.size(), 3u);
  EXPECT_EQ(c.shown[2]->text(), "Afr");
  // Row i starts at 70 + 20 * i, so channel 1 stands at 90 and channel 2 at 110. The width goes
  // from 145 to 170 at channel 2, the index passed last in the setup.
  EXPECT_EQ(c.shown[1]->geometry(), QRect(20, 90, 145, 20));
  EXPECT_EQ(c.shown[2]->geometry(), QRect(20, 110, 170, 20));  // from the wide channel on
  EXPECT_EQ(c.max[2]->geometry(), QRect(170, 110, 60, 17));
  EXPECT_EQ(c.sampleTimeList->geometry(), QRect(322, 35, 86, 20));
}

// The text is empty so that no glyph covers a sampled pixel, and the black ground makes a spot
// that was not painted differ from the face and both edges.
QImage Face(const EdgedLook& look, bool sunken) {
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  PaintEdgedButton(p, image.rect(), look, sunken, QString());
  return image;
}

TEST(EdgedButton, IsFilledWithItsFaceWithTheLightEdgeAboveWhenRaisedAndBelowWhenSunken) {
  // Only the face and the dark edge are set here; the white expected below is the look's own
  // default for the light edge.
  EdgedLook look{QColor(255, 0, 0)};
  look.dark = QColor(128, 128, 128);
  const QImage raised = Face(look, false);
  // The image is 20 by 10, so its last column is 19 and its last row 9. Edges are sampled at their
  // middle, away from the corners where light and dark meet.
  EXPECT_EQ(raised.pixelColor(10, 5), QColor(255, 0, 0));
  EXPECT_EQ(raised.pixelColor(10, 0), QColor(255, 255, 255));
  EXPECT_EQ(raised.pixelColor(0, 5), QColor(255, 255, 255));
  EXPECT_EQ(raised.pixelColor(10, 9), QColor(128, 128, 128));
  EXPECT_EQ(raised.pixelColor(19, 5), QColor(128, 128, 128));
  const QImage sunken = Face(look, true);
  EXPECT_EQ(sunken.pixelColor(10, 0), QColor(128, 128, 128));
  EXPECT_EQ(sunken.pixelColor(10, 9), QColor(255, 255, 255));
}

}  // namespace
}  // namespace common::forms
