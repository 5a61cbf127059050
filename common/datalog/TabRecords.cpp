/*
 * Converts between the decimal text of a datalog and its samples, sharing its digit reading with
 * the checked walk through detail::ReadDigits.
 */
#include "common/datalog/TabRecords.h"

#include <charconv>

namespace common::datalog {

std::int32_t ParseInt(const char* begin, const char* end) {
  const char* p = begin;
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' ||
                     *p == '\f'))
    ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  return detail::ReadDigits(p, end, negative);
}

void AppendRecordLine(QByteArray& out, const std::int32_t* first, int count,
                      std::ptrdiff_t stride) {
  char buf[16 * 32];
  char* q = buf;
  char* const limit = buf + sizeof buf - 16;
  for (int k = 0; k < count; ++k) {
    // A turn writes at most 13 bytes, 11 for -2147483648, a separator and the last LF, so flushing
    // when fewer than 16 are left keeps within buf.
    if (q > limit) {
      out.append(buf, q - buf);
      q = buf;
    }
    q = std::to_chars(q, q + 12, first[k * stride]).ptr;
    *q++ = k + 1 < count ? '\t' : '\r';
  }
  *q++ = '\n';
  out.append(buf, q - buf);
}

}  // namespace common::datalog
