// The setup dialogs' fields without a window: the text each field shows,
// the value a typed text stores, and the clamps.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/trim/SetupForms.h"

namespace v9 {
namespace {

// Checks the conversion between field texts and stored integers, first alone and then through
// whole forms. FieldText formats a stored value, and FieldValue parses a text and clamps it to the
// range of its spec. For the forms, a test loads one from an image, edits its texts or ticks,
// stores it back and looks at the words, often comparing whole images to show that nothing else
// changed. Hundredths are stored times 100, and offsets also add 500, so a stored 500 means 0.00.
struct TextCase {
  FieldSpec spec;
  const char* text;
  std::int32_t stored;
};

// Empty on purpose: it only ties the parameter type to TEST_P, so each TextCase runs and fails as
// a test of its own.
class FieldValueTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FieldValueTest, TypedTextStoresTheClampedValue) {
  const TextCase& c = GetParam();
  EXPECT_EQ(FieldValue(c.spec, QString::fromUtf8(c.text)), c.stored) << c.text;
}

// The bounds are in stored units, so 3000 stands for 30.00.
constexpr FieldSpec kPwMax{FieldForm::Hundredths, 0, 3000};
constexpr FieldSpec kOffRpm{FieldForm::Integer, 0, 3000};
// With the 500 added, 0 to 1000 covers -5.00 to 5.00.
constexpr FieldSpec kOffset{FieldForm::Offset, 0, 1000};

// Parsing stops at the first character that can't continue the number, and clamping comes last. So
// "1-2" is 1.00 and gives 100, while offset "-3" is -300 + 500 = 200. Empty text is 0 before the
// offset is added, which is why it stores 500 for an offset but 0 elsewhere. Numbers beyond 32
// bits must end at the nearer bound instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    EngineFields, FieldValueTest,
    ::testing::Values(TextCase{kPwMax, "40", 3000},           // 40 ms is above 30.00
                      TextCase{kPwMax, "12.34", 1234},        //
                      TextCase{kPwMax, "1.239", 123},         // cut, not rounded
                      TextCase{kPwMax, "12.5.", 1250},        // a second point ends the number
                      TextCase{kPwMax, "12,5.", 1250},        //
                      TextCase{kPwMax, "7.2.9", 720},         //
                      TextCase{kPwMax, "1-2", 100},           // so does a minus after a digit
                      TextCase{kPwMax, "", 0},                //
                      TextCase{kPwMax, "-2", 0},              //
                      TextCase{kOffRpm, "12.7", 12},          // the decimal part is ignored
                      TextCase{kOffRpm, "", 0},               //
                      TextCase{kOffRpm, "abc", 0},            //
                      TextCase{kOffRpm, " 2500", 2500},       //
                      TextCase{kOffRpm, "99999999999", 3000}, // beyond 32 bits
                      TextCase{kOffset, "", 500},             // offset 0.00
                      TextCase{kOffset, "-3", 200},           //
                      TextCase{kOffset, "-7", 0},             //
                      TextCase{kOffset, "-0.05", 495},        //
                      TextCase{kOffset, "5", 1000},           //
                      TextCase{kOffset, "99999999999", 1000}, // the offset does not wrap at the limit
                      TextCase{kOffset, "-99999999999", 0}));

// Offsets take 500 off before formatting: 495 gives -5, shown as "-0.05" with its sign and padding
// zero kept. For INT32_MIN that subtraction would leave the 32-bit range, and the expected text is
// the one of INT32_MIN itself.
TEST(FieldText, ShowsEachFormAsTheDialogsDo) {
  EXPECT_EQ(FieldText(FieldForm::Integer, 2500), "2500");
  EXPECT_EQ(FieldText(FieldForm::Integer, -3), "-3");
  EXPECT_EQ(FieldText(FieldForm::Hundredths, 1500), "15.00");
  EXPECT_EQ(FieldText(FieldForm::Hundredths, 5), "0.05");
  EXPECT_EQ(FieldText(FieldForm::Offset, 495), "-0.05");
  EXPECT_EQ(FieldText(FieldForm::Offset, 0), "-5.00");
  EXPECT_EQ(FieldText(FieldForm::Offset, 500), "0.00");
  EXPECT_EQ(FieldText(FieldForm::Offset, 1000), "5.00");
  // A value a file may hold far below the range is shown, not wrapped.
  EXPECT_EQ(FieldText(FieldForm::Offset, INT32_MIN), "-21474836.48");
}

