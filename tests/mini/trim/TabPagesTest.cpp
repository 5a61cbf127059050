// The page dialog of each tab, as the program builds it: the map pages
// from their rules, loaded; the enrichment corrections and the three trim
// pages in their own dialogs; nothing for a number that is no tab.
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "TestSupport.h"
#include "mini/core/FrameModel.h"
#include "mini/pages/CpgMap9View.h"
#include "mini/pages/CpgMapDlg.h"
#include "mini/trim/TabPages.h"
#include "mini/trim/TrimPageViews.h"

namespace mini {
namespace {

TEST(TabPages, EachTabGetsItsPageAndANumberThatIsNoTabNone) {
  FrameModel frame;
  frame.DefaultAll();
  for (auto [tab, caption] : {std::pair{0, "Tps-1A"}, std::pair{1, "Map"}, std::pair{2, "Tps"}, std::pair{4, "Tps"}}) {
    std::unique_ptr<CPageDialog> page(CreateTabPage(tab, frame, nullptr));
    auto* dlg = dynamic_cast<CpgMapDlg*>(page.get());
    ASSERT_NE(dlg, nullptr) << tab;
    EXPECT_EQ(dlg->PageView->Grid->CellText[0][0], caption) << tab;
    EXPECT_EQ(dlg->PageView->Grid->CellText[1][0], "100") << tab;  // loaded
  }
  std::unique_ptr<CPageDialog> enrichment(CreateTabPage(3, frame, nullptr));
  auto* dlg9 = dynamic_cast<CpgMap9Dlg*>(enrichment.get());
  ASSERT_NE(dlg9, nullptr);
  EXPECT_EQ(dlg9->PageView->Grid->Blocks[1].CellText[0][1], "6");  // loaded
  std::unique_ptr<CPageDialog> setup(CreateTabPage(5, frame, nullptr));
  std::unique_ptr<CPageDialog> tuning(CreateTabPage(6, frame, nullptr));
  std::unique_ptr<CPageDialog> datalogger(CreateTabPage(7, frame, nullptr));
  EXPECT_NE(dynamic_cast<CpgMap11Dlg*>(setup.get()), nullptr);
  EXPECT_NE(dynamic_cast<CpgMap12Dlg*>(tuning.get()), nullptr);
  EXPECT_NE(dynamic_cast<CpgMap13Dlg*>(datalogger.get()), nullptr);
  for (int tab : {-1, 8}) EXPECT_EQ(CreateTabPage(tab, frame, nullptr), nullptr) << tab;
}

}  // namespace
}  // namespace mini
