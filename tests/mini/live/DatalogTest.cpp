// QueltEFI8's PC datalog: recording, the .log file, the graph arithmetic,
// the side panes' values, the setup dialog and the graph's file commands.
#include <QApplication>
#include <QCheckBox>
#include <QPaintEvent>
#include <QScrollBar>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

#include "FileTexts.h"
#include "PaintCounter.h"
#include "ScreenPicture.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/live/CSetupDataloggerDlg.h"
#include "mini/live/DatalogChannels.h"
#include "mini/core/DatalogFile.h"
#include "mini/live/DatalogPanes.h"
#include "mini/core/WindowCommands.h"
#include "mini/app/DatalogCommands.h"
#include "BoxTitles.h"
#include "platform/Profile.h"
#include "LinkFlagWriter.h"

namespace mini {
namespace {

// Follows the datalog from a live frame into the store, through the .log text and on to the panes
// and the setup dialog. Readings set on a frame enter the store through UpdateLiveViews, at the
// index RecordCount holds; the file functions turn the store into text and back. The window tests
// share a fixture whose file and message boxes are answered by handlers, so the answer has to be
// set before a command runs. Fill gives them a recording with known samples and sets its count.
void Fill(DatalogStore& d, int count) {
  for (int k = 0; k < DatalogStore::kChannels; ++k)
    for (int i = 0; i < count; ++i) d.Sample(k, i) = (i * 37 + k * 1001) % 20011 - 5000;
  d.RecordCount = static_cast<float>(count);
}

TEST(DatalogRecording, ALiveFrameWritesItsChannelsAtTheCountAndALostLinkWritesNothing) {
  FrameModel f;
  f.PagesReady = 1;
  EXPECT_EQ(f.Datalog.RecordCount, 2);  // two empty records to start
  f.LiveValid = 1;
  testsupport::SetLinkFlag(f.EcuConnected, 1);
  f.LiveRpm = 1234.9f;
  f.LiveTps = 12.345f;
  f.LiveEct = -5.5f;
  f.LiveBarometer = 101.3f;
  f.UpdateLiveViews();
  // The count was 2, so the new record lies at index 2. Rpm is kept whole, 1234.9 cut to 1234; the
  // other channels checked are in hundredths: 12.345 gives 1234, -5.5 gives -550.
  EXPECT_EQ(f.Datalog.Sample(0, 2), 1234);
  EXPECT_EQ(f.Datalog.Sample(1, 2), 1234);
  EXPECT_EQ(f.Datalog.Sample(3, 2), -550);
  EXPECT_EQ(f.Datalog.Sample(14, 2), 10130);
  EXPECT_EQ(f.Datalog.RecordCount, 3);
  // Each row breaks one condition alone: paused, a mode other than 0, no valid frame, no link. The
  // count has to stay at 3 after each of them.
  struct {
    int paused, mode, valid, connected;
  } idle[] = {{1, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 0}};
  for (const auto& c : idle) {
    f.DatalogPaused = c.paused;
    f.DatalogSettings.Mode = c.mode;
    f.LiveValid = c.valid;
    testsupport::SetLinkFlag(f.EcuConnected, c.connected);
    f.UpdateLiveViews();
    EXPECT_EQ(f.Datalog.RecordCount, 3);
  }
}

TEST(DatalogRecording, EveryHundredthsWordOfTheFrameIsRecordedAsItReads) {
  // The frame carries these readings in hundredths (word / 100 as a float);
  // the record keeps the hundredths the reading shows, never one less.
  FrameModel f;
  f.PagesReady = 1;
  f.LiveValid = 1;
  testsupport::SetLinkFlag(f.EcuConnected, 1);
  int lost = 0;
  // Not every hundredth has an exact float. The float nearest 0.29 lies just below it, so 100
  // times it, simply cut to an integer, would be 28 and not 29.
  for (int word = 0; word <= 65535; ++word) {
    const float reading = static_cast<float>(word) / 100.0f;
    f.LiveAfr = reading;
    f.LiveAfrWideband = reading;
    f.LiveTps = reading;
    // Set back for each word, so that the record lands at index 2, where it is read below.
    f.Datalog.RecordCount = 2;
    f.UpdateLiveViews();
    // The three channels get the same reading, so one word is the expected sample for each. The
    // count of losses goes up at every mismatch, while only the first eight are printed.
    for (int ch : {1, 5, 11})
      if (f.Datalog.Sample(ch, 2) != word && lost++ < 8)
        ADD_FAILURE() << "channel " << ch << ": " << word << " recorded as " << f.Datalog.Sample(ch, 2);
  }
  EXPECT_EQ(lost, 0);
}

TEST(DatalogRecording, TheStoreIsNeverWrittenPastItsEnd) {
  // A live recording stops advancing at 79000: from there each frame overwrites index 79000. A
  // count already at 80000 or more writes the last record, 79999, and ends at 80000.
  struct {
    float count;
    int index;
    float after;
  } cases[] = {{78999, 78999, 79000}, {79000, 79000, 79000}, {80000, 79999, 80000}, {90000, 79999, 80000}};
  for (const auto& c : cases) {
    FrameModel f;
    f.PagesReady = 1;
    f.LiveValid = 1;
    testsupport::SetLinkFlag(f.EcuConnected, 1);
    f.LiveRpm = 4321;
    f.Datalog.RecordCount = c.count;
    f.UpdateLiveViews();
    EXPECT_EQ(f.Datalog.Sample(0, c.index), 4321) << c.count;
    EXPECT_EQ(f.Datalog.RecordCount, c.after) << c.count;
  }
}

TEST(DatalogFile, EightyThousandRecordsGoThroughAFileUnchanged) {
  DatalogStore out;
  Fill(out, DatalogStore::kSamples);
  out.TimeStep = 0.25f;
  const QByteArray text = WriteDatalogText(out);
  // The header is the count and the step, both with two decimals, split by a tab.
  EXPECT_TRUE(text.startsWith("80000.00\t0.25\r\n"));
  DatalogStore in;
  const DatalogReadResult r = ReadDatalogText(text, in);
  EXPECT_EQ(r.records, 80000);
  // Exactly 80,000 records fill the store without being cut; one line more would set this flag.
  EXPECT_FALSE(r.cutAtCapacity);
  EXPECT_EQ(in.RecordCount, 80000);
  EXPECT_FLOAT_EQ(in.TimeStep, 0.25f);
  EXPECT_EQ(in.Samples, out.Samples);
}

TEST(DatalogFile, TheHeaderGivesTheStepAndTheLinesTheCount) {
  struct {
    const char* header;
    // A step is taken when it is a positive, finite float, blanks before it allowed. 1e300 is too
    // large for a float and 1e-300 too small to differ from 0, so both keep the old step; 3e38
    // still fits.
    float step;
  } cases[] = {{"120.00\t0.10\r\n", 0.1f}, {"5\t  1.00\r\n", 1.0f}, {"5\tabc\r\n", 0.5f},
               {"5\t0\r\n", 0.5f},        {"5\t-0.05\r\n", 0.5f}, {"5\tnan\r\n", 0.5f},
               {"5\tinf\r\n", 0.5f},      {"5\t1e300\r\n", 0.5f}, {"5\t1e-300\r\n", 0.5f},
               {"5\t3e38\r\n", 3e38f}};
  for (const auto& c : cases) {
    DatalogStore d;
    // The step the store holds beforehand, unlike the good ones in the table, shows whether a bad
    // header left it alone.
    d.TimeStep = 0.5f;
    d.Sample(0, 1) = 99;
    // One record of 15 numbers under each header, so the count has to come out as 1, whether the
    // header says 5 or 120.
    const QByteArray text = QByteArray(c.header) + "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\r\n";
    ReadDatalogText(text, d);
    EXPECT_FLOAT_EQ(d.TimeStep, c.step) << c.header;
    EXPECT_EQ(d.RecordCount, 1) << c.header;  // the header's 120 is not used
    EXPECT_EQ(d.Sample(14, 0), 15);
    EXPECT_EQ(d.Sample(0, 1), 99);  // past the count: left alone
  }
}

TEST(DatalogFile, AFileLongerThanTheStoreStopsAtEightyThousand) {
  DatalogStore out;
  Fill(out, DatalogStore::kSamples);
  QByteArray text = WriteDatalogText(out);
  // Record 80,001. Its sevens would show in the comparison below if they were written over a
  // loaded sample.
  text += "7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\r\n";
  DatalogStore in;
  const DatalogReadResult r = ReadDatalogText(text, in);
  EXPECT_TRUE(r.cutAtCapacity);
  EXPECT_EQ(in.RecordCount, 80000);
  EXPECT_EQ(in.Samples, out.Samples);
}

TEST(DatalogGraph, SamplesLieBetweenRowFiveAndThePlotHeight) {
  struct {
    // The row is plot - v x (plot - 5) / max: for 50 of 100 on a plot of 200 it is 200 - 97.5 =
    // 102.5. Values outside the scale are not held, so 150 gives -92.5, and a maximum of 0 gives
    // the bottom row instead of a division by zero.
    double v, max, plot, row;
  } cases[] = {{0, 100, 200, 200}, {100, 100, 200, 5}, {50, 100, 200, 102.5},
               {150, 100, 200, -92.5}, {-10, 100, 200, 219.5}, {5, 0, 200, 200}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(DatalogRow(c.v, c.max, c.plot), c.row) << c.v;
  // Channel 0 is stored as whole rpm and shown as it is; channel 5 is stored in hundredths, so
  // 1470 shows 14.7.
  EXPECT_DOUBLE_EQ(DatalogShownValue(0, 1234), 1234);
  EXPECT_DOUBLE_EQ(DatalogShownValue(5, 1470), 14.7);
}

TEST(DatalogGraph, TheTimeGridLabelsItsLinesBySeconds) {
  struct {
    float step;
    int count;
    // A line's position is a record index and its label that index times the step: 200 x 0.05 is
    // 10 seconds. With 401 records the last index is 400, which still gets its line; a step of 0
    // gives no lines at all.
    std::vector<std::pair<double, const char*>> lines;
  } cases[] = {
      {0.05f, 401, {{200, "10"}, {400, "20"}}},
      {1.0f, 101, {{50, "50"}, {100, "100"}}},
      {0.5f, 81, {{40, "20"}, {80, "40"}}},
      {0.05f, 2, {}},
      {0.0f, 1000, {}},
  };
  for (const auto& c : cases) {
    const auto lines = DatalogTimeGrid(c.count, c.step);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.step;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].x, c.lines[i].first, 1e-3);
      EXPECT_EQ(lines[i].label, c.lines[i].second);
    }
  }
}

