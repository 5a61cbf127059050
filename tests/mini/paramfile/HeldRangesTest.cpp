// A parameter file whose values lie outside what their editors keep: each
// such value is held to its range when the file is opened, and one box
// says how many and in which tables; the file itself stays as it is. A
// file of values in range opens without a word and saves byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "mini/app/PageInterface.h"
#include "mini/core/FrameModel.h"
#include "mini/core/ParameterFile.h"
#include "mini/paramfile/ParamFileFixtures.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "platform/widgets/Dialogs.h"
#include "support/FileTexts.h"
#include "support/TestSupport.h"

namespace mini {
namespace {

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Field `field` (from 0) of line `line` (from 1) of a file's lines.
std::string Field(const std::vector<std::string>& lines, int line, int field) {
  const std::string& l = lines.at(static_cast<size_t>(line - 1));
  size_t start = 0;
  for (int k = 0; k < field; ++k) start = l.find('\t', start) + 1;
  return l.substr(start, l.find('\t', start) - start);
}
void SetField(std::vector<std::string>& lines, int line, int field, const std::string& value) {
  std::string& l = lines.at(static_cast<size_t>(line - 1));
  size_t start = 0;
  for (int k = 0; k < field; ++k) start = l.find('\t', start) + 1;
  const size_t end = l.find('\t', start);
  l.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
}

struct CountingView : PageView {
  int loads = 0;
  void LoadTables() override { ++loads; }
  void ShowTpsCalibration() override {}
  void Repaint() override {}
};

struct Model : FrameModel {
  mutable CountingView view;
  int CurrentTab() const override { return 0; }
  PageView* PageViewOf(int t) const override { return t == 0 ? &view : nullptr; }
};

struct HeldRanges : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    model.DefaultAll();
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // Open and Save As as the commands run them, the dialog answering `path`.
  void Open(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
    OnFileOpen(nullptr, model);
    platform::SetFileHandlerForTest(nullptr);
  }
  void SaveAs(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
    OnFileSaveAs(nullptr, model);
    platform::SetFileHandlerForTest(nullptr);
  }

