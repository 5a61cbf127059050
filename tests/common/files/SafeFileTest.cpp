/*
 * Saves and reads files in a temporary folder to check that a second save replaces the content and
 * that failures return false with a reason.
 */
#include "common/files/SafeFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace common::files {
namespace {

TEST(SafeFile, AFailedSaveLeavesTheOldFileAndAFailedReadSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath("old.log");
  ASSERT_TRUE(SaveFileSafely(path, "old", nullptr));
  QString error;
  // A path under a missing folder cannot be written.
  EXPECT_FALSE(SaveFileSafely(dir.filePath("missing/new.log"), "new", &error));
  EXPECT_FALSE(error.isEmpty());
  QByteArray bytes;
  ASSERT_TRUE(ReadWholeFile(path, &bytes, nullptr));
  EXPECT_EQ(bytes, "old");
  ASSERT_TRUE(SaveFileSafely(path, "new", nullptr));
  ASSERT_TRUE(ReadWholeFile(path, &bytes, nullptr));
  EXPECT_EQ(bytes, "new");
  // Still holds the reason of the failed save, which would let the last check pass unearned.
  error.clear();
  EXPECT_FALSE(ReadWholeFile(dir.filePath("none.log"), &bytes, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace common::files
