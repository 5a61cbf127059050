#pragma once
// What every page view over one grid window shares: the main frame, the
// page's title, the typed value committed before a table command and the
// table commands Interpolate, Increase, Decrease and "Setup
// Increase/Decrease....", each that edits followed by a repaint of the
// grid and a store of the page. A page adds its grid, its exchange, its
// live markers and the commands only it answers.
#include "common/mapedit/TableEdits.h"
#include "common/shell/PageViewHost.h"
#include "v9/app/PageInterface.h"
#include "v9/core/Tabs.h"

namespace v9 {

class FrameModel;

class TableEditView : public common::shell::GridPageView,
                      public PageView,
                      public common::mapedit::TableEditor {
  Q_OBJECT
 public:
  void CommitPendingEdit() override { CommitGridEdit(); }
  // The grid covers the whole view.
  QWidget* ViewWidget() override;
  // The four table-edit commands; false for any other.
  bool OnCommand(int commandId) override;

  void OnInterpolate() override;
  // Edits the frame's step of Increase and Decrease in the step dialog; a
  // step outside what the ECU takes is refused with a warning.
  void OnSetupIncDec() override;

  // The main window's title while the page of `tab` is painted: with a
  // blank after each colon where the tab table says so.
  static QString TitleText(TabId tab, const FrameModel& frame);

  FrameModel* MainFrame = nullptr;
  // The tab the page sits on.
  const TabId Tab;

 protected:
  TableEditView(FrameModel& frame, QWidget* parent, TabId tab);

  // The four table-edit commands and those the tab table gives the page.
  bool ServesTableCommand(int commandId) const override;

  // The page's Interpolate on the grid's texts; false when there was no
  // range to fill.
  virtual bool InterpolateGrid() = 0;
  // The page's Increase (delta > 0) or Decrease on the grid's texts.
  virtual void StepGrid(double delta) = 0;

  void OnTableCommand(int commandId) override;
  QString TitleText() const override;
  double IncDecStep() const override;
  void StepCells(double delta) override;

};

}  // namespace v9
