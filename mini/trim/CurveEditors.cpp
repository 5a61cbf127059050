/*
 * Draws and edits two curves over engine speed, each in its own pop-up window. A window's
 * CreateFrame builds its view and hands it to SetView, which sizes, shows and binds it. The view
 * holds a reference to the frame's curve, so a dragged point lands in the frame at once with no
 * separate store. The live marker takes its height from the frame through a function pointer, but
 * its speed must be pushed in through SetLiveRpm.
 */
#include "mini/trim/CurveEditors.h"

#include <QKeyEvent>

#include "mini/core/FrameModel.h"
#include "mini/core/WindowCommands.h"
#include "mini/res/Resources.h"
#include "platform/widgets/OwnedWindow.h"

namespace mini {

namespace {

constexpr int kPoints = ParameterImage::kCurvePoints;
constexpr common::curves::RpmCurveLook kInjDegLook{33, 50, 10, "Deg.", 5, 1};
constexpr common::curves::RpmCurveLook kIgnPwLook{15, 0, 1, "Pulse Width [ms]", 50, 2};

float LiveInjDegreeOf(const FrameModel& f) { return f.LiveInjDegree; }
float LiveIgnitionPwOf(const FrameModel& f) { return f.LiveIgnitionPw; }

}  // namespace

// The array reference fixes the length at kPoints, so a curve of another size does not compile.
// The member pointers tell the shared drag code which field is the speed and which the value.
void DragCurvePoint(CurvePoint (&curve)[kPoints], int index, const common::curves::CurveScale& scale,
                    const common::curves::PlotArea& plot, int x, int y) {
  common::curves::DragCurvePointTo(curve, kPoints, &CurvePoint::rpm, &CurvePoint::value, index, scale, plot, x, y);
}

CurveEditorView::CurveEditorView(FrameModel& frame, CurvePoint (&curve)[kPoints],
                                 const common::curves::CurveScale& scale, const common::curves::RpmCurveLook& look,
                                 float (*liveValue)(const FrameModel&), QWidget* parent)
    : common::curves::RpmCurveView(scale, look, parent), frame_(frame), curve_(curve), liveValue_(liveValue) {}

// A speed beyond either end of the scale is held on it, so the live marker stays within the plot.
void CurveEditorView::SetLiveRpm(float rpm) { LiveRpm = common::curves::KeepOnScale(scale_, rpm); }

common::curves::Point CurveEditorView::PointAt(int i) const { return {curve_[i].rpm, curve_[i].value}; }

// The order matters: x goes to rpm and y to value, the reverse of nothing in PointAt, which reads
// them the same way.
void CurveEditorView::SetPoint(int i, const common::curves::Point& p) { curve_[i] = {p.x, p.y}; }

bool CurveEditorView::LiveShown() const { return frame_.LiveValid; }

float CurveEditorView::LiveValue() const { return liveValue_(frame_); }

CpgINJdegView::CpgINJdegView(FrameModel& frame, QWidget* parent)
    : CurveEditorView(frame, frame.InjDegCurve, kInjDegScale, kInjDegLook, &LiveInjDegreeOf, parent) {}

CpgIGNpwView::CpgIGNpwView(FrameModel& frame, QWidget* parent)
    : CurveEditorView(frame, frame.IgnPwCurve, kIgnPwScale, kIgnPwLook, &LiveIgnitionPwOf, parent) {}

// ---------------------------------------------------------------------------

CurveEditorWnd::CurveEditorWnd(FrameModel& frame, QWidget* owner, const QString& title)
    : QWidget(owner, platform::OwnedWindowFlags(Qt::WindowMinMaxButtonsHint)),
      MainFrame(&frame) {
  setWindowTitle(title);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void CurveEditorWnd::SetView(CurveEditorView* view) {
  view_ = view;
  view_->setGeometry(rect());
  view_->show();
  // Sets the view's MainFrame, which stays null until this call.
  view_->OnInitialUpdate();
  view_->setFocus();
}

void CurveEditorWnd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize can arrive before SetView has run, while there is still no view to fit.
  if (view_) {
    view_->setGeometry(0, 0, width(), height());
    view_->update();
  }
}

void CurveEditorWnd::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The frame's Window may be unset, so it is tested before the main form's live panel is
  // repainted.
  if (MainFrame->Window) MainFrame->Window->RepaintLiveView();
  if (view_) view_->update();
}

void CurveEditorWnd::keyPressEvent(QKeyEvent* event) {
  WindowCommands* window = MainFrame->Window;
  // The keypad modifier is left out of this mask on purpose of the test below: Enter on the number
  // pad carries it and still counts as plain. Ctrl+R or Shift+Enter falls through to QWidget.
  const bool plain =
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier));
  if (window && plain) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      window->OnCommand(minires::ID_SEND_DATA);
      return;
    }
    if (event->key() == Qt::Key_R) {
      window->OnCommand(minires::ID_READ_DATA);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

CpgINJdegWnd::CpgINJdegWnd(FrameModel& frame, QWidget* owner)
    : CurveEditorWnd(frame, owner, QStringLiteral("EFI-Torquill v8.0 - Injection degree adjust...")) {}

// The window is the view's Qt parent and so deletes it; SetView keeps a plain pointer.
void CpgINJdegWnd::CreateFrame() { SetView(new CpgINJdegView(*MainFrame, this)); }

CpgIGNpwWnd::CpgIGNpwWnd(FrameModel& frame, QWidget* owner)
    : CurveEditorWnd(frame, owner, QStringLiteral("EFI-Torquill v8.0 - Ignition pulse width adjust view...")) {}

void CpgIGNpwWnd::CreateFrame() { SetView(new CpgIGNpwView(*MainFrame, this)); }

}  // namespace mini
