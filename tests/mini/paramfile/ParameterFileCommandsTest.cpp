// The Open and Save As commands: dialogs, the replace question, failures
// and the reload of the page on show.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "mini/core/FrameModel.h"
#include "mini/core/PageInterface.h"
#include "mini/paramfile/ParameterFile.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "mini/paramfile/ParamFileFixtures.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"

namespace mini {
namespace {

struct CountingView : PageView {
  int loads = 0, calibrations = 0;
  void LoadTables() override { ++loads; }
  void ShowTpsCalibration() override { ++calibrations; }
  QWidget* ViewWidget() override { return nullptr; }
};

struct Model : FrameModel {
  int tab = 0;
  mutable CountingView view;
  int CurrentTab() const override { return tab; }
  PageView* PageViewOf(int t) const override { return t == tab ? &view : nullptr; }
};

struct FileCommands : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("engine.cfg");
    platform::SetFileHandlerForTest([this](bool, const QString&) { return answerPath; });
    model.DefaultAll();
  }
  void TearDown() override { platform::SetFileHandlerForTest(nullptr); }
  QByteArray Contents() {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  QTemporaryDir dir;
  QString path, answerPath;
  Model model;
  testsupport::BoxRecorder boxes{platform::IDNO};
};

TEST_F(FileCommands, SaveAsOntoAnExistingFileAnsweredNoLeavesItAsItWas) {
  { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("old\r\n"); }
  answerPath = path;
  OnFileSaveAs(nullptr, model);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "File is already exists, Do you want replace it?");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Question);
  EXPECT_EQ(Contents(), "old\r\n");

  boxes.SetAnswer(platform::IDYES);
  OnFileSaveAs(nullptr, model);
  EXPECT_EQ(Contents().toStdString(), FormatParameterFile(model));
}

TEST_F(FileCommands, SaveAsOfANewFileAsksNothing) {
  answerPath = path;
  OnFileSaveAs(nullptr, model);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Contents().toStdString(), FormatParameterFile(model));
}

TEST_F(FileCommands, ASaveThatCannotBeWrittenIsToldInABox) {
  answerPath = dir.filePath("no-such-folder/engine.cfg");
  OnFileSaveAs(nullptr, model);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Error);
  EXPECT_FALSE(QFile::exists(answerPath));
}

TEST_F(FileCommands, CancelledDialogsAndAMissingFileDoNothing) {
  const std::string before = FormatParameterFile(model);
  answerPath.clear();
  OnFileSaveAs(nullptr, model);
  OnFileOpen(nullptr, model);
  answerPath = dir.filePath("missing.cfg");
  OnFileOpen(nullptr, model);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(model.view.loads, 0);
  EXPECT_EQ(FormatParameterFile(model), before);
}

TEST_F(FileCommands, OpenLoadsTheFileAndReloadsTheTrimSetupPageWithItsCalibration) {
  ParameterImage saved;
  paramfiletest::FillRandom(saved, 11);
  saved.TpsVoltMin = 37;
  saved.TpsVoltMax = 463;
  { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write(FormatParameterFile(saved).c_str()); }
  answerPath = path;
  model.tab = 5;
  OnFileOpen(nullptr, model);
  EXPECT_EQ(model.TpsVoltMin, 37);
  EXPECT_EQ(model.TpsVoltMax, 463);
  EXPECT_EQ(FormatParameterFile(model), FormatParameterFile(saved));
  EXPECT_EQ(model.view.loads, 1);
  EXPECT_EQ(model.view.calibrations, 1);
  EXPECT_TRUE(boxes.boxes.empty());
}

// A device that hands out its first bytes and then fails.
class FailingDevice : public QIODevice {
 public:
  explicit FailingDevice(QByteArray data) : data_(std::move(data)) {}
 protected:
  qint64 readData(char* out, qint64 max) override {
    if (data_.isEmpty()) {
      setErrorString("device lost");
      return -1;
    }
    const qint64 n = std::min<qint64>(max, data_.size());
    memcpy(out, data_.constData(), n);
    data_.remove(0, n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }
 private:
  QByteArray data_;
};

TEST_F(FileCommands, AReadErrorPartWayIsReportedAndKeepsTheLinesRead) {
  FailingDevice device("1\t2\t\r\n3\t4\t\r\n");
  ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
  EXPECT_FALSE(ReadParameterFile(device, model));
  EXPECT_EQ(model.IgnitionTpsMapA.Cells[1][1], 4);

  QBuffer whole;
  whole.setData("5\t6\t");
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ReadParameterFile(whole, model));
  EXPECT_EQ(model.IgnitionTpsMapA.Cells[0][1], 6);
}

}  // namespace
}  // namespace mini