TEST(DatalogGraph, TheKeptTimeGridEqualsOneBuiltAtOnceAsRecordsComeGoAndTheStepChanges) {
  // Counts as a recording grows a record or a few at a time, a clear, a
  // longer log loaded, and a new step.
  const struct {
    int count;
    float step;
  } steps[] = {{2, 0.05f},  {3, 0.05f},   {199, 0.05f}, {200, 0.05f}, {201, 0.05f}, {260, 0.05f},
               {607, 0.05f}, {2, 0.05f},   {4001, 0.05f}, {4001, 1.0f}, {4100, 1.0f}, {90, 0.5f},
               {91, 0.5f},  {2000, 0.0f}, {2001, 0.05f}};
  // One object lives through all the steps, so each call starts from the lines the call before
  // left. That is what a shrinking count, 607 to 2, or a new step at the same count, 4001, puts to
  // the test.
  DatalogTimeGridLines kept;
  for (const auto& s : steps) {
    const std::vector<TimeGridLine>& lines = kept.For(s.count, s.step);
    const std::vector<TimeGridLine> whole = DatalogTimeGrid(s.count, s.step);
    ASSERT_EQ(lines.size(), whole.size()) << s.count << " " << s.step;
    for (size_t i = 0; i < lines.size(); ++i) {
      // Compared exactly, not within a tolerance: lines added bit by bit must equal those built at
      // once.
      EXPECT_EQ(lines[i].x, whole[i].x) << s.count << " " << s.step << " line " << i;
      EXPECT_EQ(lines[i].label, whole[i].label) << s.count << " " << s.step << " line " << i;
    }
  }
}

