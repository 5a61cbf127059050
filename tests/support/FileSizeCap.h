#pragma once
// While it lives, the files this process writes end at `bytes` bytes: a
// write past the end is cut short and fails with the system's reason
// ("File too large"), as a write to a full disk fails with "No space left
// on device", in any folder and without the rights to mount a small disk.
// The signal the system sends at the cut is ignored.
#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cap = before_;
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signalBefore_);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  rlimit before_{};
  void (*signalBefore_)(int) = nullptr;
};

}  // namespace testsupport
