#pragma once
// A program's transfer against an ECU that gets stuck sending (stray bytes
// without a pause, at the line's pace) over a cable: the walk both
// programs' cases share. The transfer ends in one box that says what
// came, within its case's window after the stream's start; nothing is
// read into the tune, the ECU keeps only the pages it took before the
// stream began, and once the line is calm again the live link comes back.
//
// The program's fixture (`Program`) gives:
//   void StartWithLiveValues(const QStringList& fault): the program on the
//     paced line with the emulator's fault, its live link running, what it
//     holds noted;
//   void Press(Transfer t): the user's way to the transfer (its key, its
//     menu command by resource name) while the walk's modal loop runs it;
//   void OnDialog(QDialog& d): the user's step in a dialog that runs, on
//     every turn of its modal loop;
//   bool LeftOpenAfterTheBox(QDialog& d): the dialog stays open after its
//     box (the walk then closes it);
//   void ExpectNothingChangedBut(int kept): the tune as it was, the first
//     `kept` pages of the transfer kept by the ECU, the others as it had
//     them;
//   const char* LiveRequest(): the emulator's log line of a live request;
//   and its `emu` and `boxes`.
#include <QDialog>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "ModalLoop.h"
#include "PacedLine.h"
#include "TestSupport.h"
#include "platform/Boxes.h"
#include "tools/emulink/EmulatorProcess.h"

namespace testsupport {

inline const char* const kBusyLineText =
    R"(^The line did not go quiet: the ECU sent (\d+) bytes in 2 s, Please retry again\.$)";

struct BusyLineCase {
  const char* name;
  Transfer transfer;
  // The emulator's fault; none: the stream starts (stdin "endless") just
  // before the transfer's start.
  QStringList fault;
  const char* text;   // the box's text, the bytes' count captured
  const char* title;  // the box's title
  int moreBytesThan;  // the count the box tells is more than this
  // The box's time after the stream's start, in ms: the window of what
  // the case measured, its promised wait and a loaded machine's slack.
  int fromMs, toMs;
  // Pages of the transfer the ECU kept before the stream began.
  int kept = 0;
  // The modal dialogs the case runs (a dialog that opens the transfer's
  // own counts too).
  int dialogs = 1;
};
inline void PrintTo(const BusyLineCase& c, std::ostream* os) { *os << c.name; }
inline std::string BusyLineCaseName(const ::testing::TestParamInfo<BusyLineCase>& info) { return info.param.name; }

template <class Program>
class BusyLineOf : public Program, public ::testing::WithParamInterface<BusyLineCase> {
 protected:
  void Walk() {
    const BusyLineCase& c = this->GetParam();
    ASSERT_NO_FATAL_FAILURE(this->StartWithLiveValues(c.fault));

    // The moment the ECU got stuck sending, as the emulator tells it.
    QElapsedTimer sinceStuck;
    shortModal.watch = [&](QDialog& d) {
      if (!sinceStuck.isValid() && this->emu.Count("endless") == 1) sinceStuck.start();
      this->OnDialog(d);
    };
    shortModal.closeWhen = [&](QDialog& d) { return !this->boxes.boxes.empty() && this->LeftOpenAfterTheBox(d); };
    if (c.fault.isEmpty()) {
      this->emu.Send("endless");
      ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return this->emu.Count("endless") == 1; }, 20000));
      sinceStuck.start();
    }
    ASSERT_NO_FATAL_FAILURE(this->Press(c.transfer));
    ASSERT_FALSE(shortModal.timedOut) << "the dialog did not end";
    ASSERT_EQ(shortModal.runs, c.dialogs);
    ASSERT_TRUE(sinceStuck.isValid()) << "the ECU never got stuck sending";
    const qint64 boxAfterMs = sinceStuck.elapsed();
    ::testing::Test::RecordProperty("BoxAfterTheStreamsStartMs", std::to_string(boxAfterMs));

    ASSERT_EQ(this->boxes.boxes.size(), 1u) << BoxText(this->boxes);
    const auto& box = this->boxes.boxes[0];
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
    const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(c.text)).match(box.text);
    ASSERT_TRUE(m.hasMatch()) << box.text.toStdString();
    EXPECT_GT(m.captured(1).toInt(), c.moreBytesThan) << box.text.toStdString();
    EXPECT_GE(boxAfterMs, c.fromMs);
    EXPECT_LE(boxAfterMs, c.toMs);

    ASSERT_NO_FATAL_FAILURE(this->ExpectNothingChangedBut(c.kept));

    this->emu.Send("calm");
    const int answered = this->emu.Count(this->LiveRequest());
    EXPECT_TRUE(emulink::EmulatorProcess::WaitFor(
        [&] { return this->ShownConnected() && this->emu.Count(this->LiveRequest()) > answered + 3; }, 20000))
        << this->Status();
  }

  // A deadline far past any box's time, far short of a hung dialog's.
  ModalLoop shortModal{20000};
};

}  // namespace testsupport
