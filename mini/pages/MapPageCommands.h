#pragma once
// The table-menu commands of a map page on its grid's texts: Interpolate,
// Increase and Decrease, the step's text in the step dialog and the clear
// of the AFR texts. Each command that changes cells is followed by the
// page's store.
#include <QString>
#include <functional>

#include "common/mapedit/CellBlock.h"
#include "mini/pages/MapPageRules.h"

namespace mini {

// Interpolate: nothing without a block (false, nothing to store); else the
// fill the block calls for (a block that started on an axis stays on it),
// `rangeSelected` cleared, true.
bool InterpolatePage(common::mapedit::GridTexts& texts, const common::mapedit::BlockCorners& block, bool& rangeSelected,
                     const MapPageRules& page);

// Increase (a positive delta) or Decrease: the block's cells by the step,
// only while a block is selected; the block stays selected.
void StepPage(common::mapedit::GridTexts& texts, const common::mapedit::BlockCorners& block, bool rangeSelected, double delta,
              const MapPageRules& page);

// The step as the step dialog shows it (two decimals, cut) and the step a
// confirmed text gives (no number: 0).
QString StepText(double step);
double StepOfText(const QString& text);
// "Setup Increase/Decrease....": `ask` shows the step's text in the step
// dialog; a confirmed text becomes the step, a cancel keeps it.
void SetupIncDecStep(double& step, const std::function<bool(QString& text)>& ask);

// Every AFR text to "0" (none shown).
void ClearAfrTexts(common::mapedit::GridTexts& overlay);

}  // namespace mini
