// The flash datalog read of the whole program, from the datalogger's
// setup, against an ECU that answers but not as asked, over a cable at
// 19200 baud behind a 16 ms and a 128 ms adapter: a record with the next
// index where record 5 was asked for ends the read with a box that says
// what came; a live frame ahead of the header is passed over and the read
// goes on.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MemorySetup.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "tools/ecu8emu/FlashLog.h"

namespace mini {
namespace {

using testsupport::PacedLine;

constexpr int kFlashRecords = 30;

struct AnswerCase {
  const char* name;
  PacedLine line;
  const char* fault;
  const char* text;
  const char* title;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name << " " << testsupport::LineName(c.line); }

const char* const kWrongRecord = "The ECU sent 36 bytes, but not the record 5 asked for, Please retry again.";
const char* const kErrorTitle = "TORQUILL v2015 < Communication error >";
const char* const kSuccess = "Read flash memory......Success";

const AnswerCase kCases[] = {
    {"TheNextRecordWhereRecord5WasAskedFor", {19200, 16}, "flash-wrong-record:5", kWrongRecord, kErrorTitle},
    {"TheNextRecordWhereRecord5WasAskedFor", {19200, 128}, "flash-wrong-record:5", kWrongRecord, kErrorTitle},
    {"ALiveFrameAheadOfTheHeader", {19200, 16}, "flash-live-frame-first", kSuccess, "Read flash memory"},
    {"ALiveFrameAheadOfTheHeader", {19200, 128}, "flash-live-frame-first", kSuccess, "Read flash memory"},
};

class FlashReadOverACable : public ProgramOverACable, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FlashReadOverACable, TheBoxSaysWhatCame) {
  const AnswerCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(
      c.line, *EcuImage(), 3,
      {QStringLiteral("--flash-records=%1").arg(kFlashRecords), QStringLiteral("--fail=%1").arg(c.fault)}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected != 0 && frame->LiveValid != 0; }, kWaitMs));
  CDatalogPanes* panes = DatalogPanesOf(*frame);
  ASSERT_NE(panes, nullptr);
  frame->Datalog.Sample(0, 0) = -5;
  const bool reads = std::string(c.text) == kSuccess;

  InMemorySetup(*panes, [](CSetupDataloggerDlg& setup) { setup.ReadButton->click(); });
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, c.text);
  EXPECT_EQ(boxes.boxes[0].title, c.title);
  if (reads) {
    ASSERT_EQ(frame->Datalog.RecordCount, kFlashRecords);
    for (int n : {0, kFlashRecords - 1})
      for (int ch : {0, 14}) EXPECT_EQ(frame->Datalog.Sample(ch, n), ecu8emu::FlashLog::RecordValue(n, ch));
  } else {
    EXPECT_EQ(emu.Count("flash-record"), 6);  // records 0 to 4, then the one numbered 6
    EXPECT_EQ(frame->Datalog.Sample(0, 0), -5);
  }
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, FlashReadOverACable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           return std::string(info.param.name) + "_" + testsupport::LineName(info.param.line);
                         });

}  // namespace
}  // namespace mini
