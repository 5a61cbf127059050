#pragma once
// The legend on the left of the datalogger's graph: the scale of each
// shown channel, written upward.
#include <QAbstractScrollArea>
#include <array>

#include "common/datalog/PaintedFrom.h"
#include "mini/core/LiveValues.h"

namespace mini {

class FrameModel;

class CdgLeftView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  CdgLeftView(FrameModel& frame, QWidget* parent);
  float LegendWidth = 625;
  FrameModel* Frame;
  // Repaints only when what the legend shows changed since its last paint.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void scrollContentsBy(int, int) override { viewport()->update(); }

 private:
  struct Painted {
    int width = 0, height = 0, scroll = 0;
    float plot = 0;
    std::array<float, DatalogStore::kChannels> maximum{};
    bool operator==(const Painted&) const = default;
  };
  Painted Current() const;
  common::datalog::PaintedFrom<Painted> painted_;
};

}  // namespace mini
