#pragma once
// The views of the two curve editors: the shared curve view bound to a
// curve of the frame's image and to its live values. The pulse-width and
// the speed-correction editors differ in their scales, texts and live
// marker.
#include "common/curves/CurveView.h"
#include "v9/trim/CurveEditing.h"

namespace v9 {

class FrameModel;

class CurveEditorView {
 public:
  CurveEditorView(FrameModel& frame, CurveArea& curve) : frame_(frame), curve_(curve) {}
  virtual ~CurveEditorView() = default;
  // Binds the view to the frame (the window calls it after creating it).
  void OnInitialUpdate() { Frame = &frame_; }
  FrameModel* Frame = nullptr;

 protected:
  common::curves::Point CurvePointAt(int i) const { return ToCurvePoint(curve_[i]); }
  void SetCurvePoint(int i, const common::curves::Point& p) { curve_[i] = {p.x, p.y}; }
  bool LiveOn() const;

  FrameModel& frame_;
  CurveArea& curve_;
};

// The ignition pulse-width curve: 600..16000 rpm by 0..15 ms, with a
// cross-hair and value box at the live rpm and pulse width.
class CMsIgnPwView : public common::curves::RpmCurveView, public CurveEditorView {
  Q_OBJECT
 public:
  CMsIgnPwView(FrameModel& frame, QWidget* parent = nullptr);
  // The live rpm the frame last gave the view.
  float LiveRpmMarker = 0;

 protected:
  common::curves::Point PointAt(int i) const override { return CurvePointAt(i); }
  void SetPoint(int i, const common::curves::Point& p) override { SetCurvePoint(i, p); }
  bool LiveShown() const override { return LiveOn(); }
  float LiveX() const override;
  float LiveValue() const override;
};

// The speed-correction curve: 0..200 km/h by 0..200 (shown as -1..1), with
// a vertical line at the live speed input.
class CMsSpeedCrrView : public common::curves::CurveView, public CurveEditorView {
  Q_OBJECT
 public:
  CMsSpeedCrrView(FrameModel& frame, QWidget* parent = nullptr);

 protected:
  common::curves::Point PointAt(int i) const override { return CurvePointAt(i); }
  void SetPoint(int i, const common::curves::Point& p) override { SetCurvePoint(i, p); }
  bool LiveShown() const override { return LiveOn(); }
  void DrawYAxis(QPainter& p) override;
  void DrawXAxis(QPainter& p) override;
  void DrawLiveMarker(QPainter& p) override;
};

}  // namespace v9
