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

namespace {

// The pixels an outline of a pen width covers.
QRect OutlineArea(const MapGridBase::TrailRecord& r, int penWidth) {
  const int reach = penWidth / 2 + 2;
  return QRect(QPoint(std::min(r.x0, r.x1) - reach, std::min(r.y0, r.y1) - reach),
               QPoint(std::max(r.x0, r.x1) + reach, std::max(r.y0, r.y1) + reach));
}

}  // namespace

MapGridBase::MapGridBase()
    : cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)),
      afrTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 11, 400)),
      cellAdvances_(cellTexts_.Font()),
      afrAdvances_(afrTexts_.Font()) {}

int MapGridBase::Advances::Of(const QString& text) const {
  if (const auto it = kept_.constFind(text); it != kept_.cend()) return *it;
  // (As many as a text cache keeps; then they are measured afresh.)
  if (kept_.size() >= 2048) kept_.clear();
  const int advance = metrics_.horizontalAdvance(text);
  kept_.insert(text, advance);
  return advance;
}

MapGridBase::~MapGridBase() = default;

QSize MapGridBase::CellSize(const QRect& client) const {
  return QSize(client.width() / (Columns() + 1),
               RowHeightOf.For(client.top(), client.top() + client.height(), Rows()));
}

void MapGridBase::LayoutCells(const QRect& client) {
  const QSize cell = CellSize(client);
  ColumnWidth = cell.width();
  RowHeight = cell.height();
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
  // A clipped paint skips the cells that cannot reach the clip.
  const QRect clipRect = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : QRect();
  const TrailRecord marker = StepPaint(client);
  DrawPicture(p, client, p.hasClipping() ? &clipRect : nullptr, marker);
  Remember(client, marker);
}

void MapGridBase::DrawParts(QPainter& p, const QRect& client, const QRegion& region) {
  const TrailRecord marker = StepPaint(client);
  for (const QRect& box : PaintBoxes(region)) {
    p.setClipRect(box);
    DrawPicture(p, client, &box, marker);
  }
  p.setClipping(false);
  Remember(client, marker);
}

MapGridBase::TrailRecord MapGridBase::StepPaint(const QRect& client) {
  LayoutCells(client);
  if (DrawsSelection) NormaliseSelection();
  // The trail of earlier marker positions steps once a paint.
  drawnOutlines_.clear();
  TrailRecord marker;
  if (LiveMarkerOn) {
    marker = LiveMarkerRect();
    if (DrawsTrail) {
      if (LiveStopped()) RestTrail(marker);
      StepTrail(marker, [this](const TrailRecord& r) { drawnOutlines_.push_back(r); });
    }
  }
  return marker;
}

void MapGridBase::DrawPicture(QPainter& p, const QRect& client, const QRect* clip, const TrailRecord& marker) {
  const int left = client.left(), top = client.top();
  const TableFrame t{0, 0, ColumnWidth, RowHeight, Rows(), Columns()};
  const int w = ColumnWidth, h = RowHeight;
  const int gridRight = t.Right(), gridBottom = t.Bottom();
  const auto reaches = [clip](const QRect& area) { return !clip || area.intersects(*clip); };

  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  // Background and the two header bands. (A clip that stays inside the
  // background's one-pixel outline needs only its fill: stroking the
  // outline of the whole grid costs more than the rest of a small box.)
  const QRect insideOutline(QPoint(left + 1, top + 1), QPoint(gridRight - 2, gridBottom - 2));
  if (clip && insideOutline.contains(*clip))
    platform::FillRect(p, left, top, gridRight, gridBottom, BackgroundBrush);
  else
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
  // (Either only where it reaches the clip: its outline is stroked.)
  if (DrawsSelection) {
    const int anchorRow = Index(AnchorRow), anchorColumn = Index(AnchorColumn);
    if (reaches(QRect(QPoint(anchorColumn * w, anchorRow * h), QPoint((anchorColumn + 1) * w, (anchorRow + 1) * h))))
      FillAnchorCell(p, t, AnchorRow, AnchorColumn);
    const Range range = SelectionRange();
    if (RangeSelected && reaches(QRect(QPoint(range.firstColumn * w, range.firstRow * h),
                                       QPoint((range.lastColumn + 1) * w, (range.lastRow + 1) * h))))
      FillRangeCells(p, t, range, RangeLeftInset, RangeTopByDirection ? DirectionalTopInset(*this) : 0);
  }

  // Grid lines: black around and inside the headers, light grey between
  // data cells.
  DrawRuling(p, Ruling{.table = t, .left = left, .topRuleY = 1, .lineTop = top, .greyDataRows = true, .clip = clip});

  // Trail of earlier marker positions, under the texts.
  for (const TrailRecord& r : drawnOutlines_)
    if (reaches(OutlineArea(r, 2))) DrawOutline(p, r.x0, r.y0, r.x1, r.y1, kGridBlue, 2);

  // Texts and AFR overlays (an AFR text's image starts two pixels left
  // and above its place and is 4 pixels wider and higher than its text).
  const int afrWidest = afrAdvances_.Widest();
  DrawCellTexts(p, TextPass{&t, this, DrawsSelection, RangeSelected, 0, &cellTexts_, nullptr,
                            [w](int c, const QString&) { return c * w + 2; },
                            [&](int r, int c) {
                              if (r == 0 || c == 0) return;
                              const QString& afr = AfrOverlay[r][c];
                              if (afr.isEmpty() || afr == QLatin1String("0")) return;
                              const int x = c * w + w - 18, y = r * h - 1;
                              if (clip) {
                                const auto image = [&](int width) {
                                  return QRect(x - 2, y - 2, width + 4, afrTexts_.Height() + 4);
                                };
                                // (Its width matters only to a text that
                                // starts left of the clip.)
                                if (!reaches(image(afrWidest * static_cast<int>(afr.size()))) ||
                                    (x - 2 < clip->left() && !reaches(image(afrTexts_.Width(p, afr, kGridBlue)))))
                                  return;
                              }
                              afrTexts_.TextOut(p, x, y, afr, kGridBlue);
                            },
                            clip, cellAdvances_.Widest()});

  // The live marker on top.
  if (LiveMarkerOn && reaches(OutlineArea(marker, 3)))
    DrawOutline(p, marker.x0, marker.y0, marker.x1, marker.y1, kGridMarkerRed, 3);

  p.restore();
}

