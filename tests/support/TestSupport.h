#pragma once
// Helpers shared by the test programs.
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/widgets/Dialogs.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testsupport {

// Answers every message box with `answer` and keeps what was asked.
class BoxRecorder {
 public:
  explicit BoxRecorder(int answer = platform::IDOK) : answer_(answer) {
    platform::SetBoxHandlerForTest([this](const platform::BoxRequest& r) {
      boxes.push_back(r);
      return answer_;
    });
  }
  ~BoxRecorder() { platform::SetBoxHandlerForTest(nullptr); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;
  void SetAnswer(int answer) { answer_ = answer; }

  std::vector<platform::BoxRequest> boxes;

 private:
  int answer_;
};

// Answers every file dialog with `path` and keeps what each asked.
class FileDialogRecorder {
 public:
  explicit FileDialogRecorder(QString path) : path_(std::move(path)) {
    platform::SetFileHandlerForTest([this](const platform::FileRequest& r) {
      asked.push_back(r);
      return path_;
    });
  }
  ~FileDialogRecorder() { platform::SetFileHandlerForTest(nullptr); }
  FileDialogRecorder(const FileDialogRecorder&) = delete;
  FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

  std::vector<platform::FileRequest> asked;

 private:
  QString path_;
};

}  // namespace testsupport
