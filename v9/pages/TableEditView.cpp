/*
 * Carries out the table commands that page views over one grid share. A command first commits the
 * value being typed, then RunTableEdit passes it to the matching handler. The edits change the
 * grid's texts through the page's InterpolateGrid or StepGrid, and StoreTables then takes them
 * into the tables. The step they use is kept in the frame, so it is common to its pages.
 */
#include "v9/pages/TableEditView.h"

#include "common/grids/GridWindow.h"
#include "platform/Boxes.h"
#include "platform/NumberText.h"
#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CTBFillDlg.h"
#include "v9/grids/TableMenu.h"

namespace v9 {

namespace {
constexpr common::mapedit::TableEditIds kTableEdits{ID_TABLE_INTERPOLATE, ID_TABLE_INCREASE, ID_TABLE_DECREASE,
                                                    ID_TABLE_SETUP_INCDEC};
}  // namespace

TableEditView::TableEditView(FrameModel& frame, QWidget* parent, TabId tab)
    : GridPageView(parent), MainFrame(&frame), Tab(tab) {}

bool TableEditView::ServesTableCommand(int id) const {
  // Indexes by tab id, so the entries of kTabs must stay in the order of the ids.
  const TabInfo& tab = kTabs[Tab];
  switch (id) {
    case ID_TABLE_CLEAR_AFR: return tab.clearsAfr;
    case ID_TABLE_COPY_TO_OTHER_MAP: return tab.copiesSets;
    default: return true;
  }
}

QWidget* TableEditView::ViewWidget() { return GridWindowOf(); }

bool TableEditView::OnCommand(int id) { return RunTableEdit(kTableEdits, id); }

void TableEditView::OnTableCommand(int id) {
  // Must come first, so that the command works on the value just typed and not on an unfinished
  // text.
  CommitPendingEdit();
  OnCommand(id);
}

void TableEditView::OnInterpolate() {
  if (!InterpolateGrid()) return;
  // update() only queues the repaint, so the grid is painted after StoreTables has run and also
  // shows texts that storing has changed. Without a range neither step is reached.
  ViewWidget()->update();
  StoreTables();
}

// The step is held in single precision: it steps by the value it was typed as.
double TableEditView::IncDecStep() const { return platform::DecimalValue(MainFrame->MapIncDecStep); }

void TableEditView::StepCells(double delta) {
  StepGrid(delta);
  ViewWidget()->update();
  StoreTables();
}

void TableEditView::OnSetupIncDec() {
  FrameModel& frame = *MainFrame;
  CTBFillDlg dlg(this);
  // The dialog starts from the step cut to two decimals: a step of 0.125 appears as 0.12.
  dlg.ValueText = platform::CutTwoDecimals(frame.MapIncDecStep, platform::Cut::Trim);
  if (dlg.DoModal() != platform::IDOK) return;
  const double step = platform::TextToDouble(dlg.ValueText);
  // Checked as a double, before it is narrowed to the frame's float. A refused step leaves the old
  // one in place, which is the one the warning quotes.
  if (!IncDecStepFits(step)) {
    platform::MessageBox(this,
                         QStringLiteral("The step is too large: it must lie between -21474836 "
                                        "and 21474836. The step stays %1.")
                             .arg(platform::CutTwoDecimals(frame.MapIncDecStep, platform::Cut::Trim)),
                         QStringLiteral("Enter data..."), platform::BoxButtons::Ok,
                         platform::BoxIcon::Warning);
    return;
  }
  frame.MapIncDecStep = static_cast<float>(step);
}

QString TableEditView::TitleText() const { return TitleText(Tab, *MainFrame); }

QString TableEditView::TitleText(TabId tab, const FrameModel& f) {
  if (kTabs[tab].spacedTitle) return "Model : " + f.EcuModelText + ", S/N : " + f.EcuSerialText;
  return "Model :" + f.EcuModelText + ", S/N :" + f.EcuSerialText;
}

}  // namespace v9
