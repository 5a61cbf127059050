/*
 * Moves the five enrichment correction tables of the frame's map set between the parameter image
 * and the grid's texts, and runs the edit commands on those texts. Edits change the texts first
 * and StoreTables then writes all the groups back. CorrectionRowOf and RangeOf supply the limits
 * for typing, stepping and storing alike, so these agree. TrackLiveCell only places markers and
 * fills value boxes; it leaves the tables alone.
 */
#include "mini/pages/EnrichmentPage.h"

#include <algorithm>

#include "common/exchange/RowTexts.h"
#include "common/mapedit/Interpolation.h"
#include "common/mapedit/LiveCell.h"
#include "common/mapedit/Steps.h"
#include "mini/core/FrameModel.h"
#include "mini/core/TableSet.h"
#include "mini/core/TextForms.h"
#include "mini/core/ValueRanges.h"
#include "mini/pages/MapPageExchange.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

constexpr int kGroups = EnrichmentPageGrid::kGroups;
// A group's block of texts holds 29 data columns and rows.
constexpr int kMaxCount = 29;

const char* const kTitles[kGroups] = {"Engine Temp [°c]", "Intake Air Temp [°c]", "Humidity [%RH]",
                                      "Barometer [kPa]", "Tps [%]"};
// Data rows without the axis row: group 0 has ignition, injection and idle control, groups 1 to 3
// lack idle control, and group 4 has idle control alone.
const int kRows[kGroups] = {3, 2, 2, 2, 1};

// Keeps a stored count usable as a text size: 0 becomes 1, and 40 becomes 29.
int TextCount(int tableCount) { return std::clamp(tableCount, 1, kMaxCount); }

// This form rounds, whereas kCutText cuts the digits after the second decimal.
QString TwoDecimals(double v) { return platform::QFormat("%.2f", v); }

constexpr auto kCutText = &platform::CutTwoDecimalsAs<platform::Cut::Trim>;
const common::mapedit::CellFormats kInterpolateFormats{kCutText, &TwoDecimals, &TwoDecimals};
const common::mapedit::CellFormats kStepFormats{kCutText, kCutText, kCutText};

}  // namespace

common::exchange::RowTextRules CorrectionTextRules(int group) {
  common::exchange::RowTextRules rules;
  // Group 4 has no ignition or injection row, so with no ranged rows its single row falls under
  // laterRows, the idle control range.
  rules.rangedRows = group == 4 ? 0 : 2;
  for (int r = 1; r <= rules.rangedRows; ++r) rules.rowRanges[r - 1] = RangeOf(CorrectionRowOf(group, r));
  rules.laterRows = RangeOf(CorrectionRow::IdleControl);
  rules.axisRange = kAxisWordRange;
  rules.rewriteHeld = true;
  rules.labelsToRowAxis = true;
  rules.colouredRows = 2;
  return rules;
}

CorrectionRow CorrectionRowOf(int group, int row) {
  // Row 3 exists in group 0 only. Row 0, the axis, has no kind of its own and would come out as
  // ignition, so callers must rule it out first.
  if (group == 4 || row >= 3) return CorrectionRow::IdleControl;
  return row == 2 ? CorrectionRow::Injection : CorrectionRow::Ignition;
}

// The limits are in hundredths, as the tables store them; code that works on cell texts divides by
// 100, so that 250 means 2.50.
HundredthsRange RangeOf(CorrectionRow kind) {
  switch (kind) {
    case CorrectionRow::Ignition: return {kIgnitionCorrection.min, kIgnitionCorrection.max};
    case CorrectionRow::Injection: return {kInjectionCorrection.min, kInjectionCorrection.max};
    default: return {kIdleControlCorrection.min, kIdleControlCorrection.max};
  }
}

std::array<MapTable*, 5> EnrichmentTablesOfSet(ParameterImage& image, int mapSet) {
  const std::optional<TableSet> set = TableSetOf(mapSet);
  // A map set that names no table set gives five null pointers, which the callers check before
  // use.
  return set ? image.EnrichmentTables(*set) : std::array<MapTable*, 5>{};
}

EnrichmentPage::EnrichmentPage(FrameModel& frame, EnrichmentPageGrid& grid)
    : TablePage(frame, false), Grid(grid) {}

