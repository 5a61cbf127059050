/*
 * Compares a command id with one program's four ids in turn and calls the matching operation of
 * the page; a false result leaves the command to the caller.
 */
#include "common/mapedit/TableEdits.h"

namespace common::mapedit {

bool TableEditIds::Has(int id) const {
  return id == interpolate || id == increase || id == decrease || id == setupIncDec;
}

bool TableEditor::RunTableEdit(const TableEditIds& ids, int id) {
  if (id == ids.interpolate) {
    OnInterpolate();
  } else if (id == ids.increase) {
    OnIncrease();
  } else if (id == ids.decrease) {
    OnDecrease();
  } else if (id == ids.setupIncDec) {
    OnSetupIncDec();
  } else {
    return false;
  }
  return true;
}

}  // namespace common::mapedit
