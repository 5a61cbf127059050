// Open of a .log file takes only a datalog of QueltEFI8.
#include "mini/core/DatalogFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "FileTexts.h"
#include "mini/core/ParameterFile.h"

namespace mini {
namespace {

TEST(MiniDatalogFile, OpenTakesOnlyADatalogOfTheProgramAndOtherwiseKeepsTheStore) {
  QTemporaryDir dir;
  const QByteArray noise = testsupport::RandomBytes(20000, 9);
  ParameterImage defaults;
  defaults.DefaultAll();
  const QByteArray record = testsupport::CountingRecords(1, 15);
  const QByteArray v9Record = testsupport::CountingRecords(1, 19);
  // The texts in the last column are parts of the expected message, matched with contains, so the
  // wording around them may change.
  const testsupport::MisfitFile cases[] = {
      {"random bytes", noise, "which a datalog file never holds"},
      {"a parameter file", QByteArray::fromStdString(FormatParameterFile(defaults)),
       "line 1 holds 25 values where a datalog file has 2"},
      {"a QueltECM9 datalog", "1\t3\r\n" + v9Record, "line 2 holds 19 values where a datalog file has 15"},
      {"a record with a TAB at its end", "1.00\t0.05\r\n" + record.chopped(2) + "\t\r\n",
       "line 2 ends with a TAB where a datalog file has none"},
      {"an empty file", "", "the file is empty"},
  };
  for (const testsupport::MisfitFile& c : cases) {
    const QString path = dir.filePath("other.log");
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, c.text));
    auto store = std::make_unique<DatalogStore>();
    store->RecordCount = 120;
    store->TimeStep = 0.2f;
    store->Cursor = 33;
    // One channel per record gets a value that names its record: record 17 holds -17 in channel 2.
    // A partly overwritten store would therefore differ from the copy taken next.
    for (int k = 0; k < 120; ++k) store->Sample(k % 15, k) = -k;
    const std::vector<std::int32_t> samples = store->Samples;
    QString error;
    DatalogReadResult result;
    EXPECT_FALSE(kDatalogFile.Open(path, *store, &error, &result)) << c.name;
    EXPECT_TRUE(result.misfit.contains(QString::fromLatin1(c.says))) << c.name << ": " << result.misfit.toStdString();
    EXPECT_EQ(store->RecordCount, 120.0f) << c.name;
    EXPECT_EQ(store->TimeStep, 0.2f) << c.name;
    EXPECT_EQ(store->Cursor, 33) << c.name;
    EXPECT_TRUE(store->Samples == samples) << c.name;
  }

  // What the program writes round-trips.
  auto store = std::make_unique<DatalogStore>();
  store->RecordCount = 3;
  store->TimeStep = 0.1f;
  // Every sample differs from the others, so swapped channels or records would show: record 2
  // holds 186 in channel 14. Record 0 runs from 0 down to -14, which takes negative values through
  // the file as well.
  for (int k = 0; k < 3; ++k)
    for (int ch = 0; ch < 15; ++ch) store->Sample(ch, k) = k * 100 - ch;
  const QString path = dir.filePath("written.log");
  QString error;
  ASSERT_TRUE(kDatalogFile.Save(path, *store, &error));
  EXPECT_TRUE(kDatalogFile.IsFile(path));
  auto back = std::make_unique<DatalogStore>();
  ASSERT_TRUE(kDatalogFile.Open(path, *back, &error));
  EXPECT_EQ(back->RecordCount, 3.0f);
  EXPECT_FLOAT_EQ(back->TimeStep, 0.1f);
  // Comparing the two texts covers every written value at once, without relying on how the samples
  // are laid out in memory.
  EXPECT_EQ(WriteDatalogText(*back), WriteDatalogText(*store));
}

}  // namespace
}  // namespace mini