TEST(DatalogPanes, TheHandleMapsThePaneOntoTheRecordsAndStaysInsideTheStore) {
  struct {
    // The cursor is (x - left) x count / (right - left): 50 x 880 / 440 = 100. It is held between
    // 0 and the count, so it can stand one past the last record, but never beyond 79999. No
    // records or a pane without width give 0.
    int x, left, right, count, cursor;
  } cases[] = {{150, 100, 540, 880, 100}, {100, 100, 540, 880, 0},     {600, 100, 540, 880, 880},
               {50, 100, 540, 880, 0},    {600, 100, 540, 0, 0},       {600, 100, 100, 880, 0},
               {600, 100, 540, 80000, 79999}};
  for (const auto& c : cases)
    EXPECT_EQ(DatalogCursorAt(c.x, c.left, c.right, c.count), c.cursor) << c.x << " " << c.count;
  // The way back from cursor to handle: 100 + 440 x 440 / 880 = 320. With no records or no width
  // the handle rests at the left edge.
  EXPECT_EQ(DatalogHandleX(100, 440, 440, 880), 320);
  EXPECT_EQ(DatalogHandleX(100, 440, 440, 1760), 210);  // more records: the handle moves left
  EXPECT_EQ(DatalogHandleX(100, 440, 5, 0), 100);
  EXPECT_EQ(DatalogHandleX(100, 0, 5, 10), 100);
  // A cursor may equal the count or be negative, so the index used for reading a sample is held
  // inside 0 to 79999.
  EXPECT_EQ(DatalogValueIndex(80000), 79999);
  EXPECT_EQ(DatalogValueIndex(-3), 0);
}

TEST(DatalogPanes, TheLegendAndTheValueLinesScaleEachChannel) {
  struct {
    int channel;
    double max;
    // Seven labels from the top down. Channel 0 is shown in thousands and channel 3 in tens, both
    // down to 0, while channel 5 covers only the upper half, 20 to 10, in steps of 10 / 6.
    std::vector<const char*> labels;
    // The shift is twice as large for a label of 10 or more: 16 against 8, and 20 against 10 for
    // channel 3.
    std::vector<int> dy;
  } cases[] = {
      {5, 20, {"20.0", "18.3", "16.7", "15.0", "13.3", "11.7", "10.0"}, {16, 16, 16, 16, 16, 16, 16}},
      {0, 15000, {"15.0", "12.5", "10.0", "7.5", "5.0", "2.5", "0.0"}, {16, 16, 16, 8, 8, 8, 8}},
      {3, 140, {"14.0", "11.7", "9.3", "7.0", "4.7", "2.3", "0.0"}, {20, 20, 10, 10, 10, 10, 10}},
  };
  for (const auto& c : cases) {
    const auto ticks = DatalogLegendTicks(c.channel, c.max);
    ASSERT_EQ(ticks.size(), 7u);
    for (int t = 0; t < 7; ++t) {
      EXPECT_EQ(ticks[t].text, c.labels[t]) << c.channel << " " << t;
      EXPECT_EQ(ticks[t].dy, c.dy[t]) << c.channel << " " << t;
    }
  }
  EXPECT_EQ(DatalogValueLine(0, 1234), "1234 Rpm");
  // The decimals depend on the channel: 4550 hundredths are shown with one, as 45.5, and 1470 of
  // channel 11 with two, as 14.70.
  EXPECT_EQ(DatalogValueLine(1, 4550), "45.5 Tps [%]");
  EXPECT_EQ(DatalogValueLine(3, 8526), QString::fromUtf8("85.3 Engine Temp [\u0E10c]"));
  EXPECT_EQ(DatalogValueLine(11, 1470), "14.70 AFR-Ex");
}

