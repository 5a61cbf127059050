// The transfer machines on a clock of the test's own, against the ECU
// stand-in in process: requests, captions, the page sequence, the flash
// datalog's requests and packets and the serial-number page.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClockedHost.h"
#include "FakeLink.h"
#include "TestSupport.h"
#include "mini/core/EcuTransfer.h"
#include "mini/core/FlashDatalogConfig.h"
#include "mini/core/SerialNumberPage.h"
#include "tools/ecu8emu/EcuPageStore.h"
#include "tools/ecu8emu/FlashLog.h"

namespace mini {
namespace {

const PageCommitCode kCommit = {0x63, 0x5A, 0xA5, 0xBA};
using Bytes = std::vector<std::uint8_t>;

// The dialog's side on the shared clocked host, its port a wire to the
// ECU stand-in (the host's responder), whose answers come back as whole
// events, later by the hold it asks for.
class Line : public testsupport::ClockedHost {
 public:
  // Without a peer no responder is installed: requests are recorded but nothing answers, and the
  // test plays the ECU itself. The responder captures `this`, so a Line must stay where it was
  // built.
  explicit Line(ecu8emu::Ecu8Peer* ecu = nullptr) : peer(ecu) {
    chunk = std::size_t(1) << 20;
    if (!peer) return;
    responder = [this](const std::uint8_t* b, std::size_t n) {
      const QByteArray answer = peer->Feed(QByteArray(reinterpret_cast<const char*>(b), static_cast<int>(n)));
      // The hold belongs to the answer just fed, so it is asked for after Feed. A held answer is
      // queued on the clock, and the empty return keeps it from arriving twice.
      const int holdMs = peer->TakeHoldMs();
      if (holdMs == 0) return Bytes(answer.begin(), answer.end());
      InjectAt(now + replyDelayMs + holdMs, answer);
      return Bytes();
    };
  }
  // Not owned. The tests declare the Ecu before the Line, so that it outlives it.
  ecu8emu::Ecu8Peer* peer;
  std::vector<std::pair<long, Bytes>> requests;  // (time, bytes) of each Send

