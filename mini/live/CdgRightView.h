#pragma once
// The value pane on the right of the datalogger's graph: the ECU's record
// count and each shown channel's value at the cursor.
#include <QFont>
#include <QWidget>
#include <array>
#include <cstdint>

#include "common/datalog/PaintedFrom.h"
#include "mini/core/LiveValues.h"

namespace mini {

class FrameModel;

class CdgRightView : public QWidget {
  Q_OBJECT
 public:
  CdgRightView(FrameModel& frame, QWidget* parent);
  FrameModel* Frame;
  // Repaints the lines whose values changed since they were painted.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Layout {
    int width = 0, height = 0, index = 0;
    std::array<bool, DatalogStore::kChannels> shown{};
    bool operator==(const Layout&) const = default;
  };
  // The values of the lines: the ECU's record count, then each channel's.
  using Values = std::array<std::int32_t, DatalogStore::kChannels + 1>;
  Layout CurrentLayout() const;
  Values CurrentValues() const;
  // The record count's line and one line for each shown channel.
  int ShownValueLines() const;
  common::datalog::PaintedFrom<Layout> painted_;
  // What the screen shows once the asked-for repaints are done.
  Values shownValues_{};
  int lineSpacing_ = 0;
};

// The font of the value pane's `lines` lines: bold "CordiaNew" of 14-pixel
// cells, smaller where a pane `paneHeight` pixels high could not show the
// last line whole (down to 9-pixel cells).
QFont ValueFont(int paneHeight, int lines);

}  // namespace mini
