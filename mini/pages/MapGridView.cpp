/*
 * Connects a grid view to the one window-free page it serves: frame calls and table commands go
 * through page_ to that page, and the page gets its step value back through a dialog this view
 * opens. ServePage comes before any forwarded call, since it is what sets page_.
 */
#include "mini/pages/MapGridView.h"

#include <QHideEvent>

#include "common/grids/GridWindow.h"
#include "mini/core/FrameModel.h"
#include "mini/grids/CMapFillDataDlg.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

MapGridView::MapGridView(FrameModel& frame, QWidget* parent) : BoundGridPage(parent), MainFrame(&frame) {}

void MapGridView::ServePage(TablePage& page) {
  page_ = &page;
  page.SetUpGrid();
  page.AskStep = [this](QString& text) { return AskStepValue(text); };
  GridReady = true;
}

common::grids::GridWindow* GridWindowOfView(PageView* view) {
  auto* page = dynamic_cast<MapGridView*>(view);
  return page ? page->Window() : nullptr;
}

void MapGridView::OnTableCommand(int id) {
  // The table menu's commands go where the frame sends its accelerators:
  // to the page of the current tab.
  if (MainFrame->PageViewOf(MainFrame->CurrentTab()) == this) OnCommand(id);
}

QString MapGridView::TitleText() const { return MainFrame->EcuModelText; }

// On cancel `text` keeps what the caller passed in, so the old step survives.
bool MapGridView::AskStepValue(QString& text) {
  CMapFillDataDlg dlg(this);
  dlg.ValueText = text;
  if (dlg.DoModal() != platform::IDOK) return false;
  text = dlg.ValueText;
  return true;
}

void MapGridView::ReloadTables() {
  common::grids::GridWindow* grid = GridWindowOf();
  if (!grid) {
    LoadTables();
    return;
  }
  // A map page's load clears the range flag, so it runs inside the grid core's call that keeps the
  // range.
  grid->Core().ReloadKeepingRange([this] { LoadTables(); });
  Repaint();
}

void MapGridView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (TypingPending()) CommitSelection();
}

}  // namespace mini
