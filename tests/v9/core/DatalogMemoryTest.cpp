// The exchange with the ECU's own datalog memory: the requests, the
// replies and the record channels, and the erase and read machines on a
// simulated line against the ECU stand-in's datalog memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "SimulatedLine.h"
#include "tools/ecu9emu/EcuDatalogMemory.h"
#include "v9/core/DatalogMemory.h"
#include "v9/core/DatalogMemoryConfig.h"

namespace v9 {
namespace {

namespace dm = datalogmemory;
using Bytes = std::vector<std::uint8_t>;

// Feeds the bytes through a window one at a time and returns its eighteen words. A shorter reply
// fails the check but does not stop the test, because EXPECT lets it run on, so callers pad their
// replies to 36 bytes first.
dm::ReplyWords Assemble(const Bytes& bytes) {
  dm::ReplyWindow window;
  for (std::uint8_t b : bytes) window.Feed(b);
  EXPECT_TRUE(window.Full());
  return window.Words();
}

TEST(DatalogMemoryWire, TheEraseRequestCarriesRecordMaximumTimesSixteenPlusSampleTime) {
  struct Case {
    int recordMax, sampleTime;
    std::uint8_t config;
  };
  // The two settings share one byte, 2 * 16 + 5 = 0x25. Values outside the range are clamped
  // before they are combined: 9 and 7 become 4 and 5 and give 0x45 rather than 0x97, and negative
  // values become 0.
  const Case cases[] = {{2, 5, 0x25}, {0, 0, 0x00}, {0, 1, 0x01}, {4, 5, 0x45},
                        {3, 0, 0x30}, {9, 7, 0x45}, {-1, -4, 0x00}};
  for (const Case& c : cases) {
    const dm::Request r = dm::EraseRequest(c.recordMax, c.sampleTime);
    EXPECT_EQ(r, (dm::Request{0x01, c.config, 0xAA, 0xBB})) << c.recordMax << "," << c.sampleTime;
  }
  EXPECT_EQ(dm::HeaderRequest(), (dm::Request{0x01, 0x55, 0xCC, 0xDD}));
  EXPECT_EQ(dm::NextRecordRequest(), (dm::Request{0x01, 0x88, 0xEE, 0xFF}));
}

TEST(DatalogMemoryWire, RepliesAreWordsLowByteFirstKnownByTheirMarks) {
  // The record word holds one more than the number of records: bytes 0x0B, 0x00 make 11, which
  // decodes to 10 records. The next two bytes are the settings, record maximum 3 and sample time
  // 2.
  Bytes header{0x01, 0x04, 0x0B, 0x00, 0x03, 0x02, 0xAA, 0xBB};
  header.resize(36, 0);
  const dm::ReplyWords w = Assemble(header);
  EXPECT_EQ(w[0], 0x0401);
  EXPECT_EQ(w[1], 11);
  EXPECT_EQ(w[3], 0xBBAA);
  ASSERT_EQ(dm::KindOf(w), dm::ReplyKind::Header);
  const dm::Header h = dm::DecodeHeader(w);
  EXPECT_EQ(h.recordTotal, 10);
  EXPECT_EQ(h.recordMaxIndex, 3);
  EXPECT_EQ(h.sampleTimeIndex, 2);

  struct Case {
    std::uint16_t w0, w3, w17;
    dm::ReplyKind kind;
  };
  // A status reply needs both its code in word 0 and the mark in word 3. A record is told by word
  // 0 together with its end mark in word 17, so its word 3 is free to carry data. Each row that
  // breaks one of these must come out as Other.
  const Case cases[] = {
      {0x0201, 0xBBAA, 0, dm::ReplyKind::EraseStarted},
      {0x0301, 0xBBAA, 0, dm::ReplyKind::EraseDone},
      {0x0401, 0xBBAA, 0, dm::ReplyKind::Header},
      {0x0401, 0xAABB, 0, dm::ReplyKind::Other},  // the status mark turned round
      {0x0301, 0x0000, 0, dm::ReplyKind::Other},
      {0x5198, 0x0000, 0xAABB, dm::ReplyKind::Record},
      {0x5198, 0x0000, 0xBBAA, dm::ReplyKind::Other},  // no end mark
      {0x9851, 0x0000, 0xAABB, dm::ReplyKind::Other},
  };
  for (const Case& c : cases) {
    dm::ReplyWords r{};
    r[0] = c.w0, r[3] = c.w3, r[17] = c.w17;
    EXPECT_EQ(dm::KindOf(r), c.kind) << std::hex << c.w0 << " " << c.w3 << " " << c.w17;
  }
}

TEST(DatalogMemoryWire, TheWindowReadsTheLatestThirtySixBytesAsAReply) {
  dm::ReplyWindow window;
  for (std::uint8_t b : {0x5A, 0x02, 0x11}) EXPECT_FALSE(window.Feed(b));
  // Three stray bytes and these 32 make 35, one short of a reply, so the window must not yet be
  // full. The byte 0x20 after them is the 36th.
  for (int i = 0; i < 32; ++i) EXPECT_FALSE(window.Feed(static_cast<std::uint8_t>(i)));
  EXPECT_TRUE(window.Feed(0x20));
  EXPECT_EQ(window.FirstWord(), 0x025A);
  // Three more bytes push the stray ones out.
  window.Feed(0x21);
  window.Feed(0x77);
  window.Feed(0x66);
  // The window now begins with the loop's bytes 0x00 and 0x01, and low byte first they read
  // 0x0100. The oldest bytes drop out one at a time, so a reply is found even when it starts at an
  // odd offset in the stream.
  EXPECT_EQ(window.FirstWord(), 0x0100);
  EXPECT_EQ(window.Words()[16], 0x2120);
  EXPECT_EQ(window.Words()[17], 0x6677);
  window.Clear();
  EXPECT_FALSE(window.Full());
}

TEST(DatalogMemoryWire, RecordWordsGoToTheDatalogChannels) {
  dm::ReplyWords w{};
  w[0] = 0x5198;
  w[1] = 7;
  // Gives each word a different high and low byte, so a swapped half or a wrong word shows up in
  // the result. Word 3 becomes 0x8313, for example, which must split into 0x13 on channel 1 and
  // 0x83 on channel 2.
  for (int k = 2; k <= 16; ++k) w[k] = static_cast<std::uint16_t>((0x80 + k) << 8 | (0x10 + k));
  w[2] = 11500;
  w[4] = 8523;
  w[11] = 360;
  w[14] = 65535;
  w[17] = 0xAABB;
  struct Case {
    int channel;
    std::int32_t value;
  };
  // Some words go whole to one channel and others are split, low byte first. Word 11 is scaled by
  // 100, so 360 becomes 36000, and word 14 stays 65535 because it is not read as a signed value.
  const Case cases[] = {
      {0, 11500},  {1, 0x13},  {2, 0x83},  {3, 8523},   {4, 0x15},   {5, 0x85},  {6, 0x16},
      {7, 0x86},   {8, 0x17},  {9, 0x87},  {10, 0x18},  {11, 0x88},  {12, 0x8919},
      {13, 0x8A1A}, {14, 36000}, {15, 0x1C}, {16, 0x8C}, {17, 0x1D},  // word 13's low byte only
      {18, 65535},
  };
  const dm::RecordChannels ch = dm::RecordToChannels(w);
  for (const Case& c : cases) EXPECT_EQ(ch[c.channel], c.value) << "channel " << c.channel;
}

// The PC datalog before a transfer, to see that a failed one left it alone.
struct LogSnapshot {
  explicit LogSnapshot(const DatalogStore& s)
      : samples(s.DatalogChannels),
        count(s.DatalogRecordCount),
        writeIndex(s.DatalogWriteIndex),
        sampleTime(s.DatalogSampleTimeIndex) {}
  // Compares the complete sample storage, not just the counted records, so a stray write beyond
  // the record count is noticed too.
  bool Same(const DatalogStore& s) const {
    return s.DatalogChannels == samples && s.DatalogRecordCount == count &&
           s.DatalogWriteIndex == writeIndex && s.DatalogSampleTimeIndex == sampleTime;
  }
  std::vector<std::int32_t> samples;
  int count, writeIndex, sampleTime;
};

class DatalogMemoryTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds the fixture's pointer, not a copy of the ECU, so it can be moved to another
    // line and still answer from the same memory.
    line.responder = [this](const std::uint8_t* bytes, std::size_t count) {
      const QByteArray answer =
          ecu.Answer(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count)));
      return Bytes(answer.begin(), answer.end());
    };
    // A PC log recorded earlier.
    store->DatalogRecordCount = store->DatalogWriteIndex = 3;
    store->DatalogSampleTimeIndex = 1;
    // Gives each channel and record its own nonzero value, for example 202 for channel 2, record
    // 1, so that clearing or overwriting a sample is visible.
    for (int c = 0; c < DatalogStore::kChannels; ++c)
      for (int k = 0; k < 3; ++k) store->Sample(c, k) = 100 * c + k + 1;
  }
  // Builds the read without starting it. The capacity defaults to the full length of the store,
  // and a test can pass less to make the ECU hold more than fits.
  std::unique_ptr<DatalogMemoryTransfer> Read(int capacity = DatalogStore::kSamples) {
    return DatalogMemoryRead(line, *store, 3, 19200, capacity);
  }
  int RequestsSent(std::uint8_t second) const {
    int n = 0;
    // Walks the sent bytes in steps of four, the length of each request, and compares the second
    // byte, which tells the requests apart: 0x55 asks for the header and 0x88 for the next record.
    // The line collects bytes across transfers, so clear it before counting a second one.
    for (std::size_t i = 0; i + 1 < line.sent.size(); i += 4) n += line.sent[i + 1] == second;
    return n;
  }
  static void ExpectBox(const DatalogMemoryTransfer& t, const char* text, const char* title) {
    // The ASSERT keeps the lines below from indexing an empty list. It leaves only this helper, so
    // the calling test goes on after a failure.
    ASSERT_EQ(t.Boxes().size(), 1u);
    EXPECT_EQ(t.Boxes()[0].text, text);
    EXPECT_EQ(t.Boxes()[0].title, title);
    EXPECT_FALSE(t.Boxes()[0].information);
  }

  ecu9emu::EcuDatalogMemory ecu;
  SimulatedLine line;
  std::unique_ptr<DatalogStore> store = std::make_unique<DatalogStore>();
};

