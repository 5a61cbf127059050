// The datalog memory machine against a datalog memory of the test's own on
// the shared clocked host, in each of two configurations as different as
// the programs' (their requests, their titles, how long an erase may take,
// a port that does not open): what the receiver passes over (stray bytes,
// replies it does not wait for), what ends a read, and the settings it
// takes from the header.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ClockedHost.h"
#include "common/transfer/DatalogMemoryTransfer.h"

namespace common::transfer {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = datalogmemory::ReplyWords;

// 18 words, low byte first.
Bytes ReplyBytes(const Words& w) {
  Bytes out;
  for (std::uint16_t word : w) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  return out;
}
Bytes Status(std::uint16_t kind) { return ReplyBytes({kind, 0, 0, 0xBBAA}); }
Words RecordWords(int index) {
  Words w{0x5198, static_cast<std::uint16_t>(index)};
  for (int k = 2; k <= 16; ++k) w[k] = static_cast<std::uint16_t>(index * 100 + k);
  w[17] = 0xAABB;
  return w;
}
// The answer to the last live request, still under way when the port
// changed hands: 64 bytes, a record's first word among them.
Bytes LiveFrame() {
  Bytes live(64, 0x01);
  live[0] = 0x02;
  live[1] = 0x08;
  live[2] = 0x98;
  live[3] = 0x51;
  return live;
}

struct Configuration {
  const char* name;
  DatalogMemoryConfig::Request erase, header, nextRecord;
  const char* failureTitle;
  int eraseDoneTimeoutMs, closedPortWaitMs;
  bool warnWhenCut;
};
const Configuration kConfigurations[] = {
    {"ErasedWithinTheResponseTime", {0x01, 0x00, 0xAA, 0xBB}, {0x01, 0x55, 0xCC, 0xDD}, {0x01, 0x88, 0xEE, 0xFF},
     "First < Communication error >", 2000, 2000, true},
    {"ErasedWithinAMinute", {0xC2, 0x00, 0xAA, 0xBB}, {0xD2, 0x77, 0xAA, 0xBB}, {0xE2, 0x88, 0xAA, 0xBB},
     "Second < Communication error >", 60000, 0, false},
};

void PrintTo(const Configuration& c, std::ostream* os) { *os << c.name; }

// The ECU's datalog memory: 12 records, its answers as the test bends
// them.
class Memory {
 public:
  static constexpr int kRecords = 12;
  // The header's record maximum | sample time << 8.
  std::uint16_t settings = 0x0403;
  // What goes out in place of the header, and of record `index` when it
  // is asked for (the reply itself unless the test says).
  std::function<Bytes(Bytes reply)> header = [](Bytes reply) { return reply; };
  std::function<Bytes(int index, Bytes reply)> record = [](int, Bytes reply) { return reply; };
  std::function<Bytes(Bytes reply)> erase = [](Bytes reply) { return reply; };

  Memory(testsupport::ClockedHost& host, const Configuration& c) : c_(c) {
    host.responder = [this](const std::uint8_t* bytes, std::size_t count) {
      return Answer(Bytes(bytes, bytes + count));
    };
  }

 private:
  Bytes Answer(const Bytes& request) {
    const auto is = [&](const DatalogMemoryConfig::Request& r) { return Bytes(r.begin(), r.end()) == request; };
    if (is(c_.header)) {
      next_ = 0;
      return header(ReplyBytes({0x0401, kRecords + 1, settings, 0xBBAA}));
    }
    if (is(c_.nextRecord)) {
      const int index = next_++;
      return record(index, ReplyBytes(RecordWords(index)));
    }
    if (request.size() == 4 && request[0] == c_.erase[0]) {
      Bytes replies = Status(0x0201);
      const Bytes done = Status(0x0301);
      replies.insert(replies.end(), done.begin(), done.end());
      return erase(replies);
    }
    return {};
  }

  const Configuration& c_;
  int next_ = 0;
};

// The machine of one configuration on its own host and memory, the
// records it stored.
struct Rig {
  explicit Rig(const Configuration& c) : c(c) {}

