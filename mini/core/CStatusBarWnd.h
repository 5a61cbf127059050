#pragma once
// The frame's status bar: pane 0 the prompt texts ("Ready" when idle),
// panes 1 and 2 owner-drawn in their own colours: the page's activity and
// the link state.
#include <QStatusBar>
#include <QString>
#include <array>

#include "platform/Gdi.h"

namespace mini {

class StatusPane;

class CStatusBarWnd : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr int kPaneCount = 3;
  explicit CStatusBarWnd(QWidget* parent = nullptr);

  // Sets a pane's text and background colour and redraws it. Each pane
  // keeps its own text.
  void SetPane(int pane, const QString& text, platform::COLORREF colour);
  // Pane 0's prompt; an empty text shows "Ready".
  void SetPrompt(const QString& text);
  QString PaneText(int pane) const;
  platform::COLORREF PaneColour(int pane) const;
  int PaneWidth(int pane) const;

 private:
  std::array<StatusPane*, kPaneCount> panes_{};
};

// One pane: its text in black at the top left, on its background colour.
class StatusPane : public QWidget {
  Q_OBJECT
 public:
  StatusPane(int width, bool ownerDrawn, QWidget* parent);
  void Set(const QString& text, platform::COLORREF colour);
  QString text;
  platform::COLORREF colour = platform::RGB(240, 240, 240);
  bool ownerDrawn = false;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace mini