TEST_F(DatalogMemoryTransferTest, AnEraseEmptiesTheEcuMemoryAndSetsItsSettings) {
  // The memory must hold records beforehand, or the count of 0 after the erase would prove
  // nothing.
  ecu.Fill(300);
  const LogSnapshot before(*store);
  auto erase = DatalogMemoryErase(line, *store, 7, 57600, 2, 5);
  EXPECT_EQ(erase->Caption(), "Erase flash memory......Prepare");
  EXPECT_EQ(erase->ProgressMaximum(), 463);
  line.Run(*erase);
  ASSERT_TRUE(erase->Succeeded());
  EXPECT_EQ(line.openedPort, 7);
  EXPECT_EQ(line.openedBaud, 57600);
  EXPECT_EQ(line.sent, (Bytes{0x01, 0x25, 0xAA, 0xBB}));
  EXPECT_EQ(ecu.RecordCount(), 0);
  EXPECT_EQ(ecu.RecordMaxIndex(), 2);
  EXPECT_EQ(ecu.SampleTimeIndex(), 5);
  EXPECT_EQ(erase->Caption(), "Erase flash memory......Success");
  EXPECT_EQ(erase->ProgressPosition(), 463);
  ASSERT_EQ(erase->Boxes().size(), 1u);
  EXPECT_EQ(erase->Boxes()[0].text, "Erase flash memory......Success");
  EXPECT_EQ(erase->Boxes()[0].title, "Erase flash memory");
  EXPECT_TRUE(erase->Boxes()[0].information);
  // The erase is handed the store as well, but it must change only the ECU's memory and not the PC
  // log.
  EXPECT_TRUE(before.Same(*store));
  EXPECT_FALSE(line.portOpen);
  EXPECT_TRUE(line.timers.empty());
}

