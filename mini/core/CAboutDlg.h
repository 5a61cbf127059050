#pragma once
// "About Quelt. ECM": the program's notice, title and maker lines, and OK.
#include <QDialog>

namespace mini {

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace mini
