#pragma once
// The "Open" and "Save As" commands of a document kept in a text file: the
// file dialogs, the replace question, the question before a file of
// another shape is taken, and the failure boxes.
#include <QIODevice>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "common/files/DocumentRead.h"
#include "common/files/NumberFileCheck.h"
#include "common/files/SafeFile.h"

class QWidget;

namespace common::files {

// One of a program's other files: whether the file at a path is one, and
// what the boxes then say it is ("a datalog file; open it in the
// datalogger").
struct OtherKind {
  bool (*is)(const QString& path);
  QString note;
};

// The file type of a document, what the failure boxes call it and their
// title.
struct DocumentKind {
  QString filter;    // the file dialogs' filter
  QString suffix;    // added to a name typed without one
  QString name;      // "parameter file"
  QString saveTitle;  // the title of Save As's question and failure boxes
  NumberFileFormat format;  // what Open takes
  QString openTitle;        // the title of Open's refusal, question and failure boxes
  // What Open replaces ("every table"), for the question before a file of
  // another shape is taken.
  QString replaced = QStringLiteral("the document");
  // The program's other files: the boxes about a file that is not of the
  // kind say what it is when it is recognisably one of them.
  std::vector<OtherKind> others;
};

// The question before a file of `kind` whose shape differs is taken, with
// what the file is (`note`, when recognised).
QString DifferenceQuestion(const ShapeDifference& difference, const QString& path, const DocumentKind& kind,
                           const QString& note);

// Save As: asks for a file, asks before replacing an existing one, then
// writes with write(path, &error); a failure is told in a box. A name that
// stands for no regular file (a named pipe, a device) is told in that box
// before anything is asked or written, and stays as it is.
void SaveDocumentAs(QWidget* parent, const DocumentKind& kind,
                    const std::function<bool(const QString& path, QString* error)>& write);

// Open: asks for a file and reads it with read(device) (ReadIntoCopy with
// the kind's format); then shown() runs, also after a failure part-way,
// which is told in a box. A file that is not of the format is refused in a
// box that names it and its first line that does not fit; shown() does not
// run; a file larger than the format's largestFile is refused so before
// any of it is read, and the box then names nothing else it could be. A
// file of the format's numbers whose shape differs is taken only
// when the user answers Yes to a question (default No) that names it, its
// first line that differs and what would be replaced. Both boxes say what
// the file is when the kind recognises it. A file that is no regular file
// (a named pipe, a device) is refused so without being read. A file that
// cannot be opened changes nothing and shows nothing. When the reading
// held values of the file inside their editors' ranges, one box after
// shown() says how many and in which tables.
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
