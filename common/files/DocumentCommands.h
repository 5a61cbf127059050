#pragma once
// The "Open" and "Save As" commands of a document kept in a text file: the
// file dialogs, the replace question, the failure boxes, and the reading of
// a device line by line into a copy of the document, checked line by line.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/files/NumberFileCheck.h"
#include "common/files/SafeFile.h"
#include "common/files/TextLines.h"

class QWidget;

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
  // Read to its end and taken.
  explicit operator bool() const { return complete && !refusal; }
};

// Reads `device` into a copy of `data`: each line is checked against
// `format`, then handed to the ReadLine(std::string_view) of the reader
// that makeReader(copy) gives. When every line fits, the copy takes the
// place of `data`, also after a device failure part-way (the lines read
// before it stay loaded); a line that does not fit leaves `data` as it was.
template <typename Data, typename MakeReader>
ReadOutcome ReadIntoCopy(QIODevice& device, const NumberFileFormat& format, Data& data, MakeReader&& makeReader) {
  auto copy = std::make_unique<Data>(data);
  auto reader = makeReader(*copy);
  NumberFileCheck check(format);
  ReadOutcome outcome;
  outcome.complete = ReadDeviceLines(device, [&](std::string_view line) {
    if (!check.Fits(line)) return false;
    reader.ReadLine(line);
    return true;
  });
  outcome.refusal = check.Refusal();
  if (!outcome.refusal) data = *copy;
  return outcome;
}

// The file type of a document, what the failure boxes call it and their
// title.
struct DocumentKind {
  QString filter;    // the file dialogs' filter
  QString suffix;    // added to a name typed without one
  QString name;      // "parameter file"
  QString boxTitle;  // the title of the question and failure boxes
  NumberFileFormat format;  // what Open takes
  QString refusalTitle;     // the title of the box that refuses a file of another kind
};

// Save As: asks for a file, asks before replacing an existing one, then
// writes with write(path, &error); a failure is told in a box.
void SaveDocumentAs(QWidget* parent, const DocumentKind& kind,
                    const std::function<bool(const QString& path, QString* error)>& write);

// Open: asks for a file and reads it with read(device) (ReadIntoCopy with
// the kind's format); then shown() runs, also after a failure part-way,
// which is told in a box. A file that is not of the format is refused in a
// box that names it and its first line that does not fit; shown() does not
// run. A file that cannot be opened changes nothing and shows nothing.
void OpenDocument(QWidget* parent, const DocumentKind& kind,
                  const std::function<ReadOutcome(QIODevice& device)>& read, const std::function<void()>& shown);

// A program's document that lives whole in a file of one kind and is read
// into and written from its frame: the kind, the text of the file, the
// reading of Open and what shows the document once Open has read it.
template <typename Frame>
struct FrameDocument {
  DocumentKind kind;
  std::string (*text)(const Frame& frame);
  ReadOutcome (*read)(QIODevice& device, Frame& frame);  // ReadIntoCopy with kind.format
  void (*shown)(Frame& frame);

  // The text to `path` through a temporary file in the same folder. On
  // failure false with the reason in *error; the file at `path` is then as
  // it was.
  bool Write(const QString& path, const Frame& frame, QString* error) const {
    return SaveFileSafely(path, text(frame), error);
  }
  // Save As (SaveDocumentAs); changes nothing in the frame.
  void SaveAs(QWidget* parent, const Frame& frame) const {
    SaveDocumentAs(parent, kind, [this, &frame](const QString& path, QString* error) {
      return Write(path, frame, error);
    });
  }
  // Open (OpenDocument): the lines are read without a message in between,
  // so one showing after the last line shows what a showing after every
  // line would.
  void Open(QWidget* parent, Frame& frame) const {
    OpenDocument(
        parent, kind, [this, &frame](QIODevice& device) { return read(device, frame); },
        [this, &frame] { shown(frame); });
  }
};

}  // namespace common::files