void EnrichmentPage::SetUpGrid() {
  Grid.SetColumns(25);
  for (int g = 0; g < kGroups; ++g) Grid.SetGroupRows(g, kRows[g]);
  double ranges[3][2];
  for (int k = 0; k < 3; ++k) {
    // The index doubles as the CorrectionRow value, so the order of the limits handed to the grid
    // follows that enumeration.
    const HundredthsRange r = RangeOf(static_cast<CorrectionRow>(k));
    ranges[k][0] = r.low / 100.0;
    ranges[k][1] = r.high / 100.0;
  }
  Grid.SetTypedLimits(2, ranges);
  for (int g = 0; g < kGroups; ++g) {
    common::mapedit::GridTexts& t = Grid.Texts(g);
    t[0][0] = QString::fromUtf8(kTitles[g]);
    if (g == 4) {
      t[1][0] = QStringLiteral("Idle control");
      continue;
    }
    t[1][0] = QStringLiteral("Ignition");
    t[2][0] = QStringLiteral("Injection");
    if (g == 0) t[3][0] = QStringLiteral("Idle control");
  }
  Grid.SetHeaderSet(0);
}

void EnrichmentPage::LoadTables() {
  const std::array<MapTable*, 5> tables = EnrichmentTablesOfSet(Frame, Frame.MapSet);
  // Ends at the first null table, so without a table set no text changes, but the selection is
  // still dropped and the views are refreshed.
  for (int g = 0; g < kGroups && tables[g]; ++g) {
    const MapTable& t = *tables[g];
    const int columns = TextCount(t.ColumnCount), rows = TextCount(t.RowCount);
    const common::mapedit::ColourSpan range =
        common::exchange::LoadRowTexts(t, Grid.Texts(g), rows, columns, CorrectionTextRules(g));
    // The column count is shared by all the groups and is taken from group 0; the other groups
    // keep the row counts from SetUpGrid.
    if (g == 0) {
      Grid.SetColumns(columns);
      Grid.SetGroupRows(0, rows);
    }
    Grid.SetColourRange(g, range.Low(), range.High());
  }
  Grid.RangeSelected() = false;
  Frame.RefreshPageViews();
}

void EnrichmentPage::StoreTables() {
  const std::array<MapTable*, 5> tables = EnrichmentTablesOfSet(Frame, Frame.MapSet);
  for (int g = 0; g < kGroups && tables[g]; ++g) {
    MapTable& t = *tables[g];
    // The sizes come from the table, not from the grid; group 0 takes over the grid's counts only
    // after its cells are stored.
    const int columns = TextCount(t.ColumnCount), rows = TextCount(t.RowCount);
    const common::mapedit::ColourSpan range =
        common::exchange::StoreRowTexts(Grid.Texts(g), t, rows, columns, CorrectionTextRules(g));
    if (g == 0) {
      t.ColumnCount = TextCount(Grid.Columns());
      t.RowCount = TextCount(Grid.GroupRows(0));
    }
    Grid.SetColourRange(g, range.Low(), range.High());
  }
  Frame.RefreshPageViews();
}

