#include "v9/grids/MapGrid.h"

#include <QPainter>
#include <QRect>
#include <algorithm>

#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"
#include "v9/core/TextForms.h"
#include "v9/grids/HeatBands.h"

namespace v9 {

using platform::COLORREF;
using platform::RGB;

namespace {

constexpr COLORREF kGridBackgroundPen = RGB(225, 225, 225);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kSelection = RGB(0, 128, 128);
constexpr COLORREF kInnerLine = RGB(200, 200, 200);
constexpr COLORREF kTrailBlue = RGB(0, 0, 255);
constexpr COLORREF kMarkerRed = RGB(255, 0, 0);

float Limit(float v, float lo, float hi) {
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return v;
}

}  // namespace

MapGrid::MapGrid()
    : cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)),
      afrTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 11, 400)) {}

MapGrid::~MapGrid() = default;

void MapGrid::LayoutCells(const QRect& client) {
  const int left = client.left(), top = client.top();
  const int right = client.left() + client.width(), bottom = client.top() + client.height();
  const int columns = Columns(), rows = Rows();
  ColumnWidth = (right - left) / (columns + 1);
  if (bottom >= 16 * rows + 18) {
    RowHeight = 15;
  } else {
    RowHeight = std::min((bottom - top) / (rows + 1), 15);
  }
}

void MapGrid::NormaliseSelection() {
  if (AnchorRow == 0 && AnchorColumn == 0) {
    CurrentRow = 0;
    CurrentColumn = 0;
    RangeSelected = false;
  }
  if (RangeSelected) {
    if (AnchorRow == 0) CurrentRow = 0;
    if (AnchorColumn == 0) CurrentColumn = 0;
  }
}

MapGrid::TrailRecord MapGrid::LiveMarkerRect() const {
  const int w = ColumnWidth, h = RowHeight;
  if (!LiveValid() || LiveMarkerX == 1 || LiveMarkerY == 1)
    return TrailRecord{w, (MarkerRestRow - 1) * h, 2 * w, MarkerRestRow * h};
  return TrailRecord{LiveMarkerX, LiveMarkerY - h, LiveMarkerX + w, LiveMarkerY};
}

void MapGrid::StepTrail(const TrailRecord& marker,
                        const std::function<void(const TrailRecord&)>& drawOutline) {
  // The records never pass the end of the trail, whatever limit is set.
  const int limit = std::clamp(TrailLimit, 0, kTrailCapacity - 1);
  LiveTrail[0] = marker;
  if (TrailCount >= limit) TrailCount = limit;
  if (TrailCount < 0) TrailCount = 0;
  if (drawOutline)
    for (int k = 1; k < TrailCount; ++k) drawOutline(LiveTrail[k]);
  const int n = TrailCount;
  TrailCount = n + 1;
  for (int k = n; k >= 1; --k) LiveTrail[k] = LiveTrail[k - 1];
}

bool MapGrid::HeatFill(double value, COLORREF& colour) const {
  const int band = HeatBand(value, ColourMin, ColourMax);
  if (band == 0) return false;
  colour = HeatBandColour(band);
  return true;
}