TEST(DatalogPanes, ThePanesShareTheWidthInSixths) {
  // A sixth of 600 is 100: the legend takes one, the graph 4.4 and the values the remaining 0.6.
  // The strip is 17 high, which leaves 400 - 150 - 17 = 233 for the panes below it.
  const DatalogPaneRects r = PlaceDatalogPanes(600, 400, 150);
  EXPECT_EQ(r.strip, QRect(0, 150, 600, 17));
  EXPECT_EQ(r.legend, QRect(0, 167, 100, 233));
  EXPECT_EQ(r.graph, QRect(100, 167, 440, 233));
  EXPECT_EQ(r.values, QRect(540, 167, 60, 233));
  // The sixth is cut to a whole number first: 7 / 6 is 1, so the values start at 5, not at 6 as
  // nine tenths of 7 would give.
  const DatalogPaneRects narrow = PlaceDatalogPanes(7, 40, 0);
  EXPECT_EQ(narrow.graph.left(), 1);
  EXPECT_EQ(narrow.values.left(), 5);
}

class DatalogWindow : public ::testing::Test {
 protected:
  DatalogWindow()
      : frame(std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini")))) {
    page.resize(900, 400);
    panes = std::make_unique<CDatalogPanes>(frame, frame.DatalogPanes, &page);
    // On a page 900 wide a sixth is 150, so the graph pane runs from 150 to 810, 660 pixels. The
    // handle and repaint tests count on these numbers.
    panes->Place(900, 400, 0);
  }
  // The handlers are set for the whole program, not for this window, so one left behind would
  // answer the boxes of later tests.
  ~DatalogWindow() override {
    platform::SetFileHandlerForTest(nullptr);
    platform::SetModalHandlerForTest(nullptr);
  }
  // Gives the same path to Open and to Save As; the handler keeps its own copy of it.
  void AnswerFiles(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
  }

  // The order matters. The frame's profile is placed in the folder, so the folder comes first; the
  // panes refer to the frame and the page, so they come last and are destroyed first.
  QTemporaryDir dir;
  CMainFrame frame;
  QWidget page;
  std::unique_ptr<CDatalogPanes> panes;
};

TEST_F(DatalogWindow, SaveAsAndOpenCarryTheLogAndFailuresAreToldWithTheStoreKept) {
  Fill(frame.Datalog, 500);
  frame.Datalog.TimeStep = 0.1f;
  const QString path = dir.filePath("run.log");
  AnswerFiles(path);
  panes->MainView->OnLogSaveAs();
  ASSERT_TRUE(QFile::exists(path));
  const std::vector<std::int32_t> saved = frame.Datalog.Samples;

  // An existing file is replaced only on Yes.
  frame.Datalog.RecordCount = 3;
  {
    testsupport::BoxRecorder boxes(platform::IDNO);
    panes->MainView->OnLogSaveAs();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "File is already exists, Do you want replace it?");
  }
  // Count and step are changed so that Open has to bring both back from the file.
  frame.Datalog.RecordCount = 2;
  frame.Datalog.TimeStep = 0.05f;
  panes->MainView->OnLogOpen();
  EXPECT_EQ(frame.Datalog.RecordCount, 500);
  EXPECT_FLOAT_EQ(frame.Datalog.TimeStep, 0.1f);
  EXPECT_EQ(frame.Datalog.Samples, saved);

  testsupport::BoxRecorder boxes;
  AnswerFiles(dir.filePath("missing.log"));
  panes->MainView->OnLogOpen();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(boxes.boxes[0].text.startsWith("The datalog could not be opened"));
  EXPECT_EQ(frame.Datalog.RecordCount, 500);
  // The folder does not exist, so the file cannot be created and the save must report it.
  AnswerFiles(dir.filePath("no/such/folder/run.log"));
  panes->MainView->OnLogSaveAs();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_TRUE(boxes.boxes[1].text.startsWith("The datalog could not be saved"));
}

// Every box of the datalogger names the program (or its datalogger) and
// its topic: Open's refusals and notice, Save As's question and failure,
// Clear's question and the erase question of the ECU's flash datalog.
TEST_F(DatalogWindow, EveryDatalogBoxTitleNamesTheProgramAndItsTopic) {
  const QString open = "TORQUILL v2015 < Open datalog >", save = "TORQUILL v2015 < Save datalog >";
  const QStringList names = {"TORQUILL v2015", "Datalogger", "Datalogger v1.0"};
  // Each row gives a file's content, none meaning that the file is absent, whether Save As or Open
  // is run, and the title expected on its box.
  testsupport::ExpectFileBoxTitles(
      dir.path(),
      {
          {"a missing file", {}, false, open},
          {"no datalog", "1\t2\t3\r\n", false, open},
          {"a file beyond the store", testsupport::LogText("80001.00\t0.05", 80001, 15), false, open},
          {"a file to replace", "old", true, save},
          {"a folder that is missing", {}, true, save},
      },
      [&](bool saveAs) { saveAs ? panes->MainView->OnLogSaveAs() : panes->MainView->OnLogOpen(); }, names);
  // Answers No, so Clear and the erase command ask their question and go no further; each has to
  // leave one box.
  testsupport::BoxRecorder no(platform::IDNO);
  panes->MainView->OnLogClear();
  MiniDatalogCommands().EraseMemory(nullptr, frame, {});
  ASSERT_EQ(no.boxes.size(), 2u);
  for (const platform::BoxRequest& box : no.boxes) EXPECT_TRUE(testsupport::NamesOneOfAndATopic(box.title, names));
}

