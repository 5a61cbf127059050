// The main form's layout: the live strip a quarter-ish of the height, or
// narrower where the window is narrow; the tabs below; the picture beside.
#include <gtest/gtest.h>

#include "common/shell/FormLayout.h"

namespace common::shell {
namespace {

TEST(FormLayout, NarrowWindowShrinksTheLiveRow) {
  const FormLayout l = ComputeFormLayout(750, 400, 300);
  EXPECT_EQ(l.liveView, QRect(2, 2, 300, 91));
  EXPECT_EQ(l.tabs, QRect(2, 96, 740, 302));
  EXPECT_EQ(l.picture, QRect(306, 2, 180, 91));
}

TEST(FormLayout, ANarrowWindowShrinksTheStripByItsWidth) {
  const FormLayout l = ComputeFormLayout(1000, 800, 600);
  // t = 213, 213 x 7.9 + 6 > 1000: a = (1000 - 30) / 7.9 = 122
  EXPECT_EQ(l.liveView, QRect(2, 2, 600, 122));
  EXPECT_EQ(l.tabs, QRect(2, 127, 990, 671));
  EXPECT_EQ(l.picture, QRect(606, 2, 241, 122));
}

TEST(FormLayout, WideWindowKeepsTheStripAtTheHeightOver3_75) {
  const FormLayout a = ComputeFormLayout(1600, 600, 900);
  EXPECT_EQ(a.liveView.height(), 160);
  EXPECT_EQ(a.tabs, QRect(2, 165, 1590, 433));
  EXPECT_EQ(a.picture, QRect(906, 2, 317, 160));
  const FormLayout b = ComputeFormLayout(2000, 600, 900);
  EXPECT_EQ(b.liveView, QRect(2, 2, 900, 160));
  EXPECT_EQ(b.tabs, QRect(2, 165, 1990, 433));
  EXPECT_EQ(b.picture, QRect(906, 2, 317, 160));
}

}  // namespace
}  // namespace common::shell
