#pragma once
// The setup buttons of the trim parameter page (tab 7), pressed as the user
// presses them: the page's tab chosen, then the button clicked.
#include <QAbstractButton>
#include <QLatin1String>
#include <QTest>
#include <gtest/gtest.h>

#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"

namespace v9 {

// Clicks the shown button captioned `text`; fails when there is none.
inline void ClickTrimPageButton(CMainFrame& frame, const char* text) {
  frame.MainView->TabControl->SelectTab(7);
  for (QAbstractButton* b : frame.findChildren<QAbstractButton*>())
    if (b->text() == QLatin1String(text) && b->isVisible()) {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  ADD_FAILURE() << "no button " << text;
}

}  // namespace v9