// Guards the cut to two decimals against binary fractions: 0.29 times 100 falls just below 29 in a
// double, so a plain cut would turn 29 into 28 on each load and store.
TEST(FieldText, EveryStoredValueOfARangeComesBackFromItsText) {
  for (FieldForm form : {FieldForm::Integer, FieldForm::Hundredths, FieldForm::Offset})
    for (std::int32_t v = 0; v <= 1000; ++v)
      ASSERT_EQ(FieldValue({form, 0, 1000}, FieldText(form, v)), v) << static_cast<int>(form) << " " << v;
}


// ---- Engine parameters -------------------------------------------------

TEST(EngineParamForm, EditsCoverThePageZeroFieldsOnceEach) {
  // Sized for word indices 0 to 40, the highest index an edit refers to.
  bool seen[41] = {};
  for (const EngineEdit& e : EngineEdits()) {
    // Two edits on one word would overwrite each other in the store, so a repeated index stops the
    // test.
    ASSERT_FALSE(seen[e.paramIndex]) << e.paramIndex;
    seen[e.paramIndex] = true;
  }
  // Words 6..9 and 11 are in no dialog.
  for (int i : {6, 7, 8, 9, 11}) EXPECT_FALSE(seen[i]) << i;
  for (int i : {0, 1, 2, 3, 4, 5, 10, 12, 13, 16, 17, 40}) EXPECT_TRUE(seen[i]) << i;
}

// One typed text with the word it must land in, the value stored there and the text shown after
// loading again.
struct EngineCase {
  int editId;
  int paramIndex;
  const char* text;
  std::int32_t stored;
  const char* shownAfter;
};

// Changes a single edit per case on a fresh frame. The other texts go back as they were loaded, so
// any further difference means that an edit wrote into a word not its own.
TEST(EngineParamForm, EachEditStoresItsOwnFieldWithItsRange) {
  // The cases pin each edit to its word and, in most rows, to a limit: "141" stops at 140, "15.01"
  // is 1501 and stops at 1500. An empty offset comes back as "0.00" because it is stored as 500.
  const EngineCase cases[] = {
      {3, 0, "40", 3000, "30.00"},    {5, 1, "6", 500, "5.00"},      {7, 2, "1.5", 150, "1.50"},
      {10, 3, "20", 1500, "15.00"},   {12, 4, "12.7", 12, "12"},     {14, 5, "61", 60, "60"},
      {22, 10, "141", 140, "140"},    {24, 12, "151", 150, "150"},   {33, 17, "121", 120, "120"},
      {38, 22, "7", 7, "7"},          {40, 23, "15.01", 1500, "15.00"}, {45, 28, "0.05", 5, "0.05"},
      {54, 29, "3", 3, "3"},          {59, 34, "200", 120, "120"},   {61, 35, "2.5", 250, "2.50"},
      {66, 40, "16", 1500, "15.00"},  {69, 13, "-3", 200, "-3.00"},  {71, 14, "", 500, "0.00"},
      {74, 15, "-7", 0, "-5.00"},     {76, 16, "4.99", 999, "4.99"},
      // Blanks around a typed or pasted value are no digits.
      {7, 2, "1.5 ", 150, "1.50"},    {69, 13, " -3 ", 200, "-3.00"},
  };
  for (const EngineCase& c : cases) {
    FrameModel frame;
    DefaultEngineParams(frame);
    const ParameterImage before = frame.Image();
    EngineParamForm form = LoadEngineParamForm(frame);
    int slot = -1;
    // The position in EngineEdits is also the index into `form.texts`. An unknown edit id leaves
    // -1, which the assertion below stops before it is used as an index.
    for (int i = 0; i < kEngineEditCount; ++i)
      if (EngineEdits()[i].editId == c.editId) slot = i;
    ASSERT_GE(slot, 0) << c.editId;
    EXPECT_EQ(EngineEdits()[slot].paramIndex, c.paramIndex) << c.editId;
    form.texts[slot] = QString::fromUtf8(c.text);
    StoreEngineParamForm(form, frame);
    EXPECT_EQ(frame.EngineParams[c.paramIndex], c.stored) << c.editId;
    EXPECT_EQ(LoadEngineParamForm(frame).texts[slot], c.shownAfter) << c.editId;
    // Nothing else moved.
    frame.EngineParams[c.paramIndex] = before.EngineParams[c.paramIndex];
    EXPECT_TRUE(frame.Image() == before) << c.editId;
  }
}

TEST(EngineParamForm, LoadThenStoreKeepsEveryValueInRange) {
  FrameModel frame;
  DefaultEngineParams(frame);
  // Fills the four groups of six words starting at 17, 23, 29 and 35 with values that differ
  // inside each group, so two swapped edits would show up. All stay in range, since a clamp would
  // rightly change them.
  for (int k = 0; k < 6; ++k) {
    frame.EngineParams[17 + k] = 10 * k;
    frame.EngineParams[23 + k] = 101 * k + 3;
    frame.EngineParams[29 + k] = 120 - k;
    frame.EngineParams[35 + k] = 1500 - 7 * k;
  }
  // This and the next line put two negative offsets through the round trip: 495 is -0.05 and 1 is
  // -4.99.
  frame.EngineParams[13] = 495;
  frame.EngineParams[16] = 1;
  const ParameterImage before = frame.Image();
  StoreEngineParamForm(LoadEngineParamForm(frame), frame);
  EXPECT_TRUE(frame.Image() == before);
}

