#pragma once
// The commands that edit a page's table in both programs: Interpolate,
// Increase, Decrease and "Setup Increase/Decrease....". Each program names
// its own command ids; a page answers the four through TableEditor.
namespace common::mapedit {

// One program's ids of the four table-edit commands.
struct TableEditIds {
  int interpolate, increase, decrease, setupIncDec;
  // Whether `commandId` is one of the four.
  bool Has(int commandId) const;
};

// A page whose table the four commands edit. Increase and Decrease step
// the selected cells by the program's step, up or down.
class TableEditor {
 public:
  virtual ~TableEditor() = default;

  virtual void OnInterpolate() = 0;
  void OnIncrease() { StepCells(IncDecStep()); }
  void OnDecrease() { StepCells(-IncDecStep()); }
  virtual void OnSetupIncDec() = 0;

  // Runs the command of `ids` that `commandId` names; false (nothing run)
  // for any other command.
  bool RunTableEdit(const TableEditIds& ids, int commandId);

 protected:
  // The step of Increase and Decrease.
  virtual double IncDecStep() const = 0;
  // Steps the selected cells by `delta` and stores the page.
  virtual void StepCells(double delta) = 0;
};

}  // namespace common::mapedit
