// The signals that end a program from outside, taken while the program
// runs: each is heard on the program's own thread, once per signal, and
// the handlers the signals had before come back after; a signal the
// program was started to ignore stays ignored.
#include "platform/EndSignals.h"

#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<int> heardBefore{0};
extern "C" void HandlerBefore(int) { ++heardBefore; }

// The disposition of `signal` set to `handler` for a case, and the one it
// had put back after it.
class SignalSetTo {
 public:
  SignalSetTo(int signal, void (*handler)(int)) : signal_(signal) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ok_ = ::sigaction(signal, &action, &original_) == 0;
  }
  ~SignalSetTo() { ::sigaction(signal_, &original_, nullptr); }
  bool Ok() const { return ok_; }
  // The signal's handler now.
  void (*Now() const)(int) {
    struct sigaction now = {};
    ::sigaction(signal_, nullptr, &now);
    return now.sa_handler;
  }

 private:
  int signal_;
  struct sigaction original_ = {};
  bool ok_ = false;
};

TEST(EndSignals, EachIsHeardOnTheThreadThatTookItAndTheHandlerBeforeComesBack) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(::strsignal(signal));
    SignalSetTo before(signal, HandlerBefore);
    ASSERT_TRUE(before.Ok());
    heardBefore = 0;
    std::vector<int> heard;
    std::thread::id heardOn;
    {
      platform::EndSignals taken([&](int s) {
        heard.push_back(s);
        heardOn = std::this_thread::get_id();
      });
      ASSERT_TRUE(taken.Ok());
      // From another thread, as a kill from outside may reach any thread.
      std::thread([signal] { ::kill(::getpid(), signal); }).join();
      ::raise(signal);
      EXPECT_TRUE(QTest::qWaitFor([&] { return heard.size() >= 2; }, 5000));
      QTest::qWait(20);
      EXPECT_EQ(heard, (std::vector<int>{signal, signal}));
      EXPECT_EQ(heardOn, std::this_thread::get_id());
      EXPECT_EQ(heardBefore, 0);
    }
    EXPECT_EQ(before.Now(), &HandlerBefore);
    ::raise(signal);
    EXPECT_EQ(heardBefore, 1);
  }
}

TEST(EndSignals, ASignalIgnoredWhenTheProgramStartedStaysIgnored) {
  SignalSetTo nohup(SIGHUP, SIG_IGN);
  ASSERT_TRUE(nohup.Ok());
  int heard = 0;
  platform::EndSignals taken([&](int) { ++heard; });
  ASSERT_TRUE(taken.Ok());
  EXPECT_EQ(nohup.Now(), SIG_IGN);
  ::raise(SIGHUP);
  QTest::qWait(50);
  EXPECT_EQ(heard, 0);
}

}  // namespace
