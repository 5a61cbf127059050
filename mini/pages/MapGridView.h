#pragma once
// What the grid views of the pages share beyond both programs' grid view:
// the table commands sent to the page of the current tab; the step dialog
// of the page's Increase and Decrease; the commit of a typed block when
// the page leaves the screen; and the ECU's model in the main window's
// title on every paint.
#include <QString>

#include "common/shell/PageViewHost.h"
#include "mini/app/PageInterface.h"
#include "mini/grids/GridFamily.h"

namespace mini {

class FrameModel;

class MapGridView : public common::shell::GridPageView, public PageView {
  Q_OBJECT
 public:
  // The grid window the page shows.
  common::grids::GridWindow* Window() const { return GridWindowOf(); }
  void CommitPendingEdit() override { CommitGridEdit(); }
  void ReloadTables() override;
  // Only what changed since the grid's last paint.
  void Repaint() override { RepaintGrid(); }

  FrameModel* MainFrame = nullptr;

 protected:
  MapGridView(FrameModel& frame, QWidget* parent);

  // Asks for the step of Increase and Decrease in the fill dialog, starting
  // from `text`; false when the user cancels.
  bool AskStepValue(QString& text);
  // Whether the user has typed into a selected block not yet committed.
  virtual bool TypingPending() const { return false; }

  void OnTableCommand(int commandId) override;
  bool ServesTableCommand(int commandId) const override { return TakesCommand(commandId); }
  QString TitleText() const override;
  // A page that leaves the screen (another tab is chosen) first commits the
  // block typed into, while it is still the page of the current tab.
  void hideEvent(QHideEvent* event) override;
};

// The grid window of a tab's page view; null for a view that is no grid
// page.
common::grids::GridWindow* GridWindowOfView(PageView* view);

}  // namespace mini
