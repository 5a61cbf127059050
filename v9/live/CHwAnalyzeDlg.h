#pragma once
// "Hardware Analyze...": switches the ECU's outputs on and off one at a
// time through the frame's test fields. "Analyze" starts and stops the
// test; an output button offers its menu (stop, on, or on for the second
// cylinder). Green buttons show what is on, red what is off.
#include <QDialog>
#include <QPushButton>
#include <map>

#include "v9/live/OutputTest.h"

class QMenu;

namespace v9 {

class FrameModel;

// A push button painted in a state colour with a raised or, while pressed,
// sunken edge and its text centred.
class StateButton : public QPushButton {
  Q_OBJECT
 public:
  StateButton(const QString& text, std::function<OutputTest::Look()> look, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::function<OutputTest::Look()> look_;
};

class CHwAnalyzeDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CHwAnalyzeDlg(FrameModel& frame, QWidget* parent = nullptr);

  void OnAnalyze();
  void OnOutputButton(int output);
  void OnMenuCommand(int commandId);
  // The popup of an output menu (344, 345, 346); the caller owns it.
  QMenu* CreateOutputMenu(int menuId);
  // The button of a control id (1016 to 1025).
  StateButton* Button(int id) const;

  OutputTest Test;

 private:
  void RepaintButtons();
  std::map<int, StateButton*> buttons_;
};

// The frame's "Hardware Analyze" command: runs the dialog modally and
// switches the outputs off afterwards; a test still running is asked to
// stop, so that live polling resumes.
void OnHardwareAnalyze(FrameModel& frame, QWidget* parent);

}  // namespace v9
