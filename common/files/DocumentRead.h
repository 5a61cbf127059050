#pragma once
// The reading of a document from a device line by line into a copy of it,
// checked line by line against the document's number-file format.
#include <QByteArray>
#include <QIODevice>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "common/files/NumberFileCheck.h"
#include "common/files/TextLines.h"

namespace common::files {

// Every line of `device` (open for reading) to `line`, without its LF or
// CR LF; the last line's end may be missing. False when the device failed
// before its end; the lines before then have been handed on. A `line` that
// returns a bool stops the reading with false; the result is then true.
template <typename OnLine>
bool ReadDeviceLines(QIODevice& device, OnLine&& line) {
  QByteArray pending;
  char chunk[64 * 1024];
  for (;;) {
    const qint64 got = device.read(chunk, sizeof chunk);
    if (got < 0) return false;
    if (got == 0) break;
    pending.append(chunk, got);
    // Hand every complete line on; keep the unfinished rest.
    qsizetype start = 0;
    for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1) {
      qsizetype length = end - start;
      if (length > 0 && pending[end - 1] == '\r') --length;
      if (!detail::HandLine(line, std::string_view(pending.constData() + start, static_cast<size_t>(length))))
        return true;
    }
    pending.remove(0, start);
  }
  if (!pending.isEmpty()) detail::HandLine(line, std::string_view(pending.constData(), static_cast<size_t>(pending.size())));
  return true;
}

// How reading a file into a copy of a document ended.
struct ReadOutcome {
  bool complete = true;               // false: the device failed part-way
  std::optional<LineRefusal> refusal;  // the file is not of the format
  // The file is of the format's numbers but not of its shape: the copy
  // waits, and take() puts it in place of the data.
  std::optional<ShapeDifference> difference;
  std::function<void()> take;
  // Read to its end and taken.
  explicit operator bool() const { return complete && !refusal && !difference; }
};

// Reads `device` into a copy of `data`: each line is checked against
// `format`, then handed to the ReadLine(std::string_view) of the reader
// that makeReader(copy) gives. When every line fits the format and its
// shape, the copy takes the place of `data`, also after a device failure
// part-way (the lines read before it stay loaded); a line that does not
// fit leaves `data` as it was. A file that fits but differs in shape
// leaves `data` as it was too, until the outcome's take() is called.
template <typename Data, typename MakeReader>
ReadOutcome ReadIntoCopy(QIODevice& device, const NumberFileFormat& format, Data& data, MakeReader&& makeReader) {
  std::shared_ptr<Data> copy = std::make_shared<Data>(data);
  auto reader = makeReader(*copy);
  NumberFileCheck check(format);
  ReadOutcome outcome;
  outcome.complete = ReadDeviceLines(device, [&](std::string_view line) {
    if (!check.Fits(line)) return false;
    reader.ReadLine(line);
    return true;
  });
  // A file that broke off part-way is as short as the failure made it.
  if (outcome.complete) check.Finish();
  outcome.refusal = check.Refusal();
  if (outcome.refusal) return outcome;
  outcome.difference = check.Difference();
  if (outcome.difference)
    outcome.take = [copy, &data] { data = *copy; };
  else
    data = *copy;
  return outcome;
}

}  // namespace common::files
