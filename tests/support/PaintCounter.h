#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events of the widgets it is installed on (or of every
// widget, installed on the application).
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};
