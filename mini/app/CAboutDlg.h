#pragma once
// "About Quelt. ECM": the program's notice, title and maker lines, and OK.
#include "common/shell/AboutBox.h"

namespace mini {

class CAboutDlg : public common::shell::AboutBox {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace mini