TEST(EngineParamForm, ProcessFlagsFollowTheBoxes) {
  FrameModel frame;
  // The 2 and the -1 are there to show that a flag other than 0 or 1 loads as unticked and is
  // stored as 0, so a load and store can change such a flag.
  const int flags[10] = {1, 0, 1, 2, 0, 1, -1, 0, 1, 1};
  std::copy(std::begin(flags), std::end(flags), frame.ProcessEnableFlags);
  EngineParamForm form = LoadEngineParamForm(frame);
  // Only a 1 ticks a box; the store writes 1 or 0.
  const bool ticked[10] = {true, false, true, false, false, true, false, false, true, true};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(form.ticks[i], ticked[i]) << i;
  form.ticks[1] = true;
  StoreEngineParamForm(form, frame);
  const int stored[10] = {1, 1, 1, 0, 0, 1, 0, 0, 1, 1};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(frame.ProcessEnableFlags[i], stored[i]) << i;
}

// ---- Voltage input -----------------------------------------------------

TEST(VoltageFields, TextsStoreClampedHundredthsOfAVolt) {
  struct Case {
    int index;
    const char* text;
    std::int32_t stored;
  };
  // The upper limits differ by field: index 0 stops at 500, so "6" becomes 500, while 1 and 3 go
  // up to 1500. "12.345" is cut to 1234, and a tab or blank around the number is skipped.
  const Case cases[] = {{0, "6", 500},      {0, "4.5", 450}, {1, "16", 1500},  {1, "12.345", 1234},
                        {2, "-1", 0},       {2, "0.05", 5},  {3, "abc", 0},    {3, "15.01", 1500},
                        {0, "4.5 ", 450},   {1, "\t12 ", 1200}};
  for (const Case& c : cases) {
    ParameterImage image;
    StoreVoltageText(image, c.index, QString::fromUtf8(c.text));
    EXPECT_EQ(VoltageField(image, c.index), c.stored) << c.index << " " << c.text;
  }
  ParameterImage image;
  // Three small distinct values tie each index to its field. The 1600 lies above the range and
  // must still be shown as "16.00", because clamping belongs to the store and not to the display.
  image.TpsVoltMin = 1;
  image.TpsVoltMax = 2;
  image.SubTpsVoltMin = 3;
  image.SubTpsVoltMax = 1600;
  EXPECT_EQ(VoltageText(image, 0), "0.01");
  EXPECT_EQ(VoltageText(image, 1), "0.02");
  EXPECT_EQ(VoltageText(image, 2), "0.03");
  EXPECT_EQ(VoltageText(image, 3), "16.00");
}

// ---- Rev limiter ---------------------------------------------------------

TEST(RevLimit, TextsStoreInsideThreeToTwentyThousand) {
  // Texts without a number count as 0 and end at the lower limit; 3000 itself is inside the range
  // and stays.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"", 3000}, {"abc", 3000}, {"25000", 20000}, {"2999", 3000}, {"12500", 12500}, {"3000", 3000}};
  for (const auto& [text, stored] : cases) EXPECT_EQ(FieldValue(kRevLimitSpec, QString::fromUtf8(text)), stored) << text;
}

// ---- Acceleration --------------------------------------------------------

TEST(AccelForm, ModeZeroShowsModeOneAndAnyOtherValueModeTwo) {
  ParameterImage image;
  DefaultEngineParams(image);
  AccelForm f = LoadAccelForm(image);
  EXPECT_TRUE(f.mode1Ticked);
  EXPECT_FALSE(f.mode2Ticked);
  // Any value but 0 shows as Mode 2, yet the store writes 1, so the 7 is not kept after a plain
  // load and store.
  image.AccelerationParams[kAccelMode] = 7;
  f = LoadAccelForm(image);
  EXPECT_FALSE(f.mode1Ticked);
  EXPECT_TRUE(f.mode2Ticked);
  StoreAccelForm(f, image);
  EXPECT_EQ(image.AccelerationParams[kAccelMode], 1);
  // Both or neither ticked keeps the mode.
  image.AccelerationParams[kAccelMode] = 7;
  // With both ticked the form names no single mode, so the store must leave the 7 alone; a tick on
  // Mode 2 by itself would have replaced it with 1.
  f.mode1Ticked = f.mode2Ticked = true;
  StoreAccelForm(f, image);
  EXPECT_EQ(image.AccelerationParams[kAccelMode], 7);
  f.mode1Ticked = f.mode2Ticked = false;
  StoreAccelForm(f, image);
  EXPECT_EQ(image.AccelerationParams[kAccelMode], 7);
}

