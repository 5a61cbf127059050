// A parameter file whose values lie outside what their editors keep: each
// such value is held to its range when the file is opened, and one box
// says how many and in which tables; the file itself stays as it is. A
// file of values in range opens without a word and saves byte for byte.
#include <gtest/gtest.h>

#include "mini/app/PageInterface.h"
#include "mini/core/FrameModel.h"
#include "mini/core/ParameterFile.h"
#include "mini/paramfile/ParamFileFixtures.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "support/HeldFiles.h"
#include "support/TestSupport.h"

namespace mini {
namespace {

using testsupport::FileValue;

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

QByteArray Text(const ParameterImage& p) { return QByteArray::fromStdString(FormatParameterFile(p)); }

struct HeldRanges : testsupport::FileFolderTest {
  void SetUp() override {
    FileFolderTest::SetUp();
    model.DefaultAll();
  }
  Model model;
  testsupport::FileRun run = testsupport::CommandRun<FrameModel>(model, &OnFileOpen, &OnFileSaveAs);
};

TEST_F(HeldRanges, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  ParameterImage defaults, varied;
  defaults.DefaultAll();
  paramfiletest::FillRandomInRange(varied, 5);
  // The ends of the ignition cells' and of the speed axis' ranges are in it.
  const FileValue ends[] = {{1, 0, "-6000", "-6000"}, {1, 1, "6000", "6000"}, {31, 0, "0", "0"},
                            {31, 1, "65535", "65535"}};
  testsupport::ExpectEachOpensQuietly(run, Path("a.cfg"), Path("b.cfg"),
                                      {Text(defaults), testsupport::WithValues(Text(varied), ends)},
                                      [this] { paramfiletest::FillRandomInRange(model, 3); });
}

TEST_F(HeldRanges, EveryValueBeyondItsRangeIsHeldToItAndOneBoxCountsThemAndNamesTheirTables) {
  const FileValue values[] = {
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
  // The box names the tables in the order the pages show them.
  const QString says =
      "holds 30 values outside the range of their tables:\n"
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
      "Parameter setup.";
  ParameterImage defaults;
  defaults.DefaultAll();
  testsupport::BoxRecorder boxes;
  testsupport::ExpectHeldOnOpen(run, boxes, Path("wide.cfg"), Path("held.cfg"), Text(defaults), values,
                                "TORQUILL v2015 < Open file >", says);
  EXPECT_EQ(model.view.loads, 1);
}

}  // namespace
}  // namespace mini