TEST_F(DatalogMemoryTransferTest, AnEraseThatNeverFinishesEndsWithNoResponse) {
  line.responder = [](const std::uint8_t*, std::size_t) {
    // Word 0 reads 0x0201 and word 3 reads 0xBBAA, which is the reply for an erase that has
    // started. As the done reply never follows, the transfer has to run into its time limit.
    Bytes started{0x01, 0x02, 0, 0, 0, 0, 0xAA, 0xBB};
    started.resize(36, 0);
    return started;
  };
  auto erase = DatalogMemoryErase(line, *store, 1, 19200, 0, 0);
  line.Run(*erase);
  EXPECT_EQ(erase->Outcome(), TransferOutcome::Failed);
  EXPECT_EQ(erase->Caption(), "Erase flash memory......Start");
  // The progress stops partway, below the maximum of 463, and does not jump to the end as it does
  // on success.
  EXPECT_EQ(erase->ProgressPosition(), 230);
  ExpectBox(*erase, "No response from hardware, Please retry again.",
            "QueltECM v9 < Communication error >");
  // 50 ms, the line's quiet time (a 64-byte request and frame at 19200:
  // 34 + 2 + 34 ms, 32 ms an adapter holds and 10 ms of slack), then 2000
  // ms after the answer.
  EXPECT_EQ(line.now, 50 + 112 + 2000);
}

