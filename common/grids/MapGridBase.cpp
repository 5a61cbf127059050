#include "common/grids/MapGridBase.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <iterator>
#include <tuple>

#include "common/grids/GridPaint.h"
#include "common/grids/HeatBands.h"

namespace common::grids {

using platform::COLORREF;

MapGridBase::MapGridBase()
    : cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)),
      afrTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 11, 400)) {}

MapGridBase::~MapGridBase() = default;

void MapGridBase::LayoutCells(const QRect& client) {
  const int left = client.left(), top = client.top();
  const int right = client.left() + client.width(), bottom = client.top() + client.height();
  ColumnWidth = (right - left) / (Columns() + 1);
  RowHeight = RowHeightOf.For(top, bottom, Rows());
}

void MapGridBase::NormaliseSelection() {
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

MapGridBase::TrailRecord MapGridBase::LiveMarkerRect() const {
  const int w = ColumnWidth, h = RowHeight;
  if (!LiveValid() || LiveMarkerX == 1 || LiveMarkerY == 1)
    return TrailRecord{w, (MarkerRestRow - 1) * h, 2 * w, MarkerRestRow * h};
  return TrailRecord{LiveMarkerX, LiveMarkerY - h, LiveMarkerX + w, LiveMarkerY};
}

void MapGridBase::StepTrail(const TrailRecord& marker,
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

bool MapGridBase::HeatFill(double value, COLORREF& colour) const {
  const int band = HeatBand(value, ColourMin, ColourMax);
  if (band == 0) return false;
  colour = HeatBandColour(band);
  return true;
}

void MapGridBase::DrawTable(QPainter& p, const QRect& client) {
  const int left = client.left(), top = client.top();
  LayoutCells(client);
  // A clipped paint skips the cells that cannot reach the clip.
  const QRect clipRect = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : QRect();
  const QRect* clip = p.hasClipping() ? &clipRect : nullptr;
  std::vector<TrailRecord> outlines;
  const TableFrame t{0, 0, ColumnWidth, RowHeight, Rows(), Columns()};
  const int w = ColumnWidth, h = RowHeight;
  const int gridRight = t.Right(), gridBottom = t.Bottom();

  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  // Background and the two header bands.
  platform::DrawRectangle(p, left, top, gridRight, gridBottom, kGridLightPen, BackgroundBrush);
  COLORREF header;
  if (HeaderFill(header)) {
    // (A rectangle whose pen and brush share one colour is a plain fill.)
    platform::FillRect(p, left, top, gridRight, h, header);
    platform::FillRect(p, left, top, w, gridBottom, header);
  }
  FillDataCells(
      p, t, *this, -1, [this](double v, COLORREF& colour) { return HeatFill(v, colour); }, clip);

  // Anchor cell, then the range.
  if (DrawsSelection) {
    FillAnchorCell(p, t, AnchorRow, AnchorColumn);
    NormaliseSelection();
    if (RangeSelected)
      FillRangeCells(p, t, SelectionRange(), RangeLeftInset,
                     RangeTopByDirection ? DirectionalTopInset(*this) : 0);
  }

  // Grid lines: black around and inside the headers, light grey between
  // data cells.
  DrawRuling(p, Ruling{t, left, 1, top, true});

  // Trail of earlier marker positions, under the texts.
  TrailRecord marker;
  if (LiveMarkerOn) {
    marker = LiveMarkerRect();
    if (DrawsTrail)
      StepTrail(marker, [&p, &outlines](const TrailRecord& r) {
        DrawOutline(p, r.x0, r.y0, r.x1, r.y1, kGridBlue, 2);
        outlines.push_back(r);
      });
  }

  // Texts and AFR overlays.
  DrawCellTexts(p, TextPass{&t, this, DrawsSelection, RangeSelected, 0, &cellTexts_, nullptr,
                            [w](int c, const QString&) { return c * w + 2; },
                            [&](int r, int c) {
                              if (r != 0 && c != 0 && AfrOverlay[r][c] != QLatin1String("0"))
                                afrTexts_.TextOut(p, c * w + w - 18, r * h - 1, AfrOverlay[r][c],
                                                  kGridBlue);
                            }});

  // The live marker on top.
  if (LiveMarkerOn) DrawOutline(p, marker.x0, marker.y0, marker.x1, marker.y1, kGridMarkerRed, 3);

  p.restore();
  shown_.outlines = std::move(outlines);
  Remember(client, marker);
}

namespace {

bool Before(const MapGridBase::TrailRecord& a, const MapGridBase::TrailRecord& b) {
  return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
}

// The distinct rectangles of a list, in order.
std::vector<MapGridBase::TrailRecord> Distinct(std::vector<MapGridBase::TrailRecord> v) {
  std::sort(v.begin(), v.end(), Before);
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// The pixels an outline of a pen width covers.
QRect OutlineArea(const MapGridBase::TrailRecord& r, int penWidth) {
  const int reach = penWidth / 2 + 2;
  return QRect(QPoint(std::min(r.x0, r.x1) - reach, std::min(r.y0, r.y1) - reach),
               QPoint(std::max(r.x0, r.x1) + reach, std::max(r.y0, r.y1) + reach));
}

}  // namespace

MapGridBase::Layout MapGridBase::CurrentLayout(const QRect& client, int columnWidth,
                                               int rowHeight) const {
  Layout l;
  l.client = client;
  l.rows = Rows();
  l.columns = Columns();
  l.columnWidth = columnWidth;
  l.rowHeight = rowHeight;
  l.colourMin = ColourMin;
  l.colourMax = ColourMax;
  l.anchorRow = AnchorRow;
  l.anchorColumn = AnchorColumn;
  l.currentRow = CurrentRow;
  l.currentColumn = CurrentColumn;
  l.rangeSelected = RangeSelected;
  l.drawsSelection = DrawsSelection;
  l.drawsTrail = DrawsTrail;
  l.markerOn = LiveMarkerOn;
  l.hasHeader = HeaderFill(l.header);
  l.background = BackgroundBrush;
  l.rangeLeftInset = RangeLeftInset;
  l.rangeTopByDirection = RangeTopByDirection;
  l.trailLimit = TrailLimit;
  return l;
}

std::vector<MapGridBase::TrailRecord> MapGridBase::NextOutlines() const {
  std::vector<TrailRecord> v;
  if (!LiveMarkerOn || !DrawsTrail) return v;
  const int limit = std::clamp(TrailLimit, 0, kTrailCapacity - 1);
  const int count = std::clamp(TrailCount, 0, limit);
  for (int k = 1; k < count; ++k) v.push_back(LiveTrail[k]);
  return v;
}

bool MapGridBase::TrailSteady(const TrailRecord& marker) const {
  if (!LiveMarkerOn || !DrawsTrail) return true;
  const int limit = std::clamp(TrailLimit, 0, kTrailCapacity - 1);
  if (TrailCount < limit) return false;
  for (int k = 1; k < limit; ++k)
    if (!(LiveTrail[k] == marker)) return false;
  return true;
}

void MapGridBase::Remember(const QRect& client, const TrailRecord& marker) {
  shown_.valid = true;
  shown_.layout = CurrentLayout(client, ColumnWidth, RowHeight);
  shown_.marker = marker;
  const int rows = Rows(), columns = Columns();
  shown_.texts.resize(static_cast<size_t>((rows + 1) * (columns + 1)));
  shown_.afr.resize(shown_.texts.size());
  size_t i = 0;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c, ++i) {
      shown_.texts[i] = CellText[r][c];
      shown_.afr[i] = AfrOverlay[r][c];
    }
}

QRegion MapGridBase::LiveMarkerArea() const {
  return LiveMarkerOn ? QRegion(OutlineArea(LiveMarkerRect(), 3)) : QRegion();
}

QRegion MapGridBase::ChangedRegion(const QRect& client) const {
  if (!shown_.valid) return client;
  const int rows = Rows(), columns = Columns();
  const int w = client.width() / (columns + 1);
  const int h = RowHeightOf.For(client.top(), client.top() + client.height(), rows);
  if (!(CurrentLayout(client, w, h) == shown_.layout)) return client;

  QRegion region;
  // Cells whose text or AFR text changed: the cell and whatever its old
  // and new texts reach.
  const int textHeight = std::max({h, cellTexts_.Height(), afrTexts_.Height()});
  const QFontMetrics cellFont(cellTexts_.Font()), afrFont(afrTexts_.Font());
  size_t i = 0;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c, ++i) {
      const QString &text = CellText[r][c], &afr = AfrOverlay[r][c];
      if (text == shown_.texts[i] && afr == shown_.afr[i]) continue;
      const int reach = std::max({w, cellFont.horizontalAdvance(text),
                                  cellFont.horizontalAdvance(shown_.texts[i]),
                                  w - 18 + afrFont.horizontalAdvance(afr),
                                  w - 18 + afrFont.horizontalAdvance(shown_.afr[i])});
      region += QRect(QPoint(c * w - 4, r * h - 3), QPoint(c * w + reach + 8, r * h + textHeight + 2));
    }

  if (LiveMarkerOn) {
    const TrailRecord marker = LiveMarkerRect();
    if (!(marker == shown_.marker)) {
      region += OutlineArea(shown_.marker, 3);
      region += OutlineArea(marker, 3);
    }
    // Outlines that come or go.
    const std::vector<TrailRecord> was = Distinct(shown_.outlines), next = Distinct(NextOutlines());
    std::vector<TrailRecord> changed;
    std::set_symmetric_difference(was.begin(), was.end(), next.begin(), next.end(),
                                  std::back_inserter(changed), Before);
    for (const TrailRecord& r : changed) region += OutlineArea(r, 2);
    // A paint that only steps the trail still has to happen, so that the
    // trail follows the paints as it always does; its marker is enough.
    if (region.isEmpty() && !TrailSteady(marker)) region += OutlineArea(marker, 3);
  }
  return region & client;
}

void MapGridBase::OnLButtonDown(int x, int y) {
  const int columns = Columns(), rows = Rows();
  if (x > (columns + 1) * ColumnWidth || y > (rows + 1) * RowHeight) return;
  BeginPress(true);
  KeyCount = 0;
  RefreshPage();
  const int c = std::max(ColumnAt(*this, x, columns), 0);
  const int r = std::max(RowAt(*this, y, rows), 0);
  if (c == 0 && r == 0) return;
  PlaceAnchor(*this, r, c);
}

void MapGridBase::OnMouseMove(int x, int y) {
  if (!Dragging) return;
  if (DragEndTo(*this, RowAt(*this, y, Rows()), ColumnAt(*this, x, Columns()))) {
    if (CurrentRow == 0) CurrentRow = 1;
    if (CurrentColumn == 0) CurrentColumn = 1;
    RefreshPage();
  }
}

}  // namespace common::grids
