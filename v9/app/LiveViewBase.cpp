#include "v9/app/LiveViewBase.h"

#include <QPainter>

namespace v9 {
namespace {

// Stands in while the program has no live monitor: a dark panel as wide as
// the instruments would be.
class BlankLiveView : public CLiveViewBase {
 public:
  using CLiveViewBase::CLiveViewBase;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(20, 20, 20));
    const int wanted = static_cast<int>(height() * 5.9);
    if (wanted != PreferredWidth) {
      PreferredWidth = wanted;
      if (Relayout) Relayout();
    }
  }
};

LiveViewFactory& Factory() {
  static LiveViewFactory f = nullptr;
  return f;
}

}  // namespace

void SetLiveViewFactory(LiveViewFactory factory) { Factory() = factory; }

CLiveViewBase* CreateLiveView(FrameModel& frame, QWidget* parent) {
  if (Factory()) {
    if (CLiveViewBase* v = Factory()(frame, parent)) return v;
  }
  return new BlankLiveView(parent);
}

}  // namespace v9