TEST(AccelForm, TextsStoreWithTheirClampsAndTheHiddenWordsStay) {
  ParameterImage image;
  DefaultEngineParams(image);
  // Words 3 and 12 have no text in the form. They get recognisable values here to show that both
  // survive the store.
  image.AccelerationParams[3] = 25;
  image.AccelerationParams[12] = 77;
  AccelForm f = LoadAccelForm(image);
  EXPECT_EQ(f.mainRatio, "10");
  EXPECT_EQ(f.timebase, "75");
  EXPECT_EQ(f.gapTime, "300");
  EXPECT_EQ(f.injection[0], "1.00");
  f.mainRatio = "60";
  f.timebase = "100.9";
  f.gapTime = "";
  // Seven injection texts in word order: "6" is held at 500, "-1" rises to 0, and "4.999" is cut
  // to 499 rather than rounded to 500.
  f.injection = {"6", "1.5", "0.05", "", "-1", "4.999", "5"};
  StoreAccelForm(f, image);
  // Points into the image instead of copying it, so the last check sees the result of the second
  // store as well.
  const std::int32_t* a = image.AccelerationParams;
  EXPECT_EQ(a[kAccelMainRatio], 50);
  EXPECT_EQ(a[kAccelTimebase], 100);
  EXPECT_EQ(a[kAccelGapTime], 100);  // the lower bound of the gap time
  const std::int32_t injection[7] = {500, 150, 5, 0, 0, 499, 500};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(a[kAccelInjectionFirst + k], injection[k]) << k;
  EXPECT_EQ(a[3], 25);
  EXPECT_EQ(a[12], 77);
  // Tests the other end of the gap time range, 100 to 500.
  f.gapTime = "750";
  StoreAccelForm(f, image);
  EXPECT_EQ(a[kAccelGapTime], 500);
}

// ---- Switch mode -----------------------------------------------------------

TEST(SwitchModeForm, RadioButtonsFollowModesZeroAndOneOnly) {
  ParameterImage image;
  DefaultEngineParams(image);
  SwitchModeForm f = LoadSwitchModeForm(image);
  EXPECT_TRUE(f.mapTicked);
  EXPECT_FALSE(f.launchTicked);
  image.SwitchMode = 1;
  f = LoadSwitchModeForm(image);
  EXPECT_FALSE(f.mapTicked);
  EXPECT_TRUE(f.launchTicked);
  // A mode that neither button stands for: it loads with both unticked, and the store then leaves
  // the 2 in place. Ticking launch alone replaces it with 1.
  image.SwitchMode = 2;
  f = LoadSwitchModeForm(image);
  EXPECT_FALSE(f.mapTicked);
  EXPECT_FALSE(f.launchTicked);
  StoreSwitchModeForm(f, image);
  EXPECT_EQ(image.SwitchMode, 2);
  f.launchTicked = true;
  StoreSwitchModeForm(f, image);
  EXPECT_EQ(image.SwitchMode, 1);
}

TEST(SwitchModeForm, EditsStoreWithTheirOwnBounds) {
  struct Case {
    int index;
    const char* text;
    std::int32_t stored;
  };
  // The bounds by index are 3000 to 13000, 30 to 100, 0 to 18000 and 1000 to 18000. An empty text
  // therefore stores 0 at index 2, whereas "abc" at index 3 is raised from 0 to 1000.
  const Case cases[] = {{0, "2500", 3000}, {0, "14000", 13000}, {0, "9000", 9000}, {1, "10", 30},
                        {1, "101", 100},   {1, "58.9", 58},     {2, "500", 500},   {2, "20000", 18000},
                        {2, "", 0},        {3, "500", 1000},    {3, "20000", 18000}, {3, "abc", 1000}};
  for (const Case& c : cases) {
    ParameterImage image;
    DefaultEngineParams(image);
    SwitchModeForm f = LoadSwitchModeForm(image);
    f.texts[c.index] = QString::fromUtf8(c.text);
    StoreSwitchModeForm(f, image);
    // Listed in the order of the form's texts, so one index picks both the edit and the field it
    // must reach.
    const std::int32_t fields[4] = {image.LaunchControlRpm, image.PitLaneSpeed, image.ShiftLightRpm, image.VvaRpm};
    EXPECT_EQ(fields[c.index], c.stored) << c.index << " " << c.text;
  }
}

}  // namespace
}  // namespace v9
