#pragma once
// The owner-drawn tab row of a main form's pages: fixed-size tabs filled in
// each tab's colours, the current one red with its caption in bold white.
#include <QTabBar>

#include "platform/Gdi.h"

namespace common::forms {

struct TabColours {
  platform::COLORREF pen, brush;
};

class PageTabBar : public QTabBar {
  Q_OBJECT
 public:
  // `colours(tab)` gives the fill of a tab that is not the current one.
  PageTabBar(QSize tabSize, TabColours (*colours)(int tab), QWidget* parent);
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QSize tabSize_;
  TabColours (*colours_)(int tab);
};

}  // namespace common::forms
