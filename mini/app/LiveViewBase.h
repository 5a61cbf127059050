#pragma once
// The live view of the main form, as the core sees it: it shows frame
// values once the frame has set LiveEnabled, lays the form out again when
// its own size changes, and carries the AFR-meter menu the form gives it.
// The live display registers its own view; a plain strip stands in until
// then.
#include "common/shell/LiveView.h"

namespace mini {

class FrameModel;

class CLiveViewBase : public common::shell::LiveView {
  Q_OBJECT
 public:
  explicit CLiveViewBase(QWidget* parent = nullptr) : LiveView(parent) {}

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// Where the live display registers its view; until it does, a dark strip.
inline common::shell::LiveViewSlot<CLiveViewBase, FrameModel> LiveViews({600, 0});

}  // namespace mini
