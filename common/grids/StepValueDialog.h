#pragma once
// The small modal dialog "Enter data..." that edits one text of at most six
// characters in a large bold font (the step of Increase and Decrease).
// The caller sets ValueText, runs DoModal and, on IDOK, reads ValueText.
// Its size and placement in dialog units and the title of its message box
// are the program's.
#include <QDialog>
#include <QFont>
#include <QString>

class QLineEdit;
class QPushButton;

namespace common::grids {

// Sizes in dialog units.
struct StepDialogLayout {
  int width, height;
  int editWidth, editHeight;
  int okX, okY, okWidth, okHeight;
};

class StepValueDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxChars = 6;

  StepValueDialog(const StepDialogLayout& layout, const QString& programTitle, QWidget* parent);
  ~StepValueDialog() override;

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
  QString programTitle_;
  QLineEdit* edit_;
  QPushButton* ok_;
};

}  // namespace common::grids
