/*
 * Hosts the live view, the page tabs and the picture, and places them from the form's size and the
 * live view's drawn width. The constructor creates the children; OnInitialUpdate then registers
 * the form with the frame and starts a timer that triggers one layout. Resizing the form, or the
 * live view reporting a new size, leads to Layout as well.
 */
#include "mini/core/CMainFormDlg.h"

#include <QLinearGradient>
#include <QPainter>

#include "mini/core/CMainFrame.h"
#include "mini/core/CTabCtrlEx.h"
#include "mini/core/FormLayout.h"
#include "mini/core/LiveViewBase.h"
#include "platform/Gdi.h"

namespace mini {
namespace {

// The program's picture beside the live view.
class ProgramPicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(110, 40, 30));
    g.setColorAt(1, QColor(30, 10, 10));
    p.fillRect(rect(), g);
    p.setPen(QColor(235, 235, 235));
    p.setFont(platform::MakeFont("Arial", std::max(10, height() / 6), 700));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("QueltEFI8"));
  }
};

}  // namespace

CMainFormDlg::CMainFormDlg(CMainFrame& frame, QWidget* parent)
    : QWidget(parent), MainFrame(&frame), timers_([this](int id) {
        if (id == 0) {
          timers_.KillTimer(0);
          Layout();
        }
      }) {
  LiveView = CreateLiveView(frame, this);
  LiveView->setGeometry(0, 0, 200, 200);
  // PageTabs is still null at this point, so a resize reported while the live view is being shown
  // makes Layout return early.
  LiveView->OnResized = [this] { Layout(); };
  LiveView->SendCommand = [&frame](int id) { frame.OnCommand(id); };
  LiveView->show();
  PageTabs = new CTabCtrlEx(frame, this);
  Picture = new ProgramPicture(this);
}

CMainFormDlg::~CMainFormDlg() = default;

void CMainFormDlg::OnInitialUpdate() {
  MainFrame->MainView = this;
  timers_.SetTimer(0, 2);
}

void CMainFormDlg::Layout() {
  if (!PageTabs || !LiveView) return;
  const FormLayout l = ComputeFormLayout(width(), height(), LiveView->DrawnWidth);
  // Moving the live view resizes it, which lays out again: only when it
  // actually moves.
  if (LiveView->geometry() != l.liveView) {
    // The callback is detached during the move so that setGeometry cannot re-enter Layout. It must
    // be put back afterwards, or later size changes of the live view would no longer rearrange the
    // form.
    LiveView->OnResized = nullptr;
    LiveView->setGeometry(l.liveView);
    LiveView->OnResized = [this] { Layout(); };
    LiveView->update();
  }
  PageTabs->setGeometry(l.tabs);
  Picture->setGeometry(l.picture);
  Picture->update();
}

void CMainFormDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(0x272727));
}

void CMainFormDlg::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Layout();
}

}  // namespace mini
