#include "mini/grids/CMapFillDataDlg.h"

namespace mini {

namespace {
// 132 x 52 dialog units: the edit over the top 35, OK centred below.
constexpr common::grids::StepDialogLayout kLayout{132, 52, 131, 35, 41, 37, 50, 14};
}  // namespace

CMapFillDataDlg::CMapFillDataDlg(QWidget* parent)
    : common::grids::StepValueDialog(kLayout, QStringLiteral("QueltEFI8"), parent) {}

}  // namespace mini