TEST_F(DatalogWindow, OpenOfAFileThatIsNoDatalogIsToldAndKeepsTheRecording) {
  Fill(frame.Datalog, 500);
  frame.Datalog.TimeStep = 0.1f;
  // Count, step, cursor and a hidden channel are all set to values of their own, so a load that
  // changes the frame before it refuses the file is caught.
  frame.Datalog.Cursor = 77;
  frame.DatalogChannelShown[4] = 0;
  const std::vector<std::int32_t> samples = frame.Datalog.Samples;
  for (const testsupport::MisfitFile& c : testsupport::NoDatalogFiles()) {
    const QString path = dir.filePath(c.name);
    // A fatal failure inside a helper ends only the helper; this wrapper ends the test as well, so
    // Open does not run on a file that was not written.
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, c.text));
    AnswerFiles(path);
    testsupport::BoxRecorder boxes;
    panes->MainView->OnLogOpen();
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes.boxes[0].text, "The file\n" + path + "\nis not a datalog file of this program: " + c.says +
                                       ".\nThe recorded datalog was left as it was.");
    EXPECT_EQ(frame.Datalog.RecordCount, 500) << c.name;
    EXPECT_FLOAT_EQ(frame.Datalog.TimeStep, 0.1f) << c.name;
    EXPECT_EQ(frame.Datalog.Cursor, 77) << c.name;
    EXPECT_EQ(frame.DatalogChannelShown[4], 0) << c.name;
    EXPECT_TRUE(frame.Datalog.Samples == samples) << c.name;
  }
}

TEST_F(DatalogWindow, ClearAsksAndStartsAgainAtTwoRecords) {
  frame.Datalog.RecordCount = 300;
  testsupport::BoxRecorder boxes(platform::IDNO);
  panes->MainView->OnLogClear();
  EXPECT_EQ(frame.Datalog.RecordCount, 300);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "Datalogger v1.0 < Erase all data display >");
  // The same recorder now answers Yes, so the two calls of Clear differ in the answer alone.
  boxes.SetAnswer(platform::IDYES);
  panes->MainView->OnLogClear();
  EXPECT_EQ(frame.Datalog.RecordCount, 2);
  panes->MainView->OnLogStop();
  EXPECT_EQ(frame.DatalogPaused, 1);
  panes->MainView->OnLogResume();
  EXPECT_EQ(frame.DatalogPaused, 0);
}

// After Open the panes show the opened file alone: every pane repaints,
// the cursor lies inside the file, and nothing of the recording before
// stays behind its records.
TEST_F(DatalogWindow, OpenShowsTheFileAloneInEveryPaneWithTheCursorInsideIt) {
  Fill(frame.Datalog, 3000);
  // Far beyond the file opened below: left as it is, the cursor would stand at 1945 x 0.25, some
  // 486 seconds into a log of 50.
  frame.Datalog.Cursor = 1945;
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  // The first paints are done before the counters go in, so that what they count comes from Open.
  QApplication::processEvents();
  // 200 records of 0.25 s: a file of 50 s.
  const QString path = dir.filePath("fifty.log");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, testsupport::LogText("200.00\t0.25", 200, 15)));
  PaintCounter strip, graph, legend, values;
  panes->TopView->installEventFilter(&strip);
  // The graph and the legend are scroll areas, which paint on their viewport, so the counter has
  // to watch that and not the pane itself.
  panes->MainView->viewport()->installEventFilter(&graph);
  panes->LeftView->viewport()->installEventFilter(&legend);
  panes->RightView->installEventFilter(&values);
  AnswerFiles(path);
  panes->MainView->OnLogOpen();
  QApplication::processEvents();
  EXPECT_EQ(frame.Datalog.RecordCount, 200);
  const double seconds = frame.Datalog.Cursor * static_cast<double>(frame.Datalog.TimeStep);
  EXPECT_GE(seconds, 0.0);
  EXPECT_LE(seconds, 50.0);
  // Fill had put 14992 here; a record past the opened file's 200 has to read 0.
  EXPECT_EQ(frame.Datalog.Sample(3, 1000), 0) << "a sample of the recording before";
  EXPECT_GT(strip.paints, 0);
  EXPECT_GT(graph.paints, 0);
  EXPECT_GT(legend.paints, 0);
  EXPECT_GT(values.paints, 0);
}

