#include "v9/app/LiveViewBase.h"

namespace v9 {
namespace {
// Until the live monitor registers, a dark panel as wide as its
// instruments would be.
common::shell::LiveViewSlot<CLiveViewBase, FrameModel> gLiveView({200, 5.9});
}  // namespace

void SetLiveViewFactory(LiveViewFactory factory) { gLiveView.Set(factory); }

CLiveViewBase* CreateLiveView(FrameModel& frame, QWidget* parent) { return gLiveView.Create(frame, parent); }

}  // namespace v9
