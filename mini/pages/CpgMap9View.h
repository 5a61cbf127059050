#pragma once
// The enrichment-correction page: the view that owns the page's
// CTableXWnd and serves the frame's calls and the table commands through
// the window-free page, and the page dialog that hosts it.
#include <memory>

#include "mini/grids/CInfoMeter.h"
#include "mini/grids/CTableXWnd.h"
#include "mini/pages/EnrichmentPage.h"
#include "mini/pages/MapGridView.h"

namespace mini {

class CpgMap9View : public MapGridView {
  Q_OBJECT
 public:
  CpgMap9View(FrameModel& frame, QWidget* parent);
  ~CpgMap9View() override;

  void Relabel(const PageLabel& label) override;
  void CommitSelection() override;

  CTableXWnd* Grid = nullptr;
  std::unique_ptr<EnrichmentPageGrid> GridAccess;
  std::unique_ptr<EnrichmentPage> Page;
  // Draws the grid's value boxes.
  CInfoMeter InfoMeter;

 protected:
  bool TypingPending() const override { return Grid->RangeSelected && Grid->KeyCount > 0; }
};

using CpgMap9Dlg = common::shell::OneViewDialog<CPageDialog, CpgMap9View>;

}  // namespace mini
