#pragma once
// The title convention of the programs' boxes: the program's name (or the
// part of it the box belongs to) and the topic in angle brackets, as in
// "QueltECM v9 < Open file >".
#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "FileTexts.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"

namespace testsupport {

inline ::testing::AssertionResult NamesOneOfAndATopic(const QString& title, const QStringList& names) {
  static const QRegularExpression form(QStringLiteral("^(.+) < ([^<>]*[^<> ]) ?>$"));
  const QRegularExpressionMatch m = form.match(title);
  if (!m.hasMatch()) return ::testing::AssertionFailure() << '"' << title.toStdString() << "\" has no topic in < >";
  if (!names.contains(m.captured(1)))
    return ::testing::AssertionFailure() << '"' << title.toStdString() << "\" names none of "
                                         << names.join(", ").toStdString();
  return ::testing::AssertionSuccess();
}

// A file command whose one box is checked: Save As to the file or Open of
// it, the file holding `text` before (none: no file; with Save As a file
// in a folder that is missing).
struct FileBoxCase {
  const char* what;
  QByteArray text;
  bool saveAs;
  QString title;  // the box's title
};

// Runs each case in `folder` through `run` (Save As when true, else Open)
// with the file dialog answered by a file of `suffix`; each gives one box of
// the title expected, which names one of `names` and a topic. Every box is
// answered No.
inline void ExpectFileBoxTitles(const QString& folder, const std::vector<FileBoxCase>& cases,
                                const std::function<void(bool saveAs)>& run, const QStringList& names,
                                const QString& suffix = QStringLiteral(".log")) {
  for (const FileBoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path =
        QDir(folder).filePath(c.saveAs && c.text.isNull() ? "none/out" + suffix : QString(c.what) + suffix);
    if (!c.text.isNull()) ASSERT_NO_FATAL_FAILURE(WriteText(path, c.text));
    platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
    BoxRecorder boxes(platform::IDNO);
    run(c.saveAs);
    platform::SetFileHandlerForTest(nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, c.title) << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(NamesOneOfAndATopic(boxes.boxes[0].title, names));
  }
}

// The parameter file commands' boxes: Open's refusal of a file that holds
// no parameters and its question before a short file, under `open`; Save
// As's question before a replace and its failure, under `save`.
inline std::vector<FileBoxCase> ParameterFileBoxCases(const QString& open, const QString& save) {
  return {
      {"no parameter file", "no\tnumbers\r\n", false, open},
      {"a short file", "1\t2\r\n", false, open},
      {"a file to replace", "old", true, save},
      {"a folder that is missing", {}, true, save},
  };
}

}  // namespace testsupport
