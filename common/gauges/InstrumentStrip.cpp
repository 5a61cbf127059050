/*
 * Lays the instruments out in a row, finds which pixels no longer match the last paints, and draws
 * what a paint region reaches. Values enter through setValues_, Shown turns them into one state
 * per instrument, and repaint_ compares those states with what Draw noted earlier. One numbering
 * ties the methods together: 0 is the rpm dial, 1 the AFR dial, the bars start at 2 and the panel
 * comes last. Changed only reports differences; Draw is what notes a state as painted.
 */
#include "common/gauges/InstrumentStrip.h"

#include <QPainter>
#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

#include "platform/Gdi.h"

namespace common::gauges {

InstrumentStrip::InstrumentStrip(StripRowShape shape, Dial& rpm, Dial& afr, std::vector<BarMeter*> bars,
                                 StatusPanel& panel, std::function<void()> setValues)
    : shape_(std::move(shape)),
      rpm_(rpm),
      afr_(afr),
      bars_(std::move(bars)),
      panel_(panel),
      setValues_(std::move(setValues)) {
  // Checks the members, since the parameters have been moved from by now. The bars are matched to
  // the row's rectangles by position, so the group sizes must add up to the number of bars.
  assert(std::accumulate(shape_.groups.begin(), shape_.groups.end(), 0) == static_cast<int>(bars_.size()));
}

void InstrumentStrip::PutDialsOnLiveScales() {
  // The two starts are in label units: label 15 stands for 15 x 1000 = 15000, while the AFR labels
  // run from 10 to 10 + 8 = 18.
  rpm_.SetScale(QStringLiteral("RPM x1000"), 15, 1000, 0, 15000);
  afr_.SetScale(QStringLiteral("AFR ratio"), 8, 1, 10, 18);
}

std::vector<ShownState> InstrumentStrip::Shown(const StripRow& row) const {
  std::vector<ShownState> shown;
  shown.reserve(bars_.size() + 3);
  shown.push_back(rpm_.Shown(row.rpm.left, 0, row.rpm.right, row.D));
  shown.push_back(afr_.Shown(row.afr.left, 0, row.afr.right, row.D));
  for (size_t i = 0; i < bars_.size(); ++i)
    shown.push_back(bars_[i]->Shown(row.bars[i].left, 0, row.bars[i].right, row.D));
  shown.push_back(panel_.Shown(row.panel.left, 0, row.panel.right, row.D));
  return shown;
}

const StripRow& InstrumentStrip::Row(int clientWidth, int clientHeight) {
  // The returned reference is to row_ itself, so a later call with another size changes what an
  // earlier caller holds.
  if (!rowKnown_ || clientWidth != rowWidth_ || clientHeight != rowHeight_) {
    row_ = LayOutStripRow(clientWidth, clientHeight, shape_);
    rowKnown_ = true;
    rowWidth_ = clientWidth;
    rowHeight_ = clientHeight;
    // The instruments' rectangles depend on the row alone.
    QRegion between(QRect(-2, -2, std::max(clientWidth, row_.width) + 4, std::max(clientHeight, row_.D + 1) + 4));
    // What is left once every instrument's rectangle is cut out is the black that Draw must fill
    // itself.
    for (const ShownState& s : Shown(row_)) between -= s.area;
    between_ = between;
  }
  return row_;
}

LiveAreas InstrumentStrip::LiveArea(size_t index, const StripRow& row) const {
  const int D = row.D;
  if (index == 0) return rpm_.LiveArea(row.rpm.left, 0, row.rpm.right, D);
  if (index == 1) return afr_.LiveArea(row.afr.left, 0, row.afr.right, D);
  // With three bars, indices 2 to 4 are bars 0 to 2, and 5 falls through to the panel.
  const size_t bar = index - 2;
  if (bar < bars_.size()) return bars_[bar]->LiveArea(row.bars[bar].left, 0, row.bars[bar].right, D);
  return panel_.LiveArea(row.panel.left, 0, row.panel.right, D);
}

QRegion InstrumentStrip::Changed(int clientWidth, int clientHeight) {
  setValues_();
  const StripRow& row = Row(clientWidth, clientHeight);
  return repaint_.Changed(Shown(row), AreasIn(row));
}

int InstrumentStrip::Draw(QPainter& p, int clientWidth, int clientHeight, const QRegion& region, QRegion* missed) {
  const StripRow& row = Row(clientWidth, clientHeight);
  setValues_();
  const std::vector<ShownState> shown = Shown(row);
  const StripRepaint::AreasRule areas = AreasIn(row);
  // Taken before the drawing below, which notes the new states and would hide the difference.
  if (missed) *missed = repaint_.Changed(shown, areas) - region;
  // The strip is black under every instrument (set here: the owner's
  // instruments may be made after the strip).
  rpm_.Face.OnBlack = afr_.Face.OnBlack = panel_.Face.OnBlack = true;
  for (BarMeter* bar : bars_) bar->Face[0].OnBlack = bar->Face[1].OnBlack = true;
  // The black between the instruments (their faces lay their own).
  for (const QRect& r : region & between_) p.fillRect(r, Qt::black);
  // Draws instrument `index` where the paint reaches it, inside its own
  // rectangle, and notes what it shows.
  auto draw = [&](size_t index, auto&& drawIt) {
    const QRect& area = shown[index].area;
    if (!region.intersects(area)) return;
    const QRegion reached = region & area;
    if (reached.isEmpty()) return;
    repaint_.Painted(static_cast<int>(index), shown[index], repaint_.AreasOf(index, shown[index], areas));
    // Clipped to one rectangle, the paint takes the fast way for every
    // pixel: a live update reaches an instrument in one rectangle, or in
    // rectangles apart, each painted by itself with only the parts that
    // reach it.
    auto paintIn = [&](const QRect& clip, const QRect& within) {
      // Intersecting keeps any clip the owner has set, and the restore drops this one before the
      // next rectangle.
      p.save();
      p.setClipRect(clip, Qt::IntersectClip);
      drawIt(within);
      p.restore();
    };
    const std::vector<QRect>& asked = repaint_.Asked(index);
    if (asked.size() > 1) {
      QRegion apart;
      for (const QRect& r : asked) apart += r;
      // The asked rectangles serve only a paint that covers exactly their union. If just one of
      // two is reached, the general way below clips to that one.
      if (apart == reached) {
        for (const QRect& r : asked) paintIn(r, r);
        return;
      }
    }
    if (reached.rectCount() == 1)
      paintIn(reached.boundingRect(), reached.boundingRect());
    else
      paintIn(area, reached.boundingRect());
  };
  const int D = row.D;
  draw(0, [&](const QRect& within) { rpm_.Draw(p, row.rpm.left, 0, row.rpm.right, D, within); });
  draw(1, [&](const QRect& within) { afr_.Draw(p, row.afr.left, 0, row.afr.right, D, within); });
  for (size_t i = 0; i < bars_.size(); ++i)
    draw(2 + i, [&](const QRect& within) { bars_[i]->Draw(p, row.bars[i].left, 0, row.bars[i].right, D, within); });
  // The panel takes no inner rectangle: it draws itself whole and leaves the cutting to the clip.
  draw(2 + bars_.size(), [&](const QRect&) { panel_.Draw(p, row.panel.left, 0, row.panel.right, D); });
  // Dividers come last so that no instrument covers them. The test spans x - 2 to x + 1, room for
  // the two-pixel pen.
  for (int x : row.dividers)
    if (region.intersects(QRect(x - 2, 0, 4, D + 1))) platform::DrawLine(p, x, 0, x, D, platform::RGB(128, 0, 255), 2);
  return row.width;
}

}  // namespace common::gauges
