#pragma once
// A live view that is one strip of instruments (the engine-speed and AFR
// dials, the bar meters and the status panel, kept by the program's view as
// members) drawn on black. A live update repaints only the pixels whose
// picture changes: the needles, columns and readouts that moved, and whole
// instruments only when their faces change; once a paint is over, a change
// of the width the row needs has the form lay out again. A left-button press on one of the
// panel's set markers and the release of that button, wherever it happens,
// switch the frame's map set to the marker's.
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <functional>
#include <utility>
#include <vector>

#include "common/gauges/InstrumentStrip.h"

namespace common::shell {

// `FrameType` is the program's frame model: a set marker commits what was
// typed, sets its MapSet and shows the current page again.
template <class Base, class FrameType>
class StripLiveView : public Base {
 public:
  FrameType* Frame;
  // Set from a left-button press on a set marker to the release; the
  // marker pressed (0 set A, 1 set B).
  bool DragActive = false;
  int DragMarker = 0;

  // The marker (0 set A, 1 set B) whose square holds the point, -1 when
  // none; where the squares overlap, marker 1.
  int MarkerAt(QPoint p) const { return strip_.Panel().MarkerAt(p); }

  // Paints the row into `p` for the client area and measures the width it
  // needs.
  void DrawInstruments(QPainter& p) { DrawInstruments(p, QRegion(this->rect())); }
  // As DrawInstruments, but only the instruments that reach `region`.
  void DrawInstruments(QPainter& p, const QRegion& region) {
    measured_ = strip_.Draw(p, this->width(), this->height(), region);
    RowMeasured(measured_);
  }
  // The pixels whose picture differs from the last paints (sets the live
  // values into the instruments).
  QRegion ChangedRegion() { return strip_.Changed(this->width(), this->height()) & this->rect(); }
  // Asks for a repaint of only the pixels whose picture differs from the
  // last paints; nothing when none does. The instruments are asked for
  // apart: the box around them would take in every instrument between the
  // ones that moved.
  void RefreshLive() override {
    const QRegion changed = ChangedRegion();
    if (!changed.isEmpty()) this->update(changed);
  }

 protected:
  // `rpm`, `afr`, `bars` and `panel` are the view's own instruments (they
  // only have to exist by the first paint); `setValues` puts the live
  // values into them.
  StripLiveView(QWidget* parent, FrameType& frame, common::gauges::StripRowShape shape, common::gauges::Dial& rpm,
                common::gauges::Dial& afr, std::vector<common::gauges::BarMeter*> bars,
                common::gauges::StatusPanel& panel, std::function<void()> setValues)
      : Base(parent),
        Frame(&frame),
        strip_(shape, rpm, afr, std::move(bars), panel, std::move(setValues)) {
    this->setAttribute(Qt::WA_OpaquePaintEvent);
  }

  common::gauges::InstrumentStrip& Strip() { return strip_; }

  // Tells the view the width the row needed in the drawing just made.
  virtual void RowMeasured(int width) = 0;

  void paintEvent(QPaintEvent* event) override {
    // What changed outside a paint asked for by someone else is still to be
    // painted: the instruments this paint reaches count as shown once it
    // is over.
    QRegion missed;
    {
      QPainter p(this);
      measured_ = strip_.Draw(p, this->width(), this->height(), event->region(), &missed);
      RowMeasured(measured_);
    }
    missed &= this->rect();
    if (!missed.isEmpty()) this->update(missed);
    if (measured_ != laidOutWidth_) {
      laidOutWidth_ = measured_;
      this->PreferredWidth = measured_;
      if (this->Relayout) this->Relayout();
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      const int marker = MarkerAt(event->position().toPoint());
      if (marker >= 0) {
        DragActive = true;
        DragMarker = marker;
        this->setCursor(Qt::PointingHandCursor);
      }
      this->update();
    }
    Base::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !DragActive) {
      Base::mouseReleaseEvent(event);
      return;
    }
    DragActive = false;
    this->unsetCursor();
    this->update();
    Frame->CommitPendingEdit();  // into the set it was typed for
    Frame->MapSet = DragMarker;
    Frame->ShowCurrentPage();
  }

 private:
  common::gauges::InstrumentStrip strip_;
  int measured_ = 0;
  int laidOutWidth_ = 0;
};

}  // namespace common::shell
