// The signals that end a program from outside, taken while the program
// runs: each is heard on the program's own thread, once per signal, and
// the handlers the signals had before come back after.
#include "platform/EndSignals.h"

#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TEST(EndSignals, EachIsHeardOnTheThreadThatTookItAndTheHandlerBeforeComesBack) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(::strsignal(signal));
    // Ignored before: were the handler not put back, the signal raised
    // after the object is gone would end the test program.
    struct sigaction ignore = {}, original = {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(signal, &ignore, &original), 0);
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
    }
    struct sigaction now = {};
    ASSERT_EQ(::sigaction(signal, &original, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
  }
}

}  // namespace
