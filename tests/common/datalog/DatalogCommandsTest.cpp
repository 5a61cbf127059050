// The datalogger's commands as both programs run them, over a store of two
// channels of three records.
#include "common/datalog/widgets/DatalogCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

#include "support/FileTexts.h"
#include "support/TestSupport.h"

namespace common::datalog {
namespace {

using common::files::LineShape;

struct Store {
  std::vector<std::int32_t> samples = std::vector<std::int32_t>(6, 0);  // channel k, record i at 3k + i
  int count = 0;
  int step = 0;
  bool live = true;
  int shown = 1;  // a setting: kept by Open and Clear
};

struct Result {
  int records = 0;
  bool cutAtCapacity = false;
  QString misfit;
};

LineShape Header() { return {2, false}; }
LineShape Record() { return {2, false}; }

QByteArray Write(const Store& s) {
  QByteArray text = QByteArray::number(s.count) + "\t" + QByteArray::number(s.step) + "\r\n";
  for (int i = 0; i < s.count; ++i)
    text += QByteArray::number(s.samples[i]) + "\t" + QByteArray::number(s.samples[3 + i]) + "\r\n";
  return text;
}

Store Empty(const Store& s) {
  Store e;
  e.step = s.step;
  e.shown = s.shown;
  return e;
}

CheckedLog<Result> Read(QIODevice& device, Store& into);
const LogFile<Store, Result> kFile{LogFileFormat<&Header, &Record>(), 3, &Write, &Empty, &Read};

CheckedLog<Result> Read(QIODevice& device, Store& into) {
  return ReadCheckedLog(device, kFile.format, kFile.capacity, [&into](auto walk) {
    const TabReadResult r = walk([&into](const char*, const char* tab,
                                         const char* end) { into.step = ParseInt(tab + 1, end); },
                                 [&into](int channel, int index, std::int32_t value) {
                                   into.samples[static_cast<size_t>(3 * channel + index)] = value;
                                 });
    into.count = r.records;
    into.live = false;
    return Result{r.records, r.cut, {}};
  });
}

struct Frame {
  Store store;
  bool capturing = false;
  int liveStep = 5;
  // The ECU's memory: what a read brings, and the erases sent.
  MemoryRead memoryHolds;
  std::vector<std::int32_t> memoryRecords;  // channel k, record i at 3k + i
  std::vector<MemorySettings> erases;
};

MemoryRead ReadMemory(Frame& f, QWidget*) {
  if (f.memoryHolds.recordsRead > 0) f.store.samples = f.memoryRecords;
  return f.memoryHolds;
}

// What the program keeps of a read: its records at the ECU's step, as a
// recording taken whole.
void TakeMemory(Frame& f, const MemoryRead& read) {
  f.store.count = read.recordsRead;
  f.store.step = read.sampleTimeIndex;
  f.store.live = false;
}

void StartLive(Frame& f) {
  Store s = Empty(f.store);
  s.step = f.liveStep;
  f.store = s;
}

const DatalogCommands<Frame, Store, Result> kCommands{
    &kFile,
    {"Logger", "Erase all?", "Erase"},
    [](Frame& f) -> Store& { return f.store; },
    &StartLive,
    &StartLive,
    [](const Frame& f) { return f.store.live && f.store.step == f.liveStep; },
    [](Frame& f, bool on) { f.capturing = on; },
    nullptr,
    {[](Frame& f, const MemorySettings& settings, QWidget*) { f.erases.push_back(settings); }, &ReadMemory,
     &TakeMemory},
};

class DatalogCommandsTest : public ::testing::Test {
 protected:
  DatalogCommandsTest() {
    frame.store.samples = {9, 9, 9, 9, 9, 9};
    frame.store.count = 3;
    frame.store.shown = 0;
  }
  ~DatalogCommandsTest() override { platform::SetFileHandlerForTest(nullptr); }
  void Answer(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
  }
  QString File(const char* name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    testsupport::WriteText(path, text);
    return path;
  }