class DatalogReadSplits : public DatalogMemoryTransferTest,
                          public ::testing::WithParamInterface<int> {};

TEST_P(DatalogReadSplits, AReadBringsEveryRecordOfTheEcuIntoThePcLog) {
  // The same read must give the same log however the replies are cut up, so the parameter sets the
  // size of the pieces.
  line.chunk = static_cast<std::size_t>(GetParam());
  ecu.Fill(25);
  ecu.SetSettings(3, 4);
  // Lies beyond the 25 records about to be read, so it can only become 0 if the read clears the
  // old log rather than just overwriting its start.
  store->Sample(5, 40) = 77;
  auto read = Read();
  EXPECT_EQ(read->Caption(), "Read flash memory......Prepare");
  line.Run(*read);
  ASSERT_TRUE(read->Succeeded()) << read->FailureText().toStdString();
  EXPECT_EQ(RequestsSent(0x55), 1);
  // One request is sent for each record, and none beyond the total given in the header.
  EXPECT_EQ(RequestsSent(0x88), 25);
  EXPECT_EQ(store->DatalogRecordCount, 25);
  EXPECT_EQ(store->DatalogWriteIndex, 25);
  // The ECU's sample time comes back in the result; the setup dialog
  // takes it into the PC log only when it ends with OK.
  EXPECT_EQ(store->DatalogSampleTimeIndex, 1);
  // Channels 0, 14, 17 and 18 are checked against values worked out here, and then each channel
  // against RecordToChannels. The first group would still catch a mistake in that mapping, which
  // the second comparison shares with the code under test.
  for (int k = 0; k < 25; ++k) {
    const dm::ReplyWords w = ecu9emu::EcuDatalogMemory::RecordWords(k);
    EXPECT_EQ(store->Sample(0, k), w[2]) << k;
    EXPECT_EQ(store->Sample(14, k), w[11] * 100) << k;
    EXPECT_EQ(store->Sample(17, k), k) << k;
    EXPECT_EQ(store->Sample(18, k), 3 * k) << k;
    const dm::RecordChannels ch = dm::RecordToChannels(w);
    for (int c = 0; c < 19; ++c) EXPECT_EQ(store->Sample(c, k), ch[c]) << c << " " << k;
  }
  // The earlier PC log is gone, also beyond the records read.
  EXPECT_EQ(store->Sample(5, 40), 0);
  const DatalogMemoryResult r = read->Result();
  EXPECT_EQ(r.recordsRead, 25);
  EXPECT_EQ(r.recordMaxIndex, 3);
  EXPECT_EQ(r.sampleTimeIndex, 4);
  // The caption names the last record by its index from zero, and the percentage follows that
  // index: 24 * 100 / 25 = 96. The progress bar counts finished records and so reaches 25.
  EXPECT_EQ(read->Caption(), "Read flash memory sector = 24 [ 96 % ]");
  EXPECT_EQ(read->ProgressMaximum(), 25);
  EXPECT_EQ(read->ProgressPosition(), 25);
  ASSERT_EQ(read->Boxes().size(), 1u);
  EXPECT_EQ(read->Boxes()[0].text, "Read flash memory......Success");
  EXPECT_EQ(read->Boxes()[0].title, "Read flash memory");
  EXPECT_TRUE(read->Boxes()[0].information);
  EXPECT_FALSE(line.portOpen);
  EXPECT_TRUE(line.timers.empty());
}

