#pragma once
// The datalogger pop-up: a tool bar (new, open, save as, resume, stop,
// setup) over the datalog view, which paints the stacked channel graphs
// under the position strip and reads samples under the red cursor.
#include <QAbstractScrollArea>
#include <QMainWindow>
#include <array>
#include <functional>

#include "common/datalog/PaintedFrom.h"
#include "v9/live/DatalogPainter.h"

class QToolBar;

namespace v9 {

class FrameModel;

class CMsDatalogView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit CMsDatalogView(FrameModel& frame, QWidget* parent = nullptr);

  // New scroll height for the shown channels.
  void OnInitialUpdate();
  // Thumb width and cursor from the record count (after a load or resize).
  void PlaceAfterLoad();
  // A record was captured while recording: repaints only what it changed
  // (the strip, the title boxes and the traces' new end, the traces moved
  // on by the new records once they fill the width), or everything when
  // more than new records changed since the last paint.
  void RecordAdded();

  FrameModel& Frame;
  DatalogViewState State;
  int ScrollHeight = 30;
  bool Dragging = false;
  bool DragMarker = false;
  bool DragCursor = false;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void UpdateScrollRange();

  // What a whole paint drew from, besides the records; a record added
  // repaints only its part while these stay.
  struct Painted {
    int scrollY = 0, width = 0, height = 0, valueOffset = 0, cursorX = 0, titleRight = 0;
    double graphWidth = 0;
    bool recording = false;
    std::array<bool, kDatalogGraphChannels> shown{};
    std::array<int, kDatalogGraphChannels> maximum{};
    bool operator==(const Painted&) const = default;
  };
  Painted Current() const;
  common::datalog::PaintedFrom<Painted> painted_;
  // The records the content on screen shows (outside what waits for a
  // paint).
  int shownRecords_ = 0;
};

class CMsDatalogWnd : public QMainWindow {
  Q_OBJECT
 public:
  CMsDatalogWnd(FrameModel& frame, QWidget* owner = nullptr);

  // Tool bar, view and title.
  void CreateFrame();

  void OnLogNew();
  void OnLogOpen();
  void OnLogSaveAs();
  void OnLogResume();
  void OnLogStop();
  void OnLogSetup();

  CMsDatalogView* View() const { return view_; }
  QToolBar* ToolBar() const { return toolBar_; }

  FrameModel& Frame;
  // Run when the window closes, after DatalogWndOpen was cleared.
  std::function<void()> Closed;

  // Set by the program: lays the loaded log's AFRs over the map pages.
  static void SetOverlayFiller(std::function<void(FrameModel&)> fill);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The view shows a recording that replaced the one before, from its end.
  void ShowLoaded();

  CMsDatalogView* view_ = nullptr;
  QToolBar* toolBar_ = nullptr;
};

}  // namespace v9
