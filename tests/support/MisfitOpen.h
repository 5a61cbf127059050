#pragma once
// File > Open, pressed as Ctrl+O in a program's main window, of files that
// are not a parameter file of the program: the box's default answer, No,
// keeps every value, a file the program wrote opens without a word, and
// Yes takes a short parameter file line by line.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FileTexts.h"
#include "OpenByKeys.h"
#include "TestSupport.h"

namespace testsupport {

// The bytes the program's Save As (run by `saveAs`) writes to `path`.
inline QByteArray SavedBytes(const std::function<void()>& saveAs, const QString& path) {
  QFile::remove(path);
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  saveAs();
  platform::SetFileHandlerForTest(nullptr);
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the checks on `frame` (a main window with the ignition maps of sets
// A and B) for the `misfits`; a parameter file of the program has
// `fileLines` lines.
template <class Frame>
void ExpectCtrlOTakesOnlyWhatTheTunerChooses(Frame& frame, const std::function<void()>& saveAs,
                                             const QTemporaryDir& dir, const std::vector<MisfitFile>& misfits,
                                             int fileLines) {
  frame.IgnitionTpsMapA.Cells[3][4] = 1234;
  const QByteArray before = SavedBytes(saveAs, dir.filePath("before.cfg"));
  ASSERT_FALSE(before.isEmpty());
  for (const MisfitFile& c : misfits) {
    const QString path = dir.filePath(c.name);
    ASSERT_NO_FATAL_FAILURE(WriteText(path, c.text));
    std::vector<bool> asked;
    BoxRecorder boxes(platform::IDNO);
    ASSERT_NO_FATAL_FAILURE(PressCtrlOAnswering(frame, path, asked));
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo) << c.name;
    EXPECT_EQ(boxes.boxes[0].defaultAnswer, platform::IDNO) << c.name;
    EXPECT_TRUE(boxes.boxes[0].text.contains(c.says)) << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains("line 1 holds 2 values where a parameter file has 25"))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(SavedBytes(saveAs, dir.filePath("after.cfg")), before) << c.name;
  }

  // A file the program wrote opens without a word.
  frame.IgnitionTpsMapA.Cells[3][4] = 0;
  {
    std::vector<bool> asked;
    BoxRecorder boxes(platform::IDNO);
    ASSERT_NO_FATAL_FAILURE(PressCtrlOAnswering(frame, dir.filePath("before.cfg"), asked));
    EXPECT_TRUE(boxes.boxes.empty());
  }
  EXPECT_EQ(frame.IgnitionTpsMapA.Cells[3][4], 1234);

  // Yes on a short parameter file loads the lines it has.
  QList<QByteArray> lines = before.split('\n');
  lines[0] = "7\t" + lines[0].mid(lines[0].indexOf('\t') + 1);
  const QString shortFile = dir.filePath("short.cfg");
  ASSERT_NO_FATAL_FAILURE(WriteText(shortFile, lines.mid(0, 33).join('\n') + "\n"));
  frame.IgnitionTpsMapB.Cells[0][0] = 55;
  {
    std::vector<bool> asked;
    BoxRecorder boxes(platform::IDYES);
    ASSERT_NO_FATAL_FAILURE(PressCtrlOAnswering(frame, shortFile, asked));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(
        QString("the file ends after line 33 where a parameter file has %1 lines").arg(fileLines)));
  }
  EXPECT_EQ(frame.IgnitionTpsMapA.Cells[0][0], 7);
  EXPECT_EQ(frame.IgnitionTpsMapA.Cells[3][4], 1234);
  EXPECT_EQ(frame.IgnitionTpsMapB.Cells[0][0], 55);
}

// File > Open (Ctrl+O) of files larger than any parameter file of the
// program, each the program's own file followed by zero bytes (sparse: they
// take no room): refused in a box (titled `title`) that gives the size, no
// value changed.
template <class Frame>
void ExpectCtrlORefusesAFileByItsSize(Frame& frame, const std::function<void()>& saveAs, const QTemporaryDir& dir,
                                      const QString& title) {
  frame.IgnitionTpsMapA.Cells[3][4] = 1234;
  const QByteArray own = SavedBytes(saveAs, dir.filePath("own.cfg"));
  ASSERT_FALSE(own.isEmpty());
  frame.IgnitionTpsMapA.Cells[3][4] = 0;
  for (const qint64 size : {qint64{1048577}, qint64{300} * 1024 * 1024}) {
    const QString path = dir.filePath(QString("large-%1.cfg").arg(size));
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(own), own.size());
      ASSERT_TRUE(file.resize(size));
    }
    std::vector<bool> asked;
    BoxRecorder boxes;
    ASSERT_NO_FATAL_FAILURE(PressCtrlOAnswering(frame, path, asked));
    EXPECT_EQ(asked, std::vector<bool>{false});
    ASSERT_EQ(boxes.boxes.size(), 1u) << size;
    EXPECT_EQ(boxes.boxes[0].title, title);
    EXPECT_EQ(boxes.boxes[0].text,
              QString("The file\n%1\nis not a parameter file: it holds %2 bytes where a parameter file holds at "
                      "most 1048576.\nNo value has been changed. Open a parameter file saved with Save As.")
                  .arg(path)
                  .arg(size));
    EXPECT_EQ(frame.IgnitionTpsMapA.Cells[3][4], 0) << size;
  }
}

}  // namespace testsupport
