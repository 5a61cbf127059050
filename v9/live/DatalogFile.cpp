#include "v9/live/DatalogFile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/datalog/TabRecords.h"
#include "common/files/SafeFile.h"

namespace v9 {

using common::datalog::ParseInt;

int BoundSampleTimeIndex(int index) { return std::clamp(index, 0, kDatalogSampleTimeLast); }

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

DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store) {
  DatalogReadResult result;
  // A loaded log replaces the whole store: nothing of an earlier log may
  // show behind or between its records.
  std::memset(store.DatalogChannels.data(), 0, store.DatalogChannels.size() * sizeof(std::int32_t));
  store.DatalogRecordCount = 0;
  const char* p = text.constData();
  const char* const end = p + text.size();
  bool header = true;
  int index = 0;
  while (p < end) {
    const char* lineEnd = std::find(p, end, '\n');
    const char* tab = std::find(p, lineEnd, '\t');
    if (tab != lineEnd) {
      if (header) {
        header = false;
        const int count = ParseInt(p, tab);
        result.headerCount = std::clamp(count, 0, DatalogStore::kSamples);
        if (count > DatalogStore::kSamples) result.cutAtCapacity = true;
        store.DatalogSampleTimeIndex = BoundSampleTimeIndex(ParseInt(tab, lineEnd));
      } else if (index >= DatalogStore::kSamples) {
        result.cutAtCapacity = true;
      } else {
        // Fields ended by TABs 1..18 go to channels 0..17; the rest of the
        // line from the 18th TAB on is channel 18.
        const char* field = p;
        int channel = 0;
        while (field < lineEnd) {
          const char* next = std::find(field, lineEnd, '\t');
          if (next == lineEnd) break;
          store.Sample(channel, index) = ParseInt(field, next);
          ++channel;
          if (channel == DatalogStore::kChannels - 1) {
            store.Sample(channel, index) = ParseInt(next, lineEnd);
            ++index;
            break;
          }
          field = next + 1;
        }
      }
    }
    p = lineEnd == end ? end : lineEnd + 1;
  }
  result.recordsStored = index;
  // A file with fewer record lines than its header counts holds only the
  // records it has; those the header promised are not made up.
  store.DatalogRecordCount = std::min(result.headerCount, index);
  store.DatalogWriteIndex = store.DatalogRecordCount;
  return result;
}

bool SaveDatalogFile(const QString& path, const DatalogStore& store, QString* error) {
  return common::SaveFileSafely(path, WriteDatalogText(store), error);
}

bool OpenDatalogFile(const QString& path, DatalogStore& store, QString* error,
                     DatalogReadResult* result) {
  QByteArray text;
  if (!common::ReadWholeFile(path, &text, error)) return false;
  const DatalogReadResult r = ReadDatalogText(text, store);
  if (result) *result = r;
  return true;
}

}  // namespace v9
