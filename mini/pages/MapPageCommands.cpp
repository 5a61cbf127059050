/*
 * Runs the table-menu commands on a page's texts alone. The functions change texts, a range flag
 * or a step passed in by reference, and never the table, so the page has to store afterwards for a
 * change to reach it.
 */
#include "mini/pages/MapPageCommands.h"

#include "common/mapedit/Interpolation.h"
#include "common/mapedit/Steps.h"
#include "mini/core/TextForms.h"
#include "platform/NumberText.h"

namespace mini {

bool InterpolatePage(common::mapedit::GridTexts& texts, const common::mapedit::BlockCorners& block, bool& rangeSelected,
                     const MapPageRules& page) {
  return common::mapedit::InterpolateSelection(texts, block.OnAxisLine(), rangeSelected, EditFormats(page));
}

void StepPage(common::mapedit::GridTexts& texts, const common::mapedit::BlockCorners& block, bool rangeSelected, double delta,
              const MapPageRules& page) {
  if (!rangeSelected) return;
  common::mapedit::StepBlock(texts, block.OnAxisLine(), delta, StepRulesOf(page));
}

QString StepText(double step) { return platform::CutTwoDecimals(step, platform::Cut::Trim); }

double StepOfText(const QString& text) { return platform::TextToDouble(text); }

void ClearAfrTexts(common::mapedit::GridTexts& overlay) {
  const QString none = QStringLiteral("0");
  for (auto& row : overlay)
    for (QString& t : row) t = none;
}

// `step` is written only after a confirmed dialog; an empty `ask` leaves it as it is. Since the
// dialog starts from the cut text, confirming a step of 1.259 untouched makes it 1.25.
void SetupIncDecStep(double& step, const std::function<bool(QString& text)>& ask) {
  QString text = StepText(step);
  if (ask && ask(text)) step = StepOfText(text);
}

}  // namespace mini
