#pragma once
// "Parameter setup...": the engine parameters of ECU page 0 on two tab
// pages, "Main parameter" and "Acceleration". Read loads the page from the
// ECU and shows it once the read is done; Send stores both pages into the
// frame and writes the page; OK stores both pages and closes. Closing
// through the caption stores nothing.
#include <QDialog>
#include <QFont>
#include <functional>
#include <vector>

#include "common/forms/widgets/SetupControls.h"
#include "platform/WindowTimers.h"

class QPushButton;
class QTabBar;
class QLineEdit;

namespace mini {

class FrameModel;

// A page of the dialog: its controls and fonts and the frame it edits.
class SetupMainPage : public QWidget {
  Q_OBJECT
 public:
  SetupMainPage(FrameModel& frame, QWidget* parent) : QWidget(parent), MainFrame(&frame) {}
  // Frame to controls, and controls to frame (clamped).
  virtual void LoadControls() = 0;
  virtual void StoreControls() = 0;
  QLineEdit* EditFor(int id) const { return Controls.EditAt(id); }
  FrameModel* MainFrame;
  QFont GroupFont, LabelFont;
  common::forms::SetupControls Controls{this};
};

// Page "Main parameter": injection, start, idle, fan, lamp and the two
// start-mode tables.
class CSetupMain1Dlg : public SetupMainPage {
  Q_OBJECT
 public:
  CSetupMain1Dlg(FrameModel& frame, QWidget* parent);
  void LoadControls() override;
  void StoreControls() override;
};

// Page "Acceleration": the needle-acceleration count.
class CSetupMain2Dlg : public SetupMainPage {
  Q_OBJECT
 public:
  CSetupMain2Dlg(FrameModel& frame, QWidget* parent);
  void LoadControls() override;
  void StoreControls() override;
};

// The tab control of the two pages: 120 x 20 items, one page shown.
class CTabCtrlSetup : public QWidget {
  Q_OBJECT
 public:
  CTabCtrlSetup(FrameModel& frame, QWidget* parent);
  int CurrentPage = 0;
  int PageCount = 2;
  QFont Font;
  CSetupMain1Dlg* Page1 = nullptr;
  CSetupMain2Dlg* Page2 = nullptr;
  QTabBar* Bar() const { return bar_; }
  // Shows page `index` as a click on its tab does.
  void SelectPage(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetRectangle();
  QWidget* PageAt(int index) const;
  QTabBar* bar_ = nullptr;
};

class CSetupMainDlg : public QDialog {
  Q_OBJECT
 public:
  // `readPage0` and `sendPage0` run the frame's page-0 transfers; each
  // runs its own modal transfer dialog and returns when it ends. A read
  // that succeeds sets the frame's EnginePageReadDone.
  CSetupMainDlg(FrameModel& frame, std::function<void()> readPage0, std::function<void()> sendPage0,
                QWidget* parent = nullptr);

  void OnReadParameters();
  void OnSendParameters();
  void OnTimer(int id);
  // OK: both pages stored, then the dialog ends.
  void accept() override;

  FrameModel* MainFrame;
  CTabCtrlSetup* TabControl = nullptr;
  QPushButton* SendButton = nullptr;
  QPushButton* ReadButton = nullptr;
  QPushButton* OkButton = nullptr;
  platform::WindowTimers Timers;

 private:
  std::function<void()> readPage0_;
  std::function<void()> sendPage0_;
};

}  // namespace mini
