/*
 * Turns a datalog store into tab-separated text and back. Both readers, the lenient
 * ReadDatalogText and the checked one behind kDatalogFile, pass their walk to ReadIntoStore, so
 * header and samples are stored alike. Samples lie channel by channel, kSamples apart, and writer
 * and reader both rely on this.
 */
#include "mini/core/DatalogFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/datalog/LogFileCheck.h"
#include "common/datalog/TabRecords.h"
#include "platform/NumberText.h"

namespace mini {

using common::datalog::AppendRecordLine;

namespace {
common::files::LineShape HeaderShape() { return {2, false, common::files::LineNumbers::Decimals}; }
common::files::LineShape RecordShape() { return {DatalogStore::kChannels, false}; }
}  // namespace


QByteArray WriteDatalogText(const DatalogStore& store) {
  const int count = std::clamp(static_cast<int>(store.RecordCount), 0, DatalogStore::kSamples);
  QByteArray out;
  // An estimate of 7 bytes a sample plus 32 for the header: 1,000 records of 15 channels reserve
  // 105,032 bytes. The array still grows if the text is longer.
  out.reserve(32 + static_cast<qsizetype>(count) * DatalogStore::kChannels * 7);
  out.append(platform::QFormat("%.2f\t%.2f\r\n", static_cast<double>(store.RecordCount),
                               static_cast<double>(store.TimeStep))
                 .toLatin1());
  const std::int32_t* samples = store.Samples.data();
  for (int i = 0; i < count; ++i)
    AppendRecordLine(out, samples + i, DatalogStore::kChannels, DatalogStore::kSamples);
  return out;
}

namespace {

// The header and records `walk` finds (the lenient walk or Open's checked
// one, given the header and sample writers) read into `store` as
// ReadDatalogText reads them.
struct ReadIntoStore {
  template <typename Walk>
  DatalogReadResult operator()(DatalogStore& store, Walk&& walk) const {
    std::int32_t* samples = store.Samples.Uncounted();
    const auto r = walk(
        [&store](const char*, const char* tab, const char* lineEnd) {
          // A step beyond the float range, or too small to be anything but
          // zero in it, is no step.
          const double text = platform::CAtof(std::string(tab + 1, lineEnd).c_str());
          // The range is checked before the cast because converting a double beyond float's range
          // is undefined. 1e39 and NaN fail the comparison and give 0, and 1e-60 rounds to 0, so
          // the store keeps its old step.
          const float step = std::abs(text) <= std::numeric_limits<float>::max() ? static_cast<float>(text) : 0.0f;
          if (step > 0 && std::isfinite(step)) store.TimeStep = step;
        },
        [samples](int channel, int index, std::int32_t value) {
          // With 80,000 samples a channel, channel 2 of record 5 lands at 2 * 80,000 + 5 =
          // 160,005.
          samples[static_cast<size_t>(channel) * DatalogStore::kSamples + index] = value;
        });
    // A short last line may have written some samples of the next index.
    store.Samples.Wrote(r.records + 1);
    store.RecordCount = static_cast<float>(r.records);
    return {r.records, r.cut, {}};
  }
};

}  // namespace

void MarkOpened(DatalogStore& store) {
  store.Live = false;
  store.Cursor = 0;
}

DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store) {
  return ReadIntoStore{}(store, [&text](auto header, auto sample) {
    return common::datalog::ReadTabRecords(text, DatalogStore::kChannels, DatalogStore::kSamples, header, sample);
  });
}

DatalogStore EmptyDatalog(const DatalogStore& store) {
  DatalogStore empty;
  // Set explicitly because a fresh store starts with two records, not none.
  empty.RecordCount = 0;
  empty.TimeStep = store.TimeStep;
  empty.RecordsFitting = store.RecordsFitting;
  empty.GraphHeight = store.GraphHeight;
  empty.Cursor = store.Cursor;
  empty.Live = store.Live;
  return empty;
}

void StartLiveDatalog(DatalogStore& store, float step) {
  // Built from the old store, whose graph layout it takes over, before that store is replaced.
  DatalogStore fresh = EmptyDatalog(store);
  fresh.RecordCount = 2;
  fresh.TimeStep = step;
  fresh.Cursor = 0;
  fresh.Live = true;
  store = std::move(fresh);
}

// MarkOpened runs only on this path; ReadDatalogText leaves Cursor and Live as they were. The
// header's extern declaration must stay visible here, since a const object at namespace scope is
// otherwise local to its file.
const common::datalog::LogFile<DatalogStore, DatalogReadResult> kDatalogFile{
    common::datalog::LogFileFormat<&HeaderShape, &RecordShape>(), DatalogStore::kSamples, &WriteDatalogText,
    &EmptyDatalog,
    &common::datalog::ReadOpenedLog<DatalogStore, DatalogReadResult, kDatalogFile, ReadIntoStore, &MarkOpened>};

}  // namespace mini
