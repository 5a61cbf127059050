// The text helpers: cell texts, the receive path's digit texts, the
// identity texts, the option lists and the model title.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include <memory>

#include "mini/core/FrameModel.h"
#include "mini/core/StaticTables.h"
#include "mini/core/TextForms.h"

namespace mini {
namespace {

// Digits past the second decimal are cut, not rounded: 12.345 gives 1234. Reading stops at the
// first character that does not fit, so 1.2x gives 120 and 7.2.9 gives 720, and a text with no
// number at its start gives 0.
TEST(TextForms, CellTextsReadAsHundredths) {
  const std::pair<const char*, int> cases[] = {{"12.345", 1234}, {"-0.5", -50}, {".5", 50}, {"7", 700},
                                               {"12.", 1200},    {"-3", -300},  {"", 0},    {"abc", 0},
                                               {"1.2x", 120},    {"12.5.", 1250}, {"7.2.9", 720}};
  for (auto [text, value] : cases) EXPECT_EQ(ParseCellText(text), value) << text;
}

TEST(TextForms, TheDigitTextsOfTheReceivePathJoinLowAndHighBytes) {
  EXPECT_EQ(ByteToBinary(0), "0");
  EXPECT_EQ(ByteToBinary(5), "101");
  EXPECT_EQ(PadBinary8("101"), "00000101");
  EXPECT_EQ(PadBinary8("111111111"), "111111111");
  EXPECT_EQ(BinaryToInt("0" + PadBinary8("101")), 5);
  // The low byte must be padded before the join. 0x12 is 10010 and 0x34 is 110100; only with
  // 00110100 behind it does the high byte move up by eight places and give 0x1234.
  EXPECT_EQ(BinaryToInt(ByteToBinary(0x12) + PadBinary8(ByteToBinary(0x34))), 0x1234);
  EXPECT_EQ(BinaryToInt(ByteToBinary(0xFF) + PadBinary8(ByteToBinary(0xFF))), 65535);
  EXPECT_EQ(BinaryToInt("1x1"), 7);  // any digit but 0 counts as 1
}

TEST(TextForms, IdentityTexts) {
  // The number counts tenths, so 123 reads 12.3. Zero alone has no decimal.
  const std::pair<int, const char*> versions[] = {{0, "0"}, {5, "0.5"}, {9, "0.9"}, {10, "1.0"},
                                                  {88, "8.8"}, {123, "12.3"}, {255, "25.5"}};
  for (auto [v, text] : versions) EXPECT_EQ(FormatFirmwareVersion(v), text) << v;
  EXPECT_EQ(ByteToSerialChar('7'), "7");
  EXPECT_EQ(ByteToSerialChar('Q'), "Q");
  // A lower-case letter and the hyphen (0x2D) give an empty text, so they add nothing to a serial
  // number.
  EXPECT_EQ(ByteToSerialChar('a'), "");
  EXPECT_EQ(ByteToSerialChar(0x2D), "");
}

TEST(TextForms, StatusTextsCarryTheirBlanks) {
  // The link pane (2) takes 500 blanks after its text, the others 300.
  FrameModel frame;
  frame.PostStatus(2, kEcuDisconnectText, 0);
  EXPECT_EQ(frame.StatusText, QString("  USB Comm : Ecu module is disconnect") + QString(500, ' '));
  frame.PostStatus(1, QStringLiteral("x"), 0);
  // One character and its 300 blanks.
  EXPECT_EQ(frame.StatusText.size(), 301);
}

TEST(StaticTables, OptionLists) {
  // Asserted, because index 39 is read below.
  ASSERT_EQ(PortNameTable().size(), 40);
  EXPECT_EQ(PortNameTable()[0], "Com 1 ");
  EXPECT_EQ(PortNameTable()[39], "Com 40 ");
  EXPECT_EQ(BootPortNameTable(), PortNameTable());
  EXPECT_EQ(BaudRateTable(), QStringList({"9600", "19200", "38400", "57600", "115200"}));
  EXPECT_EQ(MonitorIntervalTable(), QStringList({"50 ms", "100 ms", "200 ms", "250 ms", "500 ms", "1 sec"}));
  EXPECT_EQ(SampleTimeTable(), MonitorIntervalTable());
  EXPECT_EQ(RecordMaxTable(), QStringList({"5,000", "10,000", "20,000", "30,000", "50,000"}));
  EXPECT_EQ(DatalogModeTable(), QStringList({"Realtime mornitor", "ECM memory"}));
}

TEST(ModelTitle, IndexesOutsideTheListGiveNoModelFound) {
  for (int i : {0, 23, 127, -1}) EXPECT_EQ(ModelTitle(i), "No Model found.") << i;
  QStringList titles;
  // The valid indexes run from 1 to 22, and each must have a title that no other index shares.
  for (int i = 1; i <= 22; ++i) {
    const QString t = ModelTitle(i);
    EXPECT_NE(t, "No Model found.") << i;
    EXPECT_FALSE(titles.contains(t)) << i;
    titles << t;
  }
}

TEST(ModelTitle, TheFrameTakesItFromTheModelIndex) {
  auto f = std::make_unique<FrameModel>();
  // A new frame's model index has no title of its own, so the first update gives the fallback
  // text.
  f->UpdateTitleByModel();
  EXPECT_EQ(f->EcuModelText, "No Model found.");
  f->EcuModelIndex = 22;
  f->UpdateTitleByModel();
  EXPECT_EQ(f->EcuModelText, ModelTitle(22));
}

}  // namespace
}  // namespace mini
