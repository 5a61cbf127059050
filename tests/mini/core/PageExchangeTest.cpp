#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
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
