#pragma once
// The live view of the main form, as the core sees it: it shows frame
// values once the frame has set LiveEnabled, lays the form out again when
// its own size changes, and has the AFR-meter menu. The live display
// registers its own view; a plain strip stands in until then.
#include <functional>

#include "common/shell/LiveView.h"

namespace mini {

class FrameModel;

class CLiveViewBase : public common::shell::LiveView {
  Q_OBJECT
 public:
  explicit CLiveViewBase(QWidget* parent = nullptr) : LiveView(parent) {}

  // Sends a command of the view's menu to the frame.
  std::function<void(int commandId)> SendCommand;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
};

// Where the live display registers its view; until it does, a dark strip.
inline common::shell::LiveViewSlot<CLiveViewBase, FrameModel> LiveViews({600, 0});

}  // namespace mini
