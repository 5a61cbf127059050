#pragma once
// A frame's status bar of fixed panes: each pane shows its text in black at
// the top left and, where it is drawn in colour, on its own background.
// The panes keep their widths side by side from the left; they never hold
// the window wider: what passes the window's right edge is cut off.
#include <QStatusBar>
#include <QString>
#include <vector>

#include "platform/Gdi.h"

namespace common::shell {

class StatusPane;

struct PaneSpec {
  int width = 0;  // 0: as wide as the bar leaves it
  bool coloured = true;
};

class StatusBar : public QStatusBar {
  Q_OBJECT
 public:
  StatusBar(const std::vector<PaneSpec>& panes, QWidget* parent = nullptr);

  // Sets a pane's text and background colour and redraws it; each pane
  // keeps its own text.
  void SetPane(int pane, const QString& text, platform::COLORREF colour);
  QString PaneText(int pane) const;
  platform::COLORREF PaneColour(int pane) const;
  int PaneWidth(int pane) const;
  int PaneCount() const { return static_cast<int>(panes_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Places the panes in the strip: fixed widths as given, a pane of width
  // 0 takes what the strip leaves after the panes to its right.
  void PlacePanes();

  QWidget* strip_ = nullptr;
  std::vector<int> widths_;
  std::vector<StatusPane*> panes_;
};

class StatusPane : public QWidget {
  Q_OBJECT
 public:
  StatusPane(const PaneSpec& spec, QWidget* parent);
  void Set(const QString& text, platform::COLORREF colour);
  QString text;
  platform::COLORREF colour = platform::RGB(240, 240, 240);
  bool coloured = true;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace common::shell
