/*
 * Holds one page factory for the program; creation asks it first and falls back to a plain
 * CPageDialog when it is unset or returns null.
 */
#include "v9/app/PageInterface.h"

namespace v9 {
namespace {
PageFactory& Factory() {
  static PageFactory f = nullptr;
  return f;
}
}  // namespace

void SetPageFactory(PageFactory factory) { Factory() = factory; }

CPageDialog* CreatePageDialog(int tab, FrameModel& frame, QWidget* parent) {
  if (Factory()) {
    if (CPageDialog* page = Factory()(tab, frame, parent)) return page;
  }
  return new CPageDialog(parent);
}

}  // namespace v9