void MapGrid::DrawTable(QPainter& p, const QRect& client) {
  const int left = client.left(), top = client.top();
  LayoutCells(client);
  const int w = ColumnWidth, h = RowHeight;
  const int columns = Columns(), rows = Rows();
  const int gridRight = (columns + 1) * w;
  const int gridBottom = (rows + 1) * h;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  // Background and the two header bands.
  platform::DrawRectangle(p, left, top, gridRight, gridBottom, kGridBackgroundPen, kWhite);
  const COLORREF header = HeaderColour(HeaderStyle);
  // (A rectangle whose pen and brush share one colour is a plain fill.)
  platform::FillRect(p, left, top, gridRight, h, header);
  platform::FillRect(p, left, top, w, gridBottom, header);

  // Heat colours of the data cells.
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      COLORREF fill;
      if (HeatFill(TextToDouble(CellText[r][c]), fill))
        platform::FillRect(p, c * w, r * h, (c + 1) * w, (r + 1) * h, fill);
    }
  }

  // Anchor cell, then the range.
  const int ar = Index(AnchorRow), ac = Index(AnchorColumn);
  platform::DrawRectangle(p, ac * w + 1, ar * h + 1, (ac + 1) * w, (ar + 1) * h, kWhite,
                          kSelection);
  NormaliseSelection();
  const Range range = SelectionRange();
  if (RangeSelected) {
    platform::DrawRectangle(p, range.firstColumn * w + 1, range.firstRow * h,
                            (range.lastColumn + 1) * w, (range.lastRow + 1) * h, kWhite,
                            kSelection);
  }

  // Grid lines: black around and inside the headers, light grey between
  // data cells.
  HLine(p, left, gridRight, 1, kBlack, 2);
  for (int i = 0; i <= rows; ++i) {
    const int y = (i + 1) * h;
    if (i == 0) {
      HLine(p, left, gridRight, y, kBlack, 2);
    } else if (i == rows) {
      platform::DrawLine(p, left, y, gridRight + 1, y + 1, kBlack, 2);
    } else {
      HLine(p, left, w, y, kBlack, 2);
      HLine(p, w, gridRight, y, kInnerLine, 1);
    }
  }
  VLine(p, left + 1, top, gridBottom, kBlack, 2);
  for (int i = 0; i <= columns; ++i) {
    const int x = (i + 1) * w;
    if (i == 0) {
      VLine(p, x, top, gridBottom, kBlack, 2);
    } else if (i == columns) {
      platform::DrawLine(p, x, top, x + 1, gridBottom + 1, kBlack, 2);
    } else {
      VLine(p, x, top, h, kBlack, 2);
      VLine(p, x, h, gridBottom, kInnerLine, 1);
    }
  }

  // Trail of earlier marker positions, under the texts.
  TrailRecord marker;
  if (LiveMarkerOn) {
    marker = LiveMarkerRect();
    StepTrail(marker, [&p](const TrailRecord& t) {
      DrawOutline(p, t.x0, t.y0, t.x1, t.y1, kTrailBlue, 2);
    });
  }

  // Texts and AFR overlays.
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      COLORREF colour = kBlack;
      const bool data = r != 0 && c != 0;
      if (data && (IsAnchor(r, c) || (RangeSelected && range.Contains(r, c)))) colour = kWhite;
      cellTexts_.TextOut(p, c * w + 2, r * h, CellText[r][c], colour);
      if (data && AfrOverlay[r][c] != QLatin1String("0"))
        afrTexts_.TextOut(p, c * w + w - 18, r * h - 1, AfrOverlay[r][c], kTrailBlue);
    }
  }

  // The live marker on top.
  if (LiveMarkerOn) DrawOutline(p, marker.x0, marker.y0, marker.x1, marker.y1, kMarkerRed, 3);

  p.restore();
}

void MapGrid::OnLButtonDown(int x, int y) {
  const int columns = Columns(), rows = Rows();
  if (x > (columns + 1) * ColumnWidth || y > (rows + 1) * RowHeight) return;
  if (RangeSelected) CommitSelection(true);
  Dragging = true;
  RangeSelected = false;
  CellEmptied = false;
  KeyCount = 0;
  RefreshPage();
  const int c = std::max(ColumnAt(*this, x, columns), 0);
  const int r = std::max(RowAt(*this, y, rows), 0);
  if (c == 0 && r == 0) return;
  AnchorColumn = c;
  AnchorRow = r;
  if (c != EditColumn || r != EditRow) CommitCell(true);
  EditColumn = AnchorColumn;
  EditRow = AnchorRow;
}

void MapGrid::OnMouseMove(int x, int y) {
  if (!Dragging) return;
  const int c = ColumnAt(*this, x, Columns());
  const int r = RowAt(*this, y, Rows());
  if (c >= 0) CurrentColumn = c;
  if (r >= 0) CurrentRow = r;
  if (CurrentColumn != AnchorColumn || CurrentRow != AnchorRow) RangeSelected = true;
  if (RangeSelected) {
    if (CurrentRow == 0) CurrentRow = 1;
    if (CurrentColumn == 0) CurrentColumn = 1;
    RefreshPage();
  }
}

