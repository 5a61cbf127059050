/*
 * Drives the firmware update sequence through a whole session without a serial port or a clock. A
 * fake host records what the sequence opens, sends and times, and the tests play the other side by
 * handing in reply bytes and firing timers by hand. The order is fixed: search for a port, wait
 * for a quiet line, identify, confirm, wait for quiet again, prepare, erase, then one record per
 * acknowledgement. Timer 0 paces first the search and later the records, timer 1 the wait before
 * the erase request, and timer 2 limits the wait for an answer.
 */
#include "common/firmware/BootSequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "TestSupport.h"

namespace common::firmware {
namespace {

// A bootloader of the test's own: replies start with 0xB0 and end with
// 0xE0, byte 1 tells identity (1), erase started (2), acknowledgement (3),
// a refused record (4, byte 2 the code).
class TestProtocol : public BootProtocol {
 public:
  std::uint8_t ReplyStart() const override { return 0xB0; }
  // Reads byte 63, so r has to point at 64 bytes at least. The kind tests below look at byte 1
  // alone and say nothing about the frame.
  bool IsReply(const std::uint8_t* r) const override { return r[0] == 0xB0 && r[63] == 0xE0; }
  bool IsIdentity(const std::uint8_t* r) const override { return r[1] == 1; }
  bool IsEraseStarted(const std::uint8_t* r) const override { return r[1] == 2; }
  bool IsRecordAck(const std::uint8_t* r) const override { return r[1] == 3; }
  // The answer -1 means that the reply is no refusal, which leaves 0 free as a code. Reply(4, 11)
  // gives 11.
  int RefusalCode(const std::uint8_t* r) const override { return r[1] == 4 ? r[2] : -1; }
  // Each request is a single byte of its own, so the host's list of sent bytes shows which step
  // was taken.
  Bytes IdentifyRequest() const override { return {0xC1}; }
  Bytes PrepareRequest() const override { return {0xC2}; }
  Bytes EraseRequest() const override { return {0xC3}; }
};

// Builds a complete 64-byte frame. The payload lands in byte 2: the code in a refusal, and in an
// identity a mark that tells two replies apart.
std::vector<std::uint8_t> Reply(int kind, std::uint8_t payload = 0) {
  std::vector<std::uint8_t> r(64, 0);
  r[0] = 0xB0;
  r[1] = static_cast<std::uint8_t>(kind);
  r[2] = payload;
  r[63] = 0xE0;
  return r;
}

// Stands in for the port and the timers. No timer fires by itself: the map only holds the timers
// now running with their last interval, and a test fires one by calling OnTimer.
class FakeHost : public common::transfer::TransferHost {
 public:
  bool OpenPort(int portNumber, int baudRate) override {
    // Failed attempts are recorded too, so that the search order can be checked when no port
    // opens.
    opened.push_back(portNumber);
    baud = baudRate;
    open = openable.count(portNumber) > 0;
    return open;
  }
  void ClosePort() override { open = false; }
  void Send(const std::uint8_t* bytes, std::size_t count) override {
    sent.emplace_back(bytes, bytes + count);
  }
  void Purge() override {}  // the test hands bytes to the machine itself
  void SetTimer(int id, int ms) override {
    // Starting a running timer again only overwrites its interval, so the map alone cannot show a
    // restart. The count in starts can, and KillTimer does not lower it.
    timers[id] = ms;
    ++starts[id];
  }
  void KillTimer(int id) override { timers.erase(id); }
  int Timer(int id) const { return timers.count(id) ? timers.at(id) : -1; }

