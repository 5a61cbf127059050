#include "v9/live/DatalogFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace v9 {

namespace {

// The standard decimal conversion: white space skipped, optional sign,
// digits up to the first other character, none gives 0; values beyond the
// int range saturate.
int ToInt(const char* begin, const char* end) {
  const char* p = begin;
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' ||
                     *p == '\f'))
    ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  long long value = 0;
  while (p < end && *p >= '0' && *p <= '9') {
    value = value * 10 + (*p++ - '0');
    if (value > 2147483648LL) value = 2147483648LL;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

int BoundSampleTimeIndex(int index) { return std::clamp(index, 0, kDatalogSampleTimeLast); }

QByteArray WriteDatalogText(const DatalogStore& store) {
  const int count = std::clamp(store.DatalogRecordCount, 0, DatalogStore::kSamples);
  QByteArray out;
  out.reserve(32 + count * DatalogStore::kChannels * 6);
  out.append(QByteArray::number(count))
      .append('\t')
      .append(QByteArray::number(BoundSampleTimeIndex(store.DatalogSampleTimeIndex)))
      .append("\r\n");
  for (int k = 0; k < count; ++k) {
    for (int c = 0; c < DatalogStore::kChannels; ++c) {
      out.append(QByteArray::number(static_cast<int>(store.Sample(c, k))));
      out.append(c + 1 < DatalogStore::kChannels ? "\t" : "\r\n");
    }
  }
  return out;
}

DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store) {
  DatalogReadResult result;
  // A loaded log replaces the whole store: nothing of an earlier log may
  // show behind or between its records.
  std::fill(store.DatalogChannels.begin(), store.DatalogChannels.end(), 0);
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
        const int count = ToInt(p, tab);
        result.headerCount = std::clamp(count, 0, DatalogStore::kSamples);
        if (count > DatalogStore::kSamples) result.cutAtCapacity = true;
        store.DatalogSampleTimeIndex = BoundSampleTimeIndex(ToInt(tab, lineEnd));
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
          store.Sample(channel, index) = ToInt(field, next);
          ++channel;
          if (channel == DatalogStore::kChannels - 1) {
            store.Sample(channel, index) = ToInt(next, lineEnd);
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
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  const QByteArray text = WriteDatalogText(store);
  if (file.write(text) != text.size()) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool OpenDatalogFile(const QString& path, DatalogStore& store, QString* error,
                     DatalogReadResult* result) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  const DatalogReadResult r = ReadDatalogText(text, store);
  if (result) *result = r;
  return true;
}

}  // namespace v9
