#include "mini/pages/CpgMapView.h"

#include <QEvent>
#include <QHideEvent>
#include <QResizeEvent>

#include "mini/core/FrameModel.h"
#include "mini/grids/CMapFillDataDlg.h"
#include "mini/grids/CMapTableLogWnd.h"
#include "mini/grids/CMapTableWnd.h"
#include "platform/Dialogs.h"

namespace mini {

namespace {

constexpr int kGridId = 2009;

// The page's view of a map grid's engine.
class MapTableGridAccess : public MapPageGrid {
 public:
  MapTableGridAccess(MapTableGrid& grid, bool withAfrTexts) : g_(grid), withAfr_(withAfrTexts) {}
  common::GridTexts& Texts() override { return g_.CellText; }
  common::GridTexts* AfrTexts() override { return withAfr_ ? &g_.AfrOverlay : nullptr; }
  int Columns() const override { return g_.Columns(); }
  int Rows() const override { return g_.Rows(); }
  void SetCounts(int columns, int rows) override {
    g_.ColumnCount = columns;
    g_.RowCount = rows;
  }
  void SetColourRange(double low, double high) override {
    g_.ColourMin = static_cast<float>(low);
    g_.ColourMax = static_cast<float>(high);
  }
  bool& RangeSelected() override { return g_.RangeSelected; }
  common::BlockCorners Corners() const override {
    return {g_.AnchorRow, g_.AnchorColumn, g_.CurrentRow, g_.CurrentColumn};
  }
  int ColumnWidth() const override { return g_.GetColumnWidth(); }
  int RowHeight() const override { return g_.GetRowHeight(); }
  void SetLiveMarker(int left, int bottom) override {
    g_.LiveMarkerX = left;
    g_.LiveMarkerY = bottom;
  }
  void SetHeader(const QString& caption, int colourCode) override {
    g_.CellText[0][0] = caption;
    g_.PageCode = colourCode;
  }
  void SetCellLimits(double min, double max, bool) override {
    g_.ValueMin = min;
    g_.ValueMax = max;
  }

 private:
  MapTableGrid& g_;
  bool withAfr_;
};

}  // namespace

CpgMapView::CpgMapView(const MapPageRules& rules, FrameModel& frame, QWidget* parent)
    : QWidget(parent), MainFrame(&frame) {
  const bool monitor = rules.page == 10;
  if (monitor) {
    auto* grid = new CMapTableLogWnd(this);
    Grid = grid;
    GridWnd = grid;
  } else {
    auto* grid = new CMapTableWnd(this);
    Grid = grid;
    GridWnd = grid;
  }
  GridWnd->setObjectName(QStringLiteral("Grid%1").arg(kGridId));
  GridWnd->setGeometry(rect());
  GridWnd->setFont(parent ? parent->font() : font());
  GridWnd->setFocus();
  GridAccess = std::make_unique<MapTableGridAccess>(*Grid, !monitor);
  Page = std::make_unique<MapPage>(rules, frame, *GridAccess);
  Page->SetUpGrid();
  Page->AskStep = [this](QString& text) {
    CMapFillDataDlg dlg(this);
    dlg.ValueText = text;
    if (dlg.DoModal() != platform::IDOK) return false;
    text = dlg.ValueText;
    return true;
  };
  GridWnd->installEventFilter(this);
  // The table menu's commands go where the frame sends its accelerators:
  // to the page of the current tab.
  connect(GridWnd, &grids::GridWindow::TableCommand, this, [this](int id) {
    if (MainFrame->PageViewOf(MainFrame->CurrentTab()) == this) OnCommand(id);
  });
  GridReady = true;
}

CpgMapView::~CpgMapView() = default;

void CpgMapView::OnInitialUpdate() {
  Grid->AttachMainFrame(*MainFrame);
  LoadTables();
}

void CpgMapView::Relabel(const PageLabel& label) {
  if (label.captions.empty()) return;
  GridAccess->SetHeader(label.captions[0], label.gridValue);
}

void CpgMapView::CommitSelection() {
  if (Page->Rules.page == 10) return;  // a display: nothing is typed
  Grid->CommitSelection(true);
  Grid->RangeSelected = false;
}

void CpgMapView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (Grid->RangeSelected && Grid->KeyCount > 0) CommitSelection();
}

void CpgMapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (GridReady) GridWnd->setGeometry(0, 0, event->size().width(), event->size().height());
}

bool CpgMapView::eventFilter(QObject* watched, QEvent* event) {
  // Every paint of a page puts the connected ECU's model into the main
  // window's title.
  if (watched == GridWnd && event->type() == QEvent::Paint) {
    if (QWidget* top = window(); top && top != this && top->windowTitle() != MainFrame->EcuModelText)
      top->setWindowTitle(MainFrame->EcuModelText);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mini
