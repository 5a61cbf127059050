#pragma once
// The frame's status bar: pane 0 the message pane, panes 1 and 2 the
// coloured bootloader-mode and link-state bars, panes 3 and 4 empty.
#include "common/shell/StatusBar.h"

namespace v9 {

class CStatusBarWnd : public common::shell::StatusBar {
  Q_OBJECT
 public:
  static constexpr int kPaneCount = 5;
  explicit CStatusBarWnd(QWidget* parent = nullptr)
      : StatusBar({{400, true}, {150, true}, {790, true}, {60, true}, {60, true}}, parent) {}
};

}  // namespace v9