namespace {

bool Before(const MapGridBase::TrailRecord& a, const MapGridBase::TrailRecord& b) {
  return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
}

// Leaves the distinct rectangles of a list, in order.
void MakeDistinct(std::vector<MapGridBase::TrailRecord>& v) {
  std::sort(v.begin(), v.end(), Before);
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

MapGridBase::Layout MapGridBase::CurrentLayout(const QRect& client, int columnWidth,
                                               int rowHeight) const {
  platform::COLORREF header = 0;
  const bool hasHeader = HeaderFill(header);
  return Layout{client, Rows(), Columns(), columnWidth, rowHeight,
                ColourMin, ColourMax,
                AnchorRow, AnchorColumn, CurrentRow, CurrentColumn,
                RangeSelected, DrawsSelection, DrawsTrail, LiveMarkerOn,
                hasHeader, header, BackgroundBrush,
                RangeLeftInset, RangeTopByDirection, TrailLimit};
}

void MapGridBase::RestTrail(const TrailRecord& marker) {
  const int limit = std::clamp(TrailLimit, 0, kTrailCapacity - 1);
  std::fill(LiveTrail.begin(), LiveTrail.begin() + limit + 1, marker);
  TrailCount = limit;
}

void MapGridBase::NextOutlines(std::vector<TrailRecord>& v) const {
  v.clear();
  if (!LiveMarkerOn || !DrawsTrail) return;
  const int limit = std::clamp(TrailLimit, 0, kTrailCapacity - 1);
  if (LiveStopped()) {
    v.assign(static_cast<size_t>(std::max(limit - 1, 0)), LiveMarkerRect());
    return;
  }
  const int count = std::clamp(TrailCount, 0, limit);
  v.assign(LiveTrail.begin() + 1, LiveTrail.begin() + std::max(count, 1));
}

bool MapGridBase::TrailSteady(const TrailRecord& marker) const {
  // (Once the live values have stopped every paint rests the trail.)
  if (!LiveMarkerOn || !DrawsTrail || LiveStopped()) return true;
  const int limit = std::clamp(TrailLimit, 0, kTrailCapacity - 1);
  if (TrailCount < limit) return false;
  for (int k = 1; k < limit; ++k)
    if (!(LiveTrail[k] == marker)) return false;
  return true;
}

void MapGridBase::Remember(const QRect& client, const TrailRecord& marker) {
  shown_.valid = true;
  shown_.outlines.swap(drawnOutlines_);
  shown_.layout = CurrentLayout(client, ColumnWidth, RowHeight);
  shown_.marker = marker;
  shown_.texts.Keep(*this, Rows(), Columns(), true);
}

QRegion MapGridBase::LiveMarkerArea() const {
  return LiveMarkerOn ? QRegion(OutlineArea(LiveMarkerRect(), 3)) : QRegion();
}

QRegion MapGridBase::ChangedRegion(const QRect& client) const {
  if (!shown_.valid) return client;
  const QSize cell = CellSize(client);
  const int w = cell.width(), h = cell.height();
  if (!(CurrentLayout(client, w, h) == shown_.layout)) return client;

  // Cells whose text or AFR text changed: the cell and whatever its old
  // and new texts reach.
  const int textHeight = std::max({h, cellTexts_.Height(), afrTexts_.Height()});
  QRegion region = shown_.texts.Changed(
      *this, 0, 0, w, h, textHeight, [&](const QString& text, const QString& afr) {
        return std::max({w, cellAdvances_.Of(text), w - 18 + afrAdvances_.Of(afr)});
      });

  if (LiveMarkerOn) {
    const TrailRecord marker = LiveMarkerRect();
    if (!(marker == shown_.marker)) {
      region += OutlineArea(shown_.marker, 3);
      region += OutlineArea(marker, 3);
    }
    // Outlines that come or go.
    // (The lists are kept from call to call: a live frame allocates none.)
    std::vector<TrailRecord>& was = outlineScratch_[0];
    std::vector<TrailRecord>& next = outlineScratch_[1];
    std::vector<TrailRecord>& changed = outlineScratch_[2];
    was.assign(shown_.outlines.begin(), shown_.outlines.end());
    MakeDistinct(was);
    NextOutlines(next);
    MakeDistinct(next);
    changed.clear();
    std::set_symmetric_difference(was.begin(), was.end(), next.begin(), next.end(),
                                  std::back_inserter(changed), Before);
    for (const TrailRecord& r : changed) region += OutlineArea(r, 2);
    // A paint that only steps the trail still has to happen, so that the
    // trail follows the paints as it always does; its marker is enough.
    if (region.isEmpty() && !TrailSteady(marker)) region += OutlineArea(marker, 3);
  }
  return region & client;
}

}  // namespace common::grids
