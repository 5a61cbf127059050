#pragma once
// The instruments of a live strip along its row: the engine-speed and AFR
// dials, the bar meters and the status panel, with purple divider lines
// between the groups. The owner keeps the instruments as members and sets
// their values; the strip lays them out, tells what each shows and draws
// those a paint reaches, noting what they showed, so that a live update
// repaints only the instruments whose picture changes.
#include <QRegion>
#include <functional>
#include <vector>

#include "common/gauges/BarMeter.h"
#include "common/gauges/Dial.h"
#include "common/gauges/ShownState.h"
#include "common/gauges/StatusPanel.h"
#include "common/gauges/StripRow.h"

class QPainter;

namespace common::gauges {

class InstrumentStrip {
 public:
  // `bars` left to right, as many as `shape` groups; the instruments must
  // outlive the strip. `setValues` puts the live values into the
  // instruments; it runs before every look at what they show.
  InstrumentStrip(StripRowShape shape, Dial& rpm, Dial& afr, std::vector<BarMeter*> bars, StatusPanel& panel,
                  std::function<void()> setValues);

  // Puts the dials on the live scales: engine speed "RPM x1000" from 0 to
  // 15000 in 15 steps, the air-fuel ratio "AFR ratio" from 10 to 18 in 8.
  void PutDialsOnLiveScales();

  // The row for a client area (kept while the area stays the same).
  const StripRow& Row(int clientWidth, int clientHeight);
  // What each instrument shows in `row` with the values it holds: rpm,
  // AFR, the bars, the panel.
  std::vector<ShownState> Shown(const StripRow& row) const;
  // Where the live parts of instrument `index` (in the order of Shown)
  // stand in `row` with the values it holds.
  LiveAreas LiveArea(size_t index, const StripRow& row) const;
  // The pixels whose picture differs from the last paints: the rectangles
  // of the instruments whose faces changed, and where the live parts of
  // the others moved from and to.
  QRegion Changed(int clientWidth, int clientHeight);
  // Draws what `region` reaches of the instruments and of the black around
  // them, then the dividers; returns the width the row needs. Each
  // instrument draws only into its own rectangle, over black; one that a
  // live update asked to repaint in rectangles apart is drawn in each of
  // them in turn. Given `missed`, sets it to what differed from the last
  // paints outside `region`.
  int Draw(QPainter& painter, int clientWidth, int clientHeight, const QRegion& region, QRegion* missed = nullptr);

  const StatusPanel& Panel() const { return panel_; }

 private:
  StripRowShape shape_;
  Dial& rpm_;
  Dial& afr_;
  std::vector<BarMeter*> bars_;
  StatusPanel& panel_;
  std::function<void()> setValues_;
  StripRepaint repaint_;
  // The row of the last client area and the black between its
  // instruments.
  bool rowKnown_ = false;
  int rowWidth_ = 0, rowHeight_ = 0;
  StripRow row_;
  QRegion between_;
  StripRepaint::AreasRule AreasIn(const StripRow& row) const {
    return [this, &row](size_t index) { return LiveArea(index, row); };
  }
};

}  // namespace common::gauges