  void Send(const std::uint8_t* b, std::size_t n) override {
    // Noted with the time before the base class acts on the bytes, so the list keeps the order of
    // sending even if handling a request leads to another.
    requests.push_back({now, Bytes(b, b + n)});
    ClockedHost::Send(b, n);
  }
  using ClockedHost::InjectAt;
  // This overload would hide the base class's InjectAt without the using line above; with it, the
  // call below resolves to the one taking Bytes.
  void InjectAt(long at, const QByteArray& bytes) {
    InjectAt(at, Bytes(bytes.begin(), bytes.end()));
  }
  // Matches on the first byte alone and keeps the order of sending. The tests use 0x72 for page
  // reads, 0x52 for page writes and 0xE2 for flash records.
  std::vector<Bytes> RequestsStartingWith(std::uint8_t first) const {
    std::vector<Bytes> out;
    for (const auto& r : requests)
      if (!r.second.empty() && r.second[0] == first) out.push_back(r.second);
    return out;
  }

};

// The peer must stay the first member: members are built in declaration order, and the page store
// and the flash log both take it in their initializers. The flash log starts with 40 records.
struct Ecu {
  ecu8emu::Ecu8Peer peer;
  ecu8emu::EcuPageStore pages{peer, kCommit};
  ecu8emu::FlashLog flash{peer, 40};
};

// --- One page.

TEST(OnePageTransfer, AFirstAnswer1950MsAfterTheRequestIsAnAnswer) {
  Ecu ecu;
  // The answer is held just inside the 2000 ms after which the ECU counts as silent.
  ecu.pages.SetFault(ecu8emu::PageFault::LateAnswer);
  Line line(&ecu.peer);
  minitest::RecordingFrame frame;
  frame.IgnitionTpsMapA.Cells[0][0] = 1234;
  // The constructor with words and a commit code sends a page; the shorter one used further down
  // reads it.
  OnePageTransfer t(line, frame.Image(), 1, PackPage(frame.Image(), 1), kCommit, 1, 19200);
  t.Begin();
  line.Continue(t);
  EXPECT_EQ(t.Outcome(), TransferOutcome::Succeeded) << t.FailureText().toStdString();
  EXPECT_EQ(ecu.pages.Page(1)[0], 1234 + 6000);
}

TEST(OnePageTransfer, AnEcuSilentFor2000MsAfterTheLastByteIsNoResponse) {
  Ecu ecu;
  ecu.pages.SetFault(ecu8emu::PageFault::SilentMidPage);
  Line line(&ecu.peer);
  minitest::RecordingFrame frame;
  // Kept to show that the half page received before the silence does not leak into the image.
  const ParameterImage before = frame.Image();
  OnePageTransfer t(line, frame.Image(), 7, 1, 19200);
  t.Begin();
  line.Continue(t);
  ASSERT_EQ(t.Outcome(), TransferOutcome::Failed);
  // 50 ms, the line's quiet time (a 4-byte poll and a 64-byte frame at
  // 19200: 3 + 2 + 34 ms, 32 ms an adapter holds and 10 ms of slack), then
  // the half page at once and nothing for 2000 ms.
  EXPECT_EQ(line.now, 50 + 81 + 2000);
  const auto box = t.EndBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "No response from hardware, Please retry again.");
  EXPECT_EQ(box->title, "TORQUILL v2015 < Communication error >");
  EXPECT_TRUE(frame.Image() == before);
}

TEST(OnePageTransfer, BytesWaitingAtThePortWhenARequestGoesOutAreNoPartOfItsAnswer) {
  // A live frame that came late is in the port's buffer, not yet read,
  // when the page request (or the read-back request) goes out.
  for (const bool send : {false, true}) {
    Ecu ecu;
    // Each word differs from its neighbours, so a single stray byte at the front would shift the
    // whole page and show up in the comparison.
    for (int i = 0; i < 808; ++i) ecu.pages.Page(1)[i] = static_cast<std::uint16_t>(6000 + i);
    Line line(&ecu.peer);
    minitest::RecordingFrame frame;
    frame.IgnitionTpsMapA.Cells[0][0] = 1234;
    const ParameterImage before = frame.Image();
    auto t = send ? std::make_unique<OnePageTransfer>(line, frame.Image(), 1, PackPage(frame.Image(), 1),
                                                      kCommit, 1, 19200)
                  : std::make_unique<OnePageTransfer>(line, frame.Image(), 1, 1, 19200);
    t->Begin();
    const int requestTimer = send ? PageExchange::kReadBackTimer : OnePageTransfer::kQuietTimer;
    // The line is quiet and the request is due; or 'N' and the words went
    // out and the read-back request is due.
    line.Continue(*t, send ? 50 + 81 + 100 + 2 : 50 + 1);
    // The timer is taken off the host and fired by hand at its due time. That fixes the order
    // under test: the live frame is already waiting at the port, still undelivered, when the
    // request goes out.
    line.now = line.timers.at(requestTimer).due;
    line.InjectAt(line.now, ecu.peer.LiveFrame(3));
    line.timers.erase(requestTimer);
    t->OnTimer(requestTimer);
    line.Continue(*t);
    ASSERT_EQ(t->Outcome(), TransferOutcome::Succeeded) << send << " " << t->FailureText().toStdString();
    if (send) {
      // A send changes the ECU only; the image it was packed from stays as it was.
      EXPECT_TRUE(frame.Image() == before);
      EXPECT_EQ(ecu.pages.Page(1)[0], 1234 + 6000);
    } else {
      // Built by unpacking over the old image, so that counts and values outside the page are
      // expected to survive the read.
      ParameterImage expected = before;
      UnpackPage(expected, 1, ecu.pages.Page(1));
      EXPECT_TRUE(frame.Image() == expected);
    }
  }
}

TEST(OnePageTransfer, APortThatDoesNotOpenIsReportedAsNoResponse) {
  Line line;
  line.openFails = true;
  minitest::RecordingFrame frame;
  OnePageTransfer t(line, frame.Image(), 1, 1, 19200);
  t.Begin();
  line.Continue(t);
  ASSERT_EQ(t.Outcome(), TransferOutcome::Failed);
  // With no open port not even the request is sent, yet the user sees the same box as for a silent
  // ECU.
  EXPECT_TRUE(line.requests.empty());
  EXPECT_EQ(t.EndBox()->title, "TORQUILL v2015 < Communication error >");
  EXPECT_EQ(t.EndBox()->text, "No response from hardware, Please retry again.");
}

TEST(OnePageTransfer, CaptionsFollowTheWords) {
  minitest::RecordingFrame frame;
  Line line;
  OnePageTransfer read(line, frame.Image(), 1, 1, 19200);
  read.Begin();
  // No ECU is attached, so the test fires the timers itself: timer 0 follows Begin, and the quiet
  // timer then sends the request.
  read.OnTimer(0);
  read.OnTimer(OnePageTransfer::kQuietTimer);
  EXPECT_EQ(read.Caption(), "Read data......... 0 %");
  // A page is 808 words of two bytes, 1616 bytes in all, so 808 bytes are half of it.
  const Bytes half(808, 0);
  read.OnBytes(half.data(), half.size());
  EXPECT_EQ(read.Caption(), "Read data......... 50 %");

  Line line2;
  OnePageTransfer write(line2, frame.Image(), 1, PageWords{}, kCommit, 1, 19200);
  write.Begin();
  write.OnTimer(0);
  write.OnTimer(OnePageTransfer::kQuietTimer);
  EXPECT_EQ(write.Caption(), "Send data......... 0 %");
  // 'N' is the ECU's go-ahead for the words. Timers 2 and 3 then carry the machine past sending
  // them and on to the read-back, where the caption starts again at 0 %.
  write.OnByte('N');
  write.OnTimer(2);
  write.OnTimer(3);
  EXPECT_EQ(write.Caption(), "Verify data......... 0 %");
  // 202 of 1616 bytes is 12.5 %, and the caption drops the fraction.
  write.OnBytes(half.data(), 202);
  EXPECT_EQ(write.Caption(), "Verify data......... 12 %");
}

TEST(OnePageTransfer, FailureBoxesOfTheOnePageAndTheAllPagesDialog) {
  // The prefix names the dialog and the outcome supplies the rest of the title. Only a failed
  // verification asks with a question icon.
  struct Case {
    PageExchange::Outcome outcome;
    const char* prefix;
    const char* title;
    platform::BoxIcon icon;
  };
  using O = PageExchange::Outcome;
  const Case cases[] = {
      {O::NoResponse, kOnePageTitle, "TORQUILL v2015 < Communication error >", platform::BoxIcon::Warning},
      {O::PageFull, kOnePageTitle, "TORQUILL v2015 < Send fully >", platform::BoxIcon::Warning},
      {O::VerifyFailed, kOnePageTitle, "TORQUILL v2015 < Send incorrect >", platform::BoxIcon::Question},
      {O::NoResponse, kAllPagesTitle, "MINI TORQUILL v8.9 < Communication error >", platform::BoxIcon::Warning},
      {O::PageFull, kAllPagesTitle, "MINI TORQUILL v8.9 < Send fully >", platform::BoxIcon::Warning},
      {O::VerifyFailed, kAllPagesTitle, "MINI TORQUILL v8.9 < Send incorrect >", platform::BoxIcon::Question},
  };
  for (const Case& c : cases) {
    const auto box = ExchangeFailureBox(c.outcome, c.prefix);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, c.title);
    EXPECT_EQ(box->icon, c.icon) << c.title;
  }
  // Success has no failure box, so the result is empty.
  EXPECT_FALSE(ExchangeFailureBox(O::Done, kOnePageTitle));
}