  std::set<int> openable{1};
  std::vector<int> opened;
  int baud = 0;
  bool open = false;
  std::vector<std::vector<std::uint8_t>> sent;
  std::map<int, int> timers;
  // How often each timer was started.
  std::map<int, int> starts;
};

// Holds a sequence with all it works on, and helpers that each bring it one stage further. The
// sequence is declared last and is therefore destroyed first, before the host, protocol and
// records handed to it.
struct Rig {
  Rig() {
    settings.recordCount = 3;
    texts = {"Ready", "Found", "Erase", "Erase start", "Erase success", "sector %d %d%%"};
    for (int row = 0; row < 3; ++row) {
      Record r;
      // Row 0 is filled with 0x10, row 1 with 0x11 and row 2 with 0x12, so a sent record shows its
      // row by its bytes.
      r.fill(static_cast<std::uint8_t>(0x10 + row));
      records.Store(row, r);
    }
    sequence = std::make_unique<BootSequence>(host, protocol, records, settings, texts);
  }
  void Feed(const std::vector<std::uint8_t>& bytes) { seq().OnBytes(bytes.data(), bytes.size()); }
  // Hands the reply over one byte at a time, as a slow line may deliver it. The outcome has to be
  // the same as with Feed.
  void FeedSplit(const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes) seq().OnByte(b);
  }
  // The port opens and the line is quiet: the identify request goes out.
  void OpenOnAQuietLine() {
    seq().Begin();
    seq().OnTimer(0);
    seq().OnTimer(BootSequence::kQuietTimer);
  }
  void Find() {
    OpenOnAQuietLine();
    Feed(Reply(1));
    // A failed ASSERT leaves only this helper, and the calling test runs on. EraseDone wraps
    // Confirm in ASSERT_NO_FATAL_FAILURE for that reason.
    ASSERT_EQ(seq().Phase(), BootPhase::Found);
  }
  // The user confirms the update and the line is quiet: the prepare
  // request goes out.
  void Confirm() {
    ASSERT_TRUE(seq().StartUpdate());
    seq().OnTimer(BootSequence::kQuietTimer);
  }
  void EraseDone() {
    ASSERT_NO_FATAL_FAILURE(Confirm());
    // Ends the wait after the prepare request and sends the erase request. Replies fed before this
    // tick are not taken.
    seq().OnTimer(1);
    Feed(Reply(2));
    Feed(Reply(3));
    ASSERT_EQ(seq().Phase(), BootPhase::Programming);
  }
  BootSequence& seq() { return *sequence; }

