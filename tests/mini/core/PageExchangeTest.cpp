#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "mini/core/PageExchange.h"
#include "tools/ecu8emu/EcuPageStore.h"

using mini::PageExchange;
using mini::ParameterImage;
using Outcome = PageExchange::Outcome;
using Dir = PageExchange::Direction;

namespace {

// The commit code the tests' ECU takes.
const mini::PageCommitCode kCommit = {0x63, 0x5A, 0xA5, 0xBA};

std::unique_ptr<PageExchange> Make(ParameterImage& image, int id, Dir dir) {
  return dir == Dir::Read ? std::make_unique<PageExchange>(image, id)
                          : std::make_unique<PageExchange>(image, id, kCommit);
}

// The dialog's side in miniature: forwards the exchange's bytes to the ECU
// stand-in, hands the answers back in pieces of 1..7 bytes and runs the
// timers on a clock of its own.
struct Wire {
  Wire(PageExchange& exchange, ecu8emu::Ecu8Peer& ecu) : x(exchange), peer(ecu) {}
  PageExchange& x;
  ecu8emu::Ecu8Peer& peer;
  std::map<int, long> timers;
  long now = 0;
  QByteArray toPc;
  std::vector<std::uint8_t> sent;
  std::mt19937 rng{7};

  void Apply(const PageExchange::Actions& a) {
    for (int id : a.killTimers) timers.erase(id);
    for (auto [id, ms] : a.setTimers) timers[id] = now + ms;
    if (!a.send.empty()) {
      sent.insert(sent.end(), a.send.begin(), a.send.end());
      toPc += peer.Feed(QByteArray(reinterpret_cast<const char*>(a.send.data()),
                                   static_cast<int>(a.send.size())));
    }
  }
  void Run() {
    Apply(x.Begin());
    while (!x.Finished() && now < 60000) {
      if (!toPc.isEmpty()) {
        const int n = std::min<int>(toPc.size(), std::uniform_int_distribution<int>(1, 7)(rng));
        const QByteArray part = toPc.left(n);
        toPc.remove(0, n);
        Apply(x.OnBytes(reinterpret_cast<const std::uint8_t*>(part.constData()), part.size()));
        continue;
      }
      if (timers.empty()) break;
      auto next = timers.begin();
      for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->second < next->second) next = it;
      now = next->second;
      const int id = next->first;
      timers.erase(next);
      Apply(x.OnTimer(id));
    }
  }
};

struct Fixture {
  ecu8emu::Ecu8Peer peer;
  ecu8emu::EcuPageStore store{peer, kCommit};
  std::unique_ptr<ParameterImage> image = std::make_unique<ParameterImage>();
  Fixture() { image->DefaultAll(); }
};

}  // namespace

TEST(PageExchange, WordsSplitLowByteFirst) {
  using Bytes = std::pair<std::uint8_t, std::uint8_t>;
  EXPECT_EQ(PageExchange::SplitWord(0x1234), Bytes(0x34, 0x12));
  EXPECT_EQ(PageExchange::SplitWord(0x00FF), Bytes(0xFF, 0x00));
}

TEST(PageExchange, RequestsCarryTheCodeOfThePage) {
  auto im = std::make_unique<ParameterImage>();
  struct Case { int id; Dir dir; std::vector<std::uint8_t> bytes; };
  const Case cases[] = {
      {0, Dir::Read, {0x72, 0xA0, 0x00, 0xBA}},
      {7, Dir::Write, {0x52, 0xA7, 0x00, 0xBA}},
      {17, Dir::Read, {0x72, 0xB1, 0x00, 0xBA}},
      {25, Dir::Read, {0x72, 0xB9, 0x00, 0xBA}},
      {33, Dir::Read, {0x72, 0xC1, 0x00, 0xBA}},
      {34, Dir::Read, {0x72, 0x00, 0xBA}},
  };
  for (const auto& c : cases) {
    auto xPtr = Make(*im, c.id, c.dir);
    PageExchange& x = *xPtr;
    const auto begin = x.Begin();
    ASSERT_EQ(begin.setTimers.size(), 1u);
    EXPECT_EQ(begin.setTimers[0], std::make_pair(0, 50));
    const auto a = x.OnTimer(0);
    EXPECT_EQ(a.send, c.bytes) << c.id;
  }
}

