#pragma once
// The small modal dialog "Enter data..." that edits one text of at most six
// characters in a large bold font (the step of Increase and Decrease).
// The caller sets ValueText, runs DoModal and, on IDOK, reads ValueText.
#include <QDialog>
#include <QFont>
#include <QString>

class QLineEdit;
class QPushButton;

namespace v9 {

class CTBFillDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxChars = 6;

  explicit CTBFillDlg(QWidget* parent = nullptr);
  ~CTBFillDlg() override;

  // The text of the edit; empty at construction.
  QString ValueText;

  // Loads ValueText into the edit, runs the dialog and returns
  // platform::IDOK or platform::IDCANCEL.
  int DoModal();

  QLineEdit* Edit() const { return edit_; }
  QPushButton* OkButton() const { return ok_; }

  // OK: saves the edit into ValueText; a text of more than six characters
  // is refused with a message and the dialog stays open.
  void accept() override;

 private:
  QFont EditFont;
  QLineEdit* edit_;
  QPushButton* ok_;
};

}  // namespace v9