// --- All pages.

TEST(AllPagesTransfer, ReadsTheSixteenPagesInOrderASecondApartAndTakesThemOnlyAtTheEnd) {
  Ecu ecu;
  // The sixteen page ids have gaps. With the ignition offset of 6000, the fill value 7000 reads
  // back as 1000, which the image does not hold beforehand.
  for (int id : {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25}) ecu.pages.Page(id).fill(7000);
  // Page 23 has no layout in the image, so its words are handed to the frame unconverted. One odd
  // word shows that they really came from the ECU.
  ecu.pages.Page(23)[5] = 4321;
  Line line(&ecu.peer);
  minitest::RecordingFrame frame;
  auto t = AllPagesTransfer::Read(line, frame, 3);
  t->Begin();
  EXPECT_EQ(t->Caption(), "Read data......... 0 % - [ 1/16 ]");
  // Requests are 1044 ms apart from 86 ms on: the 14th goes out at 86 + 13 * 1044 = 13658 ms and
  // the 15th at 14702 ms. At 14000 ms the machine is in the pause between them.
  line.Continue(*t, 14000);  // the 14th page is in, the 15th not yet asked for
  EXPECT_FALSE(t->Finished());
  EXPECT_EQ(frame.IgnitionTpsMapA.Cells[0][0], 0);  // nothing taken yet
  EXPECT_EQ(t->Caption(), "Read data......... 0 % - [ 15/16 ]");
  line.Continue(*t);
  ASSERT_EQ(t->Outcome(), TransferOutcome::Succeeded);
  const auto reads = line.RequestsStartingWith(0x72);
  std::vector<int> codes;
  // The second byte of a request is 0xA0 plus the page id, so page 17 is 0xB1.
  for (const auto& r : reads) codes.push_back(r[1]);
  EXPECT_EQ(codes, (std::vector<int>{0xA0, 0xA1, 0xA2, 0xA7, 0xA8, 0xA9, 0xAA, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5,
                                     0xB6, 0xB7, 0xB8, 0xB9}));
  // 5 ms, then the line's quiet time before the first page.
  EXPECT_EQ(line.requests[0].first, 5 + 81);
  // The words came at once; 44 ms of quiet (two bytes at 19200, the
  // adapter's 32 ms and 10 ms of slack) took them, then a second's wait on
  // a quiet line.
  EXPECT_EQ(line.requests[1].first - line.requests[0].first, 44 + 1000);
  EXPECT_EQ(frame.IgnitionTpsMapA.Cells[0][0], 1000);
  ASSERT_TRUE(frame.Page23Words);
  EXPECT_EQ((*frame.Page23Words)[5], 4321);
}