// Open of a file longer than the store takes its first 80,000 records and
// says so; the records past them go nowhere: a record written past a
// channel's end would land at the start of the next channel.
TEST_F(DatalogWindow, OpenOfAFileLongerThanTheStoreTakesItsFirstRecordsAndNothingPastThem) {
  const QString path = dir.filePath("long.log");
  // Sample (channel c, record k) of the file is 15 k + c: every one is its own.
  ASSERT_NO_FATAL_FAILURE(
      testsupport::WriteText(path, "80003.00\t0.05\r\n" + testsupport::CountingRecords(80003, 15)));
  AnswerFiles(path);
  testsupport::BoxRecorder boxes;
  panes->MainView->OnLogOpen();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The file holds more than 80,000 records; the first 80,000 were loaded.");
  EXPECT_EQ(frame.Datalog.RecordCount, 80000);
  // Since each sample is unique, a stray write shows up. Channel 0 of record 80000 is 1200000 and
  // would land in channel 1, record 0, where 1 is due.
  EXPECT_TRUE(testsupport::HoldsCountingRecords(
      [&](int channel, int record) { return frame.Datalog.Sample(channel, record); }, 80000, 15));
}

// The header's count is not this program's count: only the record lines
// are, so the box after Open speaks of the lines alone, whatever the
// header claims.
TEST_F(DatalogWindow, TheBoxAfterOpenSpeaksOfTheLinesTheFileHoldsNotOfItsHeader) {
  struct Case {
    const char* header;
    int lines;     // record lines in the file
    QString says;  // the box's text; none for no box
    int count;     // the records in the store afterwards
  };
  const QString cut = "The file holds more than 80,000 records; the first 80,000 were loaded.";
  // Each header is paired with a number of lines it may contradict. 999999 over 80,000 lines gives
  // no box, as the lines just fit, while 2 over 80,003 lines does.
  const Case cases[] = {
      {"999999.00\t0.05", 40, {}, 40},         {"999999.00\t0.05", 80000, {}, 80000},
      {"999999.00\t0.05", 80003, cut, 80000},  {"80000.00\t0.05", 80000, {}, 80000},
      {"2.00\t0.05", 80003, cut, 80000},       {"40.00\t0.05", 40, {}, 40},
  };
  const QString path = dir.filePath("ride.log");
  for (const Case& c : cases) {
    const std::string name = std::string(c.header) + " over " + std::to_string(c.lines) + " lines";
    ASSERT_NO_FATAL_FAILURE(
        testsupport::WriteText(path, QByteArray(c.header) + "\r\n" + testsupport::CountingRecords(c.lines, 15)));
    AnswerFiles(path);
    testsupport::BoxRecorder boxes;
    panes->MainView->OnLogOpen();
    if (c.says.isEmpty()) {
      EXPECT_TRUE(boxes.boxes.empty()) << name;
    } else {
      ASSERT_EQ(boxes.boxes.size(), 1u) << name;
      EXPECT_EQ(boxes.boxes[0].text, c.says) << name;
    }
    EXPECT_EQ(frame.Datalog.RecordCount, c.count) << name;
    EXPECT_TRUE(testsupport::HoldsCountingRecords(
        [&](int channel, int record) { return frame.Datalog.Sample(channel, record); }, c.count, 15))
        << name;
  }
}

// Clear leaves nothing of an opened file: Save As then writes the two
// empty records a fresh datalog starts with, at the live poll's step.
TEST_F(DatalogWindow, ClearLeavesNothingOfAnOpenedFileAndTakesTheLiveStep) {
  frame.MonitorInterval = 5;  // a live record every 0.05 s
  const QString opened = dir.filePath("slow.log");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(opened, testsupport::LogText("40.00\t0.25", 40, 15)));
  AnswerFiles(opened);
  panes->MainView->OnLogOpen();
  // The file must really be loaded with its own step, or the clearing below would prove nothing.
  ASSERT_EQ(frame.Datalog.RecordCount, 40);
  ASSERT_FLOAT_EQ(frame.Datalog.TimeStep, 0.25f);
  {
    testsupport::BoxRecorder yes(platform::IDYES);
    panes->MainView->OnLogClear();
  }
  const QString saved = dir.filePath("cleared.log");
  AnswerFiles(saved);
  panes->MainView->OnLogSaveAs();
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray empty = "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
  // The step written is the live 0.05, from the monitor interval of 5, and not the 0.25 of the
  // opened file.
  EXPECT_EQ(f.readAll(), "2.00\t0.05\r\n" + empty + empty);
}

