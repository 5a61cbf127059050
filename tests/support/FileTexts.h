#pragma once
// Texts of the files a tuner may pick in an Open dialog, written as the
// programs' own writers or another program would write them.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace testsupport {

inline void WriteText(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(text), text.size());
}

// A .log of `records` records: the header line, then `channels` samples a
// line between TABs, every line ended by CR LF.
inline QByteArray LogText(const QByteArray& header, int records, int channels) {
  QByteArray text = header + "\r\n";
  for (int k = 0; k < records; ++k)
    for (int ch = 0; ch < channels; ++ch)
      text += QByteArray::number(k - ch * 7) + (ch + 1 < channels ? "\t" : "\r\n");
  return text;
}

// `records` record lines of `channels` samples each, between TABs, every
// line ended by CR LF; the samples count up from `first`, record after
// record.
inline QByteArray CountingRecords(int records, int channels, int first = 0) {
  QByteArray text;
  for (int k = 0; k < records; ++k)
    for (int ch = 0; ch < channels; ++ch)
      text += QByteArray::number(first + k * channels + ch) + (ch + 1 < channels ? "\t" : "\r\n");
  return text;
}

// Whether `sample(channel, record)` holds, in each of `channels` channels,
// what CountingRecords wrote into the first, second and last of `records`
// records: a record stored past a channel's end would land on the next
// channel's first sample.
template <class Sample>
::testing::AssertionResult HoldsCountingRecords(const Sample& sample, int records, int channels, int first = 0) {
  for (int ch = 0; ch < channels; ++ch)
    for (int k : {0, 1, records - 1}) {
      const long long want = first + static_cast<long long>(k) * channels + ch;
      const long long held = sample(ch, k);
      if (held != want)
        return ::testing::AssertionFailure() << "channel " << ch << " record " << k << " holds " << held
                                             << " where the file has " << want;
    }
  return ::testing::AssertionSuccess();
}

// `size` bytes drawn from a random sequence seeded with `seed`.
inline QByteArray RandomBytes(int size, unsigned seed) {
  std::mt19937 rng(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// The first table rows of a parameter file: 25 values, each ended by a TAB.
inline QByteArray ParameterRows(int rows) {
  QByteArray text;
  for (int row = 0; row < rows; ++row) {
    for (int k = 0; k < 25; ++k) text += QByteArray::number(k) + "\t";
    text += "\r\n";
  }
  return text;
}

// A file that is not of the kind being opened, and what is said of it.
struct MisfitFile {
  const char* name;
  QByteArray text;
  const char* says;
};

// Two files a datalogger refuses: bytes of no text, and the first rows of a
// parameter file; each with why it is no datalog.
inline std::vector<MisfitFile> NoDatalogFiles() {
  QByteArray noise(4096, '\0');
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
  return {
      {"noise.log", noise, "line 1 holds the control byte 0x00, which a datalog file never holds"},
      {"tune.cfg", ParameterRows(30), "line 1 holds 25 values where a datalog file has 2"},
  };
}

}  // namespace testsupport
