/*
 * Checks that reading and saving act only on regular files, and that anything else is refused with
 * words for what it is. The fixture lays a named pipe, a small file and a link to the pipe in a
 * temporary folder. The tests first ask for the kind by name, then try to open, save and read.
 * Tests that could block on a pipe hold a watchdog for their whole scope, so it has to be created
 * before the first open.
 */
#include "common/files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "NonRegularPicks.h"
#include "RealFileDialogs.h"
#include "common/files/SafeFile.h"

namespace common::files {
namespace {

// Looks with stat, which never opens the pipe and so cannot block. A path where nothing stands
// gives false.
bool IsAPipe(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("12\t3\r\n") == 6);
    ASSERT_TRUE(QFile::link(pipe, link));
  }
  // Has to stay the first member: members are initialised in the order of declaration, and the
  // three paths below are built from it.
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe.cfg");
  const QString file = dir.filePath("tune.cfg");
  const QString link = dir.filePath("link.cfg");
};

TEST_F(RegularFileTest, WhatStandsAtANameIsToldWithoutOpeningIt) {
  EXPECT_EQ(NonRegularKind(pipe), "a named pipe");
  EXPECT_EQ(NonRegularKind(link), "a named pipe");  // a link is followed
  EXPECT_EQ(NonRegularKind("/dev/null"), "a character device");
  EXPECT_EQ(NonRegularKind(dir.path()), "a folder");
  EXPECT_EQ(NonRegularKind(file), "");
  EXPECT_EQ(NonRegularKind(dir.filePath("none.cfg")), "");
  EXPECT_EQ(NotRegularReason("a named pipe"), "it is a named pipe, not a regular file");
}

// Opening a pipe for reading waits for a writer: a faulty open ends the
// test program through the watchdog.
TEST_F(RegularFileTest, AnOpenForReadingRefusesAPipeADeviceAndAFolderAndReadsAFile) {
  const testsupport::StallWatchdog watchdog("a pipe was opened for reading", 10000);
  for (const QString& path : {pipe, link, QStringLiteral("/dev/zero"), dir.path()}) {
    QFile f(path);
    QString kind, error;
    EXPECT_FALSE(OpenRegularFileToRead(f, &kind, &error)) << path.toStdString();
    EXPECT_EQ(kind, NonRegularKind(path));
    EXPECT_EQ(error, "it is " + kind + ", not a regular file");
    EXPECT_FALSE(f.isOpen());
  }
  QFile missing(dir.filePath("none.cfg"));
  QString kind, error;
  // A missing name is no wrong kind: kind stays empty and only the error is filled, with the
  // system's own reason.
  EXPECT_FALSE(OpenRegularFileToRead(missing, &kind, &error));
  EXPECT_EQ(kind, "");
  EXPECT_EQ(error, "No such file or directory");
  QFile f(file);
  ASSERT_TRUE(OpenRegularFileToRead(f, &kind, &error));
  EXPECT_EQ(f.readAll(), "12\t3\r\n");
}

// A pipe that takes a file's place after the look is opened without
// waiting for a writer and refused for what it is; an open that waits ends
// the test program through the watchdog.
TEST_F(RegularFileTest, AFileThatIsAPipeByTheTimeItIsOpenedIsRefusedAtOnceAsThePipe) {
  const testsupport::StallWatchdog watchdog("a pipe put in a file's place was opened for reading", 10000);
  const testsupport::PipeAfterTheLook swap;
  QFile f(file);
  QString kind, error;
  EXPECT_FALSE(OpenRegularFileToRead(f, &kind, &error));
  // Without this check a swap that never took place would go unnoticed.
  ASSERT_TRUE(swap.Made());
  EXPECT_EQ(kind, "a named pipe");
  EXPECT_EQ(error, "it is a named pipe, not a regular file");
  EXPECT_FALSE(f.isOpen());
  EXPECT_TRUE(IsAPipe(file));
}

TEST_F(RegularFileTest, ASaveOverAPipeLeavesItAPipeAndAReadOfOneSaysWhatItIs) {
  const testsupport::StallWatchdog watchdog("a pipe was opened", 10000);
  QString error;
  EXPECT_FALSE(SaveFileSafely(pipe, "new", &error));
  EXPECT_EQ(error, "It is a named pipe, not a regular file");
  EXPECT_TRUE(IsAPipe(pipe));
  EXPECT_EQ(NotSavedReason(file), "");
  QByteArray bytes;
  EXPECT_FALSE(ReadWholeFile(pipe, &bytes, &error));
  EXPECT_EQ(error, "it is a named pipe, not a regular file");
  // The pipe, the file and the link make three. A temporary file left behind by the refused save
  // would make four. QDir::System is needed for the pipe to be listed.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 3);
}

}  // namespace
}  // namespace common::files
