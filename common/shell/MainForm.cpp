/*
 * Places the live view, picture and tabs whenever the form resizes, the one-shot timer fires or
 * the live view calls Relayout. The live view reports a new PreferredWidth through that callback,
 * and the next layout reads it.
 */
#include "common/shell/MainForm.h"

#include <QPainter>

#include "common/shell/FormLayout.h"
#include "platform/Gdi.h"

namespace common::shell {

MainForm::MainForm(const gauges::PictureLook& picture, QWidget* parent)
    : QWidget(parent), timers_([this](int id) {
        if (id == 0) {
          // Stopping the timer first makes this a single layout for each StartLayoutTimer call.
          timers_.KillTimer(0);
          LayoutChildren();
        }
      }) {
  setAutoFillBackground(false);
  Picture = new gauges::ProgramPicture(picture, this);
}

MainForm::~MainForm() = default;

void MainForm::Place(QWidget* tabs, LiveView* live) {
  tabs_ = tabs;
  live_ = live;
  if (live_) {
    live_->setGeometry(0, 0, 200, 200);
    live_->Relayout = [this] { LayoutChildren(); };
    live_->show();
  }
}

void MainForm::StartLayoutTimer() { timers_.SetTimer(0, 2); }

void MainForm::LayoutChildren() {
  // A resize can arrive before Place has handed over the children.
  if (!tabs_) return;
  const int width = live_ ? live_->PreferredWidth : 0;
  const FormLayout l = ComputeFormLayout(this->width(), height(), width);
  // Moving the live view may resize it, which lays out again: only when it
  // actually moves.
  if (live_ && live_->geometry() != l.liveView) {
    // With the callback unset, a relayout requested during the move cannot re-enter this function;
    // it is set again straight after.
    live_->Relayout = nullptr;
    live_->setGeometry(l.liveView);
    live_->Relayout = [this] { LayoutChildren(); };
    live_->update();
  }
  tabs_->setGeometry(l.tabs);
  Picture->setGeometry(l.picture);
  Picture->update();
}

void MainForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(0x272727));
}

void MainForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LayoutChildren();
}

}  // namespace common::shell
