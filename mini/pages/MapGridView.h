#pragma once
// What the grid views of the map pages share: the one grid window they own
// and fill, sized to the view; its table commands sent to the page of the
// current tab; the step dialog of the page's Increase and Decrease; the
// commit of a typed block when the page leaves the screen; and the ECU's
// model in the main window's title on every paint.
#include <QString>
#include <QWidget>

#include "mini/app/PageInterface.h"
#include "mini/grids/GridFamily.h"

namespace mini {

class FrameModel;

class MapGridView : public QWidget, public PageView {
  Q_OBJECT
 public:
  QWidget* ViewWidget() override { return window_; }
  void CommitPendingEdit() override;
  // Only what changed since the grid's last paint.
  void Repaint() override;

  bool GridReady = false;
  FrameModel* MainFrame = nullptr;

 protected:
  MapGridView(FrameModel& frame, QWidget* parent);

  // Takes `grid` as the view's grid window: named, placed over the view in
  // the parent's font, focused, watched for paints, its table commands
  // routed to the page.
  void AdoptGrid(GridWindow* grid);
  // Asks for the step of Increase and Decrease in the fill dialog, starting
  // from `text`; false when the user cancels.
  bool AskStepValue(QString& text);
  // Whether the user has typed into a selected block not yet committed.
  virtual bool TypingPending() const = 0;

  void resizeEvent(QResizeEvent* event) override;
  // A page that leaves the screen (another tab is chosen) first commits the
  // block typed into, while it is still the page of the current tab.
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GridWindow* window_ = nullptr;
};

}  // namespace mini
