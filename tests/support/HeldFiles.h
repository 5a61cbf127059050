#pragma once
// Parameter files opened as a tuner opens them, for both programs' tests:
// a file of values in range opens without a word and saves byte for byte;
// a file that brings values beyond what their editors keep gets one box
// that tells of them, stays as it is, and a later Save As writes each
// value held and nothing else changed. Each program gives its Open and
// Save As, its defaults' file and its own table of values.
#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "FileTexts.h"
#include "OpenByKeys.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"

namespace testsupport {

inline QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Field `field` (from 0) of line `line` (from 1) of a file text, without
// the line's end.
inline QByteArray FieldOf(const QByteArray& text, int line, int field) {
  QByteArray l = text.split('\n').value(line - 1);
  if (l.endsWith('\r')) l.chop(1);
  return l.split('\t').value(field);
}

// A value of a file: where it stands, what the file holds there and what
// the program holds, shows and saves after the file is opened.
struct FileValue {
  int line, field;      // in the file, from 1 and from 0
  const char* written;  // what the file holds there
  const char* held;     // what the program holds after Open
};

// `text` with the field of every value replaced by what it `written` or
// (with `held`) what it holds.
inline QByteArray WithValues(const QByteArray& text, std::span<const FileValue> values, bool held = false) {
  QList<QByteArray> lines = text.split('\n');
  for (const FileValue& v : values) {
    QByteArray& line = lines[v.line - 1];
    const bool cr = line.endsWith('\r');
    if (cr) line.chop(1);
    QList<QByteArray> fields = line.split('\t');
    fields[v.field] = held ? v.held : v.written;
    line = fields.join('\t') + (cr ? "\r" : "");
  }
  return lines.join('\n');
}

// How a test opens and saves a parameter file: File > Open and Save As as
// the program runs them, the file dialog answering the path.
struct FileRun {
  std::function<void(const QString& path)> open;
  std::function<void(const QString& path)> saveAs;
};

// The Open and Save As of a program's file commands on `model`, as they
// run without a window.
template <class Model>
FileRun CommandRun(Model& model, void (*open)(QWidget*, Model&), void (*saveAs)(QWidget*, Model&)) {
  const auto answering = [&model](void (*command)(QWidget*, Model&)) {
    return [&model, command](const QString& path) {
      platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
      command(nullptr, model);
      platform::SetFileHandlerForTest(nullptr);
    };
  };
  return {answering(open), answering(saveAs)};
}

// File > Open by Ctrl+O in a program's main window, the one file dialog
// answering the path and asking to save nothing; Save As by `saveAs`, the
// menu's "Save As...", the dialog answering the path.
inline FileRun KeysRun(QWidget& window, QAction& saveAs) {
  return {[&window](const QString& path) {
            std::vector<bool> asked;
            ASSERT_NO_FATAL_FAILURE(PressCtrlOAnswering(window, path, asked));
            EXPECT_EQ(asked, std::vector<bool>{false});
          },
          [&saveAs](const QString& path) {
            platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
            saveAs.trigger();
            platform::SetFileHandlerForTest(nullptr);
          }};
}

// A test of files in a folder of its own.
class FileFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
};

// `text` written to `path` and opened: no box; Save As to `saved` then
// writes the text byte for byte.
inline void ExpectOpensQuietly(const FileRun& run, BoxRecorder& boxes, const QString& path, const QString& saved,
                               const QByteArray& text) {
  ASSERT_NO_FATAL_FAILURE(WriteText(path, text));
  const std::size_t before = boxes.boxes.size();
  ASSERT_NO_FATAL_FAILURE(run.open(path));
  ASSERT_NO_FATAL_FAILURE(run.saveAs(saved));
  for (std::size_t k = before; k < boxes.boxes.size(); ++k) ADD_FAILURE() << boxes.boxes[k].text.toStdString();
  EXPECT_EQ(ReadBytes(saved).toStdString(), text.toStdString());
  QFile::remove(saved);
}

// Each of `texts` opened as ExpectOpensQuietly opens it, after `scramble`
// gave the program other values to hold.
inline void ExpectEachOpensQuietly(const FileRun& run, const QString& path, const QString& saved,
                                   std::initializer_list<QByteArray> texts, const std::function<void()>& scramble) {
  for (const QByteArray& text : texts) {
    scramble();
    BoxRecorder boxes;
    ExpectOpensQuietly(run, boxes, path, saved, text);
  }
}

// `defaults` (the file of a program's defaults) with every value written
// in, saved to `path` and opened: one warning box with `title` and OK that
// says of the file at `path` what `says`, and the file stays as it is;
// Save As to `saved` then writes every value as held and nothing else
// changed.
inline void ExpectHeldOnOpen(const FileRun& run, BoxRecorder& boxes, const QString& path, const QString& saved,
                             const QByteArray& defaults, std::span<const FileValue> values, const char* title,
                             const QString& says) {
  const QByteArray text = WithValues(defaults, values);
  ASSERT_NO_FATAL_FAILURE(WriteText(path, text));
  const std::size_t before = boxes.boxes.size();
  ASSERT_NO_FATAL_FAILURE(run.open(path));
  ASSERT_EQ(boxes.boxes.size(), before + 1);
  const platform::BoxRequest& box = boxes.boxes[before];
  EXPECT_EQ(box.title, title);
  EXPECT_EQ(box.buttons, platform::BoxButtons::Ok);
  EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
  EXPECT_EQ(box.text, "The parameter file\n" + path + "\n" + says +
                          "\nEach has been set to the nearest value in range; the pages show, save and send that value.\n"
                          "The file keeps its own values until you save over it.");
  EXPECT_EQ(ReadBytes(path).toStdString(), text.toStdString());

  ASSERT_NO_FATAL_FAILURE(run.saveAs(saved));
  const QByteArray savedText = ReadBytes(saved);
  for (const FileValue& v : values)
    EXPECT_EQ(FieldOf(savedText, v.line, v.field).toStdString(), v.held) << "line " << v.line << " field " << v.field;
  // Nothing else changed.
  const QList<QByteArray> got = savedText.split('\n'), want = WithValues(text, values, true).split('\n');
  EXPECT_EQ(got.size(), want.size());
  for (qsizetype k = 0; k < std::min(got.size(), want.size()); ++k)
    EXPECT_EQ(got[k].toStdString(), want[k].toStdString()) << "line " << k + 1;
  EXPECT_EQ(boxes.boxes.size(), before + 1);
}

}  // namespace testsupport
