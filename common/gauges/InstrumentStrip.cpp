#include "common/gauges/InstrumentStrip.h"

#include <QPainter>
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
  assert(std::accumulate(shape_.groups.begin(), shape_.groups.end(), 0) == static_cast<int>(bars_.size()));
}

void InstrumentStrip::PutDialsOnLiveScales() {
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

QRegion InstrumentStrip::Changed(int clientWidth, int clientHeight) {
  setValues_();
  return repaint_.Changed(Shown(Row(clientWidth, clientHeight)));
}

int InstrumentStrip::Draw(QPainter& p, int clientWidth, int clientHeight, const QRegion& region) {
  const StripRow row = Row(clientWidth, clientHeight);
  setValues_();
  const std::vector<ShownState> shown = Shown(row);
  // Whether the paint reaches instrument `index`; if so, notes what it
  // shows.
  auto reaches = [&](size_t index) {
    if (!StripRepaint::Reaches(region, shown[index].area)) return false;
    repaint_.Painted(static_cast<int>(index), shown[index]);
    return true;
  };
  const int D = row.D;
  if (reaches(0)) rpm_.Draw(p, row.rpm.left, 0, row.rpm.right, D);
  if (reaches(1)) afr_.Draw(p, row.afr.left, 0, row.afr.right, D);
  for (size_t i = 0; i < bars_.size(); ++i)
    if (reaches(2 + i)) bars_[i]->Draw(p, row.bars[i].left, 0, row.bars[i].right, D);
  if (reaches(2 + bars_.size())) panel_.Draw(p, row.panel.left, 0, row.panel.right, D);
  for (int x : row.dividers) platform::DrawLine(p, x, 0, x, D, platform::RGB(128, 0, 255), 2);
  return row.width;
}

}  // namespace common::gauges
