#include "mini/pages/MapPageCommands.h"

#include "common/mapedit/CellText.h"
#include "common/mapedit/Interpolation.h"
#include "common/mapedit/Steps.h"
#include "mini/core/TextForms.h"

namespace mini {

bool InterpolatePage(common::GridTexts& texts, const common::BlockCorners& block, bool& rangeSelected,
                     const MapPageRules& page) {
  return common::InterpolateSelection(texts, block.OnAxisLine(), rangeSelected, EditFormats(page));
}

void StepPage(common::GridTexts& texts, const common::BlockCorners& block, bool rangeSelected, double delta,
              const MapPageRules& page) {
  if (!rangeSelected) return;
  common::StepBlock(texts, block.OnAxisLine(), delta, StepRulesOf(page));
}

QString StepText(double step) { return common::FormatCutValue(step); }

double StepOfText(const QString& text) { return TextToDouble(text); }

void ClearAfrTexts(common::GridTexts& overlay) {
  const QString none = QStringLiteral("0");
  for (auto& row : overlay)
    for (QString& t : row) t = none;
}

}  // namespace mini
