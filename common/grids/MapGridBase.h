#pragma once
// The engine of a map grid: one table shown as cell texts with its two
// axes, painted as a coloured grid with the anchor, the range, the AFR
// texts, the live marker and its trail, and selected by clicks and drags.
// Column 0 is the row axis, row 0 the column axis, cell (0, 0) the
// caption. What a program's map grid decides itself: the commit rules, the
// row height, the header colour, the cell colours and the resting place
// of the live marker.
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

#include "common/grids/OneTableGrid.h"
#include "common/grids/ShownTexts.h"
#include "platform/TextCache.h"

namespace common::grids {

class MapGridBase : public OneTableGrid {
 public:
  MapGridBase();
  ~MapGridBase() override;

  RowHeightRule RowHeightOf;
  // Fill of the grid's background and, for a grid without a selection
  // (display only), whether anchor and range are drawn.
  platform::COLORREF BackgroundBrush = platform::RGB(255, 255, 255);
  bool DrawsSelection = true;
  bool DrawsTrail = true;
  // Pixels the range fill starts right of its left edge and whether its
  // top edge follows the drag's direction (else it lies on the line).
  int RangeLeftInset = 1;
  bool RangeTopByDirection = false;
  // Row line on which the marker rests without a live position: the
  // owner sets RowCount + 1, so it covers the last data row.
  int MarkerRestRow = 31;

  // Marker rectangles: record 0 the marker of the current paint, records 1
  // and up those of earlier paints, newest first.
  struct TrailRecord {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const TrailRecord&) const = default;
  };
  static constexpr int kTrailCapacity = 1000;
  std::array<TrailRecord, kTrailCapacity> LiveTrail{};
  int TrailCount = 0;
  // Outlines drawn are those of records 1 to TrailLimit - 1.
  int TrailLimit = 20;

  // Cell size for a client rectangle: ColumnWidth and RowHeight.
  void LayoutCells(const QRect& client);
  void NormaliseSelection() override;
  // Where the live marker is drawn: the live position, or column 1 of the
  // resting row while there is none.
  virtual TrailRecord LiveMarkerRect() const;
  // Records the marker of this paint in the trail; `drawOutline` is called
  // for each earlier position that is drawn.
  void StepTrail(const TrailRecord& marker,
                 const std::function<void(const TrailRecord&)>& drawOutline);

  // Paints the grid; with the painter clipped, only what reaches the clip.
  // Once the live values have stopped, the trail holds nothing but the
  // marker's place: a lost link leaves no outline of the last live cells
  // behind, and every later paint, whole or in part, draws the same.
  void DrawTable(QPainter& painter, const QRect& client) override;
  // What the next paint would change against the last one: nothing when
  // the picture stays the same, the old and the new marker, the trail
  // outlines that come or go and the strips of the cells whose texts
  // changed while nothing else did, the whole client otherwise.
  // Paints the boxes of the region one by one, each under its own clip;
  // the trail steps once for all of them.
  void DrawParts(QPainter& painter, const QRect& client, const QRegion& region) override;
  bool PaintsInBoxes() const override { return true; }
  QRegion ChangedRegion(const QRect& client) const override;
  bool TracksPaint() const override { return shown_.valid; }
  // The marker LiveMarkerRect places, with its pen.
  QRegion LiveMarkerArea() const override;

 protected:
  // The fill of a data cell by its value; false leaves the cell as the
  // background.
  virtual bool HeatFill(double value, platform::COLORREF& colour) const;
  // The colour of the axis strips; false leaves them as the background.
  virtual bool HeaderFill(platform::COLORREF& colour) const = 0;
  // Whether the live values have stopped (the link is lost): by default
  // while they are not current.
  virtual bool LiveStopped() const { return !LiveValid(); }

 private:
  // The state of the picture, but for the texts, the marker and the trail.
  struct Layout {
    QRect client;
    int rows = 0, columns = 0, columnWidth = 0, rowHeight = 0;
    float colourMin = 0, colourMax = 0;
    int anchorRow = 0, anchorColumn = 0, currentRow = 0, currentColumn = 0;
    bool rangeSelected = false, drawsSelection = false, drawsTrail = false, markerOn = false;
    bool hasHeader = false;
    platform::COLORREF header = 0, background = 0;
    int rangeLeftInset = 0;
    bool rangeTopByDirection = false;
    int trailLimit = 0;
    bool operator==(const Layout&) const = default;
  };
  Layout CurrentLayout(const QRect& client, int columnWidth, int rowHeight) const;
  // The column width and row height of a layout of the client.
  QSize CellSize(const QRect& client) const;
  // The trail outlines the next paint draws for the marker it places.
  void NextOutlines(std::vector<TrailRecord>& outlines) const;
  // Once the live values have stopped: every record of the trail is
  // `marker`, and the trail is full.
  void RestTrail(const TrailRecord& marker);
  // True when the next paint steps the trail without changing it.
  bool TrailSteady(const TrailRecord& marker) const;
  void Remember(const QRect& client, const TrailRecord& marker);
  // What every paint does once before it draws: lays out the cells, puts
  // the range where the grid keeps it and steps the trail (the outlines
  // it draws go into drawnOutlines_); returns the marker it places.
  TrailRecord StepPaint(const QRect& client);
  // Draws the picture of the state StepPaint left; with a clip, only
  // what reaches it.
  void DrawPicture(QPainter& painter, const QRect& client, const QRect* clip, const TrailRecord& marker);

  // What the last paint showed.
  struct Shown {
    bool valid = false;
    Layout layout;
    TrailRecord marker;
    std::vector<TrailRecord> outlines;
    ShownTexts texts;
  } shown_;

  platform::TextCache cellTexts_;
  platform::TextCache afrTexts_;
  // The advances of the texts of one font, each measured once (a live
  // frame measures the texts of the cells it changed on every ask).
  class Advances {
   public:
    explicit Advances(const QFont& font) : metrics_(font), widest_(metrics_.maxWidth()) {}
    int Of(const QString& text) const;
    // The advance of the font's widest character.
    int Widest() const { return widest_; }

   private:
    QFontMetrics metrics_;
    int widest_;
    mutable QHash<QString, int> kept_;
  };
  Advances cellAdvances_, afrAdvances_;
  // The trail outlines of the paint under way.
  std::vector<TrailRecord> drawnOutlines_;
  // The outline lists ChangedRegion compares.
  mutable std::array<std::vector<TrailRecord>, 3> outlineScratch_;
};

}  // namespace common::grids
