#pragma once
// QueltECM9's resources: string table entries, the main menu with its
// command ids and accelerators, and the tool bar.
#include <QKeySequence>
#include <QString>
#include <vector>

namespace v9res {

// Command ids of the main menu, the accelerators and the tool bar.
enum Command : int {
  ID_INTERPOLATE = 32771,
  ID_INCREASE = 32772,
  ID_DECREASE = 32773,
  ID_SETUP_INCDEC = 32774,
  ID_CLEAR_AFR_DISPLAY = 32775,
  ID_SETUP_PARAMETER = 32777,
  ID_PULSE_WIDTH_ADJUST = 32780,
  ID_OXYGEN_CHARACTERISTICS = 32789,
  ID_HARDWARE_ANALYZE = 32795,
  ID_MANUAL_SETUP = 32796,
  ID_UPGRADE_FIRMWARE = 32797,
  ID_COMMUNICATION = 32798,
  ID_ECM_INFORMATION = 32799,
  ID_SEND_DATA = 32800,
  ID_READ_DATA = 32801,
  ID_3D_GRAPH = 32803,
  ID_COPY_TO_ANOTHER_MAP = 32804,
  ID_FILE_NEW = 32805,
  ID_FILE_OPEN = 32806,
  ID_FILE_SAVE_AS = 32808,
  ID_AFR_METER_INTERNAL = 32809,
  ID_AFR_METER_WIDEBAND = 32810,
  ID_READ_ALL_DATA = 32815,
  ID_SEND_ALL_DATA = 32817,
  ID_DATA_LOGGER = 32835,
  ID_SPEED_CORRECTION_ADJUST = 32843,
  // The menu of the oxygen-sensor setup dialog.
  ID_OXYGEN_SEND = 32823,
  ID_OXYGEN_READ = 32824,
  ID_EDIT_COPY = 57634,
  ID_EDIT_PASTE = 57637,
  ID_FILE_PRINT = 57607,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
};

// String table.
extern const char* const IDS_OLE_INIT_FAILED;   // 100
extern const char* const IDS_FILE_EXISTS;       // 101
extern const char* const IDS_DOCUMENT_STRING;   // 128

struct MenuItem {
  int id;            // 0 for a separator
  QString text;      // the menu text without the "\t" accelerator part
  QKeySequence key;  // the accelerator, empty when none
  QString keyText;   // the accelerator text shown after "\t" in the menu
};

struct Menu {
  QString title;
  std::vector<MenuItem> items;
};

// The main menu (resource 128) in menu-bar order.
const std::vector<Menu>& MainMenu();

// The accelerators that have no menu item of their own.
const std::vector<MenuItem>& ExtraAccelerators();

// The tool bar (resource 128): command ids, 0 for a separator.
const std::vector<int>& ToolBarButtons();

}  // namespace v9res