// Covers single bytes, pieces that do not line up with the two-byte words, exactly one 36-byte
// reply, and a size larger than a reply.
INSTANTIATE_TEST_SUITE_P(ByteSplits, DatalogReadSplits, ::testing::Values(1, 3, 36, 1000));

TEST_F(DatalogMemoryTransferTest, TenRecordsAreReadAndNineAreNoData) {
  ecu.SetSettings(3, 2);
  ecu.Fill(10);
  auto read = Read();
  line.Run(*read);
  ASSERT_TRUE(read->Succeeded());
  EXPECT_EQ(RequestsSent(0x88), 10);
  EXPECT_EQ(store->DatalogRecordCount, 10);

  // Taken after the good read, so the ten records just stored are what the refused read must leave
  // in place.
  const LogSnapshot before(*store);
  ecu.Fill(9);
  // Drops the ten record requests of the first read, so the count below belongs to the second one
  // alone.
  line.sent.clear();
  auto none = Read();
  line.Run(*none);
  EXPECT_EQ(none->Outcome(), TransferOutcome::Failed);
  ExpectBox(*none, "Read flash memory......No data", "Read flash memory");
  EXPECT_EQ(RequestsSent(0x88), 0);
  EXPECT_TRUE(before.Same(*store));
  // The settings still come back from the header.
  EXPECT_EQ(none->Result().recordsRead, 0);
  EXPECT_EQ(none->Result().recordMaxIndex, 3);
  EXPECT_EQ(none->Result().sampleTimeIndex, 2);
}

