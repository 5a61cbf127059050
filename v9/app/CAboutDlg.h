#pragma once
// "Program Information": the program's title, version and notes.
#include "common/shell/AboutBox.h"

namespace v9 {

class CAboutDlg : public common::shell::AboutBox {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace v9
