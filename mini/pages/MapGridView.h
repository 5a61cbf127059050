#pragma once
// What the grid views of the pages share beyond both programs' grid view:
// the one window-free page a view serves, which the frame's calls and the
// table commands reach; the table commands sent to the page of the
// current tab; the step dialog of the page's Increase and Decrease; the
// commit of a typed block when the page leaves the screen; and the ECU's
// model in the main window's title on every paint.
#include <QString>

#include "common/exchange/BoundGridPage.h"
#include "common/shell/PageViewHost.h"
#include "mini/app/PageInterface.h"
#include "mini/grids/GridFamily.h"
#include "mini/pages/TablePage.h"

namespace mini {

class FrameModel;

class MapGridView : public common::exchange::BoundGridPage<common::shell::GridPageView>, public PageView {
  Q_OBJECT
 public:
  // The grid window the page shows.
  common::grids::GridWindow* Window() const { return GridWindowOf(); }

  void LoadTables() override { page_->LoadTables(); }
  void StoreTables() override { page_->StoreTables(); }
  bool TrackLiveCell() override {
    page_->TrackLiveCell();
    return GridChanged();
  }
  bool OnCommand(int commandId) override { return page_->OnCommand(commandId); }
  void CommitPendingEdit() override { CommitGridEdit(); }
  void ReloadTables() override;
  // Only what changed since the grid's last paint.
  void Repaint() override { RepaintGrid(); }

  FrameModel* MainFrame = nullptr;

 protected:
  MapGridView(FrameModel& frame, QWidget* parent);

  // Makes `page` the page the view serves, on the adopted grid `engine`:
  // the page sets up the grid and asks for its step in the fill dialog;
  // the grid is ready from then on.
  template <class Engine>
  void ServePage(TablePage& page, Engine& engine) {
    BindGrid(engine, *MainFrame);
    ServePage(page);
  }

  // Asks for the step of Increase and Decrease in the fill dialog, starting
  // from `text`; false when the user cancels.
  bool AskStepValue(QString& text);
  // Whether the user has typed into a selected block not yet committed.
  virtual bool TypingPending() const { return false; }

  void OnTableCommand(int commandId) override;
  bool ServesTableCommand(int commandId) const override { return page_->TakesCommand(commandId); }
  QString TitleText() const override;
  // A page that leaves the screen (another tab is chosen) first commits the
  // block typed into, while it is still the page of the current tab.
  void hideEvent(QHideEvent* event) override;

 private:
  void ServePage(TablePage& page);

  TablePage* page_ = nullptr;
};

// The grid window of a tab's page view; null for a view that is no grid
// page.
common::grids::GridWindow* GridWindowOfView(PageView* view);

}  // namespace mini
