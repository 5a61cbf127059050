#pragma once
// The "Open" and "Save As" commands of a document kept in a text file: the
// file dialogs, the replace question, the failure boxes, and the reading of
// a device line by line.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace common {

// Every line of `device` (open for reading) to `line`, without its LF or
// CR LF; the last line's end may be missing. False when the device failed
// before its end; the lines before then have been handed on.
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
      line(std::string_view(pending.constData() + start, static_cast<size_t>(length)));
    }
    pending.remove(0, start);
  }
  if (!pending.isEmpty()) line(std::string_view(pending.constData(), static_cast<size_t>(pending.size())));
  return true;
}

// The file type of a document, what the failure boxes call it and their
// title.
struct DocumentKind {
  QString filter;    // the file dialogs' filter
  QString suffix;    // added to a name typed without one
  QString name;      // "parameter file"
  QString boxTitle;  // the title of the question and failure boxes
};

// Save As: asks for a file, asks before replacing an existing one, then
// writes with write(path, &error); a failure is told in a box.
void SaveDocumentAs(QWidget* parent, const DocumentKind& kind,
                    const std::function<bool(const QString& path, QString* error)>& write);

// Open: asks for a file and reads it with read(device), which is false
// when the device failed part-way; then shown() runs, also after a
// failure part-way, which is told in a box. A file that cannot be opened
// changes nothing and shows nothing.
void OpenDocument(QWidget* parent, const DocumentKind& kind,
                  const std::function<bool(QIODevice& device)>& read, const std::function<void()>& shown);

}  // namespace common