TEST_F(DatalogWindow, DraggingTheHandleMovesTheCursorAndPaintingSurvivesAnyCursor) {
  Fill(frame.Datalog, 1000);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  // Paints at once instead of waiting for the event loop, so the handle's position is read after a
  // paint with this recording.
  panes->TopView->repaint();
  const QPoint handle = panes->TopView->HandleCenter;
  EXPECT_EQ(handle.x(), 150);  // the graph pane's left edge for cursor 0
  QTest::mousePress(panes->TopView, Qt::LeftButton, {}, handle);
  QTest::mouseMove(panes->TopView, QPoint(150 + 330, handle.y()));  // half of 660
  // 330 of the pane's 660 pixels over 1000 records is record 500.
  EXPECT_EQ(frame.Datalog.Cursor, 500);
  // Far right of the pane, which ends at 810: the cursor stops at the count, 1000, not at the last
  // index, 999.
  QTest::mouseMove(panes->TopView, QPoint(2000, handle.y()));
  EXPECT_EQ(frame.Datalog.Cursor, 1000);
  QTest::mouseRelease(panes->TopView, Qt::LeftButton, {}, QPoint(2000, handle.y()));
  EXPECT_EQ(panes->TopView->HandleDragging, 0);
  // The first and last index of the store and one value beyond each end; painting has to get
  // through them all without reading outside the store.
  for (int cursor : {0, 79999, 80000, -5}) {
    frame.Datalog.Cursor = cursor;
    panes->MainView->viewport()->repaint();
    panes->RightView->repaint();
  }
}

// The paint events each widget gets, the widest of their rectangles and
// what they cover together.
struct PaintLog : QObject {
  // Keyed by the receiving object, as a single filter on the application sees the events of all
  // widgets. An object that got no paint reads as 0.
  std::map<QObject*, int> paints, widest;
  std::map<QObject*, QRegion> covered;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints[o];
      widest[o] = std::max(widest[o], static_cast<QPaintEvent*>(e)->rect().width());
      covered[o] += static_cast<QPaintEvent*>(e)->region();
    }
    // The event is passed on, so the widgets still paint while being logged.
    return false;
  }
};

