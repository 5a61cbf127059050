/*
 * Places the live view, page tabs and program picture on a dark form. LayoutChildren computes
 * their geometry from the client size and the live view's preferred width; it runs on resize,
 * after a live view paint and once from a timer. OnInitialUpdate must be called to set the frame's
 * MainView and arm that timer.
 */
#include "v9/core/CMainFormView.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/Gdi.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/CTabCtrlEx.h"
#include "v9/core/FormLayout.h"
#include "v9/core/LiveViewBase.h"

namespace v9 {
namespace {

// The program's picture beside the live view.
class ProgramPicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(30, 60, 110));
    g.setColorAt(1, QColor(10, 20, 40));
    p.fillRect(rect(), g);
    p.setPen(QColor(230, 230, 230));
    // The font follows the height but never drops below 10: height 170 gives 28, height 48 gives
    // 10 instead of 8.
    p.setFont(platform::MakeFont("Arial", std::max(10, height() / 6), 700));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("QueltECM9"));
  }
};

}  // namespace

CMainFormView::CMainFormView(CMainFrame& frame, QWidget* parent)
    : QWidget(parent), MainFrame(&frame), timers_([this](int id) {
        // Killing timer 0 before the layout makes it a one-shot; otherwise it would keep firing.
        if (id == 0) {
          timers_.KillTimer(0);
          LayoutChildren();
        }
      }) {
  setAutoFillBackground(false);
  TabControl = new CTabCtrlEx(frame, this);
  Picture = new ProgramPicture(this);
  LiveView = CreateLiveView(frame, this);
  if (LiveView) {
    LiveView->setGeometry(0, 0, 200, 200);
    // PreferredWidth may have changed by the time of a paint, so the layout is computed again
    // after it.
    LiveView->AfterPaint = [this] { LayoutChildren(); };
    LiveView->show();
  }
}

CMainFormView::~CMainFormView() = default;

void CMainFormView::OnInitialUpdate() {
  MainFrame->MainView = this;
  timers_.SetTimer(0, 2);
}

void CMainFormView::LayoutChildren() {
  if (!TabControl) return;
  const int preferred = LiveView ? LiveView->PreferredWidth : 0;
  const FormLayout l = ComputeFormLayout(width(), height(), preferred);
  if (LiveView) LiveView->setGeometry(l.liveView);
  TabControl->setGeometry(l.tabs);
  Picture->setGeometry(l.picture);
  Picture->update();
}

void CMainFormView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(39, 39, 39));
}

void CMainFormView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LayoutChildren();
}

}  // namespace v9