  FakeHost host;
  TestProtocol protocol;
  FirmwareRecords records;
  BootSettings settings;
  BootTexts texts;
  std::unique_ptr<BootSequence> sequence;
};

// Inherits the rig so that tests use its members directly. Tests that loop over cases build a new
// Rig for each, since a finished sequence would carry its state over.
class BootSequenceTest : public ::testing::Test, public Rig {};

TEST_F(BootSequenceTest, TriesOnePortPerTickThroughAllNumbersAndThenFromTheFirstAgain) {
  host.openable.clear();
  seq().Begin();
  EXPECT_EQ(host.Timer(0), 100);
  // Ticks 1 to 256 try ports 1 to 256, and ticks 257 and 258 begin again at 1 and 2. Entry i of
  // the list is therefore port i + 1 up to index 255.
  for (int i = 0; i < 258; ++i) seq().OnTimer(0);
  ASSERT_EQ(host.opened.size(), 258u);
  EXPECT_EQ(host.opened[0], 1);
  EXPECT_EQ(host.opened[255], 256);
  EXPECT_EQ(host.opened[256], 1);
  EXPECT_EQ(host.baud, 19200);
  EXPECT_TRUE(host.sent.empty());
  EXPECT_FALSE(seq().DeviceFound());
}

TEST_F(BootSequenceTest, AsksForTheIdentityOnTheOpenPortUntilTheFirstIdentityIsTaken) {
  OpenOnAQuietLine();
  // With the port open, a tick repeats the identify request and does not go on to the next port.
  seq().OnTimer(0);
  EXPECT_EQ(host.opened, std::vector<int>{1});
  EXPECT_EQ(host.sent, (std::vector<std::vector<std::uint8_t>>{{0xC1}, {0xC1}}));
  Feed(Reply(3));  // not an identity
  EXPECT_FALSE(seq().DeviceFound());
  Feed(Reply(1, 0x11));
  EXPECT_TRUE(seq().DeviceFound());
  EXPECT_EQ(seq().StatusText(), "Found");
  EXPECT_EQ(host.Timer(0), -1);
  // A late second identity must not replace the first: byte 2 stays 0x11.
  Feed(Reply(1, 0x22));
  EXPECT_EQ(seq().Identity()[2], 0x11);
}

TEST_F(BootSequenceTest, StrayBytesBeforeTheIdentityDoNotHideIt) {
  // The last two leads contain the start byte. After a lone 0xB0, the 64 bytes counted from it end
  // on byte 62 of the real reply, which is 0 and not 0xE0. The search then has to go on inside the
  // bytes already held, or the identity is lost.
  const std::vector<std::vector<std::uint8_t>> lead = {{0x00}, {0xB0}, {0x55, 0xB0, 0xB0, 0x01}};
  for (const auto& stray : lead) {
    FakeHost h;
    BootSequence s(h, protocol, records, settings, texts);
    s.Begin();
    s.OnTimer(0);
    s.OnTimer(BootSequence::kQuietTimer);
    std::vector<std::uint8_t> stream = stray;
    const auto reply = Reply(1);
    stream.insert(stream.end(), reply.begin(), reply.end());
    for (std::uint8_t b : stream) s.OnByte(b);
    EXPECT_TRUE(s.DeviceFound()) << stray.size();
  }
}

TEST_F(BootSequenceTest, RefusesToStartWithoutEveryRecordFromTheFile) {
  records.Clear();
  // All zero on purpose: a record counts as present because it was stored, whatever its bytes.
  // Rows 0 and 2 leave a gap in the middle that a look at the last row alone would miss.
  Record r{};
  records.Store(0, r);
  records.Store(2, r);
  Find();
  EXPECT_FALSE(seq().StartUpdate());
  EXPECT_EQ(host.sent.size(), 1u);  // the identify request only
  records.Store(1, r);
  EXPECT_TRUE(seq().StartUpdate());
  EXPECT_FALSE(seq().StartUpdate());  // not twice
}

TEST_F(BootSequenceTest, RefusesToStartBeforeTheBootloaderIsFound) {
  OpenOnAQuietLine();
  EXPECT_FALSE(seq().StartUpdate());
  EXPECT_EQ(seq().Phase(), BootPhase::Search);
}

TEST_F(BootSequenceTest, PreparesErasesAndSendsEveryRecordAfterTheAcknowledgementOfTheOneBefore) {
  Find();
  host.sent.clear();
  Confirm();
  EXPECT_EQ(host.sent.back(), std::vector<std::uint8_t>{0xC2});
  EXPECT_EQ(host.Timer(1), 3000);
  Feed(Reply(3));  // nothing is taken before the erase request
  EXPECT_EQ(seq().Phase(), BootPhase::Preparing);
  seq().OnTimer(1);
  EXPECT_EQ(host.sent.back(), std::vector<std::uint8_t>{0xC3});
  EXPECT_EQ(seq().StatusText(), "Erase");
  FeedSplit(Reply(2));
  EXPECT_EQ(seq().StatusText(), "Erase start");
  Feed(Reply(3));
  EXPECT_EQ(seq().StatusText(), "Erase success");
  EXPECT_EQ(host.Timer(0), 50);
  for (int n = 0; n < 3; ++n) {
    seq().OnTimer(0);
    EXPECT_EQ(host.sent.back(), std::vector<std::uint8_t>(64, static_cast<std::uint8_t>(0x10 + n)));
    EXPECT_EQ(host.Timer(0), -1);
    seq().OnTimer(0);  // a late tick sends nothing twice
    // The prepare and erase requests plus n + 1 records make 3 + n.
    EXPECT_EQ(host.sent.size(), 3u + n);
    EXPECT_NE(seq().Phase(), BootPhase::Succeeded);
    FeedSplit(Reply(3));
  }
  EXPECT_EQ(seq().Phase(), BootPhase::Succeeded);
  EXPECT_EQ(seq().Acknowledged(), 3);
  // The position is the index of the last acknowledged record, one less than the count.
  EXPECT_EQ(seq().ProgressPosition(), 2);
  EXPECT_EQ(seq().StatusText(), "sector 3 100%");
  EXPECT_FALSE(host.open);
  EXPECT_TRUE(host.timers.empty());
}

TEST_F(BootSequenceTest, ShowsTheSectorAndItsPercentageAfterEachAcknowledgement) {
  Find();
  EraseDone();
  seq().OnTimer(0);
  Feed(Reply(3));
  // One of three records is 33.3 percent, cut to 33. The text counts sectors from 1, the progress
  // position from 0.
  EXPECT_EQ(seq().StatusText(), "sector 1 33%");
  EXPECT_EQ(seq().ProgressPosition(), 0);
  EXPECT_EQ(host.Timer(0), 5);
}

TEST_F(BootSequenceTest, SilenceOrAnotherReplyOnceTheUpdateRunsEndsItWithItsOwnWords) {
  const char* const silent = "No response from hardware, Please retry again.";
  struct Case {
    const char* name;
    std::function<void(Rig&)> upTo;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"no answer to the erase", [](Rig& t) { t.Confirm(); t.seq().OnTimer(1); }, silent},
      {"erase started, then nothing",
       [](Rig& t) {
         t.Confirm();
         t.seq().OnTimer(1);
         t.Feed(Reply(2));
       },
       silent},
      {"a record not acknowledged", [](Rig& t) { t.EraseDone(); t.seq().OnTimer(0); }, silent},
      {"a record answered with something else",
       [](Rig& t) {
         t.EraseDone();
         t.seq().OnTimer(0);
         // A well-formed frame of a kind the protocol does not know. It does not end the update by
         // itself; the time-out does, and its text counts these 64 bytes.
         t.Feed(Reply(7));
       },
       "The bootloader sent 64 bytes, but not the acknowledgement of firmware record 0 asked for, Please "
       "retry again."},
      {"stray bytes while the erase runs",
       [](Rig& t) {
         t.Confirm();
         t.seq().OnTimer(1);
         t.Feed(Reply(2));
         // The text counts only what came after the last reply that was taken: 3 bytes, not 67.
         t.Feed({0x00, 0x13, 0x7F});
       },
       "The bootloader sent 3 bytes, but not the erase reply asked for, Please retry again."},
  };
  for (const Case& c : cases) {
    Rig t;
    t.Find();
    c.upTo(t);
    // The time-out has to be running already, or a silent bootloader would leave the update
    // waiting for ever.
    EXPECT_GT(t.host.Timer(2), 0) << c.name;
    EXPECT_NE(t.seq().Phase(), BootPhase::Succeeded) << c.name;
    t.seq().OnTimer(2);
    EXPECT_EQ(t.seq().Phase(), BootPhase::Failed) << c.name;
    EXPECT_EQ(t.seq().FailureText(), c.text) << c.name;
    EXPECT_FALSE(t.host.open) << c.name;
    EXPECT_TRUE(t.host.timers.empty()) << c.name;
  }
}

