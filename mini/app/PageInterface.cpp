#include "mini/app/PageInterface.h"

#include <QPainter>

#include "mini/core/FrameModel.h"

namespace mini {

namespace {

// The page of a tab whose page is not built: an empty face that titles the
// main window with the ECU model text when it paints, as every page does.
class BlankPage : public CPageDialog {
 public:
  BlankPage(FrameModel& frame, QWidget* parent) : CPageDialog(parent), frame_(frame) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    if (QWidget* top = window(); top && top != this) top->setWindowTitle(frame_.EcuModelText);
  }

 private:
  FrameModel& frame_;
};

PageFactory gFactory = nullptr;

}  // namespace

void SetPageFactory(PageFactory factory) { gFactory = factory; }

CPageDialog* CreatePageDialog(int tab, FrameModel& frame, QWidget* parent) {
  if (gFactory)
    if (CPageDialog* page = gFactory(tab, frame, parent)) return page;
  return new BlankPage(frame, parent);
}

}  // namespace mini
