#pragma once
// Helpers shared by the test programs.
#include <QString>
#include <ostream>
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

}  // namespace testsupport
