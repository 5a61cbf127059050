// The datalog file text (record lines in, record lines out) and the
// reduction of a trace to pixel columns.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "common/datalog/ColumnReduce.h"
#include "common/datalog/TabRecords.h"

using namespace common::datalog;

namespace {

struct Read {
  std::string header;
  std::map<std::pair<int, int>, std::int32_t> samples;  // (channel, index)
  TabReadResult result;
};

Read ReadText(const char* text, int channels, int capacity) {
  Read r;
  r.result = ReadTabRecords(
      QByteArray(text), channels, capacity,
      [&r](const char* b, const char*, const char* e) { r.header.assign(b, e); },
      [&r](int c, int i, std::int32_t v) { r.samples[{c, i}] = v; });
  return r;
}

TEST(TabRecords, TheFirstLineWithATabIsTheHeaderAndTheRestOfALineIsTheLastChannel) {
  const Read r = ReadText("no tab here\r\n12.00\t0.05\r\n1\t2\t3\r\n4\t5\t6 tail\t7\r\n", 3, 10);
  EXPECT_EQ(r.header, "12.00\t0.05\r");
  EXPECT_EQ(r.result.records, 2);
  EXPECT_FALSE(r.result.cut);
  EXPECT_EQ(r.samples.at({0, 0}), 1);
  EXPECT_EQ(r.samples.at({2, 0}), 3);
  // After the last separating TAB the rest is read as one number.
  EXPECT_EQ(r.samples.at({2, 1}), 6);
}

TEST(TabRecords, FieldsReadAsWholeNumbersAndShortLinesDoNotCompleteARecord) {
  struct {
    const char* text;
    int records;
    std::vector<std::tuple<int, int, int>> expected;  // channel, index, value
  } cases[] = {
      // Leading blanks, a sign, text after the digits, no digits at all.
      {"h\th\n  -12x\t+7\tabc\n", 1, {{0, 0, -12}, {1, 0, 7}, {2, 0, 0}}},
      // A short line writes its TAB-ended fields at the next index; the
      // following line writes the same index again.
      {"h\th\n9\t8\n1\t2\t3\n", 1, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}}},
      // Empty lines store nothing; a missing last line end is fine.
      {"h\th\n\n\r\n4\t5\t6", 1, {{0, 0, 4}, {2, 0, 6}}},
      // Beyond the int range the value saturates.
      {"h\th\n99999999999\t-99999999999\t0\n", 1, {{0, 0, 2147483647}, {1, 0, -2147483647 - 1}}},
  };
  for (const auto& c : cases) {
    const Read r = ReadText(c.text, 3, 10);
    EXPECT_EQ(r.result.records, c.records) << c.text;
    for (auto [ch, i, v] : c.expected) EXPECT_EQ(r.samples.at({ch, i}), v) << c.text << " ch " << ch;
  }
}

TEST(TabRecords, NothingIsStoredAtOrPastTheCapacityAndTheCutIsReported) {
  const Read r = ReadText("h\th\n1\t1\n2\t2\n3\t3\n", 2, 2);
  EXPECT_EQ(r.result.records, 2);
  EXPECT_TRUE(r.result.cut);
  for (const auto& [key, value] : r.samples) EXPECT_LT(key.second, 2);
  EXPECT_FALSE(ReadText("h\th\n1\t1\n2\t2\n", 2, 2).result.cut);
}

TEST(TabRecords, ARecordLineHasItsSamplesByStrideAndEndsInCrLf) {
  const std::int32_t samples[] = {5, 100, -7, 200, 2147483647, 300};
  QByteArray out;
  AppendRecordLine(out, samples, 3, 2);
  EXPECT_EQ(out, QByteArray("5\t-7\t2147483647\r\n"));
  // Many wide values in one line.
  std::vector<std::int32_t> wide(60, -2147483647 - 1);
  out.clear();
  AppendRecordLine(out, wide.data(), 60, 1);
  EXPECT_EQ(out.count('\t'), 59);
  EXPECT_TRUE(out.endsWith("-2147483648\r\n"));
}

TEST(ColumnReduce, SamplesThatFitTakeAColumnEachAndMoreKeepEachColumnsExtremes) {
  const std::int32_t s[] = {5, 1, 9, 3, 7, 2, 8, 4};
  ColumnRange out[8];
  ASSERT_EQ(ReduceToColumns(s, 3, 8, out), 3);
  EXPECT_EQ(out[1].min, 1);
  EXPECT_EQ(out[1].max, 1);
  ASSERT_EQ(ReduceToColumns(s, 8, 3, out), 3);
  // Columns of samples 0..1, 2..4, 5..7.
  EXPECT_EQ(out[0].min, 1);
  EXPECT_EQ(out[0].max, 5);
  EXPECT_FALSE(out[0].minFirst);
  EXPECT_EQ(out[1].min, 3);
  EXPECT_EQ(out[1].max, 9);
  EXPECT_FALSE(out[1].minFirst);
  EXPECT_EQ(out[2].min, 2);
  EXPECT_EQ(out[2].max, 8);
  EXPECT_TRUE(out[2].minFirst);
  EXPECT_EQ(ReduceToColumns(s, 0, 3, out), 0);
  EXPECT_EQ(ReduceToColumns(s, 8, 0, out), 0);
}

}  // namespace
