#pragma once
// Texts of the files a tuner may pick in an Open dialog, written as the
// programs' own writers or another program would write them.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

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

// The first table rows of a parameter file: 25 values, each ended by a TAB.
inline QByteArray ParameterRows(int rows) {
  QByteArray text;
  for (int row = 0; row < rows; ++row) {
    for (int k = 0; k < 25; ++k) text += QByteArray::number(k) + "\t";
    text += "\r\n";
  }
  return text;
}

}  // namespace testsupport
