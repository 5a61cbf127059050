// Open of a .log file takes only a datalog of QueltEFI8.
#include "mini/core/DatalogFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <random>

#include "mini/core/ParameterFile.h"

namespace mini {
namespace {

void Write(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(text), text.size());
}

TEST(MiniDatalogFile, OpenTakesOnlyADatalogOfTheProgramAndOtherwiseKeepsTheStore) {
  QTemporaryDir dir;
  std::mt19937 rng(9);
  QByteArray noise(20000, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  ParameterImage defaults;
  defaults.DefaultAll();
  QByteArray record;
  for (int ch = 0; ch < 15; ++ch) record += QByteArray::number(ch) + (ch < 14 ? "\t" : "\r\n");
  QByteArray v9Record;
  for (int ch = 0; ch < 19; ++ch) v9Record += QByteArray::number(ch) + (ch < 18 ? "\t" : "\r\n");
  struct Case {
    const char* what;
    QByteArray text;
    const char* misfit;
  };
  const Case cases[] = {
      {"random bytes", noise, "which a datalog file never holds"},
      {"a parameter file", QByteArray::fromStdString(FormatParameterFile(defaults)),
       "line 1 holds 25 values where a datalog file has 2"},
      {"a QueltECM9 datalog", "1\t3\r\n" + v9Record, "line 2 holds 19 values where a datalog file has 15"},
      {"a record with a TAB at its end", "1.00\t0.05\r\n" + record.chopped(2) + "\t\r\n",
       "line 2 ends with a TAB where a datalog file has none"},
      {"an empty file", "", "the file is empty"},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath("other.log");
    Write(path, c.text);
    auto store = std::make_unique<DatalogStore>();
    store->RecordCount = 120;
    store->TimeStep = 0.2f;
    store->Cursor = 33;
    for (int k = 0; k < 120; ++k) store->Sample(k % 15, k) = -k;
    const std::vector<std::int32_t> samples = store->Samples;
    QString error;
    DatalogReadResult result;
    EXPECT_FALSE(kDatalogFile.Open(path, *store, &error, &result)) << c.what;
    EXPECT_TRUE(result.misfit.contains(QString::fromLatin1(c.misfit))) << c.what << ": " << result.misfit.toStdString();
    EXPECT_EQ(store->RecordCount, 120.0f) << c.what;
    EXPECT_EQ(store->TimeStep, 0.2f) << c.what;
    EXPECT_EQ(store->Cursor, 33) << c.what;
    EXPECT_TRUE(store->Samples == samples) << c.what;
  }

  // What the program writes round-trips.
  auto store = std::make_unique<DatalogStore>();
  store->RecordCount = 3;
  store->TimeStep = 0.1f;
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
  EXPECT_EQ(WriteDatalogText(*back), WriteDatalogText(*store));
}

}  // namespace
}  // namespace mini