// The erase's time-out runs from the bootloader's first word of it: the
// same word said again and again does not put it off.
TEST_F(BootSequenceTest, AnEraseStartSaidAgainAndAgainDoesNotPutItsTimeOutOff) {
  Find();
  ASSERT_NO_FATAL_FAILURE(Confirm());
  seq().OnTimer(BootSequence::kEraseTimer);
  Feed(Reply(2));
  ASSERT_EQ(host.Timer(BootSequence::kAnswerTimer), settings.eraseAnswerMs);
  // Compared as a count because a restart with the same interval would leave the timer map
  // unchanged.
  const int started = host.starts[BootSequence::kAnswerTimer];
  for (int i = 0; i < 10; ++i) Feed(Reply(2));
  EXPECT_EQ(host.starts[BootSequence::kAnswerTimer], started);
  seq().OnTimer(BootSequence::kAnswerTimer);
  EXPECT_EQ(seq().Outcome(), common::transfer::TransferOutcome::Failed);
}

TEST_F(BootSequenceTest, ARefusedRecordEndsTheUpdateAtOnceNamingTheRecordAndTheCode) {
  Find();
  EraseDone();
  seq().OnTimer(0);
  FeedSplit(Reply(3));
  seq().OnTimer(0);
  // Record 0 was acknowledged above, so this refuses the second record, which the text calls 1. No
  // timer is fired: the refusal alone ends the update.
  Feed(Reply(4, 11));
  EXPECT_EQ(seq().Phase(), BootPhase::Failed);
  EXPECT_EQ(seq().FailureText(), "The bootloader refused firmware record 1 with code 11, Please retry again.");
  EXPECT_FALSE(host.open);
  EXPECT_TRUE(host.timers.empty());
}

