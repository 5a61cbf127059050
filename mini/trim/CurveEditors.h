#pragma once
// The two curve editors of the program on the shared engine-speed curve
// view: the injection timing (InjDegCurve, 0..330 shown as 50..380, ECU
// page 20) and the ignition pulse width (IgnPwCurve, 0..15 ms, ECU page
// 19). Each pop-up window hosts its view; a drag changes the frame's curve
// in place, and while the window is active "Read data..." and "Send
// data..." move its page.
#include <QWidget>

#include "common/curves/CurveView.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/ValueRanges.h"

namespace mini {

class FrameModel;

using common::curves::RpmCurveScale;
inline constexpr common::curves::CurveScale kInjDegScale = RpmCurveScale(kInjDegValues.max, 330.0f, 50.0f);
inline constexpr common::curves::CurveScale kIgnPwScale = RpmCurveScale(kIgnPwValues.max, 15.0f, 0.0f);

// Moves point `index` of a 16-point curve to the pixel: the value limited
// to the scale, the rpm to the scale's speeds and between its neighbours;
// point 0 stays on the low end and point 15 on the high end. Nothing on a plot with no room.
void DragCurvePoint(CurvePoint (&curve)[ParameterImage::kCurvePoints], int index,
                    const common::curves::CurveScale& scale, const common::curves::PlotArea& plot, int x, int y);

// The view of one editor: the frame's curve and its live value.
class CurveEditorView : public common::curves::RpmCurveView {
  Q_OBJECT
 public:
  CurveEditorView(FrameModel& frame, CurvePoint (&curve)[ParameterImage::kCurvePoints],
                  const common::curves::CurveScale& scale, const common::curves::RpmCurveLook& look,
                  float (*liveValue)(const FrameModel&), QWidget* parent = nullptr);

  // Binds the view to the frame.
  void OnInitialUpdate() { MainFrame = &frame_; }
  // The live engine speed the frame last gave the view (kept on the rpm
  // scale); the scale's low end at first.
  void SetLiveRpm(float rpm);
  float LiveRpm = static_cast<float>(common::curves::kCurveRpmLow);
  FrameModel* MainFrame = nullptr;

 protected:
  common::curves::Point PointAt(int i) const override;
  void SetPoint(int i, const common::curves::Point& p) override;
  bool LiveShown() const override;
  float LiveX() const override { return LiveRpm; }
  float LiveValue() const override;

 private:
  FrameModel& frame_;
  CurvePoint (&curve_)[ParameterImage::kCurvePoints];
  float (*liveValue_)(const FrameModel&);
};

class CpgINJdegView : public CurveEditorView {
  Q_OBJECT
 public:
  explicit CpgINJdegView(FrameModel& frame, QWidget* parent = nullptr);
};

class CpgIGNpwView : public CurveEditorView {
  Q_OBJECT
 public:
  explicit CpgIGNpwView(FrameModel& frame, QWidget* parent = nullptr);
};

// The pop-up of an editor: owned by the main window, its view filling it.
// Moving it repaints the main form's live panel; Enter and R run the main
// window's "Send data..." and "Read data..." with the pop-up active.
class CurveEditorWnd : public QWidget {
  Q_OBJECT
 public:
  CurveEditorWnd(FrameModel& frame, QWidget* owner, const QString& title);
  CurveEditorView* View() const { return view_; }
  FrameModel* MainFrame;

 protected:
  void SetView(CurveEditorView* view);
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CurveEditorView* view_ = nullptr;
};

class CpgINJdegWnd : public CurveEditorWnd {
  Q_OBJECT
 public:
  CpgINJdegWnd(FrameModel& frame, QWidget* owner);
  // Creates the view and binds it to the frame.
  void CreateFrame();
};

class CpgIGNpwWnd : public CurveEditorWnd {
  Q_OBJECT
 public:
  CpgIGNpwWnd(FrameModel& frame, QWidget* owner);
  void CreateFrame();
};

}  // namespace mini