TEST_F(DatalogMemoryTransferTest, EveryFailedReadEndsWithItsBoxAndLeavesThePcLogAlone) {
  const char* const silent = "No response from hardware, Please retry again.";
  struct Case {
    const char* what;
    ecu9emu::DatalogFault fault;
    bool connected, opens;
    int recordsAccepted;
    bool headerCame;
    const char* text;
  };
  // The cases go from no contact at all to a loss after five records. The header's settings are
  // reported as soon as it has come, even though the read fails later.
  const Case cases[] = {
      {"silent ECU", ecu9emu::DatalogFault::None, false, true, 0, false, silent},
      {"port does not open", ecu9emu::DatalogFault::None, true, false, 0, false, silent},
      {"no header", ecu9emu::DatalogFault::NoHeader, true, true, 0, false, silent},
      {"silent after the header", ecu9emu::DatalogFault::SilentAfterHeader, true, true, 0, true, silent},
      {"silent mid records", ecu9emu::DatalogFault::SilentMidRecords, true, true, 5, true, silent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a line with its clock, sent bytes and timers at their start values. Only the
    // responder is carried over, and it still reaches the fixture's ECU.
    SimulatedLine fresh;
    fresh.responder = line.responder;
    line = fresh;
    line.ecuConnected = c.connected;
    line.openFails = !c.opens;
    ecu.Fill(40);
    ecu.SetSettings(3, 4);
    ecu.SetFault(c.fault, 5);
    const LogSnapshot before(*store);
    auto read = Read();
    line.Run(*read);
    EXPECT_EQ(read->Outcome(), TransferOutcome::Failed);
    ExpectBox(*read, c.text, "QueltECM v9 < Communication error >");
    EXPECT_EQ(read->RecordsReceived(), c.recordsAccepted);
    // Records that arrived before the failure count as received but not as read. In the last case
    // that is five received and none read, with the log unchanged.
    EXPECT_EQ(read->Result().recordsRead, 0);
    // Without a header the settings are the lists' first entries.
    EXPECT_EQ(read->Result().recordMaxIndex, c.headerCame ? 3 : 0);
    EXPECT_EQ(read->Result().sampleTimeIndex, c.headerCame ? 4 : 0);
    EXPECT_TRUE(before.Same(*store));
    EXPECT_FALSE(line.portOpen);
    EXPECT_TRUE(line.timers.empty());
  }
}

TEST_F(DatalogMemoryTransferTest, ASlowEcuIsWaitedForAsLongAsItKeepsAnswering) {
  ecu.Fill(12);
  // Just under the 2000 ms limit. The waits add up to far more than that, so the read succeeds
  // only if the limit starts again with each answer.
  line.replyDelayMs = 1900;
  auto read = Read();
  line.Run(*read);
  ASSERT_TRUE(read->Succeeded());
  // One header and twelve records make 13 answers of 1900 ms each, 24700 ms at the least.
  EXPECT_GT(line.now, 13 * 1900);
  EXPECT_EQ(store->DatalogRecordCount, 12);
}

TEST_F(DatalogMemoryTransferTest, ClosingTheDialogMidReadLeavesThePcLogAlone) {
  ecu.Fill(40);
  const LogSnapshot before(*store);
  auto read = Read();
  read->Begin();
  line.Continue(*read, 110 + 112);  // past the start and the line's quiet time
  // These two checks make sure the cancel really falls between the first and the last record. If
  // the timing of the transfer changes, adjust the time above so that they hold again.
  ASSERT_GT(read->RecordsReceived(), 0);
  ASSERT_LT(read->RecordsReceived(), 40);
  read->Cancel();
  EXPECT_EQ(read->Outcome(), TransferOutcome::Cancelled);
  EXPECT_TRUE(read->Boxes().empty());
  EXPECT_TRUE(before.Same(*store));
  EXPECT_FALSE(line.portOpen);
  EXPECT_TRUE(line.timers.empty());
}

TEST_F(DatalogMemoryTransferTest, MoreRecordsThanTheLogHoldsAreCutWithAWarning) {
  ecu.Fill(20);
  auto read = Read(12);
  line.Run(*read);
  ASSERT_TRUE(read->Succeeded());
  // The limit applies to the requests themselves: the eight records that do not fit are never
  // asked for.
  EXPECT_EQ(RequestsSent(0x88), 12);
  EXPECT_EQ(store->DatalogRecordCount, 12);
  // The warning comes before the success box, and the cut read still counts as succeeded.
  ASSERT_EQ(read->Boxes().size(), 2u);
  EXPECT_EQ(read->Boxes()[0].text,
            "The ECU holds 20 records; the datalog keeps 12, so only the first 12 were read.");
  EXPECT_FALSE(read->Boxes()[0].information);
  EXPECT_EQ(read->Boxes()[1].text, "Read flash memory......Success");
}

}  // namespace
}  // namespace v9