TEST(AllPagesTransfer, AFailureOnAPageChangesNothingOfTheImage) {
  Ecu ecu;
  // Page 9 is the sixth in the order, so five pages are already in when the ECU goes silent.
  ecu.pages.SetFault(ecu8emu::PageFault::Silent, 9);
  // Differs from the image's contents, so a page taken over too early would break the comparison
  // at the end.
  for (int id : {0, 1, 2}) ecu.pages.Page(id).fill(7000);
  Line line(&ecu.peer);
  minitest::RecordingFrame frame;
  const ParameterImage before = frame.Image();
  auto t = AllPagesTransfer::Read(line, frame, 1);
  t->Begin();
  line.Continue(*t);
  ASSERT_EQ(t->Outcome(), TransferOutcome::Failed);
  EXPECT_EQ(line.RequestsStartingWith(0x72).back()[1], 0xA9);
  EXPECT_EQ(t->EndBox()->title, "MINI TORQUILL v8.9 < Communication error >");
  EXPECT_TRUE(frame.Image() == before);
  EXPECT_FALSE(frame.Page23Words);
}

TEST(AllPagesTransfer, ASendWithoutAReadOfAllPagesSkipsPage23AndCountsOn) {
  Ecu ecu;
  Line line(&ecu.peer);
  minitest::RecordingFrame frame;
  // The frame holds no Page23Words, so there is nothing to send for that page. It is left out of
  // the requests but still counted: 15 commits, and a final position of 16.
  auto t = AllPagesTransfer::Write(line, frame, 1, kCommit);
  t->Begin();
  line.Continue(*t);
  ASSERT_EQ(t->Outcome(), TransferOutcome::Succeeded) << t->FailureText().toStdString();
  std::vector<int> codes;
  for (const auto& r : line.RequestsStartingWith(0x52)) codes.push_back(r[1]);
  EXPECT_EQ(codes, (std::vector<int>{0xA0, 0xA1, 0xA2, 0xA7, 0xA8, 0xA9, 0xAA, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5,
                                     0xB6, 0xB8, 0xB9}));
  EXPECT_EQ(ecu.pages.Commits(), 15);
  EXPECT_FALSE(ecu.pages.Has(23));
  EXPECT_EQ(t->PagePosition(), 16);
}

TEST(AllPagesTransfer, ASendWritesBackPage23AsTheLastReadOfAllPagesBroughtIt) {
  Ecu ecu;
  Line line(&ecu.peer);
  minitest::RecordingFrame frame;
  PageWords words{};
  // The first and last words are marked, to show that the whole page is carried through.
  words[0] = 11;
  words[807] = 22;
  frame.Page23Words = words;
  auto t = AllPagesTransfer::Write(line, frame, 1, kCommit);
  t->Begin();
  line.Continue(*t);
  ASSERT_EQ(t->Outcome(), TransferOutcome::Succeeded);
  ASSERT_TRUE(ecu.pages.Has(23));
  EXPECT_EQ(ecu.pages.Page(23)[0], 11);
  EXPECT_EQ(ecu.pages.Page(23)[807], 22);
  EXPECT_EQ(ecu.pages.Page(22), PackPage(frame.Image(), 22));
}

// --- On a line with real timing.

// The rest of a live frame the dialog's port gets after it opened: 40
// bytes, a byte time apart at `baud` from the moment the port opened, as
// an adapter that holds bytes `holdMs` hands them over (one byte at a time
// with no hold).
void LiveFrameTail(Line& line, const QByteArray& frame, int baud, int holdMs) {
  // A byte is ten bits on the line (start, eight data, stop), so it takes 10000 / baud ms, about
  // 1.04 ms at 9600.
  const QByteArray tail = frame.right(40);
  const double byteMs = 10000.0 / baud;
  std::map<long, QByteArray> handed;
  for (int i = 0; i < tail.size(); ++i) {
    const double at = line.now + (i + 1) * byteMs;
    // Without a hold a byte is handed over at the next whole millisecond, otherwise at the next
    // multiple of the hold. At 9600 with 32 ms, starting from 0, bytes 1 to 30 arrive together at
    // 32 ms, and byte 31, on the line at 32.3 ms, waits with the rest until 64 ms.
    const long due = holdMs == 0 ? static_cast<long>(at) + 1 : (static_cast<long>(at) / holdMs + 1) * holdMs;
    handed[due].append(tail[i]);
  }
  // The map is sorted by due time, so the groups are injected in the order they were on the line.
  for (const auto& [due, bytes] : handed) line.InjectAt(due, bytes);
}