TEST(PageExchange, AReadJoinsBytesIntoWordsAndUnpacksOnlyTheWholePage) {
  auto im = std::make_unique<ParameterImage>();
  auto xPtr = Make(*im, 0, Dir::Read);
  PageExchange& x = *xPtr;
  x.Begin();
  x.OnTimer(0);
  const std::uint8_t first[] = {0x05, 0x01};
  x.OnBytes(first, 2);
  EXPECT_EQ(x.Received()[0], 261);
  EXPECT_EQ(im->EngineParams[0], 0);  // not yet: the page is not complete
  std::vector<std::uint8_t> rest(807 * 2, 0);
  x.OnBytes(rest.data(), rest.size());
  EXPECT_EQ(im->EngineParams[0], 0);  // not yet: the line has not been quiet
  x.OnTimer(4);
  EXPECT_EQ(x.Result(), Outcome::Done);
  EXPECT_EQ(im->EngineParams[0], 261);
}

TEST(PageExchange, ReadingFromTheEcuStoreFillsTheImage) {
  Fixture f;
  auto& page = f.store.Page(1);
  page.fill(6000);
  page[0] = 0;       // -60.00 degrees
  page[27] = 12000;  // 60.00 degrees at row 1, column 2
  page[750] = 500;
  auto xPtr = Make(*f.image, 1, Dir::Read);
  PageExchange& x = *xPtr;
  Wire w{x, f.peer};
  w.Run();
  ASSERT_EQ(x.Result(), Outcome::Done);
  EXPECT_EQ(f.image->IgnitionTpsMapA.Cells[0][0], -6000);
  EXPECT_EQ(f.image->IgnitionTpsMapA.Cells[1][2], 6000);
  EXPECT_EQ(f.image->IgnitionTpsMapA.Cells[5][5], 0);
  EXPECT_EQ(f.image->IgnitionTpsMapA.ColumnAxis[0], 500);
}

