// The mini datalog (.log) reader, and the record text reader it is built
// on, fed any text.
//
// Set-up bytes: the channels (2..20) and the capacity (1..8) the record
// text reader is given, the time step the store holds before the read,
// and how many generated record lines come before the text (none, a few
// hundred, or a number around the store's capacity; see DatalogText).
//
// Holds for every input:
// - the record text reader stores only at channels 0..channels-1 and
//   indexes 0..capacity-1, reports one header at most, and its records are
//   the complete record lines after the header (a line with at least
//   channels - 1 TABs), as many as the capacity holds;
// - the program's reader counts the same records, at most 80,000, leaves
//   the time step a finite positive number, and changes no sample just
//   past the records read (a last incomplete line may fill the index
//   after them);
// and for one input in 64, as these checks go over the whole store:
// - the reader changes no sample anywhere past the records read;
// - the text the writer makes of what was read (of a text up to 1 MB)
//   is a datalog file for Open's check, reads back to the same count and
//   samples, and writes the same text again;
// - Open's walk (of a text up to 1 MB, and of the written text) takes a
//   text exactly when the check does (as far as it looks past the store's
//   capacity), reads its records as the reader does into an empty
//   recording, and leaves the store as it was when it does not take it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "common/datalog/TabRecords.h"
#include "common/datalog/LogFileCheck.h"
#include "fuzz/FileFuzz.h"
#include "fuzz/FuzzSupport.h"
#include "mini/core/DatalogFile.h"

