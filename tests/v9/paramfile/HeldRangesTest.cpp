// A parameter file whose values lie outside what their editors keep: each
// such value is held to its range when the file is opened, and one box
// says how many and in which tables; the file itself stays as it is. A
// file of values in range opens without a word and saves byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FileTexts.h"
#include "ParamFileFixtures.h"
#include "TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/ParameterFile.h"
#include "v9/paramfile/ParameterFileCommands.h"

namespace v9 {
namespace {

using paramfiletest::CountingFrame;
using paramfiletest::JoinLines;
using paramfiletest::SplitCrLf;

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Field `field` (from 0) of line `line` (from 1) of a file text.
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

struct HeldRanges : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ResetAllDefaults(frame);
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // Open and Save As as the commands run them, the dialog answering `path`.
  void Open(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
    OnFileOpen(nullptr, frame);
    platform::SetFileHandlerForTest(nullptr);
  }
  void SaveAs(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
    OnFileSaveAs(nullptr, frame);
    platform::SetFileHandlerForTest(nullptr);
  }

  QTemporaryDir dir;
  CountingFrame frame;
};

TEST_F(HeldRanges, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  FrameModel defaults;
  ResetAllDefaults(defaults);
  FrameModel varied;
  paramfiletest::FillRandomInRange(varied, 5);
  // The ends of a range are in it; the injection timing keeps hundredths
  // its page does not carry.
  varied.IgnitionTpsMapA.Cells[0][0] = 0;
  varied.IgnitionTpsMapA.Cells[0][1] = 6000;
  varied.InjectionTimingMap.Cells[0][0] = 12345;
  varied.InjectionTimingMap.Cells[0][1] = 1;
  varied.InjectionTimingMap.Cells[0][2] = 72000;
  for (const FrameModel* source : {&defaults, &varied}) {
    const QByteArray text = QByteArray::fromStdString(FormatParameterFile(*source));
    testsupport::WriteText(Path("a.cfg"), text);
    paramfiletest::FillRandomInRange(frame, 3);
    testsupport::BoxRecorder boxes;
    Open(Path("a.cfg"));
    for (const auto& b : boxes.boxes) ADD_FAILURE() << b.text.toStdString();
    SaveAs(Path("b.cfg"));
    EXPECT_EQ(ReadBytes(Path("b.cfg")), text);
    QFile::remove(Path("b.cfg"));
  }
}

struct HeldCase {
  int line, field;       // in the file, from 1 and from 0
  const char* written;   // what the file holds there
  const char* held;      // what the program holds, and saves, after Open
};

TEST_F(HeldRanges, EveryValueBeyondItsRangeIsHeldToItAndOneBoxCountsThemAndNamesTheirTables) {
  const HeldCase cases[] = {
      // Ignition by TPS, set A: cells 0..60, engine speeds 0..17000, TPS 0..100.
      {1, 0, "99999", "6000"},
      {1, 1, "1234567", "6000"},
      {1, 2, "-7000", "0"},
      {31, 4, "70000", "17000"},
      {32, 0, "-1", "0"},
      // Ignition by TPS, set B.
      {34, 5, "7000", "6000"},
      {34, 6, "-5", "0"},
      // Injection by TPS and by MAP: -100..150; manifold pressure 0..200.
      {133, 0, "-10001", "-10000"},
      {133, 1, "15001", "15000"},
      {230, 3, "201", "200"},
      // The pulse-width curve: 0..15 ms, engine speeds no lower than 0.
      {331, 0, "15.01", "15.00"},
      {332, 0, "-1.00", "0.00"},
      // Engine temperature correction, set A: axis 0..140 degrees, ignition
      // -20..20, idle control 0..100; intake air, set B, ignition.
      {335, 2, "14001", "14000"},
      {336, 0, "2001", "2000"},
      {338, 0, "-1", "0"},
      {347, 0, "-2001", "-2000"},
      // AFR analysis, set A: 0..60.
      {365, 0, "6001", "6000"},
      // The scalars: the TPS minimum 0..5 V, the acceleration gap time
      // 100..500, the rev limit 3000..20000, a process switch 0 or 1.
      {431, 0, "501", "500"},
      {431, 44, "50", "100"},
      {431, 52, "25000", "20000"},
      {431, 58, "2", "1"},
      // The oxygen sensor: 0..5 V, AFR 0..30.
      {432, 0, "501", "500"},
      {433, 29, "3001", "3000"},
      // Cold start: axis 0..140 degrees, time off -60..60; the wideband
      // AFR's points travel as plain words.
      {500, 0, "-100", "0"},
      {501, 0, "6001", "6000"},
      {506, 0, "70000", "65535"},
      // Injection trim, set A: -30..30, speeds 0..17000, TPS 0..100.
      {509, 0, "3001", "3000"},
      {520, 0, "17001", "17000"},
      {521, 0, "101", "100"},
      // Quickshifter, set A: 0..130, vehicle speeds 0..200.
      {725, 0, "13001", "13000"},
      {737, 0, "201", "200"},
      // Injection timing: 0..720; hundredths inside it are kept.
      {753, 0, "72001", "72000"},
      {753, 1, "12345", "12345"},
      // Sub-throttle: 0..100.
      {767, 0, "10001", "10000"},
      // The speed correction: multipliers and speeds 0..200.
      {800, 0, "201.00", "200.00"},
      {801, 3, "250.00", "200.00"},
  };
  FrameModel defaults;
  ResetAllDefaults(defaults);
  std::vector<std::string> lines = SplitCrLf(FormatParameterFile(defaults));
  for (const HeldCase& c : cases) SetField(lines, c.line, c.field, c.written);
  const QByteArray text = QByteArray::fromStdString(JoinLines(lines, 0, lines.size()));
  testsupport::WriteText(Path("wide.cfg"), text);

  testsupport::BoxRecorder boxes;
  Open(Path("wide.cfg"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const platform::BoxRequest& box = boxes.boxes[0];
  EXPECT_EQ(box.title, "QueltECM v9 < Open file >");
  EXPECT_EQ(box.buttons, platform::BoxButtons::Ok);
  EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
  EXPECT_EQ(box.text.toStdString(),
            "The parameter file\n" + Path("wide.cfg").toStdString() +
                "\nholds 35 values outside the range of their tables:\n"
                "IGN degree [Tps] (Tps-1A),\n"
                "IGN degree [Tps] (Tps-1B),\n"
                "INJ pw [Tps] (Tps-2A),\n"
                "INJ pw [Map] (Map-3A),\n"
                "INJ degree (Tps-4),\n"
                "Enrichment correction (Engine Temp A),\n"
                "Enrichment correction (Intake Air Temp B),\n"
                "Sub-Throttle (Tps-6),\n"
                "AFR-Analyze (Tps-7A),\n"
                "[TRIM] parameter (Cold Start),\n"
                "[TRIM] parameter (WB-AFR),\n"
                "[TRIM] tunning (% Injection A),\n"
                "Quickshifter (Speed-10A),\n"
                "Oxygen sensor internal characteristics,\n"
                "Ignition pulse width curve,\n"
                "Speed correction curve,\n"
                "Voltage Input Setup,\n"
                "Parameter setup,\n"
                "Acceleration Setup,\n"
                "Engine Rev Limiter Setup.\n"
                "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
                "The file keeps its own values until you save over it.");
  EXPECT_EQ(frame.shows, 1);
  EXPECT_EQ(ReadBytes(Path("wide.cfg")), text);

  const std::vector<std::string> held = SplitCrLf(FormatParameterFile(frame));
  for (const HeldCase& c : cases)
    EXPECT_EQ(Field(held, c.line, c.field), c.held) << "line " << c.line << " field " << c.field;
  // Nothing else changed.
  std::vector<std::string> expected = lines;
  for (const HeldCase& c : cases) SetField(expected, c.line, c.field, c.held);
  EXPECT_EQ(held, expected);
}

}  // namespace
}  // namespace v9
