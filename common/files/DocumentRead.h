#pragma once
// The reading of a document from a device line by line into a copy of it,
// checked line by line against the document's number-file format.
#include <QByteArray>
#include <QIODevice>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "common/files/HeldValues.h"
#include "common/files/NumberFileCheck.h"
#include "common/files/TextLines.h"

namespace common::files {

// Every line of `device` (open for reading) to `line`, without its LF or
// CR LF; the last line's end may be missing. False when the device failed
// before its end; the lines before then have been handed on. A `line` that
// returns a bool stops the reading with false; the result is then true.
// After each piece read, the start of a line whose end has not come yet
// goes to `start`, which stops the reading in the same way.
template <typename OnLine, typename OnStart>
bool ReadDeviceLines(QIODevice& device, OnLine&& line, OnStart&& start) {
  QByteArray pending;
  char chunk[64 * 1024];
  for (;;) {
    const qint64 got = device.read(chunk, sizeof chunk);
    if (got < 0) return false;
    if (got == 0) break;
    // What was pending holds no LF: look for one in the new bytes only.
    qsizetype from = pending.size();
    pending.append(chunk, got);
    // Hand every complete line on; keep the unfinished rest.
    qsizetype begin = 0;
    for (qsizetype end; (end = pending.indexOf('\n', from)) >= 0; begin = from = end + 1) {
      qsizetype length = end - begin;
      if (length > 0 && pending[end - 1] == '\r') --length;
      if (!detail::HandLine(line, std::string_view(pending.constData() + begin, static_cast<size_t>(length))))
        return true;
    }
    pending.remove(0, begin);
    if (!pending.isEmpty() &&
        !detail::HandLine(start, std::string_view(pending.constData(), static_cast<size_t>(pending.size()))))
      return true;
  }
  if (!pending.isEmpty()) detail::HandLine(line, std::string_view(pending.constData(), static_cast<size_t>(pending.size())));
  return true;
}

template <typename OnLine>
bool ReadDeviceLines(QIODevice& device, OnLine&& line) {
  return ReadDeviceLines(device, line, [](std::string_view) {});
}

// How reading a file into a copy of a document ended.
struct ReadOutcome {
  bool complete = true;               // false: the device failed part-way
  std::optional<LineRefusal> refusal;  // the file is not of the format
  // The file is of the format's numbers but not of its shape: the copy
  // waits, and take() puts it in place of the data.
  std::optional<ShapeDifference> difference;
  std::function<void()> take;
  // The values of the file that lay outside what their editors keep, now
  // held inside it in the copy.
  HeldValues held;
  // Read to its end and taken.
  explicit operator bool() const { return complete && !refusal && !difference; }
};

// Reads `device` into `*copy`, a copy of a document's data the caller
// made: a file larger than the format's largestFile is refused before a
// byte of it is read (one whose size is not known once more than that has
// come); each line is checked against `format`, the start of a line still
// unfinished as well, then handed to the ReadLine(std::string_view) of the
// reader that makeReader(*copy) gives. Reading stops at the first line
// that does not fit. When every line fits the format and its shape,
// put(*copy) puts the copy in place of the data, also after a device
// failure part-way (the lines read before it stay loaded); a line that
// does not fit leaves the data as they were. A file that fits but differs
// in shape leaves them as they were too, until the outcome's take() is
// called. Before the copy is put or waits, hold(*copy, outcome.held)
// brings every value the file took outside its editor's range into it.
template <typename Copy, typename MakeReader, typename Put, typename Hold>
ReadOutcome ReadIntoCopyThenPut(QIODevice& device, const NumberFileFormat& format, std::shared_ptr<Copy> copy,
                                MakeReader&& makeReader, Put put, Hold hold) {
  ReadOutcome outcome;
  const long long limit = format.largestFile;
  if (limit > 0 && !device.isSequential() && device.size() > limit) {
    outcome.refusal = TooLargeRefusal(device.size());
    return outcome;
  }
  auto reader = makeReader(*copy);
  NumberFileCheck check(format);
  long long handed = 0;  // the bytes of the lines handed on, at least
  bool tooLarge = false;
  const auto fitsInLimit = [&](std::string_view text) {
    tooLarge = limit > 0 && handed + static_cast<long long>(text.size()) > limit;
    return !tooLarge;
  };
  outcome.complete = ReadDeviceLines(
      device,
      [&](std::string_view line) {
        if (!fitsInLimit(line) || !check.Fits(line)) return false;
        handed += static_cast<long long>(line.size()) + 1;
        reader.ReadLine(line);
        return true;
      },
      [&](std::string_view start) { return fitsInLimit(start) && check.StartFits(start); });
  if (tooLarge) {
    outcome.refusal = TooLargeRefusal(-1);
    return outcome;
  }
  // A file that broke off part-way is as short as the failure made it.
  if (outcome.complete) check.Finish();
  outcome.refusal = check.Refusal();
  if (outcome.refusal) return outcome;
  hold(*copy, outcome.held);
  outcome.difference = check.Difference();
  if (outcome.difference)
    outcome.take = [copy, put] { put(*copy); };
  else
    put(*copy);
  return outcome;
}

// ReadIntoCopyThenPut with no value held.
template <typename Copy, typename MakeReader, typename Put>
ReadOutcome ReadIntoCopyThenPut(QIODevice& device, const NumberFileFormat& format, std::shared_ptr<Copy> copy,
                                MakeReader&& makeReader, Put put) {
  return ReadIntoCopyThenPut(device, format, std::move(copy), makeReader, put, [](Copy&, HeldValues&) {});
}

// ReadIntoCopyThenPut into a copy of `data`, which the copy replaces.
template <typename Data, typename MakeReader>
ReadOutcome ReadIntoCopy(QIODevice& device, const NumberFileFormat& format, Data& data, MakeReader&& makeReader) {
  return ReadIntoCopyThenPut(device, format, std::make_shared<Data>(data), makeReader,
                             [&data](Data& copy) { data = std::move(copy); });
}
template <typename Data, typename MakeReader, typename Hold>
ReadOutcome ReadIntoCopy(QIODevice& device, const NumberFileFormat& format, Data& data, MakeReader&& makeReader,
                         Hold hold) {
  return ReadIntoCopyThenPut(
      device, format, std::make_shared<Data>(data), makeReader, [&data](Data& copy) { data = std::move(copy); },
      hold);
}

}  // namespace common::files
