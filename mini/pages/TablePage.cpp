/*
 * Sorts a table page's command ids: four table edits share one id set, and a constructor flag adds
 * the AFR clear. An accepted id runs its edit, and the step those edits use is kept in the frame.
 */
#include "mini/pages/TablePage.h"

#include "mini/core/FrameModel.h"
#include "mini/pages/MapPageCommands.h"
#include "mini/res/Resources.h"

namespace mini {

namespace {
using namespace minires;
constexpr common::mapedit::TableEditIds kTableEdits{ID_INTERPOLATE, ID_INCREASE, ID_DECREASE, ID_SETUP_INCDEC};
}  // namespace

TablePage::TablePage(FrameModel& frame, bool showsAfr) : Frame(frame), showsAfr_(showsAfr) {}

bool TablePage::TakesCommand(int id) const {
  return kTableEdits.Has(id) || (showsAfr_ && id == ID_CLEAR_AFR_DISPLAY);
}

bool TablePage::OnCommand(int id) {
  // TakesCommand is virtual, so a page's override also decides what runs here.
  if (!TakesCommand(id)) return false;
  if (id == ID_CLEAR_AFR_DISPLAY)
    OnClearAfrDisplay();
  else
    RunTableEdit(kTableEdits, id);
  return true;
}

void TablePage::OnSetupIncDec() { SetupIncDecStep(Frame.MapIncDecStep, AskStep); }

double TablePage::IncDecStep() const { return Frame.MapIncDecStep; }

}  // namespace mini
