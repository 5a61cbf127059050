/*
 * Holds the table menu as data and builds the popup from it through the shared builder; an entry
 * with id 0 and no text is a separator.
 */
#include "v9/grids/TableMenu.h"

#include <QMenu>

namespace v9 {

const TableMenuItem kTableMenuItems[10] = {
    {ID_TABLE_INTERPOLATE, "Interpolate\tI"},
    {0, nullptr},
    {ID_TABLE_INCREASE, "Increase\tPage Up"},
    {ID_TABLE_DECREASE, "Decrease\tPage Down"},
    {0, nullptr},
    {ID_TABLE_COPY_TO_OTHER_MAP, "Copy to Another Map..."},
    {0, nullptr},
    {ID_TABLE_SETUP_INCDEC, "Setup Increase/Decrease...."},
    {0, nullptr},
    {ID_TABLE_CLEAR_AFR, "Clear data afr display..."},
};

QMenu* TableMenu(QWidget* parent) { return common::grids::BuildTableMenu(parent, kTableMenuItems); }

}  // namespace v9
