#pragma once
// The time strip above the datalogger's graph: the time at the cursor and
// the cursor's handle, which the mouse drags.
#include <QRect>
#include <QWidget>
#include <array>

#include "common/datalog/PaintedFrom.h"

namespace mini {

class FrameModel;
class CDatalogPanes;

class CdgTopView : public QWidget {
  Q_OBJECT
 public:
  CdgTopView(FrameModel& frame, CDatalogPanes& panes, QWidget* parent);
  // The legend, graph and value panes' rectangles in this strip's x.
  std::array<QRect, 3> PaneRects{};
  QPoint HandleCenter;
  int GraphPaneWidth = 0;
  int HandleDragging = 0;
  FrameModel* Frame;
  // Repaints what changed since the last paint: the handle's old and new
  // place when only the handle moved, nothing when nothing changed.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  struct Painted {
    int width = 0, height = 0, cursor = 0;
    float timeStep = 0;
    std::array<QRect, 3> panes{};
    bool operator==(const Painted&) const = default;
  };
  Painted Current() const;
  int CurrentHandleX() const;
  QRect HandleRect(int x) const;

  CDatalogPanes& panes_;
  common::datalog::PaintedFrom<Painted> painted_;
  int shownHandleX_ = 0;
};

}  // namespace mini
