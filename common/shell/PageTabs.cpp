#include "common/shell/PageTabs.h"

#include <QResizeEvent>

namespace common::shell {

PageTabs::PageTabs(const std::vector<QString>& captions, common::forms::TabColours (*colours)(int tab),
                   Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)) {
  bar_ = new common::forms::PageTabBar(QSize(kTabWidth, kTabHeight), colours, this);
  TabFont = platform::MakeFont("Tahoma", 12, 700);
  bar_->setFont(TabFont);
  for (const QString& caption : captions) bar_->addTab(caption);
  bar_->setCurrentIndex(0);
  // Mouse and keyboard alike: the page shown follows the tab highlighted.
  connect(bar_, &QTabBar::currentChanged, this, &PageTabs::OnTabChanged);
}

void PageTabs::SetPages(const std::vector<QWidget*>& pages) {
  pages_ = pages;
  for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == 0);
  CurrentTab = 0;
  PositionPages();
}

void PageTabs::SelectTab(int tab) {
  if (tab >= 0 && tab < bar_->count()) bar_->setCurrentIndex(tab);
}

void PageTabs::OnTabChanged(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || index == CurrentTab) return;
  // The page left keeps what was typed into it, committed with its rules.
  if (hooks_.leaving) hooks_.leaving();
  pages_[CurrentTab]->hide();
  CurrentTab = index;
  pages_[CurrentTab]->show();
  pages_[CurrentTab]->setFocus();
  if (hooks_.shown) hooks_.shown();
}

void PageTabs::PositionPages() {
  bar_->setGeometry(0, 0, width(), kTabHeight);
  // The pages sit below the tab row over the rest of the control.
  const int w = std::max(0, width() - 1);
  const int h = std::max(0, height() - kTabHeight - 1);
  for (QWidget* page : pages_)
    if (page) page->setGeometry(0, kTabHeight, w, h);
}

void PageTabs::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PositionPages();
}

}  // namespace common::shell
