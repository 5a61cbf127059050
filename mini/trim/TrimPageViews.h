#pragma once
// The views and page dialogs of the trim tabs (setup, tuning, datalogger): each view owns its grid
// window, fills its page and serves the frame's calls and the table
// commands through the page's rules. The trim setup dialog carries the
// throttle-sensor calibration strip above its view.
#include <QWidget>
#include <memory>

#include "mini/app/PageInterface.h"
#include "mini/pages/MapGridView.h"
#include "mini/trim/TrimDatalogPage.h"
#include "mini/trim/TrimSetupPage.h"
#include "mini/trim/TrimTuningPage.h"
#include "platform/WindowTimers.h"

class QLabel;
class QLineEdit;

namespace mini {

class CDatalogPanes;
class CMainFrame;

// The three views are grid views as the map pages' are: the grid window
// over the whole view, the model's caption on every paint, the table menu
// to the page on show.
class CpgMap11View : public MapGridView {
  Q_OBJECT
 public:
  CpgMap11View(FrameModel& frame, QWidget* parent);
  // The tables and, so that a later Send does not bring back the old
  // calibration, the calibration edits.
  void LoadTables() override;
  void CommitSelection() override;
  void ShowTpsCalibration() override;
  void StoreTpsCalibration() override;
  CTableU1Wnd* Grid = nullptr;
  std::unique_ptr<TrimSetupPage> Page;
  // The dialog's calibration strip, reached through the view.
  std::function<void()> ShowCalibration, StoreCalibration;
};

class CpgMap12View : public MapGridView {
  Q_OBJECT
 public:
  CpgMap12View(FrameModel& frame, QWidget* parent);
  void CommitSelection() override;
  int ActiveTable() const override { return Grid->ActiveBlock; }
  CTableU2Wnd* Grid = nullptr;
  std::unique_ptr<TrimTuningPage> Page;
};

class CpgMap13View : public MapGridView {
  Q_OBJECT
 public:
  CpgMap13View(FrameModel& frame, QWidget* parent);
  CTableU3Wnd* Grid = nullptr;
  std::unique_ptr<TrimDatalogPage> Page;
};

// The calibration edits' store: the text's hundredths clamped to 0..500.
int TpsCalibrationValue(const QString& text);
// The live voltage text: "%f" cut after the second decimal.
QString LiveVoltText(float volts);

// The trim setup page: its view below the throttle-sensor calibration
// band.
class CpgMap11Dlg : public common::shell::ViewHostDialog<CPageDialog, CpgMap11View> {
  Q_OBJECT
 public:
  CpgMap11Dlg(FrameModel& frame, QWidget* parent);
  void ShowTpsCalibration();
  void StoreTpsCalibration();
  void OnTimer(int id);
  FrameModel* MainFrame;
  QLabel* LiveVolt = nullptr;
  QLineEdit* TpsMinEdit = nullptr;
  QLineEdit* TpsMaxEdit = nullptr;
  platform::WindowTimers Timers;

 protected:
  void showEvent(QShowEvent* event) override;
  // The calibration strip stands on a dialog's light face, as its
  // controls expect; the page below keeps the form's dark background.
  void paintEvent(QPaintEvent* event) override;

 private:
  // The live voltage into its box; nothing while the page is not on show.
  void ShowLiveVolt();
};

using CpgMap12Dlg = common::shell::OneViewDialog<CPageDialog, CpgMap12View>;

// Where the trim datalogger dialog puts its page view and the four datalogger panes
// for a client of w x h pixels under a table of height g.
struct DatalogPaneLayout {
  QRect page, timeStrip, graph, legend, values;
};
DatalogPaneLayout LayOutDatalogPanes(int w, int h, int g);

class CpgMap13Dlg : public CPageDialog {
  Q_OBJECT
 public:
  CpgMap13Dlg(FrameModel& frame, QWidget* parent);
  ~CpgMap13Dlg() override;
  mini::PageView* View() override { return PageView; }
  // Builds the datalogger panes into the page below the table; the frame
  // reaches them from then on.
  void HostDatalogPanes(CMainFrame& frame);
  // Places the page view over the table's height and the datalogger panes
  // in the rest.
  void RelayoutPanes();
  CpgMap13View* PageView = nullptr;
  // The datalogger panes (time strip, graph, legend, values); null until
  // the program hosts them.
  std::unique_ptr<CDatalogPanes> Panes;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// The frame's datalogger panes go into the trim datalogger page below its
// table.
void AttachDatalogPanes(CMainFrame& frame);

}  // namespace mini