namespace {

using mini::DatalogStore;

constexpr int kChannels = 15;
constexpr int kCapacity = 80000;

// What the samples hold before any read: values of their own.
const std::vector<std::int32_t>& Pattern() {
  static const std::vector<std::int32_t> pattern = [] {
    std::vector<std::int32_t> p(static_cast<size_t>(kChannels) * kCapacity);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::int32_t>(i * 2654435761u);
    return p;
  }();
  return pattern;
}

void FillPattern(DatalogStore& store) {
  std::memcpy(store.Samples.data(), Pattern().data(), sizeof(std::int32_t) * Pattern().size());
}

// Three stores whose samples hold the pattern.
DatalogStore& Store(int n) {
  static DatalogStore* stores = [] {
    auto* s = new DatalogStore[3];
    for (int k = 0; k < 3; ++k) FillPattern(s[k]);
    return s;
  }();
  return stores[n];
}

// Every sample from index `from` on still holds the pattern (the `upTo`
// samples from there, when given); those before it get it back for the
// next input.
bool PatternFrom(DatalogStore& store, int from, int upTo = kCapacity) {
  from = std::min(from, kCapacity);
  upTo = std::min(upTo, kCapacity - from);
  bool ok = true;
  for (int c = 0; c < kChannels; ++c) {
    const size_t start = static_cast<size_t>(c) * kCapacity;
    ok = ok && std::memcmp(store.Samples.data() + start + from, Pattern().data() + start + from,
                           sizeof(std::int32_t) * upTo) == 0;
    std::memcpy(store.Samples.data() + start, Pattern().data() + start, sizeof(std::int32_t) * from);
  }
  return ok;
}

// An input without the whole-store checks ends here: the samples just
// past the records still hold the pattern (and those before get it back).
int FinishShort(DatalogStore& store, int records) {
  FUZZ_CHECK(PatternFrom(store, records + 1, 64));
  return 0;
}

// Open's walk over `text` into a store of its own that starts as `read`,
// the reader's store, started: it takes the text when the check does (a
// text of more record lines than the store takes only as far as the walk
// looks), and then holds the records `read` holds, nothing past them, and
// the cursor at record 0.
void CheckOpensWalk(const QByteArray& text, const DatalogStore& read, const mini::DatalogReadResult& r,
                    float step) {
  DatalogStore& opened = Store(2);
  opened.RecordCount = 7;
  opened.TimeStep = step;
  opened.Cursor = 5;
  const std::int32_t* samples = std::as_const(opened.Samples).data();
  const std::optional<mini::DatalogReadResult> checked = mini::kDatalogFile.ReadText(text, opened);
  const bool fits = common::datalog::LogMisfit(text, mini::kDatalogFile.format).isEmpty();
  FUZZ_CHECK(checked.has_value() == fits || (checked && text.count('\n') > kCapacity));
  if (!checked) {
    FUZZ_CHECK(std::as_const(opened.Samples).data() == samples && opened.RecordCount == 7 && opened.TimeStep == step);
    FUZZ_CHECK(opened.Cursor == 5);
    return;
  }
  FUZZ_CHECK(opened.Cursor == 0);
  FUZZ_CHECK(checked->records == r.records && checked->cutAtCapacity == r.cutAtCapacity);
  FUZZ_CHECK(opened.RecordCount == read.RecordCount && opened.TimeStep == read.TimeStep);
  static const std::vector<std::int32_t> zeros(kCapacity, 0);
  bool recordsAlone = true;
  for (int c = 0; c < kChannels; ++c) {
    const std::int32_t* records = std::as_const(opened.Samples).data() + static_cast<std::ptrdiff_t>(c) * kCapacity;
    const std::int32_t* expected = read.Samples.data() + static_cast<std::ptrdiff_t>(c) * kCapacity;
    recordsAlone = recordsAlone && std::memcmp(records, expected, sizeof(std::int32_t) * r.records) == 0 &&
                   std::memcmp(records + r.records, zeros.data(), sizeof(std::int32_t) * (kCapacity - r.records)) == 0;
  }
  FUZZ_CHECK(recordsAlone);
  FillPattern(opened);
}

// More than `capacity` complete lines must be reported cut, fewer must not.
bool CutAsLines(bool cut, int complete, int capacity) {
  return complete > capacity ? cut : complete < capacity ? !cut : true;
}

void CheckTabRecords(const QByteArray& text, int channels, int capacity) {
  int headers = 0;
  int highest = -1;
  const auto r = common::datalog::ReadTabRecords(
      text, channels, capacity,
      [&](const char* begin, const char* tab, const char* lineEnd) {
        ++headers;
        FUZZ_CHECK(text.constData() <= begin && begin <= tab && tab < lineEnd);
        FUZZ_CHECK(lineEnd <= text.constData() + text.size() && *tab == '\t');
      },
      [&](int channel, int index, std::int32_t) {
        FUZZ_CHECK(channel >= 0 && channel < channels);
        FUZZ_CHECK(index >= 0 && index < capacity);
        highest = std::max(highest, index);
      });
  const int complete = fuzzsupport::CompleteRecordLines(text, channels - 1);
  FUZZ_CHECK(headers <= 1);
  FUZZ_CHECK(r.records == std::min(complete, capacity));
  FUZZ_CHECK(CutAsLines(r.cut, complete, capacity));
  FUZZ_CHECK(highest <= r.records);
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
  const int channels = 2 + in.Byte() % 19;
  const int capacity = 1 + in.Byte() % 8;
  static constexpr float kSteps[] = {0.05f, 0.1f, 0.2f, 0.25f, 0.5f, 1.0f, 0.01f, 3.0f};
  const float step = kSteps[in.Byte() % 8];
  const std::uint8_t mode = in.Byte();
  const std::uint16_t word = in.Word();
  // The whole-store checks, and a text of the store's capacity, for one
  // input in 64.
  const bool costly = fuzzsupport::OneIn(data, size, 64);
  const QByteArray text = fuzzsupport::DatalogText(in.Rest(), mode, word, kCapacity, Lines(), costly);

  // Its capacity is at most 8: a long text adds nothing but time.
  if (text.size() < 64 * 1024) CheckTabRecords(text, channels, capacity);

  DatalogStore& store = Store(0);
  store.RecordCount = 7;
  store.TimeStep = step;
  const mini::DatalogReadResult r = mini::ReadDatalogText(text, store);
  const int complete = fuzzsupport::CompleteRecordLines(text, kChannels - 1);
  FUZZ_CHECK(r.records == std::min(complete, kCapacity));
  FUZZ_CHECK(CutAsLines(r.cutAtCapacity, complete, kCapacity));
  FUZZ_CHECK(store.RecordCount == static_cast<float>(r.records));
  FUZZ_CHECK(std::isfinite(store.TimeStep) && store.TimeStep > 0);
  FUZZ_CHECK(store.Samples.size() == static_cast<size_t>(kChannels) * kCapacity);

  // The round trip of a store filled to its capacity is a test of its
  // own; here it would only make the long inputs twice as slow.
  if (!costly) return FinishShort(store, r.records);
  if (text.size() > 1024 * 1024) {
    FUZZ_CHECK(PatternFrom(store, r.records + 1));
    return 0;
  }
  CheckOpensWalk(text, store, r, step);
  const QByteArray saved = mini::WriteDatalogText(store);
  DatalogStore& again = Store(1);
  again.RecordCount = 3;
  again.TimeStep = store.TimeStep;  // the program reads into the store it holds
  const mini::DatalogReadResult back = mini::ReadDatalogText(saved, again);
  const int count = r.records;
  FUZZ_CHECK(back.records == count && !back.cutAtCapacity);
  FUZZ_CHECK(again.RecordCount == store.RecordCount);
  for (int c = 0; c < kChannels; ++c)
    FUZZ_CHECK(std::memcmp(&again.Sample(c, 0), &store.Sample(c, 0), sizeof(std::int32_t) * count) == 0);
  // What the writer makes is a datalog file of the program for Open.
  FUZZ_CHECK(common::datalog::LogMisfit(saved, mini::kDatalogFile.format).isEmpty());
  CheckOpensWalk(saved, again, back, store.TimeStep);
  const QByteArray resaved = mini::WriteDatalogText(again);
  FUZZ_CHECK(fuzzsupport::SameText({resaved.constData(), static_cast<size_t>(resaved.size())},
                                   {saved.constData(), static_cast<size_t>(saved.size())}));

  FUZZ_CHECK(PatternFrom(store, count + 1));
  FUZZ_CHECK(PatternFrom(again, count));
  return 0;
}
