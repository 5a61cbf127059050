#pragma once
// The frame's status bar: pane 0 the prompt texts ("Ready" when idle),
// panes 1 and 2 owner-drawn in their own colours: the page's activity and
// the link state.
#include "common/shell/StatusBar.h"

namespace mini {

class CStatusBarWnd : public common::shell::StatusBar {
  Q_OBJECT
 public:
  static constexpr int kPaneCount = 3;
  explicit CStatusBarWnd(QWidget* parent = nullptr)
      : StatusBar({{400, false}, {300, true}, {1200, true}}, parent) {
    SetPrompt({});
  }
  // Pane 0's prompt; an empty text shows "Ready".
  void SetPrompt(const QString& text) {
    SetPane(0, text.isEmpty() ? QStringLiteral("Ready") : text, PaneColour(0));
  }
};

}  // namespace mini