  QTemporaryDir dir;
  Model model;
};

TEST_F(HeldRanges, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  ParameterImage defaults;
  defaults.DefaultAll();
  ParameterImage varied;
  paramfiletest::FillRandomInRange(varied, 5);
  // The ends of a range are in it.
  varied.IgnitionTpsMapA.Cells[0][0] = -6000;
  varied.IgnitionTpsMapA.Cells[0][1] = 6000;
  varied.IgnitionTpsMapA.ColumnAxis[0] = 0;
  varied.IgnitionTpsMapA.ColumnAxis[1] = 65535;
  for (const ParameterImage* source : {&defaults, &varied}) {
    const QByteArray text = QByteArray::fromStdString(FormatParameterFile(*source));
    testsupport::WriteText(Path("a.cfg"), text);
    paramfiletest::FillRandomInRange(model, 3);
    testsupport::BoxRecorder boxes;
    Open(Path("a.cfg"));
    for (const auto& b : boxes.boxes) ADD_FAILURE() << b.text.toStdString();
    SaveAs(Path("b.cfg"));
    EXPECT_EQ(ReadBytes(Path("b.cfg")), text);
    QFile::remove(Path("b.cfg"));
  }
}

struct HeldCase {
  int line, field;      // in the file, from 1 and from 0
  const char* written;  // what the file holds there
  const char* held;     // what the program holds, and saves, after Open
};

TEST_F(HeldRanges, EveryValueBeyondItsRangeIsHeldToItAndOneBoxCountsThemAndNamesTheirTables) {
  const HeldCase cases[] = {
      // Ignition by TPS, set A: cells -60..60, axes as their words carry
      // them, the TPS rows no higher than 100; set B.
      {1, 0, "99999", "6000"},
      {1, 1, "-7000", "-6000"},
      {31, 0, "70000", "65535"},
      {31, 1, "-1", "0"},
      {32, 0, "-2", "0"},
      {34, 0, "6001", "6000"},
      // Injection by TPS, -100..150; by MAP, manifold pressure up to 250.
      {133, 0, "15001", "15000"},
      {230, 0, "251", "250"},
      // The curves: pulse width 0..15 ms, injection degree 0..330, engine
      // speeds as their words carry them.
      {331, 0, "15.01", "15.00"},
      {333, 0, "331.00", "330.00"},
      {334, 0, "70000.00", "65535.00"},
      // Enrichment: ignition -20..20, injection -10..10, idle control 0..100.
      {336, 0, "2001", "2000"},
      {338, 0, "10001", "10000"},
      {353, 0, "-2001", "-2000"},
      {357, 0, "1001", "1000"},
      {362, 0, "-1", "0"},
      // AFR monitor, set A: 0..50, its row axis as its word carries it.
      {365, 0, "5001", "5000"},
      {396, 0, "-1", "0"},
      // The scalars: the TPS minimum 0..5 V, the injection pulse width
      // maximum 0..30 ms, the needle acceleration 0..50, the last word.
      {431, 0, "501", "500"},
      {431, 2, "3001", "3000"},
      {431, 40, "51", "50"},
      {431, 41, "70000", "65535"},
      // The oxygen sensor: 0..5 V, AFR 0..20.
      {432, 0, "-1", "0"},
      {433, 0, "2001", "2000"},
      // The trim setup: an axis word, the cold start time off -60..60, the
      // wideband AFR 0..20.
      {500, 0, "70000", "65535"},
      {501, 0, "6001", "6000"},
      {508, 0, "2001", "2000"},
      // The trim tunings, set A: injection -30..30 with TPS rows up to 100,
      // ignition -5..5.
      {509, 0, "3001", "3000"},
      {521, 0, "101", "100"},
      {523, 0, "-501", "-500"},
  };
  ParameterImage defaults;
  defaults.DefaultAll();
  std::vector<std::string> lines = paramfiletest::Lines(FormatParameterFile(defaults));
  for (const HeldCase& c : cases) SetField(lines, c.line, c.field, c.written);
  const QByteArray text = QByteArray::fromStdString(paramfiletest::Join(lines));
  testsupport::WriteText(Path("wide.cfg"), text);

  testsupport::BoxRecorder boxes;
  Open(Path("wide.cfg"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const platform::BoxRequest& box = boxes.boxes[0];
  EXPECT_EQ(box.title, "TORQUILL v2015 < Open file >");
  EXPECT_EQ(box.buttons, platform::BoxButtons::Ok);
  EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
  EXPECT_EQ(box.text.toStdString(),
            "The parameter file\n" + Path("wide.cfg").toStdString() +
                "\nholds 30 values outside the range of their tables:\n"
                "IGN degree [Tps] (Tps-1A),\n"
                "IGN degree [Tps] (Tps-1B),\n"
                "INJ VE [Map] (Map-4A),\n"
                "INJ VE [Tps] (Tps-5A),\n"
                "Enrichment correction (ECT 9-A),\n"
                "Enrichment correction (Humidity 9-B),\n"
                "Enrichment correction (Barometer 9-A),\n"
                "Enrichment correction (Tps 9-A),\n"
                "AFR mornitor (Tps-10A),\n"
                "Oxygen sensor characteristics,\n"
                "[TRIM] SETUP (Cold start),\n"
                "[TRIM] SETUP (Wideband AFR),\n"
                "[TRIM] TUNNING (Injection A),\n"
                "[TRIM] TUNNING (Ignition A),\n"
                "Ignition pulse width adjust,\n"
                "Injection degree adjust,\n"
                "[TRIM] SETUP (TPS calibration),\n"
                "Parameter setup.\n"
                "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
                "The file keeps its own values until you save over it.");
  EXPECT_EQ(model.view.loads, 1);
  EXPECT_EQ(ReadBytes(Path("wide.cfg")), text);

  const std::vector<std::string> held = paramfiletest::Lines(FormatParameterFile(model));
  for (const HeldCase& c : cases)
    EXPECT_EQ(Field(held, c.line, c.field), c.held) << "line " << c.line << " field " << c.field;
  std::vector<std::string> expected = lines;
  for (const HeldCase& c : cases) SetField(expected, c.line, c.field, c.held);
  EXPECT_EQ(held, expected);
}

}  // namespace
}  // namespace mini
