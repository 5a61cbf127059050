#pragma once
// What every page of the table tabs offers without its window: the
// exchange between the frame's tables and the grid's texts, the live
// marker and the table commands. Interpolate, Increase, Decrease and
// "Setup Increase/Decrease...." are the commands every page takes; a page
// that shows AFR texts also takes the clear of the AFR display.
#include <QString>
#include <functional>

#include "common/mapedit/TableEdits.h"

namespace mini {

class FrameModel;

class TablePage : public common::mapedit::TableEditor {
 public:
  // Asks for the step in the step dialog: shows `text`, returns true with
  // the confirmed text in it, false when cancelled.
  using StepDialog = std::function<bool(QString& text)>;

  // The grid's settings at creation.
  virtual void SetUpGrid() = 0;
  virtual void LoadTables() = 0;
  virtual void StoreTables() = 0;
  virtual void TrackLiveCell() = 0;

  // Runs a table command; false (nothing run) for a command the page does
  // not take.
  bool OnCommand(int commandId);
  // Whether the page takes a command; the table menu greys the rest.
  virtual bool TakesCommand(int commandId) const;
  // "Setup Increase/Decrease....": the one step of every page, asked in
  // the step dialog; a cancel keeps it.
  void OnSetupIncDec() override;
  // The clear of the AFR display, on a page that shows AFR texts.
  virtual void OnClearAfrDisplay() {}

  FrameModel& Frame;
  StepDialog AskStep;

 protected:
  TablePage(FrameModel& frame, bool showsAfr);
  double IncDecStep() const override;

 private:
  bool showsAfr_;
};

}  // namespace mini