TEST(Transfers, ALiveFrameStillOnTheWireWhenTheDialogOpensIsNoPartOfAnyPage) {
  struct Case {
    const char* name;
    bool allPages;
    int baud;
    int holdMs;
  };
  const Case cases[] = {
      {"one page at 9600, adapter 32 ms", false, 9600, 32},
      {"one page at 9600, byte by byte", false, 9600, 0},
      {"one page at 19200, adapter 16 ms", false, 19200, 16},
      {"all pages at 19200, adapter 16 ms", true, 19200, 16},
      {"all pages at 19200, adapter 32 ms", true, 19200, 32},
      {"all pages at 19200, byte by byte", true, 19200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ecu ecu;
    for (int id : {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25}) ecu.pages.Page(id).fill(7000);
    Line line(&ecu.peer);
    minitest::RecordingFrame frame;
    std::unique_ptr<EcuTransfer> t;
    if (c.allPages) t = AllPagesTransfer::Read(line, frame, 1);
    else t = std::make_unique<OnePageTransfer>(line, frame.Image(), 1, 1, c.baud);
    // Queued before the transfer begins, so the bytes are still coming in while it waits for a
    // quiet line. Had it asked too early, they would be taken as the head of the first page.
    LiveFrameTail(line, ecu.peer.LiveFrame(3), c.baud, c.holdMs);
    t->Begin();
    line.Continue(*t);
    ASSERT_EQ(t->Outcome(), TransferOutcome::Succeeded) << t->FailureText().toStdString();
    EXPECT_FALSE(t->EndBox());
    EXPECT_EQ(frame.IgnitionTpsMapA.Cells[0][0], 1000);
  }
}

TEST(Transfers, AWriteWaitsForItsWordsToLeaveThePcBeforeTheReadBackAndItsTimeOut) {
  // At 9600 the 1616 bytes of a page take 1684 ms on the line: the 50 ms
  // before the read-back and the ECU's 2000 ms count from their end.
  Ecu ecu;
  Line line(&ecu.peer);
  minitest::RecordingFrame frame;
  OnePageTransfer t(line, frame.Image(), 1, PackPage(frame.Image(), 1), kCommit, 1, 9600);
  t.Begin();
  line.Continue(t);
  ASSERT_EQ(t.Outcome(), TransferOutcome::Succeeded) << t.FailureText().toStdString();
  // -1 marks a request that was not seen.
  long wordsAt = -1, readBackAt = -1;
  for (const auto& [at, bytes] : line.requests) {
    // The words are known by their size, 808 words of two bytes; the read-back request is known by
    // its first byte.
    if (bytes.size() == 1616) wordsAt = at;
    if (!bytes.empty() && bytes[0] == 0x62) readBackAt = at;
  }
  ASSERT_GE(wordsAt, 0);
  EXPECT_EQ(readBackAt - wordsAt, 1684 + 50);
}

TEST(Transfers, AGoTheLineNeverFallsQuietBehindEndsTwoSecondsAfterItInTheBusyLineBoxWithNoWordsSent) {
  // The ECU answers a write request with 'N' and goes on sending: bytes
  // without a pause, or a byte every 90 ms (each within the 100 ms that
  // judge the answer). The page's words never go out; the pages before it
  // were kept.
  struct Case {
    const char* name;
    bool allPages;
    int page;  // the write request (0: the first) the ECU gets stuck behind
    long everyMs;
  };
  const Case cases[] = {
      {"one page, without a pause", false, 0, 1},
      {"one page, a byte every 90 ms", false, 0, 90},
      {"the first of all pages, without a pause", true, 0, 1},
      {"the fourth of all pages, without a pause", true, 3, 1},
      {"the fourth of all pages, a byte every 90 ms", true, 3, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ecu ecu;
    Line line(&ecu.peer);
    minitest::RecordingFrame frame;
    std::unique_ptr<EcuTransfer> t;
    if (c.allPages) t = AllPagesTransfer::Write(line, frame, 1, kCommit);
    else t = std::make_unique<OnePageTransfer>(line, frame.Image(), 1, PackPage(frame.Image(), 1), kCommit, 1, 19200);
    t->Begin();
    const auto writeRequests = [&] { return static_cast<int>(line.RequestsStartingWith(0x52).size()); };
    // Runs the clock until the chosen write request is out. Step can also end the loop, when the
    // transfer stops early, and the check below catches that.
    while (writeRequests() <= c.page && line.Step(*t, 600000)) {
    }
    ASSERT_EQ(writeRequests(), c.page + 1);
    // The 'N' arrives as the request goes out; the stray bytes behind it.
    const long goAt = line.now;
    const std::size_t sentBefore = line.requests.size();
    // The bytes go on for a minute, far past the 2000 ms allowed, so the transfer has to end by
    // its own limit and not because the line fell quiet.
    line.InjectEvery(goAt + c.everyMs, goAt + 60000, c.everyMs, 0x55);
    line.Continue(*t);

    ASSERT_EQ(t->Outcome(), TransferOutcome::Failed);
    EXPECT_EQ(line.now, goAt + 2000);
    EXPECT_EQ(line.requests.size(), sentBefore) << "something went out behind the write request";
    // Only the pages before the stuck one were committed: for `page` 3 that is three.
    EXPECT_EQ(ecu.pages.Commits(), c.page);
    const auto box = t->ClosingBox();
    ASSERT_TRUE(box);
    // The 'N' plus one stray byte per interval: 2001 bytes at 1 ms, and 1 + 22 = 23 at 90 ms.
    const long bytes = 1 + 2000 / c.everyMs;
    EXPECT_EQ(box->text.toStdString(), "The line did not go quiet: the ECU sent " + std::to_string(bytes) +
                                           " bytes in 2 s, Please retry again.");
    EXPECT_EQ(box->title, c.allPages ? "MINI TORQUILL v8.9 < Communication error >"
                                     : "TORQUILL v2015 < Communication error >");
    EXPECT_EQ(box->icon, platform::BoxIcon::Warning);
    // No timer may be left that could fire into a finished transfer.
    EXPECT_TRUE(line.timers.empty());
  }
}

// --- Flash datalog.

TEST(FlashDatalog, TheConfigRequestPacksRecordMaximumAndSampleTime) {
  // The second byte carries both settings, the record maximum in the high four bits and the sample
  // time in the low four: 2 and 3 give 0x23.
  struct Case { int max, time; Bytes bytes; };
  const Case cases[] = {
      {2, 3, {0xC2, 0x23, 0xAA, 0xBB}},
      {0, 0, {0xC2, 0x00, 0xAA, 0xBB}},
      {4, 5, {0xC2, 0x45, 0xAA, 0xBB}},
  };
  for (const auto& c : cases) {
    const auto r = FlashConfigRequest(c.max, c.time);
    EXPECT_EQ(Bytes(r.begin(), r.end()), c.bytes);
  }
}

TEST(FlashDatalog, EraseSendsTheConfigAndEndsOnEraseDone) {
  Ecu ecu;
  Line line(&ecu.peer);
  DatalogStore store;
  DatalogMemoryTransfer t(line, FlashDatalogExchange(store, 19200), MemoryOperation::EraseConfig, {2, 3}, 1);
  t.Begin();
  EXPECT_EQ(t.Caption(), "Erase flash memory......Prepare");
  line.Continue(t);
  ASSERT_EQ(t.Outcome(), TransferOutcome::Succeeded);
  EXPECT_EQ(line.requests[0].second, (Bytes{0xC2, 0x23, 0xAA, 0xBB}));
  EXPECT_EQ(ecu.flash.RecordMaxIndex(), 2);
  EXPECT_EQ(ecu.flash.SampleTimeIndex(), 3);
  ASSERT_EQ(t.Boxes().size(), 1u);
  EXPECT_EQ(t.Boxes()[0].text, "Erase flash memory......Success");
  EXPECT_EQ(t.Boxes()[0].title, "Erase flash memory");
  EXPECT_TRUE(t.Boxes()[0].information);
}

TEST(FlashDatalog, AReadTakesEveryRecordOneRequestAtATimeIntoTheStore) {
  Ecu ecu;
  // Deliberately different from the {0, 0} given to the transfer: on a read the settings reported
  // afterwards come from the ECU's header, not from the caller.
  ecu.flash.SetSettings(3, 4);
  Line line(&ecu.peer);
  auto store = std::make_unique<DatalogStore>();
  DatalogMemoryTransfer t(line, FlashDatalogExchange(*store, 19200), MemoryOperation::Read, {0, 0}, 1);
  t.Begin();
  line.Continue(t);
  ASSERT_EQ(t.Outcome(), TransferOutcome::Succeeded) << t.FailureText().toStdString();
  EXPECT_EQ(line.requests[0].second, (Bytes{0xD2, 0x77, 0xAA, 0xBB}));
  EXPECT_EQ(line.RequestsStartingWith(0xE2).size(), 40u);
  EXPECT_EQ(line.RequestsStartingWith(0xE2)[0], (Bytes{0xE2, 0x88, 0xAA, 0xBB}));
  EXPECT_EQ(t.RecordsToRead(), 40);
  EXPECT_EQ(t.RecordMaxIndex(), 3);
  EXPECT_EQ(t.SampleTimeIndex(), 4);
  // Samples records from the start, middle and end, each at three channels, so that swapped
  // indexes or a shift by one would show.
  for (int n : {0, 17, 39})
    for (int c : {0, 7, 14}) EXPECT_EQ(store->Sample(c, n), ecu8emu::FlashLog::RecordValue(n, c)) << n << " " << c;
  ASSERT_EQ(t.Boxes().size(), 1u);
  EXPECT_EQ(t.Boxes()[0].text, "Read flash memory......Success");
  // The sector number counts from 0, so the last caption names 39, and 39 of 40 is 97.5 %, cut to
  // 97.
  EXPECT_EQ(t.Caption(), "Read flash memory sector = 39 [ 97 % ]");
}

// An 18-word packet as the ECU sends it.
QByteArray PacketBytes(std::map<int, int> words) {
  QByteArray out;
  for (int i = 0; i < 18; ++i) {
    // Words the caller does not name are sent as 0. The low byte goes first, so 0x0401 travels as
    // 01 04.
    const int w = words.count(i) ? words[i] : 0;
    out.append(static_cast<char>(w & 0xFF));
    out.append(static_cast<char>(w >> 8));
  }
  return out;
}

TEST(FlashDatalog, TheHeadersRecordCountDecidesWhatIsRead) {
  // `sectorCount` is one less than the count in word 1 of the header, so 11 gives 10 and 0 gives
  // -1. A read starts from 10 records on; 9 is already "No data". An empty `boxText` means that no
  // box has appeared.
  struct Case {
    const char* what;
    std::vector<QByteArray> packets;
    TransferOutcome outcome;
    int sectorCount, sectorsRead;
    QString boxText;
  };
  const QByteArray header11 = PacketBytes({{0, 0x0401}, {1, 11}, {2, 0x0302}, {3, 0xBBAA}});
  const Case cases[] = {
      {"a header of 10 announces 9 records: no data",
       {PacketBytes({{0, 0x0401}, {1, 10}, {3, 0xBBAA}})}, TransferOutcome::Failed, 9, 0,
       "Read flash memory......No data"},
      {"a header of 0 is no data, not a count below zero",
       {PacketBytes({{0, 0x0401}, {1, 0}, {3, 0xBBAA}})}, TransferOutcome::Failed, -1, 0,
       "Read flash memory......No data"},
      {"a header of 11 starts a read of 10", {header11}, TransferOutcome::Running, 10, 0, ""},
      {"the largest count fits the store",
       {PacketBytes({{0, 0x0401}, {1, 65535}, {3, 0xBBAA}})}, TransferOutcome::Running, 65534, 0, ""},
      {"the next record is taken",
       {header11, PacketBytes({{0, 0x5198}, {1, 0}, {2, 77}, {17, 0xAABB}})}, TransferOutcome::Running, 10, 1, ""},
  };
  for (const Case& c : cases) {
    Line line;
    auto store = std::make_unique<DatalogStore>();
    DatalogMemoryTransfer t(line, FlashDatalogExchange(*store, 19200), MemoryOperation::Read, {0, 0}, 1);
    t.Begin();
    t.OnTimer(0);
    t.OnTimer(DatalogMemoryTransfer::kQuietTimer);  // the line is quiet: the header request
    for (const QByteArray& p : c.packets) {
      // One byte at a time, as a slow line delivers them.
      for (char b : p) t.OnByte(static_cast<std::uint8_t>(b));
      // A header that ends the transfer leaves nothing to continue, so the timer is fired only
      // while the machine still runs.
      if (!t.Finished()) t.OnTimer(4);
    }
    EXPECT_EQ(t.Outcome(), c.outcome) << c.what;
    EXPECT_EQ(t.RecordsToRead(), c.sectorCount) << c.what;
    EXPECT_EQ(t.RecordsReceived(), c.sectorsRead) << c.what;
    EXPECT_EQ(t.Boxes().empty() ? QString() : t.Boxes().back().text, c.boxText) << c.what;
    EXPECT_EQ(store->Sample(0, 0), 0) << c.what;  // records reach the store only at the end
  }
}

TEST(FlashDatalog, SilenceMidRecordsEndsWithNoResponseAndAnUntouchedStore) {
  Ecu ecu;
  // Half of the 40 records arrive before the ECU falls silent.
  ecu.flash.SetSilentAfter(20);
  Line line(&ecu.peer);
  auto store = std::make_unique<DatalogStore>();
  // A mark that must survive: the 20 records already received may not be written to the store when
  // the read fails.
  store->Sample(3, 5) = -9;
  DatalogMemoryTransfer t(line, FlashDatalogExchange(*store, 19200), MemoryOperation::Read, {0, 0}, 1);
  t.Begin();
  line.Continue(t);
  ASSERT_EQ(t.Outcome(), TransferOutcome::Failed);
  EXPECT_EQ(t.RecordsReceived(), 20);
  ASSERT_EQ(t.Boxes().size(), 1u);
  EXPECT_EQ(t.Boxes()[0].text, "No response from hardware, Please retry again.");
  EXPECT_EQ(store->Sample(3, 5), -9);
}

// The ECU takes its time to erase the flash: after "erase started" the
// machine waits a minute for "erase done". A port that does not open
// ends the transfer at once.
TEST(FlashDatalog, AnEraseStartedIsWaitedForAMinuteAndAPortThatDoesNotOpenFailsAtOnce) {
  {
    Line line;
    auto store = std::make_unique<DatalogStore>();
    DatalogMemoryTransfer t(line, FlashDatalogExchange(*store, 19200), MemoryOperation::EraseConfig, {1, 2}, 1);
    t.Begin();
    t.OnTimer(0);
    t.OnTimer(DatalogMemoryTransfer::kQuietTimer);  // the line is quiet: the erase request
    ASSERT_EQ(line.requests.size(), 1u);
    EXPECT_EQ(line.requests[0].second, (Bytes{0xC2, 0x12, 0xAA, 0xBB}));
    // The clock still stands at 0, since the timers above were fired by hand. The minute therefore
    // counts from this packet at 10 ms, and the transfer ends at 60010 ms.
    line.InjectAt(10, PacketBytes({{0, 0x0201}, {3, 0xBBAA}}));
    line.Continue(t);
    EXPECT_EQ(t.Outcome(), TransferOutcome::Failed);
    EXPECT_EQ(t.Caption(), "Erase flash memory......Start");
    EXPECT_EQ(line.now, 10 + 60000);
    ASSERT_EQ(t.Boxes().size(), 1u);
    EXPECT_EQ(t.Boxes()[0].text, "No response from hardware, Please retry again.");
  }
  {
    Line line;
    line.openFails = true;
    auto store = std::make_unique<DatalogStore>();
    DatalogMemoryTransfer t(line, FlashDatalogExchange(*store, 19200), MemoryOperation::Read, {0, 0}, 1);
    t.Begin();
    line.Continue(t);
    EXPECT_EQ(t.Outcome(), TransferOutcome::Failed);
    // The failure comes with the first timer at 50 ms; the wait for a quiet line is never started.
    EXPECT_EQ(line.now, 50);
    EXPECT_TRUE(line.requests.empty());
    ASSERT_EQ(t.Boxes().size(), 1u);
    EXPECT_EQ(t.Boxes()[0].text, "No response from hardware, Please retry again.");
    EXPECT_EQ(t.Boxes()[0].title, "TORQUILL v2015 < Communication error >");
  }
}

// --- Serial number page.

TEST(SerialNumberPage, CharactersAndTheFirmwareVersion) {
  // A code exists only for a single capital letter or digit. Lower case, punctuation, an empty
  // string and anything longer give 0.
  struct Case { const char* text; int code; };
  const Case codes[] = {{"A", 65}, {"Z", 90}, {"0", 48}, {"9", 57}, {"b", 0}, {"-", 0}, {"", 0}, {"AB", 0}};
  for (const Case& c : codes) EXPECT_EQ(CharToCode(QString::fromLatin1(c.text)), c.code) << c.text;

  minitest::RecordingFrame frame;
  frame.SerialNumberChars[0] = "A";
  // A character without a code leaves a 0 in its own word and does not move the ones after it: "1"
  // stays in word 2 as 49.
  frame.SerialNumberChars[1] = "b";
  frame.SerialNumberChars[2] = "1";
  frame.SerialNumberChars[10] = "Z";
  struct Version { int tenths, word; };
  // Only the low byte of the version is sent: 88 fits as it is, while 300 becomes 300 - 256 = 44.
  for (const Version v : {Version{88, 88}, Version{300, 44}}) {
    frame.EcuFirmwareVersion = v.tenths;
    const PageWords w = SerialNumberPage(frame);
    EXPECT_EQ(w[0], 65);
    EXPECT_EQ(w[1], 0);
    EXPECT_EQ(w[2], 49);
    EXPECT_EQ(w[10], 90);
    EXPECT_EQ(w[11], v.word);
    // Nothing follows the version in word 11; the rest of the page is zero, checked here at both
    // ends.
    EXPECT_EQ(w[12], 0);
    EXPECT_EQ(w[807], 0);
  }
}

}  // namespace
}  // namespace mini
