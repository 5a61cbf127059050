// The four table-edit commands reach the one handler their program's id
// names; Increase and Decrease step by the program's step, up and down;
// any other id runs nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/mapedit/TableEdits.h"

namespace common::mapedit {
namespace {

// A handler that ran and, for a step, its delta.
using HandlerRun = std::pair<std::string, double>;

class RecordingEditor : public TableEditor {
 public:
  std::vector<HandlerRun> runs;
  double step = 0.25;

  void OnInterpolate() override { runs.push_back({"interpolate", 0}); }
  void OnSetupIncDec() override { runs.push_back({"setup", 0}); }

 protected:
  double IncDecStep() const override { return step; }
  void StepCells(double delta) override { runs.push_back({"step", delta}); }
};

// Two programs' ids, neither in the order of the other.
const TableEditIds kFirst{32801, 32802, 32803, 32804};
const TableEditIds kSecond{140, 120, 121, 150};

TEST(TableEdits, EachIdRunsItsOwnHandlerOnce) {
  struct Case {
    const TableEditIds* ids;
    int id;
    HandlerRun run;
  };
  const Case cases[] = {
      {&kFirst, 32801, {"interpolate", 0}}, {&kFirst, 32802, {"step", 0.25}},
      {&kFirst, 32803, {"step", -0.25}},    {&kFirst, 32804, {"setup", 0}},
      {&kSecond, 140, {"interpolate", 0}},  {&kSecond, 120, {"step", 0.25}},
      {&kSecond, 121, {"step", -0.25}},     {&kSecond, 150, {"setup", 0}},
  };
  for (const Case& c : cases) {
    RecordingEditor editor;
    EXPECT_TRUE(c.ids->Has(c.id)) << c.id;
    EXPECT_TRUE(editor.RunTableEdit(*c.ids, c.id)) << c.id;
    EXPECT_EQ(editor.runs, std::vector<HandlerRun>{c.run}) << c.id;
  }
}

TEST(TableEdits, AnotherProgramsIdOrAnyOtherCommandRunsNothing) {
  for (const int id : {0, 140, 120, 32800, 32805, -1}) {
    RecordingEditor editor;
    EXPECT_FALSE(kFirst.Has(id)) << id;
    EXPECT_FALSE(editor.RunTableEdit(kFirst, id)) << id;
    EXPECT_TRUE(editor.runs.empty()) << id;
  }
}

TEST(TableEdits, IncreaseAndDecreaseTakeTheStepAsItIsWhenTheyRun) {
  RecordingEditor editor;
  editor.step = 0;
  editor.OnIncrease();
  editor.step = -1.5;
  editor.OnIncrease();
  editor.OnDecrease();
  EXPECT_EQ(editor.runs, (std::vector<HandlerRun>{{"step", 0}, {"step", -1.5}, {"step", 1.5}}));
}

}  // namespace
}  // namespace common::mapedit