  std::unique_ptr<DatalogMemoryTransfer> Make(MemoryOperation operation) {
    DatalogMemoryConfig config;
    config.handover = {19200, {4, 36}};
    config.eraseRequest = [erase = c.erase](int max, int time) {
      DatalogMemoryConfig::Request r = erase;
      r[1] = static_cast<std::uint8_t>(max << 4 | time);
      return r;
    };
    config.headerRequest = c.header;
    config.nextRecordRequest = c.nextRecord;
    config.failureTitle = c.failureTitle;
    config.noDataTitle = "no data";
    config.eraseDoneTimeoutMs = c.eraseDoneTimeoutMs;
    config.closedPortWaitMs = c.closedPortWaitMs;
    config.capacity = 100;
    config.warnWhenCut = c.warnWhenCut;
    config.storeRecords = [this](const std::vector<Words>& records) { stored = records; };
    return std::make_unique<DatalogMemoryTransfer>(host, std::move(config), operation,
                                                   common::datalog::MemorySettings{1, 2}, 1);
  }

  const Configuration& c;
  testsupport::ClockedHost host;
  Memory memory{host, c};
  std::vector<Words> stored;
};

QString NotTheReply(int bytes, const char* asked) {
  return QString("The ECU sent %1 bytes, but not the %2 asked for, Please retry again.").arg(bytes).arg(asked);
}

class DatalogMemoryMachine : public ::testing::TestWithParam<Configuration> {};

// What a read passes over and goes on, and what it waits for in vain.
TEST_P(DatalogMemoryMachine, AReadPassesOverWhatItDoesNotWaitFor) {
  struct Case {
    const char* what;
    std::function<void(Memory&)> bend;
    std::size_t chunk;
    // The failure box (empty: every record read) and the records
    // accepted before it.
    QString failure;
    int accepted;
  };
  const auto withIndex = [](int asked, int sent) {
    return [=](Memory& m) {
      m.record = [=](int index, Bytes reply) { return index == asked ? ReplyBytes(RecordWords(sent)) : reply; };
    };
  };
  const Case cases[] = {
      {"record 0 with the index 1", withIndex(0, 1), 64, NotTheReply(36, "record 0"), 0},
      {"record 5 with the index 7", withIndex(5, 7), 64, NotTheReply(36, "record 5"), 5},
      {"record 4 again where record 5 was asked for", withIndex(5, 4), 64, NotTheReply(36, "record 5"), 5},
      {"record 5 without its end mark",
       [](Memory& m) {
         m.record = [](int index, Bytes reply) {
           if (index == 5) reply[35] = 0xAB;
           return reply;
         };
       },
       64, NotTheReply(36, "record 5"), 5},
      {"a header without its status mark",
       [](Memory& m) {
         m.header = [](Bytes reply) {
           reply[7] = 0xBC;
           return reply;
         };
       },
       64, NotTheReply(36, "header"), 0},
      {"a stray record of another index before each record",
       [](Memory& m) {
         m.record = [](int, Bytes reply) {
           Bytes out = ReplyBytes(RecordWords(99));
           out.insert(out.end(), reply.begin(), reply.end());
           return out;
         };
       },
       64, "", Memory::kRecords},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(GetParam());
    testsupport::ClockedHost& host = rig.host;
  std::vector<Words>& stored = rig.stored;
    c.bend(rig.memory);
    host.chunk = c.chunk;
    auto read = rig.Make(MemoryOperation::Read);
    host.Run(*read);
    EXPECT_EQ(read->RecordsReceived(), c.accepted);
    if (c.failure.isEmpty()) {
      ASSERT_TRUE(read->Succeeded()) << read->FailureText().toStdString();
      ASSERT_EQ(stored.size(), static_cast<std::size_t>(Memory::kRecords));
      for (int k = 0; k < Memory::kRecords; ++k) EXPECT_EQ(stored[k], RecordWords(k)) << k;
      continue;
    }
    EXPECT_EQ(read->Outcome(), TransferOutcome::Failed);
    ASSERT_EQ(read->Boxes().size(), 1u);
    EXPECT_EQ(read->Boxes()[0].text, c.failure);
    EXPECT_EQ(read->Boxes()[0].title, GetParam().failureTitle);
    EXPECT_FALSE(read->Boxes()[0].information);
    EXPECT_TRUE(stored.empty()) << "the datalog is left as it was";
    EXPECT_FALSE(host.portOpen);
    EXPECT_TRUE(host.timers.empty());
  }
}

// The answer to the last live request can still be under way when the
// port changes hands: it comes before the first reply, whole or a byte at
// a time, and is passed over by a read as by an erase.
TEST_P(DatalogMemoryMachine, StrayBytesBeforeTheFirstReplyArePassedOver) {
  const auto behindTheLiveFrame = [](Bytes reply) {
    Bytes out = LiveFrame();
    out.insert(out.end(), reply.begin(), reply.end());
    return out;
  };
  for (std::size_t chunk : {1, 64}) {
    SCOPED_TRACE(chunk);
    Rig rig(GetParam());
    rig.memory.header = behindTheLiveFrame;
    rig.memory.erase = behindTheLiveFrame;
    rig.host.chunk = chunk;
    auto read = rig.Make(MemoryOperation::Read);
    rig.host.Run(*read);
    ASSERT_TRUE(read->Succeeded()) << read->FailureText().toStdString();
    EXPECT_EQ(rig.stored.size(), static_cast<std::size_t>(Memory::kRecords));
    auto erase = rig.Make(MemoryOperation::EraseConfig);
    rig.host.Run(*erase);
    EXPECT_TRUE(erase->Succeeded()) << erase->FailureText().toStdString();
  }
}

// Wrong replies are no progress: record 4 sent again and again, one
// behind the other, never holds the read open. It ends 2000 ms after the
// request for record 5 had left (4 bytes at 19200: 3 ms), and its box
// counts every byte that came since.
TEST_P(DatalogMemoryMachine, ARecordSentAgainAndAgainEndsTheReadTwoSecondsAfterItsRequest) {
  constexpr long kEveryMs = 20;
  Rig rig(GetParam());
  testsupport::ClockedHost& host = rig.host;
  std::vector<Words>& stored = rig.stored;
  long askedAt = -1;
  rig.memory.record = [&](int index, Bytes reply) {
    if (index != 5) return reply;
    askedAt = host.now;
    for (long at = host.now; at <= host.now + 30000; at += kEveryMs) host.InjectAt(at, ReplyBytes(RecordWords(4)));
    return Bytes();
  };
  auto read = rig.Make(MemoryOperation::Read);
  host.Run(*read, 30000);
  ASSERT_TRUE(read->Finished());
  EXPECT_EQ(read->Outcome(), TransferOutcome::Failed);
  ASSERT_GE(askedAt, 0);
  EXPECT_EQ(host.now, askedAt + 3 + 2000);
  const long repeats = (host.now - askedAt) / kEveryMs + 1;
  ASSERT_EQ(read->Boxes().size(), 1u);
  EXPECT_EQ(read->Boxes()[0].text, NotTheReply(static_cast<int>(36 * repeats), "record 5"));
  EXPECT_EQ(read->RecordsReceived(), 5);
  EXPECT_TRUE(stored.empty());
}

// The header's settings index the programs' lists (5 record maxima, 6
// sample times): one outside its list is reported as -1, and the read goes
// on.
TEST_P(DatalogMemoryMachine, HeaderSettingsOutsideTheirListsAreNotTaken) {
  struct Case {
    std::uint16_t settings;
    int recordMax, sampleTime;
  };
  const Case cases[] = {
      {0x0504, 4, 5},   // the last entries of both lists
      {0x0005, -1, 0},  // record maximum 5 is past the list
      {0x0600, 0, -1},  // sample time 6 is past the list
      {0x0605, -1, -1},
      {0xFFFF, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    Rig rig(GetParam());
    rig.memory.settings = c.settings;
    auto read = rig.Make(MemoryOperation::Read);
    rig.host.Run(*read);
    ASSERT_TRUE(read->Succeeded()) << read->FailureText().toStdString();
    EXPECT_EQ(read->RecordMaxIndex(), c.recordMax);
    EXPECT_EQ(read->SampleTimeIndex(), c.sampleTime);
    EXPECT_EQ(read->Result().recordMaxIndex, c.recordMax);
    EXPECT_EQ(read->Result().sampleTimeIndex, c.sampleTime);
    EXPECT_EQ(read->Result().recordsRead, Memory::kRecords);
  }
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, DatalogMemoryMachine, ::testing::ValuesIn(kConfigurations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace common::transfer
