#pragma once
// The frame's status bar: pane 0 the message pane, panes 1 and 2 the
// coloured bootloader-mode and link-state bars, panes 3 and 4 empty.
#include <QStatusBar>
#include <QString>
#include <array>

#include "platform/Gdi.h"

namespace v9 {

class StatusPane;

class CStatusBarWnd : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr int kPaneCount = 5;
  explicit CStatusBarWnd(QWidget* parent = nullptr);

  // Sets a pane's text and background colour and redraws it.
  void SetPane(int pane, const QString& text, platform::COLORREF colour);
  QString PaneText(int pane) const;
  platform::COLORREF PaneColour(int pane) const;
  int PaneWidth(int pane) const;

 private:
  std::array<StatusPane*, kPaneCount> panes_{};
};

// One owner-drawn pane: its text in black, left-aligned at the top, on its
// background colour.
class StatusPane : public QWidget {
  Q_OBJECT
 public:
  StatusPane(int width, QWidget* parent);
  void Set(const QString& text, platform::COLORREF colour);
  QString text;
  platform::COLORREF colour = platform::RGB(240, 240, 240);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace v9
