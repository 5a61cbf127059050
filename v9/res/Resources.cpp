/*
 * Holds the fixed user-interface data: three message strings and the tables for the menu bar, the
 * extra shortcut keys and the tool bar. Each table is a function-local static, so it is built on
 * the first call and every caller gets a const reference to the same copy. Entries name commands
 * by the ids of the Command enum, and id 0 stands for a separator in the menus and the tool bar.
 */
#include "v9/res/Resources.h"

namespace v9res {

const char* const IDS_OLE_INIT_FAILED =
    "OLE initialization failed.  Make sure that the OLE libraries are the correct version.";
const char* const IDS_FILE_EXISTS = "File is already exists, Do you want replace it?";
// Seven fields split by newlines and told apart by position, so the empty second field has to keep
// its newline. The fourth is the file filter text and the fifth the extension.
const char* const IDS_DOCUMENT_STRING =
    "Main\n\nMain\nMain Files (*.cfg)\n.cfg\nMain.Document\nMain.Document";

const std::vector<Menu>& MainMenu() {
  // The key and the text shown for it are separate values; changing a shortcut means changing
  // both, or the menu shows a key that does not work.
  static const std::vector<Menu> menu = {
      {"&File",
       {
           {ID_FILE_NEW, "&New", QKeySequence(Qt::CTRL | Qt::Key_N), "Ctrl+N"},
           {ID_FILE_OPEN, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), "Ctrl+O"},
           {ID_FILE_SAVE_AS, "Save &As...", {}, {}},
           {0, {}, {}, {}},
           {ID_APP_EXIT, "E&xit", {}, {}},
       }},
      {"&Communication",
       {
           {ID_SEND_DATA, "Send Data...", QKeySequence(Qt::Key_Return), "Enter"},
           {ID_SEND_ALL_DATA, "Send All Data...", QKeySequence(Qt::CTRL | Qt::Key_P), "Ctrl+P"},
           {0, {}, {}, {}},
           {ID_READ_DATA, "Read Data...", QKeySequence(Qt::Key_R), "R"},
           {ID_READ_ALL_DATA, "Read All Data...", QKeySequence(Qt::CTRL | Qt::Key_R), "Ctrl+R"},
           {0, {}, {}, {}},
           {ID_ECM_INFORMATION, "Ecm Information...", {}, {}},
           {ID_COMMUNICATION, "Communication...", {}, {}},
       }},
      {"&Setup",
       {
           {ID_SETUP_PARAMETER, "Setup parameter...", {}, {}},
           {ID_OXYGEN_CHARACTERISTICS, "Oxygen sensor characteristics", {}, {}},
           {ID_PULSE_WIDTH_ADJUST, "Pulse Width Adjust...", {}, {}},
           {ID_SPEED_CORRECTION_ADJUST, "Speed Correction Adjust...", {}, {}},
           {ID_MANUAL_SETUP, "Manual setup...", {}, {}},
       }},
      {"&Tools",
       {
           {ID_DATA_LOGGER, "Data Logger...", {}, {}},
           {ID_HARDWARE_ANALYZE, "Hardware Analyze", {}, {}},
           {ID_3D_GRAPH, "3D Graph", QKeySequence(Qt::CTRL | Qt::Key_D), "Ctrl+D"},
           {ID_UPGRADE_FIRMWARE, "Upgrade Firmware...", {}, {}},
       }},
      {"&View",
       {
           {ID_VIEW_TOOLBAR, "&Toolbar", {}, {}},
           {ID_VIEW_STATUS_BAR, "&Status Bar", {}, {}},
       }},
      {"&Help",
       {
           {ID_APP_ABOUT, "&Program Information", {}, {}},
       }},
  };
  return menu;
}

const std::vector<MenuItem>& ExtraAccelerators() {
  // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so Send Data needs
  // this second entry beside its menu key.
  static const std::vector<MenuItem> keys = {
      {ID_SEND_DATA, "Send Data...", QKeySequence(Qt::Key_Enter), "Enter"},
      {ID_INTERPOLATE, "Interpolate", QKeySequence(Qt::Key_I), "I"},
      {ID_INCREASE, "Increase", QKeySequence(Qt::Key_PageUp), "Page Up"},
      {ID_DECREASE, "Decrease", QKeySequence(Qt::Key_PageDown), "Page Down"},
  };
  return keys;
}

const std::vector<int>& ToolBarButtons() {
  static const std::vector<int> buttons = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE_AS, 0,
                                           ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT,
                                           ID_APP_ABOUT};
  return buttons;
}

}  // namespace v9res
