// The file dialogs start where the last file was chosen, kept in the
// program's profile, and tell a file's kind by its name; a message box is
// as wide as its title needs.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMap>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "RealFileDialogs.h"
#include "FileTexts.h"
#include "TestSupport.h"
#include "platform/FileDialogFolder.h"
#include "platform/Profile.h"
#include "platform/widgets/Dialogs.h"

namespace platform {
namespace {

// Every file dialog answered with the next of `answers`, what it was asked
// kept; the seam keeps folders in a profile of the test's own.
class FileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    SetFileDialogProfile(&profile);
    SetFileHandlerForTest([this](const FileRequest& r) {
      asked.push_back(r);
      return answers.empty() ? QString() : answers.takeFirst();
    });
  }
  void TearDown() override {
    SetFileHandlerForTest(nullptr);
    SetFileDialogProfile(nullptr);
  }
  QString Folder(const QString& name) {
    EXPECT_TRUE(QDir(dir.path()).mkpath(name));
    return dir.filePath(name);
  }

  QTemporaryDir dir;
  Profile profile = Profile::AtFile(dir.filePath("p.ini"));
  QStringList answers;
  std::vector<FileRequest> asked;
};

TEST_F(FileDialogs, EachDialogStartsInTheFolderOfTheLastFileChosenAndAFreshProfileInHome) {
  const QString logs = Folder("logs");
  const QString tunes = Folder("tunes");
  answers = {tunes + "/a.cfg", QString(), logs + "/ride.log", QString()};
  EXPECT_EQ(GetSaveFileName(nullptr, "Save As", "Main Files (*.cfg)", "cfg"), tunes + "/a.cfg");
  EXPECT_EQ(GetOpenFileName(nullptr, "Open", "Main Files (*.cfg)", "cfg"), "");  // cancelled
  EXPECT_EQ(GetOpenFileName(nullptr, "Open", "Log Files (*.log)", "log"), logs + "/ride.log");
  EXPECT_EQ(GetSaveFileName(nullptr, "Save As", "Log Files (*.log)", "log"), "");
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].caption, "Save As");
  EXPECT_EQ(asked[0].folder, QDir::homePath());
  EXPECT_EQ(asked[1].folder, tunes);
  EXPECT_FALSE(asked[1].save);
  EXPECT_EQ(asked[2].folder, tunes);  // a cancelled dialog keeps the folder
  EXPECT_EQ(asked[3].folder, logs);
  // The folder is the profile's, under the program's General section.
  EXPECT_EQ(profile.GetProfileString("General", "LastFileFolder"), logs);
  for (const FileRequest& r : asked) EXPECT_TRUE(r.file.isEmpty());
}

TEST_F(FileDialogs, AKeptFolderThatIsGoneOrNoProfileStartsInHomeNeverTheWorkingFolder) {
  const QString gone = Folder("gone");
  profile.WriteProfileString("General", "LastFileFolder", gone);
  ASSERT_TRUE(QDir(gone).removeRecursively());
  const QString work = Folder("work");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work));
  GetOpenFileName(nullptr, "Open", "Main Files (*.cfg)", "cfg");
  SetFileDialogProfile(nullptr);
  answers = {"b.cfg"};
  GetSaveFileName(nullptr, "Save As", "Main Files (*.cfg)", "cfg");
  QDir::setCurrent(before);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].folder, QDir::homePath());
  EXPECT_EQ(asked[1].folder, QDir::homePath());
  // Without a profile nothing is kept.
  EXPECT_EQ(profile.GetProfileString("General", "LastFileFolder"), gone);
}

TEST_F(FileDialogs, ABareFileNameIsProposedInTheStartFolderAndANameWithAFolderWhereItStands) {
  const QString tunes = Folder("tunes");
  profile.WriteProfileString("General", "LastFileFolder", tunes);
  GetSaveFileName(nullptr, "Save As", "Log Files (*.log)", "log", "ride.log");
  GetSaveFileName(nullptr, "Save As", "Log Files (*.log)", "log", "/tmp/elsewhere/ride.log");
  GetOpenFileName(nullptr, "Open", "Log Files (*.log)", "log", "sub/ride.log");
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].file, tunes + "/ride.log");
  EXPECT_EQ(asked[1].file, "/tmp/elsewhere/ride.log");
  EXPECT_EQ(asked[2].file, "sub/ride.log");
  for (const FileRequest& r : asked) EXPECT_EQ(r.folder, tunes);
}

// The real dialog tells a file's kind by its name alone: it never reads a
// file to tell it (a file that looks plain may never answer a read).
TEST_F(FileDialogs, TheDialogTellsAFilesKindByItsNameNeverByWhatItHolds) {
  const QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(dir.filePath("notes"), pdf));
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(dir.filePath("ride.log"), pdf));
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(dir.filePath("page.pdf"), "12\t34\r\n"));
  Folder("tunes");
  profile.WriteProfileString("General", "LastFileFolder", dir.path());
  testsupport::RealFileDialogs dialogs;
  QMap<QString, QString> kinds;
  dialogs.step = [&](QFileDialog& d, const QStringList& listed) {
    auto* model = d.findChild<QFileSystemModel*>();
    if (!model || !listed.contains(dir.path())) return;
    const QModelIndex folder = model->index(dir.path());
    for (int row = 0; row < model->rowCount(folder); ++row) {
      const QModelIndex at = model->index(row, 0, folder);
      kinds[model->fileName(at)] = model->data(at.siblingAtColumn(2)).toString();
    }
    QTest::keyClick(&d, Qt::Key_Escape);
  };
  EXPECT_EQ(GetOpenFileName(nullptr, "Open", "All Files (*)", ""), "");
  ASSERT_EQ(dialogs.runs, 1);
  ASSERT_FALSE(dialogs.timedOut);
  const QMimeDatabase db;
  EXPECT_EQ(kinds.value("notes"), db.mimeTypeForName("application/octet-stream").comment());
  EXPECT_EQ(kinds.value("ride.log"), db.mimeTypeForName("text/x-log").comment());
  EXPECT_EQ(kinds.value("page.pdf"), db.mimeTypeForName("application/pdf").comment());
  EXPECT_EQ(kinds.value("tunes"), "Folder");
}

// A box with a short text on a long title: the title bar of a window
// manager shows the whole title in its bold title font beside the icon
// and three buttons (100 pixels).
TEST(MessageBoxWidth, AShortTextOnALongTitleGetsABoxAsWideAsTheTitleNeeds) {
  const char* const titles[] = {"MINI TORQUILL v8.9 < Communication error >",
                                "QueltECM9 < Can not open the parameter program >", "OK"};
  for (const char* title : titles) {
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox(nullptr, BoxRequest{title, "No.", BoxIcon::Error, BoxButtons::Ok, 0});
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(font).horizontalAdvance(title) + 100) << title;
    // The text still shows on the box.
    EXPECT_EQ(box->text(), "No.");
    box->hide();
  }
}

}  // namespace
}  // namespace platform
