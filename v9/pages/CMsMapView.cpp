/*
 * Moves one map table between the frame and a grid window, following the page's MapPageInfo for
 * size, limits, captions and 3D rules. LoadTables and StoreTables each yield a heat-colour range,
 * which is kept here because the 3D box is derived from it. Edits from the table menu change only
 * the grid's texts; the table follows when StoreTables runs. The table is looked up again on each
 * use, so all paths follow the frame's current map set and do nothing to the data when that set
 * has no table.
 */
#include "v9/pages/CMsMapView.h"

#include <algorithm>

#include "common/mapedit/Steps.h"
#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"
#include "v9/core/MapSets.h"
#include "v9/core/TextForms.h"
#include "v9/grids/CTB1Wnd.h"
#include "v9/grids/CTB3Wnd.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/Interpolation.h"
#include "v9/pages/LiveCell.h"
#include "v9/pages/PageExchange.h"

namespace v9 {

CMsMapView::CMsMapView(const MapPageInfo& page, FrameModel& frame, QWidget* parent)
    : BoundGridPage(frame, parent, page.tab), Page(page) {
  // The grid is both the page's engine and its window.
  const auto take = [this](auto* grid) {
    // One object is kept under two types: Grid for the cell data and GridWnd for the window. The
    // generic lambda accepts either grid class, so both pointers come from the same new object.
    Grid = grid;
    GridWnd = grid;
  };
  if (page.afrAnalyze)
    take(new CTB3Wnd(this));
  else
    take(new CTB1Wnd(this));
  AdoptGrid(GridWnd);
  Grid->ColumnCount = page.columns;
  Grid->RowCount = page.rows;
  Grid->ValueMin = page.valueMin;
  Grid->ValueMax = page.valueMax;
  Grid->CellStep = page.CellStep();
  Grid->CellText[0][0] = QString::fromUtf8(page.captionAtCreation);
  Grid->HeaderStyle = page.headerAtCreation;
  Grid->MarkerRestRow = page.MarkerRestRow();
  BindGrid(*Grid, frame);
  GridReady = true;
}

CMsMapView::~CMsMapView() = default;

void CMsMapView::Repaint() { RepaintGrid(); }

MapTable* CMsMapView::Table() { return PageTable(*MainFrame, Page, MainFrame->MapSet); }

// The grid holds one copy of the range and the view another for the 3D code, so both must change
// together.
void CMsMapView::SetColourRange(float min, float max) {
  Grid->ColourMin = min;
  Grid->ColourMax = max;
  ColourMin = min;
  ColourMax = max;
}

void CMsMapView::LoadTables() {
  if (MapTable* table = Table()) {
    // The AFR-Analyze map is indexed by the injection map's breakpoints.
    FrameModel& f = *MainFrame;
    // This writes the injection breakpoints into the frame's own AFR table, not just into the
    // grid. It must come before the load, or the grid would show the old axes.
    if (Page.afrAnalyze)
      if (const MapTable* injection = PickBySet(f.MapSet, f.InjectionTpsMapA, f.InjectionTpsMapB))
        CopyAfrAxes(*injection, *table);
    const ColourRange range = LoadTableIntoGrid(*table, *Grid);
    SetColourRange(range.min, range.max);
  }
  // The selection is dropped and the views are refreshed even when the set has no table.
  Grid->RangeSelected = false;
  MainFrame->RefreshPageViews();
}

void CMsMapView::StoreTables() {
  if (MapTable* table = Table()) {
    const ColourRange range = StoreGridIntoTable(*Grid, *table, Page.rowAxisLimit);
    // The range comes from the values just stored and must be set before Refresh3DView, which
    // reads ColourMin and ColourMax.
    SetColourRange(range.min, range.max);
    if (MainFrame->Page3DWndOpen && MainFrame->Page3DSurface) Refresh3DView(*table);
  }
  MainFrame->RefreshPageViews();
}

void CMsMapView::Refresh3DView(const MapTable& table) {
  SurfaceData& s = *MainFrame->Page3DSurface;
  FillSurface(s, table, Page.valueMin, Page.valueMax);
  // Example with a colour range of 10 to 40: SetAMinOrZero gives ZMin 10, or 0 for set B, and
  // ZSpan 40; MinToMax gives ZMin 10 and ZSpan 30; MinToMaxSpanMax gives ZMin 10 and ZSpan 40.
  switch (Page.storedZ) {
    case StoredZRule::SetAMinOrZero:
      s.ZMin = TableSetOf(MainFrame->MapSet) == TableSet::B ? 0.0f : ColourMin;
      s.ZMax = ColourMax;
      s.ZSpan = ColourMax;
      break;
    case StoredZRule::MinToMax:
      s.ZMin = ColourMin;
      s.ZMax = ColourMax;
      s.ZSpan = ColourMax - ColourMin;
      break;
    case StoredZRule::MinToMaxSpanMax:
      s.ZMin = ColourMin;
      s.ZMax = ColourMax;
      s.ZSpan = ColourMax;
      break;
  }
  MainFrame->Invalidate3DView();
}

// Returns false and leaves the surface untouched when the set has no table. Unlike Refresh3DView
// it does not consult storedZ: other than on the AFR page, the box spans the colour range.
bool CMsMapView::Fill3DData(SurfaceData& s) {
  const MapTable* shown = Table();
  if (!shown) return false;
  const MapTable& table = *shown;
  if (Page.afrAnalyze) {
    // Measured air-fuel ratios: the box spans the heights' low end up to
    // the largest.
    const float low = static_cast<float>(ShownMin(kAfrAnalyzeHeights));
    const float largest = FillSurface(s, table, low, static_cast<float>(ShownMax(kAfrAnalyzeHeights)));
    s.ZMin = low;
    s.ZMax = largest;
    s.ZSpan = largest - low;
  } else {
    FillSurface(s, table, Page.valueMin, Page.valueMax);
    s.ZMin = ColourMin;
    s.ZMax = ColourMax;
    s.ZSpan = ColourMax - ColourMin;
  }
  return true;
}

bool CMsMapView::TrackLiveCell() {
  const FrameModel& f = *MainFrame;
  if (const MapTable* table = Table(); table && f.LiveValid) {
    // The load axis is looked up with manifold pressure or throttle position, whichever the page's
    // table is indexed by.
    const float load = Page.loadIsMap ? f.LiveMap : f.LiveTps;
    PlaceLiveCell(*Grid, *table, f.LiveRpm, load, afrText_.Of(f.LiveAfr, &LiveAfrText), Grid->ColumnWidth,
                  Grid->RowHeight,
                  Page.afrAnalyze ? &f.LiveAfrCell : nullptr);
  }
  return LiveChanged(f.LiveValid);
}

void CMsMapView::Relabel(int mapSet) {
  const char* const* caption = PickBySet(mapSet, Page.captionA, Page.captionB);
  const int* header = PickBySet(mapSet, Page.headerA, Page.headerB);
  // Caption and header change together or not at all; a set that picks neither leaves the old
  // labels.
  if (!caption || !header) return;
  Grid->CellText[0][0] = QString::fromUtf8(*caption);
  Grid->HeaderStyle = *header;
}

bool CMsMapView::OnCommand(int id) {
  // Both commands count as handled even when ServesTableCommand refuses them, so they do not reach
  // the base class.
  switch (id) {
    case ID_TABLE_CLEAR_AFR:
      if (ServesTableCommand(id)) OnClearAfrDisplay();
      return true;
    case ID_TABLE_COPY_TO_OTHER_MAP:
      if (ServesTableCommand(id)) OnCopyToAnotherMap();
      return true;
    default: return TableEditView::OnCommand(id);
  }
}

bool CMsMapView::InterpolateGrid() {
  // A range anchored on an axis stays on that axis line, as every paint
  // puts it.
  Grid->NormaliseSelection();
  // Without a successful fill the cells are not rounded either.
  if (!InterpolateSelection(*Grid, Grid->RangeSelected)) return false;
  SettleOnCellStep(common::grids::StepRounding::Nearest);
  return true;
}

void CMsMapView::SettleOnCellStep(common::grids::StepRounding rounding) {
  const int step = Page.CellStep();
  // A step below 2 leaves the texts as they are.
  if (step < 2) return;
  const common::mapedit::BlockCorners block = CornersOf(*Grid);
  // Starting at 1 keeps axis cells off the rounding: a block of rows 0 to 3 settles rows 1 to 3,
  // and one lying wholly in row 0 settles nothing.
  for (int row = std::max(block.FirstRow(), 1); row <= block.LastRow(); ++row)
    for (int column = std::max(block.FirstColumn(), 1); column <= block.LastColumn(); ++column)
      Grid->CellText[row][column] = common::grids::TextOnStep(Grid->CellText[row][column], step, rounding);
}

void CMsMapView::StepGrid(double delta) {
  // A range anchored on an axis stays on that axis line; axis cells step
  // within the axis limits, data cells within the page's range.
  Grid->NormaliseSelection();
  if (Grid->RangeSelected) {
    const common::mapedit::StepRules rules{{Page.valueMin, Page.valueMax},
                                  {0, MapGrid::kRowAxisMax},
                                  {0, MapGrid::kColumnAxisMax},
                                  InterpolationFormats()};
    common::mapedit::StepBlock(Grid->CellText, CornersOf(*Grid), delta, rules);
    // A step smaller than the page's still moves the value one step its way.
    if (delta != 0)
      SettleOnCellStep(delta > 0 ? common::grids::StepRounding::Up : common::grids::StepRounding::Down);
  }
}

void CMsMapView::OnClearAfrDisplay() { ClearAfrOverlay(*Grid); }

bool AskCopyToAnotherMap(QWidget* parent) {
  return platform::MessageBox(parent, QStringLiteral("Are you sure to copy all data to another map...."),
                              QStringLiteral("QueltECM v9 < Copy data >"), platform::BoxButtons::YesNo,
                              platform::BoxIcon::Question) == platform::IDYES;
}

void CMsMapView::OnCopyToAnotherMap() {
  if (!AskCopyToAnotherMap(this)) return;
  // The set is read after the question is answered. The copy runs from table to table, so grid
  // texts not yet stored are not part of it.
  const int set = MainFrame->MapSet;
  const MapTable* from = PageTable(*MainFrame, Page, set);
  MapTable* to = OtherSetTable(*MainFrame, Page, set);
  if (from && to && from != to) CopyToOtherSet(*from, *to);
}

}  // namespace v9