TEST(PageExchange, AWriteIsVerifiedCommittedAndReadsBackTheSameImage) {
  Fixture f;
  f.image->InjectionKpaMapB.Cells[3][4] = -1234;
  auto xPtr = Make(*f.image, 8, Dir::Write);
  PageExchange& x = *xPtr;
  Wire w{x, f.peer};
  w.Run();
  ASSERT_EQ(x.Result(), Outcome::Done) << x.FailureText().toStdString();
  EXPECT_EQ(f.store.Commits(), 1);
  EXPECT_EQ(f.store.Page(8)[3 * 25 + 4], 10000 - 1234);
  // The commit closes the exchange.
  ASSERT_GE(w.sent.size(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(w.sent.end() - 4, w.sent.end()),
            (std::vector<std::uint8_t>{0x63, 0x5A, 0xA5, 0xBA}));

  auto other = std::make_unique<ParameterImage>();
  auto backPtr = Make(*other, 8, Dir::Read);
  PageExchange& back = *backPtr;
  Wire w2{back, f.peer};
  w2.Run();
  ASSERT_EQ(back.Result(), Outcome::Done);
  EXPECT_EQ(other->InjectionKpaMapB.Cells[3][4], -1234);
}

TEST(PageExchange, FailuresEndWithTheirMessageAndChangeNothing) {
  struct Case {
    ecu8emu::PageFault fault;
    Dir dir;
    Outcome outcome;
    const char* text;
  };
  const Case cases[] = {
      {ecu8emu::PageFault::Silent, Dir::Read, Outcome::NoResponse,
       "No response from hardware, Please retry again."},
      {ecu8emu::PageFault::ShortPage, Dir::Read, Outcome::NoResponse,
       "No response from hardware, Please retry again."},
      // The ECU answered, with a live frame ahead of the words.
      {ecu8emu::PageFault::LiveFrameFirst, Dir::Read, Outcome::BrokenReply,
       "The ECU sent a reply of 1680 bytes where 1616 were due, Please retry again."},
      {ecu8emu::PageFault::Silent, Dir::Write, Outcome::NoResponse,
       "No response from hardware, Please retry again."},
      {ecu8emu::PageFault::PageFull, Dir::Write, Outcome::PageFull, "You Send data fully in this page."},
      {ecu8emu::PageFault::CorruptReadBack, Dir::Write, Outcome::VerifyFailed,
       "Found error.\nPlease retry again!"},
      // 'N' followed at once by another byte: the later byte decides, and
      // it is not 'N', so nothing is sent and the time-out ends it.
      {ecu8emu::PageFault::StrayAfterGo, Dir::Write, Outcome::NoResponse,
       "No response from hardware, Please retry again."},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.store.Page(9).fill(123);
    f.store.SetFault(c.fault);
    const auto before = std::make_unique<ParameterImage>(*f.image);
    auto xPtr = Make(*f.image, 9, c.dir);
    PageExchange& x = *xPtr;
    Wire w{x, f.peer};
    w.Run();
    EXPECT_EQ(x.Result(), c.outcome) << int(c.fault);
    EXPECT_EQ(x.FailureText().toStdString(), c.text);
    EXPECT_EQ(f.image->InjectionTpsMapA, before->InjectionTpsMapA);
    EXPECT_EQ(f.store.Commits(), 0);
    EXPECT_EQ(f.store.Page(9)[0], 123);
    EXPECT_TRUE(w.timers.empty());
  }
}

TEST(PageExchange, TheNoResponseTimeRunsFromTheLastWord) {
  auto im = std::make_unique<ParameterImage>();
  auto xPtr = Make(*im, 0, Dir::Read);
  PageExchange& x = *xPtr;
  x.Begin();
  x.OnTimer(0);
  const std::uint8_t word[] = {1, 0};
  const auto a = x.OnBytes(word, 2);
  ASSERT_EQ(a.setTimers.size(), 1u);
  EXPECT_EQ(a.setTimers[0], std::make_pair(1, 2000));
  x.OnTimer(1);
  EXPECT_EQ(x.Result(), Outcome::NoResponse);
  EXPECT_EQ(im->EngineParams[0], 0);
}

namespace {

// A reply as the line brings it: what came ahead of the words, the words
// (all, or all but the last byte), what followed them in the same burst,
// and what followed in a receive event of its own before the quiet time
// ended.
struct ReplyCase {
  const char* what;
  int ahead;    // bytes of a live frame ahead of the words
  bool short_;  // the last byte of the words missing
  int after;    // bytes right behind the words
  int later;    // bytes in a receive event of their own
  Outcome outcome;
};

std::vector<std::uint8_t> ReplyBytes(const ReplyCase& c, const mini::PageWords& words) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < c.ahead; ++i) out.push_back(i == 0 ? 0x78 : i == 1 ? 0x51 : static_cast<std::uint8_t>(i));
  for (std::uint16_t w : words) {
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  if (c.short_) out.pop_back();
  out.insert(out.end(), static_cast<std::size_t>(c.after), 0x33);
  return out;
}

// The running timers as the actions leave them, and what was sent.
struct Timers {
  std::map<int, int> running;
  std::vector<std::uint8_t> sent;
  void Apply(const PageExchange::Actions& a) {
    for (int id : a.killTimers) running.erase(id);
    for (auto [id, ms] : a.setTimers) running[id] = ms;
    sent.insert(sent.end(), a.send.begin(), a.send.end());
  }
};

}  // namespace