TEST_F(BootSequenceTest, TheFirstIdentifyRequestWaitsUntilTheLineHasBeenQuietSinceTheLastByte) {
  seq().Begin();
  seq().OnTimer(0);
  ASSERT_TRUE(host.open);
  const int quietMs = host.Timer(BootSequence::kQuietTimer);
  EXPECT_GT(quietMs, 0);
  // The rest of a live frame still comes: each byte starts the wait
  // again, and neither the bytes nor the poll ticks send anything.
  host.timers.erase(BootSequence::kQuietTimer);
  Feed(std::vector<std::uint8_t>(40, 0x11));
  // The test took this entry out of the map, so it can only be back because the bytes started the
  // timer again.
  EXPECT_EQ(host.Timer(BootSequence::kQuietTimer), quietMs);
  seq().OnTimer(0);
  // Even a valid identity is not taken while no request has gone out.
  Feed(Reply(1));
  EXPECT_TRUE(host.sent.empty());
  EXPECT_FALSE(seq().DeviceFound());
  seq().OnTimer(BootSequence::kQuietTimer);
  EXPECT_EQ(host.sent, (std::vector<std::vector<std::uint8_t>>{{0xC1}}));
  EXPECT_EQ(host.Timer(BootSequence::kQuietTimer), -1);
  EXPECT_EQ(host.Timer(0), 100);
}

TEST_F(BootSequenceTest, TheUpdateStartsOnAQuietLineAndALineThatStaysBusyEndsItBeforeAnythingIsErased) {
  for (const bool calms : {true, false}) {
    SCOPED_TRACE(calms ? "the line calms" : "the line stays busy");
    Rig t;
    t.Find();
    t.host.sent.clear();
    ASSERT_TRUE(t.seq().StartUpdate());
    const int quietMs = t.host.Timer(BootSequence::kQuietTimer);
    EXPECT_GT(quietMs, 0);
    // The bound is what ends the wait on a line that never calms, as each byte puts the quiet
    // timer off. It is the 2 s of the failure text.
    EXPECT_EQ(t.host.Timer(BootSequence::kQuietBoundTimer), 2000);
    // Bytes after the bootloader was found: each starts the wait again,
    // the bound stays, and nothing goes out.
    t.host.timers.erase(BootSequence::kQuietTimer);
    t.Feed(std::vector<std::uint8_t>(40, 0x55));
    t.Feed(Reply(3));
    EXPECT_EQ(t.host.Timer(BootSequence::kQuietTimer), quietMs);
    EXPECT_TRUE(t.host.sent.empty());
    t.seq().OnTimer(calms ? BootSequence::kQuietTimer : BootSequence::kQuietBoundTimer);
    if (calms) {
      EXPECT_EQ(t.host.sent, (std::vector<std::vector<std::uint8_t>>{{0xC2}}));
      EXPECT_EQ(t.host.Timer(1), 3000);
      EXPECT_EQ(t.seq().Phase(), BootPhase::Preparing);
      continue;
    }
    EXPECT_TRUE(t.host.sent.empty());
    EXPECT_EQ(t.seq().Phase(), BootPhase::Failed);
    // The 40 stray bytes and the 64 of the reply make 104. The identity that came before
    // StartUpdate is not counted.
    EXPECT_EQ(t.seq().FailureText(), "The line did not go quiet: the ECU sent 104 bytes in 2 s, Please retry again.");
    EXPECT_FALSE(t.host.open);
    EXPECT_TRUE(t.host.timers.empty());
  }
}

TEST_F(BootSequenceTest, AnAcknowledgementWithoutARecordSentCountsNothing) {
  Find();
  EraseDone();
  // The erase is done but the first tick has not come, so no record is waiting for an answer.
  Feed(Reply(3));
  EXPECT_EQ(seq().Acknowledged(), 0);
  seq().OnTimer(0);
  Feed(Reply(3));
  // A repeated acknowledgement must not count for the next record, which has not been sent yet.
  Feed(Reply(3));
  EXPECT_EQ(seq().Acknowledged(), 1);
}

TEST_F(BootSequenceTest, CancelStopsEverythingAndClosesThePort) {
  Find();
  EraseDone();
  seq().Cancel();
  EXPECT_EQ(seq().Phase(), BootPhase::Cancelled);
  EXPECT_FALSE(host.open);
  EXPECT_TRUE(host.timers.empty());
  // A tick already on its way when the update was cancelled has to do nothing.
  seq().OnTimer(0);
  EXPECT_EQ(seq().Acknowledged(), 0);
}

}  // namespace
}  // namespace common::firmware
