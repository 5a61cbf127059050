#pragma once
// "Engine rev limiter": the engine speed limit.
#include <QDialog>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;

namespace v9 {

class FrameModel;

class CUsPage3Dlg : public QDialog {
  Q_OBJECT
 public:
  explicit CUsPage3Dlg(FrameModel& frame, QWidget* parent = nullptr);
  ~CUsPage3Dlg() override;

  // OK: the edit's text becomes RevLimitRpm (3000..20000), then close.
  void accept() override;

  FrameModel* MainFrame = nullptr;
  QString RevLimitText;  // the content of edit 1004
  QFont LabelFont, EditFont;
  QLineEdit* RevLimitEdit = nullptr;
  QLabel* Caption = nullptr;

 private:
  void OnInitDialog();
};

}  // namespace v9
