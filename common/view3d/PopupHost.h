#pragma once
// A pop-up window of the main window: an owned top-level window, white,
// with one view filling its client area. Moving it repaints the main
// form's live view (which it may have covered) and the hosted view;
// closing it first hands the frame's fields back (ReleaseFrame), then runs
// Closed.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace common::view3d {

class PopupHost : public QWidget {
  Q_OBJECT
 public:
  // `buttons` are the title-bar buttons beside the close box
  // (Qt::WindowMinimizeButtonHint, Qt::WindowMinMaxButtonsHint);
  // `owner` is the main window (may be null in tests). A window deleted on
  // close goes as soon as it has closed.
  PopupHost(QWidget* owner, Qt::WindowFlags buttons, bool deleteOnClose);

  // Run when the window closes, after the frame's fields were handed back.
  std::function<void()> Closed;

 protected:
  // Puts `view` in the window (its child from now on), filling it; shows
  // it when `show` is set.
  void Host(QWidget* view, bool show);

  // The main form's live view repaints (nothing when there is none).
  virtual void RepaintLiveView() {}
  // Hands the frame's fields of this window back.
  virtual void ReleaseFrame() {}

  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> hosted_;
};

}  // namespace common::view3d