TEST(PageExchange, AReplyCountsOnlyWhenExactlyThePageCameAndTheLineStayedQuiet) {
  const ReplyCase cases[] = {
      {"exactly the page, then quiet", 0, false, 0, 0, Outcome::Done},
      {"a byte more in the same burst", 0, false, 1, 0, Outcome::BrokenReply},
      {"a byte more within the quiet time", 0, false, 0, 1, Outcome::BrokenReply},
      {"a late live frame ahead of the words", 64, false, 0, 0, Outcome::BrokenReply},
      {"a byte short", 0, true, 0, 0, Outcome::NoResponse},
  };
  mini::PageWords ecuWords{};
  for (int i = 0; i < 808; ++i) ecuWords[i] = static_cast<std::uint16_t>(1000 + i * 7);
  for (const Dir dir : {Dir::Read, Dir::Write}) {
    for (const ReplyCase& c : cases) {
      // One burst, and a byte per receive event: the same outcome.
      for (const std::size_t piece : {std::size_t{1}, std::size_t{1 << 16}}) {
        const std::string what = std::string(c.what) + (dir == Dir::Read ? ", read" : ", read-back") +
                                 (piece == 1 ? ", byte by byte" : ", one burst");
        auto im = std::make_unique<ParameterImage>();
        im->DefaultAll();
        const auto before = std::make_unique<ParameterImage>(*im);
        auto xPtr = Make(*im, 1, dir);
        PageExchange& x = *xPtr;
        Timers t;
        t.Apply(x.Begin());
        t.Apply(x.OnTimer(PageExchange::kStartTimer));
        if (dir == Dir::Write) {
          const std::uint8_t go = 0x4E;
          t.Apply(x.OnBytes(&go, 1));
          t.Apply(x.OnTimer(PageExchange::kFirstReplyTimer));
          t.Apply(x.OnTimer(PageExchange::kReadBackTimer));
        }
        const std::size_t sentBefore = t.sent.size();
        const std::vector<std::uint8_t> bytes = ReplyBytes(c, dir == Dir::Read ? ecuWords : x.Sent());
        for (std::size_t i = 0; i < bytes.size() && !x.Finished(); i += piece)
          t.Apply(x.OnBytes(bytes.data() + i, std::min(piece, bytes.size() - i)));
        const std::uint8_t stray = 0x00;
        for (int i = 0; i < c.later && !x.Finished(); ++i) t.Apply(x.OnBytes(&stray, 1));
        if (c.outcome == Outcome::Done) {
          // The whole words wait for the quiet time (two bytes at 19200,
          // an adapter's 32 ms hold and 10 ms of slack), which runs in
          // place of the no-response time.
          EXPECT_FALSE(x.Finished()) << what;
          EXPECT_EQ(t.running, (std::map<int, int>{{PageExchange::kReplyEndTimer, 2 + 32 + 10}})) << what;
          EXPECT_TRUE(*im == *before) << what;
          EXPECT_EQ(t.sent.size(), sentBefore) << what;
        }
        while (!x.Finished() && !t.running.empty()) {
          const int id = t.running.begin()->first;
          t.running.erase(id);
          t.Apply(x.OnTimer(id));
        }
        EXPECT_EQ(x.Result(), c.outcome) << what;
        EXPECT_TRUE(t.running.empty()) << what;
        const std::vector<std::uint8_t> sentAfter(t.sent.begin() + static_cast<long>(sentBefore), t.sent.end());
        ParameterImage expected = *before;
        if (c.outcome == Outcome::Done && dir == Dir::Read) mini::UnpackPage(expected, 1, ecuWords);
        EXPECT_TRUE(*im == expected) << what;
        if (dir == Dir::Write) {
          // Only a whole read-back, judged equal, is committed.
          const std::vector<std::uint8_t> commit(kCommit.begin(), kCommit.end());
          EXPECT_EQ(sentAfter, c.outcome == Outcome::Done ? commit : std::vector<std::uint8_t>{}) << what;
        }
        // A reply that came says how long it was; a short one is followed
        // by silence.
        if (c.outcome == Outcome::BrokenReply)
          EXPECT_EQ(x.FailureText().toStdString(),
                    "The ECU sent a reply of " + std::to_string(c.ahead + 1616 + c.after + c.later) +
                        " bytes where 1616 were due, Please retry again.")
              << what;
        if (c.outcome == Outcome::NoResponse)
          EXPECT_EQ(x.FailureText().toStdString(), "No response from hardware, Please retry again.") << what;
      }
    }
  }
}

TEST(PageExchange, EveryRequestFirstAsksToDropWhatTheLineHeld) {
  // What came before a request (a late answer to a live poll) is no
  // answer to it: the actions that send a request ask the owner to drop
  // the received bytes first.
  struct Case {
    Dir dir;
    std::vector<int> timersBefore;  // fired before the request's own
    int timer;
    std::vector<std::uint8_t> request;
  };
  const Case cases[] = {
      {Dir::Read, {}, 0, {0x72, 0xA1, 0x00, 0xBA}},
      {Dir::Write, {}, 0, {0x52, 0xA1, 0x00, 0xBA}},
      {Dir::Write, {0, -1, 2}, 3, {0x62, 0xE1, 0xF2, 0xBA}},  // -1: 'N' arrives
  };
  for (const Case& c : cases) {
    auto im = std::make_unique<ParameterImage>();
    auto xPtr = Make(*im, 1, c.dir);
    PageExchange& x = *xPtr;
    x.Begin();
    const std::uint8_t go = 0x4E;
    for (int id : c.timersBefore) {
      if (id < 0) x.OnBytes(&go, 1);
      else x.OnTimer(id);
    }
    const auto a = x.OnTimer(c.timer);
    EXPECT_EQ(a.send, c.request);
    EXPECT_TRUE(a.purge) << int(c.request[0]);
  }
}