void EnrichmentPage::TrackLiveCell() {
  if (!Frame.LiveValid) return;
  const float w = static_cast<float>(Grid.ColumnWidth()), h = static_cast<float>(Grid.RowHeight());
  const std::array<MapTable*, 5> tables = EnrichmentTablesOfSet(Frame, Frame.MapSet);
  // Without a table set all five pointers are null, so the first one answers for that case before
  // the loop dereferences them.
  if (!tables[0]) return;
  // Listed in group order, because the loop pairs each reading with the table of the same index.
  const float located[kGroups] = {Frame.LiveEct, Frame.LiveIat, Frame.LiveHumidity, Frame.LiveBarometer,
                                  Frame.LiveTps};
  for (int g = 0; g < kGroups; ++g) {
    const MapTable& t = *tables[g];
    const int n = std::clamp(t.ColumnCount, 0, MapTable::kMax);
    // The reading in hundredths as it is, not rounded to single precision:
    // a reading such as 6.2 lands one pixel further left than 620 does.
    const double value = static_cast<double>(located[g]) * 100.0;
    const common::mapedit::LiveColumn column = common::mapedit::FindLiveColumnOfExactValue(value, t.ColumnAxis, n, w);
    // The marker's y is the lower edge of the second data row, or of the only one in group 4: with
    // rows 20 high, 60 and 40.
    Grid.SetLiveCursor(g, column.x, static_cast<int>((g == 4 ? 2 : 3) * h));
  }
  // The order is that of the boxes, not of the sources: box 2 takes LiveEnrichment[4], and boxes 3
  // and 4 take [2] and [3].
  const float boxes[EnrichmentPageGrid::kBoxes] = {
      Frame.LiveEnrichment[0], Frame.LiveEnrichment[1], Frame.LiveEnrichment[4], Frame.LiveEnrichment[2],
      Frame.LiveEnrichment[3], Frame.LiveHumidityCorr[0], Frame.LiveHumidityCorr[1], Frame.LiveHumidity,
      Frame.LiveBaroCorr[0],   Frame.LiveBaroCorr[1],     Frame.LiveBarometer,     Frame.LiveIdleTable};
  for (int i = 0; i < EnrichmentPageGrid::kBoxes; ++i) Grid.SetBoxValue(i, boxes[i]);
}

// Turns the grid's raw corners into a range within one row: an anchor at row 2, column 0 with the
// current cell at row 3, column 5 becomes row 2, columns 1 to 5.
common::mapedit::BlockCorners EnrichmentPage::Selection() const {
  common::mapedit::BlockCorners b = Grid.Corners(std::clamp(Grid.CurrentGroup(), 0, kGroups - 1));
  // The grid keeps a range in the row of its anchor, also before it paints,
  // and out of the label column.
  b.currentRow = b.anchorRow;
  b.anchorColumn = std::max(b.anchorColumn, 1);
  b.currentColumn = std::max(b.currentColumn, 1);
  return b;
}

void EnrichmentPage::OnInterpolate() {
  if (!Grid.RangeSelected()) return;
  const common::mapedit::BlockCorners b = Selection();
  common::mapedit::GridTexts& texts = Grid.Texts(Grid.CurrentGroup());
  // Row 0 holds the axis values, which are interpolated among themselves; a data row is
  // interpolated over the axis values above it.
  if (b.anchorRow == 0) {
    common::mapedit::InterpolateAxis(texts, false, b.FirstColumn(), b.LastColumn(), kInterpolateFormats);
  } else {
    // Two ends over one axis value give no line: the row keeps its cells.
    const double xa = platform::TextToDouble(common::mapedit::TextAt(texts, 0, b.anchorColumn));
    const double xc = platform::TextToDouble(common::mapedit::TextAt(texts, 0, b.currentColumn));
    if (xa != xc) common::mapedit::InterpolateRow(texts, b, b.FirstColumn(), b.LastColumn(), kInterpolateFormats);
  }
  Grid.RangeSelected() = false;
  // StoreTables reads the texts, so it must come after the interpolation; it also renews the
  // colour ranges and refreshes the views.
  StoreTables();
}

void EnrichmentPage::StepCells(double delta) {
  if (Grid.RangeSelected()) {
    const common::mapedit::BlockCorners b = Selection();
    const int g = std::clamp(Grid.CurrentGroup(), 0, kGroups - 1);
    // Bounds this wide amount to no limit. They apply to an axis row here; StoreTables brings in
    // the axis range through CorrectionTextRules.
    constexpr common::mapedit::StepLimits kNone{-1e300, 1e300};
    common::mapedit::StepLimits data = kNone;
    // Only data rows have a correction kind; CorrectionRowOf would give row 0 the ignition limits.
    if (b.anchorRow > 0) {
      const HundredthsRange r = RangeOf(CorrectionRowOf(g, b.anchorRow));
      data = {r.low / 100.0, r.high / 100.0};
    }
    common::mapedit::StepBlock(Grid.Texts(g), b, delta, common::mapedit::StepRules{data, kNone, kNone, kStepFormats});
  }
  // Runs even without a selection, unlike OnInterpolate, and the range stays selected so that the
  // same cells can be stepped again.
  StoreTables();
}

}  // namespace mini
