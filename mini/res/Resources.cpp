/*
 * Holds the resource strings and builds the window title, the menus, the accelerators and the tool
 * bar list. Each list is a function-local static, built on the first call and then handed out by
 * reference, so callers share one copy that lives until the program ends. Entries are tied to
 * their commands by id alone, and order carries meaning in each list.
 */
#include "mini/res/Resources.h"

namespace minires {

const char* const IDS_OLE_INIT_FAILED =
    "OLE initialization failed.  Make sure that the OLE libraries are the correct version.";
const char* const IDS_DOCUMENT_STRING =
    "TORQUILL v8.9\n\nTORQUILL v8.9\n\n\nMain.Document\nMain.Document";

// Section 0 is the text before the first line break, so the title reads "Untitled - TORQUILL
// v8.9".
QString MainWindowTitle() {
  return QStringLiteral("Untitled - ") + QString::fromLatin1(IDS_DOCUMENT_STRING).section('\n', 0, 0);
}

// Separators may stand side by side or at the end of a menu, as in "Extra", so code that walks the
// items can't count on a command after each one.
const std::vector<Menu>& MainMenu() {
  static const std::vector<Menu> menu = {
      {"&File",
       {
           {ID_FILE_NEW, "&New\tCtrl+N"},
           {ID_FILE_OPEN, "&Open...\tCtrl+O"},
           {ID_FILE_SAVE_AS, "Save &As..."},
           {0, {}},
           {ID_COPY_PAGE, "Copy"},
           {ID_PASTE_PAGE, "Paste"},
           {0, {}},
           {ID_SEND_DATA, "Send data..."},
           {ID_READ_DATA, "Read data..."},
           {0, {}},
           {ID_APP_EXIT, "E&xit"},
       }},
      {"Setup",
       {
           {ID_GENERAL_PARAMETER_SETUP, "General parameter setup..."},
           {0, {}},
           {ID_OXYGEN_SENSOR_SETUP, "Oxygen sensor characteristics setup"},
           {0, {}},
       }},
      {"Extra",
       {
           {ID_INJECTION_DEGREE_ADJUST, "Injection degree adjust..."},
           {0, {}},
           {0, {}},
           {ID_COMMUNICATION_SETUP, "Communication / Serial number"},
           {0, {}},
       }},
      {"&View",
       {
           {ID_VIEW_TOOLBAR, "&Toolbar"},
           {ID_VIEW_STATUS_BAR, "&Status Bar"},
           {0, {}},
           {ID_GRAPH_3D_VIEW, "Graph 3D View"},
       }},
      {"&Help",
       {
           {ID_UPDATE_FIRMWARE, "Update Firmware...."},
           {0, {}},
           {ID_APP_ABOUT, "&About Program..."},
       }},
  };
  return menu;
}

// R and Return each stand twice. A search through the whole table finds ID_READ_DATA for R, and
// ID_OXYGEN_READ is reached only by a search limited to ids that leave the first one out, so
// entries must not be sorted or merged by key. Qt::Key_Return is the main Return key; the keypad's
// Enter has a key code of its own.
const std::vector<Accelerator>& Accelerators() {
  static const std::vector<Accelerator> keys = {
      {ID_KEY_DOWN, QKeySequence(Qt::Key_Down)},
      {ID_KEY_RIGHT, QKeySequence(Qt::Key_Right)},
      {ID_KEY_LEFT, QKeySequence(Qt::Key_Left)},
      {ID_KEY_UP, QKeySequence(Qt::Key_Up)},
      {ID_COPY_PAGE, QKeySequence(Qt::CTRL | Qt::Key_C)},
      {ID_PASTE_PAGE, QKeySequence(Qt::CTRL | Qt::Key_V)},
      {ID_READ_DATA, QKeySequence(Qt::Key_R)},
      {ID_SEND_DATA, QKeySequence(Qt::Key_Return)},
      {ID_OXYGEN_READ, QKeySequence(Qt::Key_R)},
      {ID_OXYGEN_SEND, QKeySequence(Qt::Key_Return)},
      {ID_DECREASE, QKeySequence(Qt::Key_PageDown)},
      {ID_INCREASE, QKeySequence(Qt::Key_PageUp)},
      {ID_INTERPOLATE, QKeySequence(Qt::Key_I)},
      {ID_GRAPH_3D_VIEW, QKeySequence(Qt::CTRL | Qt::Key_D)},
      {ID_SEND_ALL, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {ID_READ_ALL, QKeySequence(Qt::CTRL | Qt::Key_R)},
  };
  return keys;
}

const std::vector<int>& ToolBarButtons() {
  static const std::vector<int> buttons = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE_AS, 0,
                                           ID_FILE_PRINT, ID_APP_ABOUT};
  return buttons;
}

const std::vector<MenuItem>& AfrMeterMenu() {
  static const std::vector<MenuItem> items = {
      {ID_AFR_INTERNAL, "AFR Meter used internal sensor...."},
      {ID_AFR_WIDEBAND, "AFR Meter used wideband sensor..."},
  };
  return items;
}

// Separators carry an empty text here and a null one in the main menu, so they are told by id 0
// and not by their text. The "&&" shows as a single "&", since one alone would mark a shortcut
// letter.
const std::vector<MenuItem>& DatalogMenu() {
  static const std::vector<MenuItem> items = {
      {ID_LOG_SETUP, "Setup && Read data "},
      {0, ""},
      {ID_LOG_RESUME, "Resume [Real time mornitor]"},
      {ID_LOG_STOP, "Stop [Real time mornitor]"},
      {0, ""},
      {ID_LOG_CLEAR, "Clear... [All mode]"},
      {0, ""},
      {ID_LOG_SAVE_AS, "Save &As..."},
      {ID_LOG_OPEN, "&Open...\tCtrl+O"},
      {0, ""},
  };
  return items;
}

}  // namespace minires