  QTemporaryDir dir;
  Frame frame;
};

// Open puts the file's recording in place of the one before, nothing of
// which stays; live records never follow it: Resume starts a new live
// recording, and goes on behind a live one.
TEST_F(DatalogCommandsTest, OpenTakesTheFileAloneAndResumeStartsALiveRecordingAfterIt) {
  Answer(File("one.log", "1\t7\r\n1\t2\r\n"));
  testsupport::BoxRecorder boxes;
  ASSERT_TRUE(kCommands.Open(nullptr, frame));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(frame.store.samples, (std::vector<std::int32_t>{1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(frame.store.count, 1);
  EXPECT_EQ(frame.store.step, 7);
  EXPECT_EQ(frame.store.shown, 0);

  kCommands.Resume(frame);
  EXPECT_TRUE(frame.capturing);
  EXPECT_TRUE(frame.store.live);
  EXPECT_EQ(frame.store.count, 0);
  EXPECT_EQ(frame.store.step, 5);
  EXPECT_EQ(frame.store.samples, std::vector<std::int32_t>(6, 0));
  EXPECT_EQ(frame.store.shown, 0);

  frame.store.count = 2;
  frame.store.samples[1] = 4;
  kCommands.Stop(frame);
  EXPECT_FALSE(frame.capturing);
  kCommands.Resume(frame);
  EXPECT_EQ(frame.store.count, 2);
  EXPECT_EQ(frame.store.samples[1], 4);
  // A live recording of another step is not continued either.
  frame.liveStep = 10;
  kCommands.Resume(frame);
  EXPECT_EQ(frame.store.count, 0);
  EXPECT_EQ(frame.store.step, 10);
}

// Each box of Open says what happened to which file; a file refused or
// unread changes nothing, and a file beyond the store loads its first
// records.
TEST_F(DatalogCommandsTest, OpenTellsEachOutcomeInItsBox) {
  struct Case {
    const char* name;
    QByteArray text;  // none: the file is missing
    QString says;     // the box's text after "The file\n<path>\n" or its whole text
    int count;        // the records afterwards
  };
  const Case cases[] = {
      {"missing.log", {}, "The datalog could not be opened:\n%1\nNo such file or directory\n"
                          "The records shown were left as they were.", 3},
      {"tune.cfg", "1\t2\t3\t\r\n", "The file\n%1\nis not a datalog file of this program: line 1 holds 3 values "
                                     "where a datalog file has 2.\nThe recorded datalog was left as it was.", 3},
      {"long.log", "4\t1\r\n1\t1\r\n2\t2\r\n3\t3\r\n4\t4\r\n",
       "The file holds more than 3 records; the first 3 were loaded.", 3},
  };
  for (const Case& c : cases) {
    Frame before;
    before.store.count = 3;
    before.store.samples = {8, 8, 8, 8, 8, 8};
    frame = before;
    const QString path = c.text.isNull() ? dir.filePath(c.name) : File(c.name, c.text);
    Answer(path);
    testsupport::BoxRecorder boxes;
    kCommands.Open(nullptr, frame);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes.boxes[0].text, c.says.contains("%1") ? c.says.arg(path) : c.says) << c.name;
    EXPECT_EQ(boxes.boxes[0].title, "Logger < Open datalog >") << c.name;
    EXPECT_EQ(frame.store.count, c.count) << c.name;
  }
  EXPECT_EQ(frame.store.samples, (std::vector<std::int32_t>{1, 2, 3, 1, 2, 3}));
  EXPECT_FALSE(frame.store.live);
}

// Save As is the documents' Save As: it asks before replacing a file, and
// a failure names the file and the system's reason.
TEST_F(DatalogCommandsTest, SaveAsWritesTheRecordsAndAFailureNamesItsCause) {
  frame.store.count = 2;
  frame.store.step = 3;
  const QString path = dir.filePath("out.log");
  Answer(path);
  kCommands.SaveAs(nullptr, frame);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "2\t3\r\n9\t9\r\n9\t9\r\n");

  const QString unwritable = dir.filePath("none/out.log");
  Answer(unwritable);
  testsupport::BoxRecorder boxes;
  kCommands.SaveAs(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The datalog could not be saved:\n" + unwritable +
                                     "\nNo such file or directory\nAn existing file of that name was left unchanged.");
  EXPECT_EQ(boxes.boxes[0].title, "Logger < Save datalog >");
}

// Clear asks first; Yes leaves nothing of the recording, at the live step.
TEST_F(DatalogCommandsTest, ClearAsksAndThenKeepsNothing) {
  frame.store.step = 7;
  frame.store.live = false;
  testsupport::BoxRecorder boxes(platform::IDNO);
  EXPECT_FALSE(kCommands.Clear(nullptr, frame));
  EXPECT_EQ(frame.store.count, 3);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Erase all?");
  EXPECT_EQ(boxes.boxes[0].title, "Erase");
  boxes.SetAnswer(platform::IDYES);
  EXPECT_TRUE(kCommands.Clear(nullptr, frame));
  EXPECT_EQ(frame.store.count, 0);
  EXPECT_EQ(frame.store.step, 5);
  EXPECT_TRUE(frame.store.live);
  EXPECT_EQ(frame.store.samples, std::vector<std::int32_t>(6, 0));
  EXPECT_EQ(frame.store.shown, 0);
}

// Erase/Config asks first, with No as the default answer; only Yes
// erases, with the settings chosen.
TEST_F(DatalogCommandsTest, TheMemoryEraseAsksFirstAndNoErasesNothing) {
  testsupport::BoxRecorder boxes(platform::IDNO);
  EXPECT_FALSE(kCommands.EraseMemory(nullptr, frame, {3, 2}));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Are you sure to erase datalogger flash memory...., and restart mem data...");
  EXPECT_EQ(boxes.boxes[0].title, "Datalogger < Erase flash memory>");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].defaultAnswer, platform::IDNO);
  EXPECT_TRUE(frame.erases.empty());
  boxes.SetAnswer(platform::IDYES);
  EXPECT_TRUE(kCommands.EraseMemory(nullptr, frame, {3, 2}));
  ASSERT_EQ(frame.erases.size(), 1u);
  EXPECT_EQ(frame.erases[0].recordMaxIndex, 3);
  EXPECT_EQ(frame.erases[0].sampleTimeIndex, 2);
  EXPECT_EQ(frame.store.count, 3) << "an erase leaves the PC datalog";
}

// A read that brought records puts them in place of the recording, taken
// whole; a read that brought none leaves the recording as it was.
TEST_F(DatalogCommandsTest, AMemoryReadTakesItsRecordsWholeOrLeavesTheRecording) {
  frame.store.live = true;
  frame.store.step = 5;
  frame.memoryHolds = {0, 0, 0};
  frame.memoryRecords = {1, 2, 0, 4, 5, 0};
  EXPECT_EQ(kCommands.ReadMemory(nullptr, frame).recordsRead, 0);
  EXPECT_EQ(frame.store.count, 3);
  EXPECT_EQ(frame.store.step, 5);
  EXPECT_TRUE(frame.store.live);

  frame.memoryHolds = {2, 1, 4};
  const MemoryRead read = kCommands.ReadMemory(nullptr, frame);
  EXPECT_EQ(read.recordsRead, 2);
  EXPECT_EQ(read.recordMaxIndex, 1);
  EXPECT_EQ(frame.store.count, 2);
  EXPECT_EQ(frame.store.step, 4);
  EXPECT_FALSE(frame.store.live);
  EXPECT_EQ(frame.store.samples, (std::vector<std::int32_t>{1, 2, 0, 4, 5, 0}));
  EXPECT_EQ(frame.store.shown, 0);
  // Resume goes on in a new live recording, not behind the ECU's records.
  kCommands.Resume(frame);
  EXPECT_EQ(frame.store.count, 0);
  EXPECT_TRUE(frame.store.live);
}

}  // namespace
}  // namespace common::datalog
