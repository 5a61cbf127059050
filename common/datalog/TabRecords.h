#pragma once
// The text of a datalog file: a header line, then one line of TAB-separated
// integer samples per record. Lines end in CR LF; numbers are plain C-locale
// integers.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace common::datalog {

// The standard decimal conversion: white space skipped, optional sign,
// digits up to the first other character, none gives 0; values beyond the
// int range saturate.
std::int32_t ParseInt(const char* begin, const char* end);

namespace detail {
// The digits from `p` on, read as ParseInt reads them, with `p` moved past
// them.
inline std::int32_t ReadDigits(const char*& p, const char* end, bool negative) {
  const char* q = p;
  long long value = 0;
  while (q < end && *q >= '0' && *q <= '9') {
    value = value * 10 + (*q++ - '0');
    if (value > 2147483648LL) value = 2147483648LL;
  }
  p = q;
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}
}  // namespace detail

// One record line: `count` samples, the k-th at first[k * stride],
// separated by TABs and ended by CR LF.
void AppendRecordLine(QByteArray& out, const std::int32_t* first, int count,
                      std::ptrdiff_t stride);

struct TabReadResult {
  int records = 0;     // complete record lines stored, from index 0
  bool cut = false;    // lines beyond `capacity` were dropped
};

// Reads file text: the first line holding a TAB is the header, handed to
// header(lineBegin, tabPosition, lineEnd). Every later line is a record:
// the text up to the first TAB is channel 0, and so on; the rest of the
// line after TAB channels - 1 is the last channel. A line with fewer TABs
// stores the fields that end in a TAB at the next index without completing
// it; the next line writes that index again. Nothing is stored at or past
// `capacity`. store(channel, index, value) writes one sample.
template <typename Header, typename Store>
TabReadResult ReadTabRecords(const QByteArray& text, int channels, int capacity, Header header,
                             Store store) {
  TabReadResult result;
  const char* p = text.constData();
  const char* const end = p + text.size();
  bool seenHeader = false;
  int index = 0;
  while (p < end) {
    const char* lineEnd = std::find(p, end, '\n');
    const char* tab = std::find(p, lineEnd, '\t');
    if (!seenHeader) {
      if (tab != lineEnd) {
        seenHeader = true;
        header(p, tab, lineEnd);
      }
    } else if (index >= capacity) {
      if (tab != lineEnd) result.cut = true;
    } else {
      const char* field = p;
      int channel = 0;
      while (field < lineEnd) {
        const char* next = std::find(field, lineEnd, '\t');
        if (next == lineEnd) break;
        store(channel, index, ParseInt(field, next));
        ++channel;
        if (channel == channels - 1) {
          store(channel, index, ParseInt(next + 1, lineEnd));
          ++index;
          break;
        }
        field = next + 1;
      }
    }
    p = lineEnd == end ? end : lineEnd + 1;
  }
  result.records = index;
  return result;
}

}  // namespace common::datalog
