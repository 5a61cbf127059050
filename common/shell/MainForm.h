#pragma once
// The main form: the live view and the program's picture in a strip at the
// top, the page tabs below, on a dark background. Each program creates its
// tab control and live view and hands them over with Place.
#include <QWidget>

#include "common/gauges/ProgramPicture.h"
#include "common/shell/LiveView.h"
#include "platform/WindowTimers.h"

namespace common::shell {

class MainForm : public QWidget {
  Q_OBJECT
 public:
  // `picture`: the look of the program's picture beside the live view.
  explicit MainForm(const gauges::PictureLook& picture, QWidget* parent = nullptr);
  ~MainForm() override;

  // Sizes the children from the client size and the live view's width;
  // nothing before Place.
  void LayoutChildren();

  QWidget* Picture = nullptr;

 protected:
  // Takes the children and shows the live view at 0, 0, 200 x 200 until
  // the first layout.
  void Place(QWidget* tabs, LiveView* live);
  // One layout shortly after the first display.
  void StartLayoutTimer();
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QWidget* tabs_ = nullptr;
  LiveView* live_ = nullptr;
  platform::WindowTimers timers_;
};

}  // namespace common::shell