TEST_F(DatalogWindow, RecordsAddedShowWhatAWholePaintShowsAndRepaintOnlyWhatTheyChanged) {
  struct Case {
    const char* name;
    // The records present at the start, those added while logging, how many come between two
    // rounds of events, and the cursor's record.
    int from, records, perPaint, cursor;
    bool cursorRecordWritten;  // the values under the cursor change
    bool scrollBarComes;       // the graph's scroll bar takes its height
    bool ecuCountMoves = false;  // the ECU's datalog count changes too
  };
  // The graph pane is 660 records wide.
  const Case cases[] = {
      {"growing", 100, 12, 1, 0, false, false},
      {"growing, two records between paints", 300, 12, 2, 40, false, false},
      {"reaching the width and moving on", 655, 12, 1, 0, false, true},
      {"moving on", 3000, 12, 1, 2900, false, false},
      {"moving on, three records between paints", 5000, 12, 3, 0, false, false},
      {"a new second's label past the end", 395, 6, 1, 0, false, false},
      {"writing the record under the cursor", 700, 12, 1, 705, true, false},
      {"the ECU's record count moving", 900, 12, 1, 0, false, false, true},
  };
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  frame.PagesReady = 1;
  frame.LiveValid = 1;
  testsupport::SetLinkFlag(frame.EcuConnected, 1);
  frame.EcuDatalogRecords = 7;
  for (const Case& c : cases) {
    Fill(frame.Datalog, c.from);
    frame.Datalog.Cursor = c.cursor;
    panes->RepaintAll();
    // This adds a record of its own, so logging starts at from + 1 records. In the case with the
    // cursor at 705 the loop writes 701 to 712 and reaches it on the fifth.
    frame.UpdateLiveViews();  // the graph scrolled to the end as a recording has it
    QApplication::processEvents();
    PaintLog log;
    // Installed once the pending events are done, so the whole repaint of the setup above is not
    // logged.
    qApp->installEventFilter(&log);
    for (int k = 0; k < c.records; ++k) {
      frame.LiveRpm = static_cast<float>((k * 1237) % 9000);
      frame.LiveTps = static_cast<float>((k * 7) % 100);
      frame.LiveAfr = 11.0f + static_cast<float>(k % 5);
      if (c.ecuCountMoves) frame.EcuDatalogRecords = 100 + k * 13;
      frame.UpdateLiveViews();
      panes->RepaintValues();
      // Repaint requests wait until events are processed, so several records share one paint when
      // perPaint is above 1.
      if ((k + 1) % c.perPaint == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    // Removed before the comparison with a whole paint, whose own painting must not enter the log.
    qApp->removeEventFilter(&log);
    EXPECT_TRUE(testsupport::ShowsWhatAWholePaintShows(page)) << c.name;

    // Behind the panes only the graph's scroll bar, as its thumb moves.
    const QScrollBar* scrollBar = panes->MainView->horizontalScrollBar();
    // The bar's place in the page's coordinates, the ones in which the page's painted region is
    // logged.
    const QRect bar(scrollBar->mapTo(&page, QPoint(0, 0)), scrollBar->size());
    EXPECT_TRUE((log.covered[&page] - bar).isEmpty()) << c.name << ": the page behind the panes stays";
    EXPECT_LE(log.widest[panes->TopView], 40) << c.name << ": the strip repaints its handle";
    // A new scroll bar changes the graph's height, so the limits below, meant for panes that keep
    // their size, do not apply.
    if (c.scrollBarComes) continue;
    EXPECT_EQ(log.paints[panes->LeftView->viewport()], 0) << c.name << ": the legend stays";
    if (c.ecuCountMoves) {
      EXPECT_GT(log.paints[panes->RightView], 0) << c.name;
      EXPECT_TRUE((log.covered[panes->RightView] - QRect(0, -2, panes->RightView->width(), 40)).isEmpty())
          << c.name << ": only the count's line";
    } else if (c.cursorRecordWritten) {
      EXPECT_GT(log.paints[panes->RightView], 0) << c.name << ": the values under the cursor";
    } else {
      EXPECT_EQ(log.paints[panes->RightView], 0) << c.name << ": the values stay";
      EXPECT_GT(log.paints[panes->MainView->viewport()], 0) << c.name;
      // At most 65 of the pane's 660 pixels in one paint, even with three records waiting.
      EXPECT_LE(log.widest[panes->MainView->viewport()], 3 * 5 + 50) << c.name << ": the graph's end";
    }
  }
}

TEST_F(DatalogWindow, TheSetupDialogShowsTheSettingsAndReachesTheEcuOnlyOverALink) {
  CSetupDataloggerDlg dlg(frame);
  EXPECT_EQ(dlg.SampleTimeList->currentText(), "50 ms");
  EXPECT_EQ(dlg.RecordMaxList->currentText(), "5,000");
  EXPECT_EQ(dlg.ModeList->currentText(), "Realtime mornitor");
  const char* maxima[] = {"15000", "100", "110", "140", "60", "20", "20", "60",
                          "20",    "15",  "380", "20",  "200", "100", "110"};
  for (int k = 0; k < 15; ++k) {
    EXPECT_TRUE(dlg.ShowChecks[k]->isChecked());
    EXPECT_EQ(dlg.MaxEdits[k]->text(), maxima[k]);
  }
  // The fixture's frame has no link, so the controls that concern the ECU are disabled.
  EXPECT_FALSE(dlg.ModeList->isEnabled());
  EXPECT_FALSE(dlg.SampleTimeList->isEnabled());
  EXPECT_FALSE(dlg.ReadButton->isEnabled());

  // The ECU's memory through a window that only counts what it is asked.
  struct CountingWindow : WindowCommands {
    void OnCommand(int) override {}
    void RepaintLiveView() override {}
    int RunFlashDatalogErase(const common::datalog::MemorySettings& s, QWidget*) override {
      // Keeps the settings along with the count; the -1 they start from means that no erase was
      // asked for.
      ++erases, recordMax = s.recordMaxIndex, sampleTime = s.sampleTimeIndex;
      return 0;
    }
    common::datalog::MemoryRead RunFlashDatalogRead(QWidget*) override {
      ++reads;
      return {};
    }
    int reads = 0, erases = 0, recordMax = -1, sampleTime = -1;
  } window;
  FrameModel model;
  testsupport::SetLinkFlag(model.EcuConnected, 1);
  model.Window = &window;
  CSetupDataloggerDlg linked(model);
  EXPECT_TRUE(linked.ModeList->isEnabled());
  // A link alone is not enough: Read, like the sample time list, waits until the mode list stands
  // at its second entry.
  EXPECT_FALSE(linked.ReadButton->isEnabled());
  linked.ModeList->setCurrentIndex(1);
  EXPECT_TRUE(linked.SampleTimeList->isEnabled());
  ASSERT_TRUE(linked.ReadButton->isEnabled());
  linked.RecordMaxList->setCurrentIndex(3);
  linked.SampleTimeList->setCurrentIndex(2);
  // In place before the clicks, so that a question they raise is answered with Yes.
  testsupport::BoxRecorder yes(platform::IDYES);
  linked.EraseConfigButton->click();
  linked.ReadButton->click();
  EXPECT_EQ(window.erases, 1);
  // The erase gets the positions chosen in the lists, 3 and 2, not the texts shown there.
  EXPECT_EQ(window.recordMax, 3);
  EXPECT_EQ(window.sampleTime, 2);
  EXPECT_EQ(window.reads, 1);
}

TEST_F(DatalogWindow, OkClampsEachMaximumAndCancelKeepsTheFrame) {
  struct {
    int channel;
    const char* text;
    // Each channel has its own ceiling, 16000 for channel 0 and 250 for channel 14, while 0 and an
    // empty text become 1. A number is read up to the first character that does not belong to it,
    // so " 75x" gives 75.
    float stored;
  } cases[] = {{0, "20000", 16000}, {0, "0", 1}, {0, "", 1}, {4, " 75x", 75}, {14, "300", 250}};
  for (const auto& c : cases) {
    CSetupDataloggerDlg dlg(frame);
    dlg.MaxEdits[c.channel]->setText(c.text);
    dlg.ShowChecks[2]->setChecked(false);
    // The same edits are made twice: Cancel has to drop them here, and OK in a fresh dialog has to
    // store them.
    dlg.reject();
    EXPECT_EQ(frame.DatalogChannelShown[2], 1);
    CSetupDataloggerDlg ok(frame);
    ok.MaxEdits[c.channel]->setText(c.text);
    ok.ShowChecks[2]->setChecked(false);
    ok.OnOK();
    EXPECT_EQ(frame.DatalogChannelMax[c.channel], c.stored) << c.text;
    EXPECT_EQ(frame.DatalogChannelShown[2], 0);
    // OK hid channel 2; it is shown again because the next row expects a 1 after its Cancel.
    frame.DatalogChannelShown[2] = 1;
  }
}

}  // namespace
}  // namespace mini
