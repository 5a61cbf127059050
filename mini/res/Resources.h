#pragma once
// QueltEFI8's resources: string table entries, the main menu with its
// command ids, the accelerators and the tool bar.
#include <QKeySequence>
#include <QString>
#include <vector>

namespace minires {

// Command ids of the main menu, the accelerators, the tool bar and the
// live view's menu.
enum Command : int {
  ID_INTERPOLATE = 32771,
  ID_INCREASE = 32772,
  ID_DECREASE = 32773,
  ID_SETUP_INCDEC = 32774,
  ID_SEND_DATA = 32779,
  ID_READ_DATA = 32780,
  ID_FILE_NEW = 32781,
  ID_FILE_OPEN = 32782,
  ID_FILE_SAVE_AS = 32783,
  ID_GENERAL_PARAMETER_SETUP = 32787,
  ID_IGNITION_PW_ADJUST = 32793,
  ID_OXYGEN_SENSOR_SETUP = 32795,
  ID_OXYGEN_SEND = 32798,
  ID_OXYGEN_READ = 32799,
  ID_INJECTION_DEGREE_ADJUST = 32807,
  ID_COPY_PAGE = 32808,
  ID_PASTE_PAGE = 32809,
  ID_KEY_RIGHT = 32815,
  ID_KEY_LEFT = 32816,
  ID_KEY_UP = 32822,
  ID_KEY_DOWN = 32823,
  ID_GRAPH_3D_VIEW = 32831,
  ID_AFR_INTERNAL = 32834,
  ID_AFR_WIDEBAND = 32835,
  ID_UPDATE_FIRMWARE = 32838,
  ID_COMMUNICATION_SETUP = 32840,
  ID_SEND_ALL = 32843,
  ID_READ_ALL = 32844,
  ID_CLEAR_AFR_DISPLAY = 32851,
  ID_SERIAL_NUMBER = 32863,
  ID_FILE_PRINT = 57607,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
};

// String table.
extern const char* const IDS_OLE_INIT_FAILED;  // 100
extern const char* const IDS_DOCUMENT_STRING;  // 128
// The main window's title: the first part of the document string, after
// the document's name.
QString MainWindowTitle();

struct MenuItem {
  int id;        // 0 for a separator
  QString text;  // as the menu shows it ("\t" then a key text where it has one)
};

struct Menu {
  QString title;
  std::vector<MenuItem> items;
};

// The main menu (resource 128) in menu-bar order.
const std::vector<Menu>& MainMenu();

struct Accelerator {
  int id;
  QKeySequence key;
};
// The accelerator table 128, in table order (an earlier entry takes a key
// before a later one).
const std::vector<Accelerator>& Accelerators();

// The tool bar (resource 128): command ids, 0 for a separator.
const std::vector<int>& ToolBarButtons();

// The live view's menu 158.
const std::vector<MenuItem>& AfrMeterMenu();

// The datalog graph's menu 162 (id 0: a separator).
enum DatalogCommand {
  ID_LOG_SETUP = 32852,
  ID_LOG_OPEN = 32855,
  ID_LOG_SAVE_AS = 32856,
  ID_LOG_STOP = 32859,
  ID_LOG_RESUME = 32860,
  ID_LOG_CLEAR = 32862,
};
const std::vector<MenuItem>& DatalogMenu();

}  // namespace minires
