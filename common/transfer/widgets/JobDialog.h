#pragma once
// A modal dialog that runs one job over its port: the job begins the first
// time the dialog is shown and ends once, by itself or when the dialog is
// closed in any way (OK, the close box, Escape), which cancels it.
#include <QDialog>

class QShowEvent;

namespace common::transfer {

class JobDialog : public QDialog {
  Q_OBJECT
 public:
  ~JobDialog() override;

  // Every close of the dialog: a job still running is cancelled.
  void done(int result) override;

 protected:
  explicit JobDialog(QWidget* parent);

  // The first show: the job begins.
  virtual void BeginJob() = 0;
  // The dialog is closed while the job runs: the job stops, and the port
  // with it.
  virtual void CancelJob() = 0;

  // Marks the job as ended; false when it had ended before.
  bool EndJob();
  bool JobEnded() const { return ended_; }

  void showEvent(QShowEvent* event) override;

 private:
  bool begun_ = false;
  bool ended_ = false;
};

}  // namespace common::transfer
