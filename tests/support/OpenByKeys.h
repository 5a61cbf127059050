#pragma once
// File > Open as a tuner reaches it: Ctrl+O pressed in the focused widget of
// the program's active main window, the file dialog answering a path.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "FileTexts.h"
#include "platform/widgets/Dialogs.h"

namespace testsupport {

// Writes 50 KB of random bytes (always the same ones) to `path`, starting
// with `head`.
inline void WriteNoiseFile(const QString& path, const QByteArray& head) {
  QByteArray noise = RandomBytes(50 * 1024, 25);
  noise.replace(0, head.size(), head);
  WriteText(path, noise);
}

// Presses Ctrl+O in the focused widget of `window`, made the active window;
// false when it cannot be.
inline bool PressCtrlO(QWidget& window) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return false;
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused ? focused : &window, Qt::Key_O, Qt::ControlModifier);
  return true;
}

// Presses Ctrl+O with every file dialog answering `path`; `asked` gets one
// entry per dialog shown (true: a save dialog).
inline void PressCtrlOAnswering(QWidget& window, const QString& path, std::vector<bool>& asked) {
  platform::SetFileHandlerForTest([&](bool save, const QString&) {
    asked.push_back(save);
    return path;
  });
  const bool active = PressCtrlO(window);
  platform::SetFileHandlerForTest(nullptr);
  ASSERT_TRUE(active);
}

}  // namespace testsupport
