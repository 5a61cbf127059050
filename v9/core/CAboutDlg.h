#pragma once
// "Program Information": the program's title, version and notes.
#include <QDialog>

namespace v9 {

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace v9
