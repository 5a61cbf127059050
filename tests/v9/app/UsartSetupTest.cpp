/*
 * Checks the serial link setup dialog: first its static lookups between link values and list
 * positions, then the dialog itself opened on a FrameModel. The dialog selects its entries from
 * the frame while it is built, so each test sets the frame before Open. OnApply writes the
 * selections back and decides whether the port counts as fixed.
 */
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "v9/app/CMsUsartSetup.h"
#include "v9/core/FrameModel.h"

namespace v9 {
namespace {

TEST(UsartSetup, PortTenSelectsComTenNotComOne) {
  EXPECT_EQ(CMsUsartSetup::PortSelectionFor(9), 9);
  EXPECT_EQ(CMsUsartSetup::PortSelectionFor(0), 0);
  EXPECT_EQ(CMsUsartSetup::PortSelectionFor(20), -1);  // beyond the list: nothing
}

// A baud rate outside the list selects nothing (-1), while an interval outside it falls back to
// entry 0. In the other direction -1 still gives usable values, 9600 and 5.
TEST(UsartSetup, SelectionsMapToLinkValues) {
  EXPECT_EQ(CMsUsartSetup::BaudSelectionFor(57600), 3);
  EXPECT_EQ(CMsUsartSetup::BaudSelectionFor(12345), -1);
  EXPECT_EQ(CMsUsartSetup::IntervalSelectionFor(25), 3);
  EXPECT_EQ(CMsUsartSetup::IntervalSelectionFor(7), 0);
  EXPECT_EQ(CMsUsartSetup::BaudOfSelection(-1), 9600);
  EXPECT_EQ(CMsUsartSetup::BaudOfSelection(4), 115200);
  EXPECT_EQ(CMsUsartSetup::IntervalOfSelection(-1), 5);
  EXPECT_EQ(CMsUsartSetup::IntervalOfSelection(5), 100);
}

struct SetupFixture : ::testing::Test {
  FrameModel frame;
  std::unique_ptr<CMsUsartSetup> Open() { return std::make_unique<CMsUsartSetup>(frame); }
};

TEST_F(SetupFixture, OpensWithTheLinkValuesSelectedAndApplyDisabled) {
  frame.PortIndex = 9;
  frame.BaudRate = 0;  // no rate yet: 57600
  // The interval counts in steps of 10 ms, so 50 is shown as 500 ms.
  frame.MonitorInterval = 50;
  auto dlg = Open();
  EXPECT_EQ(dlg->PortList->currentText(), "Com 10 ");
  EXPECT_EQ(frame.BaudRate, 57600);
  EXPECT_EQ(dlg->BaudList->currentText(), "57600");
  EXPECT_EQ(dlg->IntervalList->currentText(), "500 ms");
  EXPECT_FALSE(dlg->ApplyButton->isEnabled());
}

TEST_F(SetupFixture, ApplyWithAnotherPortFixesThePort) {
  frame.PortIndex = 2;
  frame.BaudRate = 19200;
  auto dlg = Open();
  dlg->PortList->setCurrentIndex(4);
  dlg->BaudList->setCurrentIndex(4);
  dlg->IntervalList->setCurrentIndex(2);
  dlg->OnApply();
  EXPECT_EQ(frame.PortIndex, 4);
  EXPECT_EQ(frame.BaudRate, 115200);
  EXPECT_EQ(frame.MonitorInterval, 20);
  EXPECT_TRUE(frame.PortFixed);
  EXPECT_FALSE(dlg->ApplyButton->isEnabled());
}

// PortFixed follows a change of port, not the press of Apply: only the rate changes here.
TEST_F(SetupFixture, ApplyWithTheSamePortKeepsScanning) {
  frame.PortIndex = 2;
  frame.BaudRate = 19200;
  auto dlg = Open();
  dlg->BaudList->setCurrentIndex(0);
  dlg->OnApply();
  EXPECT_EQ(frame.BaudRate, 9600);
  EXPECT_FALSE(frame.PortFixed);
}

// With selection -1 there is no port to take, so index 30 survives Apply.
TEST_F(SetupFixture, ApplyWithNoPortSelectedKeepsThePort) {
  frame.PortIndex = 30;  // a scanned port beyond the list
  frame.BaudRate = 19200;
  auto dlg = Open();
  EXPECT_EQ(dlg->PortList->currentIndex(), -1);
  dlg->OnApply();
  EXPECT_EQ(frame.PortIndex, 30);
  EXPECT_FALSE(frame.PortFixed);
}

}  // namespace
}  // namespace v9
