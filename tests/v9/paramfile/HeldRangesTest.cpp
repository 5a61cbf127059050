// A parameter file whose values lie outside what their editors keep: each
// such value is held to its range when the file is opened, and one box
// says how many and in which tables; the file itself stays as it is. A
// file of values in range opens without a word and saves byte for byte.
#include <gtest/gtest.h>

#include "HeldFiles.h"
#include "ParamFileFixtures.h"
#include "TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/ParameterFile.h"
#include "v9/paramfile/ParameterFileCommands.h"

namespace v9 {
namespace {

using paramfiletest::CountingFrame;
using testsupport::FileValue;

QByteArray Text(const FrameModel& f) { return QByteArray::fromStdString(FormatParameterFile(f)); }

struct HeldRanges : testsupport::FileFolderTest {
  void SetUp() override {
    FileFolderTest::SetUp();
    ResetAllDefaults(frame);
  }
  CountingFrame frame;
  testsupport::FileRun run = testsupport::CommandRun<FrameModel>(frame, &OnFileOpen, &OnFileSaveAs);
};

TEST_F(HeldRanges, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  FrameModel defaults, varied;
  ResetAllDefaults(defaults);
  paramfiletest::FillRandomInRange(varied, 5);
  // The ends of a range are in it; the injection timing keeps hundredths
  // its page does not carry.
  const FileValue ends[] = {{1, 0, "0", "0"}, {1, 1, "6000", "6000"}, {753, 0, "12345", "12345"},
                            {753, 1, "1", "1"}, {753, 2, "72000", "72000"}};
  testsupport::ExpectEachOpensQuietly(run, Path("a.cfg"), Path("b.cfg"),
                                      {Text(defaults), testsupport::WithValues(Text(varied), ends)},
                                      [this] { paramfiletest::FillRandomInRange(frame, 3); });
}

TEST_F(HeldRanges, EveryValueBeyondItsRangeIsHeldToItAndOneBoxCountsThemAndNamesTheirTables) {
  const FileValue values[] = {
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
  // The box names the tables in the order the pages show them.
  const QString says =
      "holds 35 values outside the range of their tables:\n"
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
      "Engine Rev Limiter Setup.";
  FrameModel defaults;
  ResetAllDefaults(defaults);
  testsupport::BoxRecorder boxes;
  testsupport::ExpectHeldOnOpen(run, boxes, Path("wide.cfg"), Path("held.cfg"), Text(defaults), values,
                                "QueltECM v9 < Open file >", says);
  EXPECT_EQ(frame.shows, 1);
}

}  // namespace
}  // namespace v9
