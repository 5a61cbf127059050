#include "v9/core/DatalogFile.h"

#include <algorithm>
#include <string>

#include "common/datalog/LogFileCheck.h"
#include "common/datalog/TabRecords.h"

namespace v9 {

using common::datalog::ParseInt;

int BoundSampleTimeIndex(int index) { return std::clamp(index, 0, kDatalogSampleTimeLast); }

namespace {
common::files::LineShape HeaderShape() { return {2, false}; }
common::files::LineShape RecordShape() { return {DatalogStore::kChannels, false}; }
}  // namespace


QByteArray WriteDatalogText(const DatalogStore& store) {
  const int count = std::clamp(store.DatalogRecordCount, 0, DatalogStore::kSamples);
  QByteArray out;
  out.reserve(32 + count * DatalogStore::kChannels * 6);
  out.append(QByteArray::number(count))
      .append('\t')
      .append(QByteArray::number(BoundSampleTimeIndex(store.DatalogSampleTimeIndex)))
      .append("\r\n");
  for (int k = 0; k < count; ++k)
    common::datalog::AppendRecordLine(out, store.DatalogChannels.data() + k, DatalogStore::kChannels,
                                      DatalogStore::kSamples);
  return out;
}

namespace {

// The header and records `walk` finds (the lenient walk or Open's checked
// one, given the header and sample writers) read into `store`, whose
// samples are all zero: the count, the write index and the sample-time
// index as ReadDatalogText sets them.
struct ReadIntoClearStore {
  template <typename Walk>
  DatalogReadResult operator()(DatalogStore& store, Walk&& walk) const {
    DatalogReadResult result;
    store.DatalogRecordCount = 0;
    const auto r = walk(
        [&](const char* line, const char* tab, const char* lineEnd) {
          // The count as the header states it, for what the file is said
          // to hold; only the records that came are stored.
          result.headerCount = std::max(ParseInt(line, tab), 0);
          store.DatalogSampleTimeIndex = BoundSampleTimeIndex(ParseInt(tab, lineEnd));
        },
        [samples = store.DatalogChannels.Uncounted()](int channel, int index, std::int32_t value) {
          samples[static_cast<std::size_t>(channel) * DatalogStore::kSamples + index] = value;
        });
    // A short last line may have written some samples of the next index.
    store.DatalogChannels.Wrote(r.records + 1);
    result.recordsStored = r.records;
    // A file with fewer record lines than its header counts holds only the
    // records it has; those the header promised are not made up.
    store.DatalogRecordCount = std::min(result.headerCount, r.records);
    // A header's count past the store is no cut by itself: a file that
    // claims more but holds fewer records is short. Lines past the store
    // cut the recording only when the header wanted them.
    result.cutAtCapacity = r.cut && store.DatalogRecordCount == DatalogStore::kSamples;
    store.DatalogWriteIndex = store.DatalogRecordCount;
    return result;
  }
};

}  // namespace

void MarkOpened(DatalogStore& store) {
  store.DatalogLive = false;
  store.DatalogRecording = false;
}

DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store) {
  // A loaded log replaces the whole store: nothing of an earlier log may
  // show behind or between its records.
  store.DatalogChannels.Clear();
  return ReadIntoClearStore{}(store, [&text](auto header, auto sample) {
    return common::datalog::ReadTabRecords(text, DatalogStore::kChannels, DatalogStore::kSamples, header, sample);
  });
}

DatalogStore EmptyDatalog(const DatalogStore& store) {
  // The settings as they are, and samples that take no memory until a
  // record comes.
  DatalogStore empty;
  static_cast<DatalogState&>(empty) = store;
  empty.DatalogRecordCount = empty.DatalogWriteIndex = 0;
  return empty;
}

void StartLiveDatalog(DatalogStore& store, int sampleTimeIndex) {
  DatalogStore fresh = EmptyDatalog(store);
  fresh.DatalogSampleTimeIndex = BoundSampleTimeIndex(sampleTimeIndex);
  fresh.DatalogLive = true;
  store = std::move(fresh);
}

const common::datalog::LogFile<DatalogStore, DatalogReadResult> kDatalogFile{
    common::datalog::LogFileFormat<&HeaderShape, &RecordShape>(), DatalogStore::kSamples, &WriteDatalogText,
    &EmptyDatalog,
    &common::datalog::ReadOpenedLog<DatalogStore, DatalogReadResult, kDatalogFile, ReadIntoClearStore, &MarkOpened>};

}  // namespace v9