QString MapGrid::AxisText(int row, float value) const {
  const float max = IsColumnAxis(row) ? kColumnAxisMax : kRowAxisMax;
  return WholeText(Limit(value, 0, max));
}

void MapGrid::CommitCell(bool leaving) {
  QString& cell = Cell(EditRow, EditColumn);
  const QString typed = cell;
  float v = static_cast<float>(TextToDouble(typed));
  const bool axis = EditRow == 0 || EditColumn == 0;

  if (leaving) {
    if (!axis) {
      if (v > ValueMax) v = ValueMax;
      else if (v < ValueMin) v = ValueMin;
    }
    cell = axis ? WholeText(v) : FormatValue(v);
    StorePage();
    return;
  }

  ApplyMinusRules(cell, ValueMin == 0.0f);
  if (axis) {
    cell = AxisText(EditRow, v);
    StorePage();
    RefreshPage();
    return;
  }
  if (v >= ValueMax) {
    cell = FormatValue(ValueMax);
    StorePage();
    RefreshPage();
    return;
  }
  if (v < ValueMin) {
    if (cell.contains(QLatin1Char('.'))) {
      if (cell.size() >= 5) {
        cell = FormatValue(ValueMin);
        StorePage();
      }
    } else {
      cell = FormatValue(ValueMin);
      StorePage();
      KeyCount = kStopTyping;
    }
    RefreshPage();
    return;
  }
  if (HasTwoDecimals(cell)) {
    cell = FormatValue(v);
    StorePage();
    KeyCount = kStopTyping;
  }
  RefreshPage();
}

QString MapGrid::NormaliseCellText(const QString& text, bool leaving) {
  return NormaliseCellText(text, leaving, EditRow, EditColumn);
}

QString MapGrid::NormaliseCellText(const QString& text, bool leaving, int row, int column) {
  float v = static_cast<float>(TextToDouble(text));
  const bool axis = row == 0 || column == 0;
  QString result = text;
  if (leaving) {
    if (!axis) {
      if (v > ValueMax) v = ValueMax;
      else if (v < ValueMin) v = ValueMin;
    }
    result = axis ? WholeText(v) : FormatValue(v);
  } else {
    if (ValueMin == 0.0f && IsMinusOnly(text)) KeyCount = kStopTyping;
    if (HasMisplacedMinus(text)) {
      KeyCount = kStopTyping;
      RefreshPage();
      return FormatValue(0);
    }
    if (axis) {
      result = AxisText(row, v);
    } else if (v >= ValueMax) {
      result = FormatValue(ValueMax);
    } else if (v <= ValueMin) {
      if (!(text.contains(QLatin1Char('.')) && text.size() < 5)) result = FormatValue(ValueMin);
    } else if (HasTwoDecimals(text)) {
      result = FormatValue(v);
      KeyCount = kStopTyping;
    }
  }
  RefreshPage();
  return result;
}

void MapGrid::CommitSelection(bool leaving) {
  NormaliseSelection();
  if (!RangeSelected) return;
  const Range r = SelectionRange();
  for (int row = r.firstRow; row <= r.lastRow; ++row)
    for (int col = r.firstColumn; col <= r.lastColumn; ++col)
      Cell(row, col) = NormaliseCellText(Cell(row, col), leaving, row, col);
  StorePage();
}

void MapGrid::StepSelection(double delta, float min, float max) {
  NormaliseSelection();
  if (!RangeSelected) return;
  const Range r = SelectionRange();
  for (int row = r.firstRow; row <= r.lastRow; ++row) {
    for (int col = r.firstColumn; col <= r.lastColumn; ++col) {
      if (row == 0 && col == 0) continue;  // the caption
      QString& cell = Cell(row, col);
      double v = TextToDouble(cell) + delta;
      if (row == 0 || col == 0) {
        const double axisMax = row == 0 ? kColumnAxisMax : kRowAxisMax;
        cell = WholeText(std::clamp(v, 0.0, axisMax));
      } else {
        if (v > max) v = max;
        else if (v < min) v = min;
        cell = FormatCellValue(v);
      }
    }
  }
}

}  // namespace v9
