#pragma once
// A program's link lost against the ECU emulator, as a user meets it: the
// ECU pulled while a transfer's dialog holds the port, the link then shown
// lost with nothing stale on the screen, and the ECU plugged back found
// again within 3 s. The program's fixture says what its window shows.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QRegion>
#include <QTest>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

#include "ModalLoop.h"
#include "common/grids/GridWindow.h"
#include "tools/emulink/EmulatorProcess.h"

namespace testsupport {

// What a program's window shows of its link.
struct ShownLink {
  // The status shows the link connected and live values arrive.
  std::function<bool()> connected;
  // The status shows the link lost.
  std::function<bool()> lost;
  // The live values are 0 and the instruments show them.
  std::function<bool()> atRest;
  // The grid of the page on show, with its live marker.
  std::function<common::grids::GridWindow*()> grid;
  // The records of the PC datalog.
  std::function<int()> records;
};

class LinkLossOnTheEcu {
 public:
  static constexpr int kWaitMs = 20000;
  static constexpr int kBackWithinMs = 3000;

  LinkLossOnTheEcu(ModalLoop& modal, emulink::EmulatorProcess& emu) : modal_(modal), emu_(emu) {}
  void Show(ShownLink shown) { shown_ = std::move(shown); }

  // The transfer `run` is started; once its dialog has been up for
  // `unplugAfterMs` the ECU is pulled, and a dialog that waits for its
  // user is closed a moment later.
  void UnplugDuring(const std::function<void()>& run, int unplugAfterMs) {
    QElapsedTimer up;
    bool unplugged = false;
    modal_.watch = [&](QDialog&) {
      if (!up.isValid()) up.start();
      if (!unplugged && up.elapsed() >= unplugAfterMs) {
        emu_.Send("unplug");
        unplugged = true;
        up.restart();
      }
    };
    modal_.closeWhen = [&](QDialog&) { return unplugged && up.elapsed() > 1500; };
    run();
    modal_.watch = nullptr;
    modal_.closeWhen = nullptr;
    ASSERT_TRUE(unplugged);
    EXPECT_EQ(emu_.Count("unplugged"), 1);
  }

  // The link shown lost and nothing on the screen left from the live data:
  // the instruments at rest, the live marker gone from its last live place
  // to its resting place and staying there, no record taken.
  void ExpectShownLost() {
    common::grids::GridWindow* grid = shown_.grid();
    ASSERT_NE(grid, nullptr);
    QRegion lastLive;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          if (shown_.lost()) return true;
          lastLive = grid->Core().LiveMarkerArea();
          return false;
        },
        kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(shown_.atRest, kWaitMs));
    const QRegion rest = grid->Core().LiveMarkerArea();
    const int records = shown_.records();
    QTest::qWait(1000);
    EXPECT_TRUE(shown_.lost());
    EXPECT_TRUE(shown_.atRest());
    EXPECT_FALSE(lastLive.isEmpty());
    EXPECT_NE(rest, lastLive);
    EXPECT_EQ(grid->Core().LiveMarkerArea(), rest);
    EXPECT_EQ(shown_.records(), records);
  }

  // `run` starts a transfer that the ECU's unplug cuts short; afterwards
  // the link is shown lost and the ECU plugged back is found.
  void ExpectTransferCutByUnplug(const std::function<void()>& run, int unplugAfterMs) {
    ASSERT_NO_FATAL_FAILURE(UnplugDuring(run, unplugAfterMs));
    ASSERT_NO_FATAL_FAILURE(ExpectShownLost());
    ASSERT_NO_FATAL_FAILURE(ExpectFoundWhenPluggedBack());
  }

  void ExpectFoundWhenPluggedBack() {
    emu_.Send("plug");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          for (const QString& line : emu_.Lines())
            if (line.startsWith("plugged ")) return true;
          return false;
        },
        kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(shown_.connected, kBackWithinMs));
  }

 private:
  ModalLoop& modal_;
  emulink::EmulatorProcess& emu_;
  ShownLink shown_;
};

// A transfer of a program whose main window is a `Frame`: the emulator's
// options, how long its dialog runs before the ECU is pulled, and how the
// user starts it.
template <class Frame>
struct TransferCase {
  const char* name;
  QStringList emulatorArgs;
  int unplugAfterMs;
  std::function<void(Frame&)> run;
};
template <class Frame>
void PrintTo(const TransferCase<Frame>& c, std::ostream* os) {
  *os << c.name;
}
template <class Frame>
std::string NameOfTransfer(const ::testing::TestParamInfo<TransferCase<Frame>>& info) {
  return info.param.name;
}

// A key pressed on the active main window, to its focused widget.
inline void PressOnWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused ? focused : &window, key, modifiers);
}

// The emulator modes of an ECU that sends bytes but no valid frame after
// its first 40 answers, and their test names.
inline const char* const kBytesWithoutFrames[] = {"ack-after:40", "cut-after:40"};
inline std::string NameOfBytesWithoutFrames(const ::testing::TestParamInfo<const char*>& info) {
  return std::string(info.param).rfind("ack", 0) == 0 ? "Acknowledgements" : "FramesCutShort";
}

}  // namespace testsupport
