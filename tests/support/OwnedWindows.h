#pragma once
// Checks that a pop-up belongs to the main window: a window of its own
// whose window handle has the main window's as its transient parent, of a
// type the X11 window manager keeps above that owner (WM_TRANSIENT_FOR is
// only written for dialog-like windows). And the windows a step opens.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/widgets/Dialogs.h"

namespace testsupport {

inline ::testing::AssertionResult OwnedBy(QWidget* popup, QWidget& owner) {
  if (!popup) return ::testing::AssertionFailure() << "no window";
  const QString name = popup->windowTitle() + " (" + popup->metaObject()->className() + ")";
  if (!popup->isWindow()) return ::testing::AssertionFailure() << name.toStdString() << " is no window";
  popup->winId();
  owner.winId();
  QWindow* handle = popup->windowHandle();
  if (!handle || handle->transientParent() != owner.windowHandle())
    return ::testing::AssertionFailure() << name.toStdString() << " is not owned by the main window";
  switch (handle->type()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::Drawer:
      return ::testing::AssertionSuccess();
    default:
      return ::testing::AssertionFailure()
             << name.toStdString() << " is a plain window the window manager does not keep above its owner";
  }
}

// Shows `window` at `size` as the active window, where its keys work; true
// once it is.
inline bool ShowActive(QWidget& window, QSize size) {
  window.resize(size);
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// The visible top-level windows.
inline std::set<QWidget*> VisibleWindows() {
  std::set<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.insert(w);
  return shown;
}

// The windows `step` leaves open that were not open before. No events are
// processed: a 3D view would render on the offscreen platform.
template <class Step>
std::vector<QWidget*> WindowsOpenedBy(Step&& step) {
  const std::set<QWidget*> before = VisibleWindows();
  step();
  std::vector<QWidget*> opened;
  for (QWidget* w : VisibleWindows())
    if (!before.count(w)) opened.push_back(w);
  return opened;
}

// `step` opens exactly one window, and that window belongs to `owner`; it
// is closed again.
template <class Step>
void ExpectOneOwnedWindowOpens(QWidget& owner, Step&& step) {
  const std::vector<QWidget*> opened = WindowsOpenedBy(std::forward<Step>(step));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(OwnedBy(opened[0], owner));
  opened[0]->close();
}

// Every dialog run modally while it lives is checked against `owner` and
// closed at once; `checked` counts them, `failures` says which were not
// owned.
class ModalOwners {
 public:
  explicit ModalOwners(QWidget& owner) : owner_(owner) {
    platform::SetModalHandlerForTest([this](QDialog& d) {
      ++checked;
      if (const ::testing::AssertionResult r = OwnedBy(&d, owner_); !r) failures.push_back(r.message());
      return static_cast<int>(QDialog::Rejected);
    });
  }
  ~ModalOwners() { platform::SetModalHandlerForTest(nullptr); }
  ModalOwners(const ModalOwners&) = delete;
  ModalOwners& operator=(const ModalOwners&) = delete;

  int checked = 0;
  std::vector<std::string> failures;

 private:
  QWidget& owner_;
};

// A way the user opens a dialog, named for the failure message.
struct OpenStep {
  const char* what;
  std::function<void()> open;
};

// A key pressed on the window, as the user presses it.
inline std::function<void()> KeyOn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  return [&window, key, mods] { QTest::keyClick(&window, key, mods); };
}

// The transfer keys both programs' main windows take: Enter sends the page
// on show, R reads it, Ctrl+P sends all pages and Ctrl+R reads them all.
inline std::vector<OpenStep> TransferKeys(QWidget& window) {
  return {
      {"Send data (Enter)", KeyOn(window, Qt::Key_Return)},
      {"Read data (R)", KeyOn(window, Qt::Key_R)},
      {"Send all (Ctrl+P)", KeyOn(window, Qt::Key_P, Qt::ControlModifier)},
      {"Read all (Ctrl+R)", KeyOn(window, Qt::Key_R, Qt::ControlModifier)},
  };
}

// The menu or accelerator command `id` of a main window, as its menu sends
// it.
template <class Frame>
std::function<void()> CommandOn(Frame& frame, int id) {
  return [&frame, id] { frame.Action(id)->trigger(); };
}

// Each step, taken with `owner` active, runs at least one dialog, and
// every dialog run belongs to `owner`.
inline void ExpectDialogsOwned(QWidget& owner, const std::vector<OpenStep>& steps) {
  ModalOwners owners(owner);
  for (const OpenStep& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = owners.checked;
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    step.open();
    EXPECT_GT(owners.checked, before);
  }
  EXPECT_TRUE(owners.failures.empty()) << ::testing::PrintToString(owners.failures);
}

// Each step opens exactly one window, owned by `owner` (and closed again).
inline void ExpectOneOwnedWindowEach(QWidget& owner, const std::vector<OpenStep>& steps) {
  for (const OpenStep& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(ExpectOneOwnedWindowOpens(owner, step.open));
  }
}

}  // namespace testsupport
