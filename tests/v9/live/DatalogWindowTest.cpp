/*
 * Drives the datalogger window through its log commands, mouse events and live capture, then
 * checks the frame it works on. The fixture opens one window on one FrameModel; calls such as
 * OnLogOpen and OnLogSaveAs change that frame, and the tests read the result back from the frame
 * and from the view's State. A file handler stands in for the file dialogs by returning a path,
 * and a BoxRecorder collects the message boxes with their texts and titles. File handler and
 * overlay filler are hooks outside the window object that hold lambdas over test locals, so they
 * have to be cleared again. The last test compares pixels: records painted as they arrive must
 * look like one whole paint.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include "platform/widgets/Dialogs.h"
#include "support/BoxTitles.h"
#include "support/FileTexts.h"
#include "support/ScreenPicture.h"
#include "support/TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/live/CMsDatalogDlg.h"
#include "v9/live/CMsDatalogWnd.h"

namespace {

class DatalogWindow : public ::testing::Test {
 protected:
  // The datalog is reset before the window exists, so the window starts on an empty recording. The
  // final processEvents lets the show and the first paint happen before the test body runs.
  void SetUp() override {
    v9::ResetDatalog(frame);
    frame.DatalogWndOpen = true;
    wnd = new v9::CMsDatalogWnd(frame);
    wnd->CreateFrame();
    wnd->resize(900, 500);
    wnd->show();
    QApplication::processEvents();
  }
  // The file handler goes first because the tests' lambdas refer to locals that are gone by now.
  // The second processEvents lets work queued by close() finish while the frame still exists.
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    if (wnd) wnd->close();
    QApplication::processEvents();
  }
  // Declared before the window pointer because the window works on this very object; it has to
  // outlive the window.
  v9::FrameModel frame;
  // A QPointer turns null when its window is destroyed, so TearDown can test it even after a test
  // that closed the window itself.
  QPointer<v9::CMsDatalogWnd> wnd;
};

TEST_F(DatalogWindow, TitleAndScrollHeightFollowTheShownChannels) {
  EXPECT_EQ(wnd->windowTitle(), "Data Logger v2.0...");
  // Clearing every flag first makes the result independent of the channels that ResetDatalog
  // leaves shown. The four flags set next are the only ones that count towards the 398 pixels.
  for (bool& b : frame.DatalogChannelShown) b = false;
  for (int c : {0, 1, 4, 8}) frame.DatalogChannelShown[c] = true;
  // The flags are changed behind the view's back, so the height is worked out again here before it
  // is read.
  wnd->View()->OnInitialUpdate();
  EXPECT_EQ(wnd->View()->ScrollHeight, 398);
}

TEST_F(DatalogWindow, ResumeStopAndNewSwitchTheCapture) {
  frame.DatalogRecordCount = 120;
  // The write index stands in the middle of the recording, as it does after reviewing. Resume has
  // to move it from 40 to the count of 120, or new records would overwrite records 40 to 119.
  frame.DatalogWriteIndex = 40;
  wnd->OnLogResume();
  EXPECT_TRUE(frame.DatalogRecording);
  EXPECT_EQ(frame.DatalogWriteIndex, 120) << "capture goes on behind the last record";
  wnd->OnLogStop();
  EXPECT_FALSE(frame.DatalogRecording);
  // Recording is switched on again so that New has something to stop, and one sample is set so
  // that wiping the samples shows as well as the count of 0.
  frame.DatalogRecording = true;
  frame.Sample(0, 5) = 99;
  wnd->OnLogNew();
  EXPECT_FALSE(frame.DatalogRecording);
  EXPECT_EQ(frame.DatalogRecordCount, 0);
  EXPECT_EQ(frame.Sample(0, 5), 0);
}

TEST_F(DatalogWindow, ClosingClearsTheOpenFlagAndKeepsRecording) {
  bool closed = false;
  // The callback only sets a local flag; it is checked after processEvents, so a call that comes
  // from queued work is seen too.
  wnd->Closed = [&] { closed = true; };
  frame.DatalogRecording = true;
  wnd->close();
  QApplication::processEvents();
  EXPECT_FALSE(frame.DatalogWndOpen);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(frame.DatalogRecording);
}

TEST_F(DatalogWindow, SaveAsAndOpenGoThroughTheFileDialogsAndFillTheOverlay) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ride.log");
  // The sample is put into record 1999, the last of the 2000, so a file that loses its final
  // record is noticed.
  frame.DatalogRecordCount = 2000;
  frame.DatalogSampleTimeIndex = 2;
  frame.Sample(0, 1999) = 4321;
  // The handler ignores its arguments and gives the same path to Save As and to Open, which makes
  // the file written first the one that is read back.
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  wnd->OnLogSaveAs();
  ASSERT_TRUE(QFile::exists(path));

  {  // The file exists now: No keeps it as it is.
    testsupport::BoxRecorder no(platform::IDNO);
    // With the count now 1, a Save As that wrote in spite of the No would leave a file of one
    // record; the 2000 records loaded further down prove that it did not.
    frame.DatalogRecordCount = 1;
    wnd->OnLogSaveAs();
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_EQ(no.boxes[0].text, "File is already exists, Do you want replace it?");
  }
  int fills = 0;
  v9::CMsDatalogWnd::SetOverlayFiller([&](v9::FrameModel&) { ++fills; });
  // Sample and write index are spoiled before Open, so the 4321 and the index of 2000 can only
  // come from the file.
  frame.Sample(0, 1999) = 0;
  frame.DatalogWriteIndex = 3;
  wnd->OnLogOpen();
  // The filler is set on the class, not on this window, and its lambda refers to the local
  // counter; it is removed before that counter goes away.
  v9::CMsDatalogWnd::SetOverlayFiller(nullptr);
  EXPECT_EQ(frame.DatalogRecordCount, 2000);
  EXPECT_EQ(frame.DatalogWriteIndex, 2000);
  EXPECT_EQ(frame.Sample(0, 1999), 4321);
  EXPECT_EQ(fills, 1);
  // After loading, the cursor stands at the right end of the track, which goes with a write index
  // equal to the record count.
  EXPECT_EQ(wnd->View()->State.CursorX, wnd->View()->State.TrackRight());
}

TEST_F(DatalogWindow, AFileThatCannotBeReadIsReportedAndChangesNothing) {
  QTemporaryDir dir;
  // The directory is new and nothing writes this name, so Open meets a path without a file. The
  // count of 7 is a mark that a reset or a partial load would change.
  platform::SetFileHandlerForTest([&](bool, const QString&) { return dir.filePath("none.log"); });
  frame.DatalogRecordCount = 7;
  testsupport::BoxRecorder boxes;
  wnd->OnLogOpen();
  EXPECT_EQ(frame.DatalogRecordCount, 7);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(DatalogWindow, OpenOfAFileThatIsNoDatalogIsToldAndKeepsTheRecording) {
  QTemporaryDir dir;
  // Everything Open could touch gets a value it would not have after a reset: counts, samples, a
  // hidden channel, the recording flag and the cursor. These marks are set once and must survive
  // each file of the loop.
  frame.DatalogRecordCount = frame.DatalogWriteIndex = 2000;
  // The values are spread over 19 channels, one for each record: record 20 goes to channel 20 % 19
  // = 1 with the value 20. A change in any one of these channels shows up in the comparison below.
  for (int k = 0; k < 2000; ++k) frame.Sample(k % 19, k) = k;
  frame.DatalogChannelShown[3] = false;
  frame.DatalogRecording = true;
  wnd->View()->State.CursorX = 123;
  // A copy of the whole sample store, since a refused file may not have changed a single sample
  // while it was being read.
  const std::vector<std::int32_t> samples = frame.DatalogChannels;
  for (const testsupport::MisfitFile& c : testsupport::NoDatalogFiles()) {
    const QString path = dir.filePath(c.name);
    // A failed ASSERT inside a helper only leaves the helper; this wrapper ends the test too, so
    // Open does not run on a file that was not written.
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, c.text));
    platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
    int fills = 0;
    v9::CMsDatalogWnd::SetOverlayFiller([&](v9::FrameModel&) { ++fills; });
    testsupport::BoxRecorder boxes;
    wnd->OnLogOpen();
    v9::CMsDatalogWnd::SetOverlayFiller(nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes.boxes[0].text, "The file\n" + path + "\nis not a datalog file of this program: " + c.says +
                                       ".\nThe recorded datalog was left as it was.");
    EXPECT_EQ(frame.DatalogRecordCount, 2000) << c.name;
    EXPECT_EQ(frame.DatalogWriteIndex, 2000) << c.name;
    EXPECT_TRUE(frame.DatalogChannels == samples) << c.name;
    EXPECT_FALSE(frame.DatalogChannelShown[3]) << c.name;
    EXPECT_TRUE(frame.DatalogRecording) << c.name;
    EXPECT_EQ(wnd->View()->State.CursorX, 123) << c.name;
    // The overlay is filled after a successful load only, so a refused file must not reach the
    // filler.
    EXPECT_EQ(fills, 0) << c.name;
  }
  frame.DatalogRecording = false;
}

// Every box of the datalogger names the program and its topic: Open's
// refusals and notices, Save As's question and failure, the erase
// question of the ECU's memory.
TEST_F(DatalogWindow, EveryDatalogBoxTitleNamesTheProgramAndItsTopic) {
  QTemporaryDir dir;
  const QString open = "QueltECM v9 < Open datalog >", save = "QueltECM v9 < Save datalog >";
  // The header and the lines both count 80010 records, five more than the 80,005 the store takes,
  // so Open shows its notice about the cut.
  QByteArray longText = "80010\t1\r\n";
  for (int k = 0; k < 80010; ++k) longText += "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\r\n";
  // Each row gives a name, the file's content, whether Save As is used instead of Open, and the
  // title expected. Empty content stands for a file that is not there. The short file counts 5
  // records in its header but has 2 lines, and "old" makes Save As ask before replacing.
  testsupport::ExpectFileBoxTitles(
      dir.path(),
      {
          {"a missing file", {}, false, open},
          {"no datalog", "1\t2\t3\r\n", false, open},
          {"a short file", "5\t1\r\n" + testsupport::CountingRecords(2, 19), false, open},
          {"a file beyond the store", longText, false, open},
          {"a file to replace", "old", true, save},
          {"a folder that is missing", {}, true, save},
      },
      [&](bool saveAs) { saveAs ? wnd->OnLogSaveAs() : wnd->OnLogOpen(); }, {"QueltECM v9"});
  v9::CMsDatalogDlg setup(frame);
  // The recorder answers No to the erase question; only the box's title matters here.
  testsupport::BoxRecorder no(platform::IDNO);
  setup.OnEraseConfig();
  ASSERT_EQ(no.boxes.size(), 1u);
  EXPECT_TRUE(testsupport::NamesOneOfAndATopic(no.boxes[0].title, {"QueltECM v9", "Datalogger"}));
}

// The records past the first 80,005 go nowhere: a record written past a
// channel's end would land at the start of the next channel.
TEST_F(DatalogWindow, AFileOfMoreRecordsThanTheStoreLoadsItsFirstOnesAndSaysSo) {
  QTemporaryDir dir;
  const QString path = dir.filePath("long.log");
  // Sample (channel c, record k) of the file is 19 k + c: every one is its own.
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, "80010\t1\r\n" + testsupport::CountingRecords(80010, 19)));
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  testsupport::BoxRecorder boxes;
  wnd->OnLogOpen();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            "The file holds more than 80,005 records; the first 80,005 were loaded.");
  EXPECT_EQ(frame.DatalogRecordCount, 80005);
  // Counting values make a spill visible: record 80005 of channel 0 has the value 19 * 80005 =
  // 1520095, and written past the channel's end it would replace the 1 expected in channel 1,
  // record 0.
  EXPECT_TRUE(testsupport::HoldsCountingRecords(
      [&](int channel, int record) { return frame.Sample(channel, record); }, 80005, 19));
}

// The box after Open tells what the file held and what the store took:
// a header may count more records than the store holds, or than the file
// holds, and the lines may go past the store; the store keeps what came,
// up to the header's count and the store's end.
TEST_F(DatalogWindow, TheBoxAfterOpenSaysWhatTheFileHeldAndWhatWasLoaded) {
  struct Case {
    const char* header;
    int lines;     // record lines in the file
    QString says;  // the box's text; none for no box
    int count;     // the records in the store afterwards
  };
  const QString cut = "The file holds more than 80,005 records; the first 80,005 were loaded.";
  // The count loaded is the smallest of the header's count, the lines and 80,005. So 41 over 40
  // lines gives 40, 2 over 80010 lines gives 2 without a box, and 999999 over 80005 lines fills
  // the store exactly, yet is told as a short file because nothing was cut off.
  const Case cases[] = {
      {"999999\t1", 40,
       "The file is short: its header counts 999999 records, but it holds only 40. The 40 records were loaded.", 40},
      {"999999\t1", 80005,
       "The file is short: its header counts 999999 records, but it holds only 80005. "
       "The 80005 records were loaded.",
       80005},
      {"999999\t1", 80010, cut, 80005},
      {"80005\t1", 80010, cut, 80005},
      {"80005\t1", 80005, {}, 80005},
      {"40\t1", 40, {}, 40},
      {"41\t1", 40,
       "The file is short: its header counts 41 records, but it holds only 40. The 40 records were loaded.", 40},
      {"2\t1", 80010, {}, 2},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("ride.log");
  // One handler serves every case, since each case writes its file to the same path again.
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  for (const Case& c : cases) {
    const std::string name = std::string(c.header) + " over " + std::to_string(c.lines) + " lines";
    ASSERT_NO_FATAL_FAILURE(
        testsupport::WriteText(path, QByteArray(c.header) + "\r\n" + testsupport::CountingRecords(c.lines, 19)));
    testsupport::BoxRecorder boxes;
    wnd->OnLogOpen();
    if (c.says.isEmpty()) {
      EXPECT_TRUE(boxes.boxes.empty()) << name << ": " << (boxes.boxes.empty() ? "" : boxes.boxes[0].text.toStdString());
    } else {
      // ASSERT rather than EXPECT, because the next line reads the first box and there must be
      // one.
      ASSERT_EQ(boxes.boxes.size(), 1u) << name;
      EXPECT_EQ(boxes.boxes[0].text, c.says) << name;
    }
    EXPECT_EQ(frame.DatalogRecordCount, c.count) << name;
    EXPECT_EQ(frame.DatalogWriteIndex, c.count) << name;
    EXPECT_TRUE(testsupport::HoldsCountingRecords(
        [&](int channel, int record) { return frame.Sample(channel, record); }, c.count, 19))
        << name;
  }
}

// An opened file is a recording of its own: recording stops with Open,
// nothing of the recording before stays, and Resume starts a new live
// recording at the live poll's sample time rather than adding to the file.
TEST_F(DatalogWindow, AnOpenedFileTakesNoLiveRecordsAndResumeStartsANewRecording) {
  QTemporaryDir dir;
  const QString path = dir.filePath("slow.log");
  // The header names 100 records at sample time index 3, which differs from the index 0 of the
  // live poll set up next.
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, testsupport::LogText("100\t3", 100, 19)));
  frame.MonitorInterval = 5;  // live records every 50 ms: sample time 0
  frame.DatalogRecordCount = frame.DatalogWriteIndex = 2000;
  // Record 1500 lies behind the file's 100 records. It reads 0 after Open only if the old
  // recording was wiped, not merely covered by the file's records.
  frame.Sample(0, 1500) = 77;
  frame.DatalogRecording = true;
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  wnd->OnLogOpen();
  EXPECT_FALSE(frame.DatalogRecording);
  EXPECT_EQ(frame.DatalogRecordCount, 100);
  EXPECT_EQ(frame.DatalogSampleTimeIndex, 3);
  EXPECT_EQ(frame.Sample(0, 1500), 0);

  // Resume goes on behind the last record of a live recording, as with the 120 records earlier;
  // after an opened file it empties the store instead. Record 50 lies within the file's 100
  // records, so its 0 shows that the file's samples are gone.
  wnd->OnLogResume();
  EXPECT_TRUE(frame.DatalogRecording);
  EXPECT_EQ(frame.DatalogRecordCount, 0);
  EXPECT_EQ(frame.DatalogWriteIndex, 0);
  EXPECT_EQ(frame.DatalogSampleTimeIndex, 0);
  EXPECT_EQ(frame.Sample(1, 50), 0);
  frame.DatalogRecording = false;
}

TEST_F(DatalogWindow, DraggingTheMarkerSetsTheReviewPosition) {
  frame.DatalogRecordCount = frame.DatalogWriteIndex = 2000;
  // repaint() paints at once instead of queuing, so the track and marker positions read from State
  // below come after a paint with 2000 records.
  wnd->View()->viewport()->repaint();
  auto& st = wnd->View()->State;
  const int track = st.TrackRight();
  ASSERT_GT(track, 100);
  QWidget* vp = wnd->View()->viewport();
  // Five pixels right of the marker's left edge, so the press lands on the marker and starts a
  // drag.
  const QPoint marker(st.MarkerLeft + 5, 10);
  QMouseEvent press(QEvent::MouseButtonPress, marker, vp->mapToGlobal(marker), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &press);
  ASSERT_TRUE(wnd->View()->Dragging);
  const QPoint left(0, 10);
  // Qt reports a move with no button of its own and the held button in the button state; without
  // the held left button this would not be a drag.
  QMouseEvent move(QEvent::MouseMove, left, vp->mapToGlobal(left), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
  EXPECT_EQ(frame.DatalogWriteIndex, 0);
  // Fifty pixels beyond the right end of the track: the position is limited to the record count of
  // 2000, just as x = 0 gave record 0.
  const QPoint right(track + 50, 10);
  QMouseEvent move2(QEvent::MouseMove, right, vp->mapToGlobal(right), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move2);
  EXPECT_EQ(frame.DatalogWriteIndex, 2000);
  QMouseEvent release(QEvent::MouseButtonRelease, right, vp->mapToGlobal(right), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &release);
  EXPECT_FALSE(wnd->View()->Dragging);
}

}  // namespace

namespace {

// A record as the capture appends it: every channel moves.
void Capture(v9::FrameModel& f) {
  const int i = f.DatalogWriteIndex;
  // The values lie between -5 and 114 and differ between channels: record 1 of channel 1 is 1 * 8
  // * 31 = 248, 248 % 120 = 8, less 5 is 3.
  for (int c = 0; c < v9::DatalogStore::kChannels; ++c) f.Sample(c, i) = (i * (c + 7) * 31) % 120 - 5;
  // Channel 0 is written again over the loop's value with a wider range, 0 to 11999.
  f.Sample(0, i) = (i * 97) % 12000;
  // Index and count move together, so the next call appends. There is no check against the store's
  // end; the longest case here stops at 3012 records.
  f.DatalogWriteIndex = f.DatalogRecordCount = i + 1;
}

TEST_F(DatalogWindow, RecordsAddedWhileRecordingShowWhatAWholePaintShows) {
  struct Case {
    const char* name;
    // The records present before the first paint, the records added afterwards, and how many of
    // those arrive before the event loop may paint.
    int from, records, perPaint;
  };
  // The 12 added records are a multiple of 1, 2 and 3, so no case ends with records between
  // paints. The cases from 828 and 845 end at 840 and 857 records, around the point where the
  // traces fill the 900-pixel window and start to move.
  const Case cases[] = {
      {"traces growing", 100, 12, 1},
      {"traces growing, two records between paints", 300, 12, 2},
      {"traces reaching the width and moving on", 828, 12, 1},
      {"traces filling the width and moving on", 845, 12, 1},
      {"moving on, three records between paints", 3000, 12, 3},
  };
  for (const Case& c : cases) {
    v9::ResetDatalog(frame);
    for (int i = 0; i < c.from; ++i) Capture(frame);
    wnd->OnLogResume();
    // A whole paint gives the picture that the following partial paints build on.
    wnd->View()->viewport()->update();
    QApplication::processEvents();
    for (int k = 0; k < c.records; ++k) {
      Capture(frame);
      // The view is told after the record is in the frame, so the paint it asks for finds the new
      // samples. With two records between paints, one paint has to cover both.
      wnd->View()->RecordAdded();
      if ((k + 1) % c.perPaint == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    EXPECT_TRUE(testsupport::ShowsWhatAWholePaintShows(*wnd->View()->viewport())) << c.name;
  }
}

}  // namespace
