// The v9 datalog (.log) reader fed any text, with up to the store's
// capacity of record lines before it.
//
// Set-up bytes: how many generated record lines come before the text (none, a
// few hundred, or a number around the store's capacity; see DatalogText).
//
// Holds for every input:
// - the records stored are the complete record lines after the header (a
//   line with at least 18 TABs), as many as the store holds;
// - the record count, the write index and the header's count stay inside
//   the store, the count is never more than the lines read, and the
//   sample-time index stays inside the sample-time list;
// - nothing is stored just past the records read (a last incomplete line
//   may fill the index after them);
// and for one input in 64, as these checks go over the whole store:
// - nothing is stored anywhere past the records read;
// - the text the writer makes of what was read (of a text up to 1 MB)
//   is a datalog file for Open's check, reads back to the same count,
//   sample-time index and samples, and writes the same text again;
// - Open's walk (of a text up to 1 MB, and of the written text) takes a
//   text exactly when the check does (as far as it looks past the store's
//   capacity), reads it as the reader does, and
//   leaves the store as it was when it does not take it.
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "common/datalog/LogFileCheck.h"
#include "fuzz/FileFuzz.h"
#include "fuzz/FuzzSupport.h"
#include "v9/core/DatalogFile.h"

namespace {

using v9::DatalogStore;

constexpr int kChannels = 19;
constexpr int kCapacity = DatalogStore::kSamples;

DatalogStore& Store(int n) {
  static auto* stores = new DatalogStore[3];
  return stores[n];
}

const std::int32_t* ChannelStart(const DatalogStore& s, int c) {
  return s.DatalogChannels.data() + static_cast<std::ptrdiff_t>(c) * kCapacity;
}

// Open's walk over `text` into a store of its own: it takes the text when
// the check does, and then holds what `read`, the reader's store, holds.
void CheckOpensWalk(const QByteArray& text, const DatalogStore& read, const v9::DatalogReadResult& r) {
  DatalogStore& opened = Store(2);
  opened.DatalogRecordCount = opened.DatalogWriteIndex = 77;
  opened.DatalogSampleTimeIndex = 3;
  const std::int32_t* samples = std::as_const(opened.DatalogChannels).data();
  const std::optional<v9::DatalogReadResult> checked = v9::kDatalogFile.ReadText(text, opened);
  // Past the store's capacity Open looks no further.
  const bool fits = common::datalog::LogMisfit(text, v9::kDatalogFile.format).isEmpty();
  FUZZ_CHECK(checked.has_value() == fits || (checked && text.count('\n') > v9::DatalogStore::kSamples));
  if (!checked) {
    FUZZ_CHECK(std::as_const(opened.DatalogChannels).data() == samples && opened.DatalogRecordCount == 77);
    FUZZ_CHECK(opened.DatalogWriteIndex == 77 && opened.DatalogSampleTimeIndex == 3);
    return;
  }
  FUZZ_CHECK(checked->recordsStored == r.recordsStored && checked->headerCount == r.headerCount);
  FUZZ_CHECK(checked->cutAtCapacity == r.cutAtCapacity);
  FUZZ_CHECK(opened.DatalogRecordCount == read.DatalogRecordCount);
  FUZZ_CHECK(opened.DatalogWriteIndex == read.DatalogWriteIndex);
  FUZZ_CHECK(opened.DatalogSampleTimeIndex == read.DatalogSampleTimeIndex);
  FUZZ_CHECK(opened.DatalogChannels == read.DatalogChannels);
}

fuzzsupport::RecordLineSource& Lines() {
  static fuzzsupport::RecordLineSource lines(kChannels);
  return lines;
}

}  // namespace

// The generated lines are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Lines().Lines(kCapacity + 8);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  const std::uint8_t mode = in.Byte();
  const std::uint16_t word = in.Word();
  // The whole-store checks, and a text of the store's capacity, for one
  // input in 64.
  const bool costly = fuzzsupport::OneIn(data, size, 64);
  const QByteArray text = fuzzsupport::DatalogText(in.Rest(), mode, word, kCapacity, Lines(), costly);

  DatalogStore& store = Store(0);
  store.DatalogRecordCount = 12345;
  store.DatalogWriteIndex = -7;
  store.DatalogSampleTimeIndex = 4;  // a text without header keeps it
  const v9::DatalogReadResult r = v9::ReadDatalogText(text, store);

  const int complete = fuzzsupport::CompleteRecordLines(text, kChannels - 1);
  FUZZ_CHECK(r.recordsStored == std::min(complete, kCapacity));
  // A cut is told only when the store holds its first records in full.
  FUZZ_CHECK(r.cutAtCapacity || complete <= kCapacity || store.DatalogRecordCount < kCapacity);
  FUZZ_CHECK(!r.cutAtCapacity || store.DatalogRecordCount == kCapacity);
  FUZZ_CHECK(r.headerCount >= 0);
  FUZZ_CHECK(store.DatalogRecordCount == std::min(r.headerCount, r.recordsStored));
  FUZZ_CHECK(store.DatalogWriteIndex == store.DatalogRecordCount);
  FUZZ_CHECK(store.DatalogSampleTimeIndex >= 0 && store.DatalogSampleTimeIndex <= v9::kDatalogSampleTimeLast);
  FUZZ_CHECK(store.DatalogChannels.size() == static_cast<size_t>(kChannels) * kCapacity);
  static const std::vector<std::int32_t> zeros(kCapacity, 0);
  const int past = std::min(r.recordsStored + 1, kCapacity);
  const int checked = costly ? kCapacity - past : std::min(kCapacity - past, 64);
  for (int c = 0; c < kChannels; ++c)
    FUZZ_CHECK(std::memcmp(ChannelStart(store, c) + past, zeros.data(), sizeof(std::int32_t) * checked) == 0);

  // The round trip of a store filled to its capacity is a test of its
  // own; here it would only make the long inputs twice as slow.
  if (!costly || text.size() > 1024 * 1024) return 0;
  CheckOpensWalk(text, store, r);
  const QByteArray saved = v9::WriteDatalogText(store);
  DatalogStore& again = Store(1);
  const v9::DatalogReadResult back = v9::ReadDatalogText(saved, again);
  const int count = store.DatalogRecordCount;
  FUZZ_CHECK(back.recordsStored == count && back.headerCount == count && !back.cutAtCapacity);
  FUZZ_CHECK(again.DatalogRecordCount == count);
  FUZZ_CHECK(again.DatalogSampleTimeIndex == store.DatalogSampleTimeIndex);
  for (int c = 0; c < kChannels; ++c)
    FUZZ_CHECK(std::equal(ChannelStart(store, c), ChannelStart(store, c) + count, ChannelStart(again, c)));
  // What the writer makes is a datalog file of the program for Open.
  FUZZ_CHECK(common::datalog::LogMisfit(saved, v9::kDatalogFile.format).isEmpty());
  CheckOpensWalk(saved, again, back);
  const QByteArray resaved = v9::WriteDatalogText(again);
  FUZZ_CHECK(fuzzsupport::SameText({resaved.constData(), static_cast<size_t>(resaved.size())},
                                   {saved.constData(), static_cast<size_t>(saved.size())}));
  return 0;
}
