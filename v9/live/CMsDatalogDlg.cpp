#include "v9/live/CMsDatalogDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/widgets/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"
#include "v9/core/StaticTexts.h"
#include "v9/live/DatalogGraph.h"

namespace v9 {

namespace {
struct Range {
  int low, high;
};
const Range kRanges[kDatalogGraphChannels] = {
    {1, 20000}, {1, 100}, {1, 100}, {1, 140}, {1, 130}, {1, 80}, {1, 200}, {1, 130}, {1, 20},
    {1, 15},    {10, 20}, {10, 20}, {1, 60},  {1, 60},  {1, 650}, {1, 15}, {1, 15}};

CMsDatalogDlg::MemoryTransfer& MemoryRunner() {
  static CMsDatalogDlg::MemoryTransfer run;
  return run;
}

QRect Ltrb(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }
}  // namespace

int ClampDatalogChannelMax(int channel, const QString& text) {
  const Range r = kRanges[std::clamp(channel, 0, kDatalogGraphChannels - 1)];
  return std::clamp(platform::CAtoi(text), r.low, r.high);
}

void DatalogColourButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, Colour);
  const QColor light(255, 255, 255), dark(64, 64, 64);
  const bool down = isDown();
  p.setPen(down ? dark : light);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(down ? light : dark);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text().left(260));
}

CMsDatalogDlg::CMsDatalogDlg(FrameModel& frame, QWidget* parent) : QDialog(parent), Frame(frame) {
  setWindowTitle(QStringLiteral("Datalogger setup..."));
  setFixedSize(563, 471);
  const QFont normal = platform::MakeFont(QStringLiteral("Tahoma"), 15, 400);
  const QFont bold = platform::MakeFont(QStringLiteral("Tahoma"), 12, 700);
  auto group = [&](const char* text, QRect r) {
    auto* g = new QGroupBox(QString::fromUtf8(text), this);
    g->setFont(bold);
    g->setGeometry(r);
    g->lower();
  };
  auto combo = [&](QRect r) {
    auto* c = new QComboBox(this);
    c->setFont(normal);
    c->setGeometry(r.x(), r.y(), r.width(), std::max(r.height(), 20));
    return c;
  };
  group("Datalogger mode", Ltrb(4, 2, 300, 45));
  ModeList = combo(Ltrb(16, 20, 288, 40));
  group("Show/Hide all data display....Max data graph", Ltrb(4, 50, 300, 460));
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    ChannelShown[c] = new QCheckBox(QString::fromUtf8(DatalogChannel(c).setupName), this);
    ChannelShown[c]->setFont(normal);
    ChannelShown[c]->setGeometry(Ltrb(20, 70 + 20 * c, c >= 15 ? 190 : 165, 90 + 20 * c));
    ChannelMax[c] = new QLineEdit(this);
    ChannelMax[c]->setFont(bold);
    ChannelMax[c]->setGeometry(Ltrb(200, 70 + 20 * c, 260, 87 + 20 * c));
  }
  group("Ecm memory mode", Ltrb(305, 2, 555, 120));
  group("Sample time", Ltrb(310, 20, 420, 60));
  SampleTimeList = combo(Ltrb(322, 35, 408, 55));
  group("Record max", Ltrb(440, 20, 550, 60));
  RecordMaxList = combo(Ltrb(452, 35, 538, 55));
  group("Select AFR to display on Table", Ltrb(305, 122, 555, 180));
  AfrSourceList = combo(Ltrb(360, 145, 500, 165));

  EraseButton = new DatalogColourButton(QStringLiteral("Erase/Config"), this);
  EraseButton->setGeometry(318, 73, 84, 42);
  ReadButton = new DatalogColourButton(QStringLiteral("Read"), this);
  ReadButton->setGeometry(458, 73, 84, 42);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  ok->setGeometry(477, 437, 75, 23);

  SampleTimeList->addItems(SampleTimeTable());
  SampleTimeList->setCurrentIndex(std::clamp(Frame.DatalogSampleTimeIndex, 0, 5));
  RecordMaxList->addItems(RecordMaxTable());
  RecordMaxList->setCurrentIndex(std::clamp(Frame.DatalogRecordMaxIndex, 0, 4));
  ModeList->addItems(DatalogModeTable());
  ModeList->setCurrentIndex(std::clamp(Frame.DatalogMode, 0, 1));
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    ChannelShown[c]->setChecked(Frame.DatalogChannelShown[c]);
    ChannelMax[c]->setText(platform::QFormat("%d", Frame.DatalogChannelMax[c]));
  }
  EnableMemoryControls();
  AfrSourceList->addItems({QStringLiteral("AF-Internal [NB]"), QStringLiteral("AF-External [WB]")});
  AfrSourceList->setCurrentIndex(Frame.DatalogAfrSource != 0 ? 1 : 0);

  connect(ModeList, &QComboBox::activated, this, &CMsDatalogDlg::OnSelchangeMode);
  connect(AfrSourceList, &QComboBox::activated, this, &CMsDatalogDlg::OnSelchangeAfrSource);
  connect(EraseButton, &QPushButton::clicked, this, &CMsDatalogDlg::OnEraseConfig);
  connect(ReadButton, &QPushButton::clicked, this, &CMsDatalogDlg::OnReadLog);
  connect(ok, &QPushButton::clicked, this, &CMsDatalogDlg::accept);
}

void CMsDatalogDlg::SetMemoryTransfer(MemoryTransfer run) { MemoryRunner() = std::move(run); }

void CMsDatalogDlg::EnableMemoryControls() {
  const bool on = Frame.DatalogMode != 0;
  for (QWidget* w : {static_cast<QWidget*>(SampleTimeList), static_cast<QWidget*>(RecordMaxList),
                     static_cast<QWidget*>(EraseButton), static_cast<QWidget*>(ReadButton)})
    w->setEnabled(on);
  EraseButton->Colour = on ? QColor(255, 0, 0) : QColor(192, 192, 192);
  ReadButton->Colour = on ? QColor(0, 0, 255) : QColor(192, 192, 192);
  EraseButton->update();
  ReadButton->update();
}

void CMsDatalogDlg::OnSelchangeMode(int index) {
  Frame.DatalogMode = std::max(index, 0);
  EnableMemoryControls();
}

void CMsDatalogDlg::OnSelchangeAfrSource(int index) { Frame.DatalogAfrSource = std::max(index, 0); }

void CMsDatalogDlg::accept() {
  Frame.DatalogSampleTimeIndex = std::max(SampleTimeList->currentIndex(), 0);
  Frame.DatalogMode = std::max(ModeList->currentIndex(), 0);
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    Frame.DatalogChannelShown[c] = ChannelShown[c]->isChecked();
    Frame.DatalogChannelMax[c] = ClampDatalogChannelMax(c, ChannelMax[c]->text());
  }
  if (ViewChanged) ViewChanged();
  QDialog::accept();
}

void CMsDatalogDlg::OnEraseConfig() {
  if (platform::MessageBox(
          this, QStringLiteral("Are you sure to erase datalogger flash memory...., and restart mem data..."),
          QStringLiteral("Datalogger < Erase flash memory>"), platform::BoxButtons::YesNo,
          platform::BoxIcon::Question) != platform::IDYES)
    return;
  // The erase reports its own outcome; the PC datalog stays as it is.
  if (MemoryRunner())
    MemoryRunner()(Frame, 0, std::max(RecordMaxList->currentIndex(), 0),
                   std::max(SampleTimeList->currentIndex(), 0), this);
}

void CMsDatalogDlg::OnReadLog() {
  if (!MemoryRunner()) return;
  const DatalogMemoryResult result = MemoryRunner()(Frame, 1, 0, 0, this);
  // The lists show the ECU's settings from its header, their first entries
  // when no header came; an index outside its list leaves the list as it
  // was. The sample time shown is the PC datalog's once the dialog ends
  // with OK.
  if (result.recordMaxIndex >= 0 && result.recordMaxIndex < RecordMaxList->count())
    RecordMaxList->setCurrentIndex(result.recordMaxIndex);
  if (result.sampleTimeIndex >= 0 && result.sampleTimeIndex < SampleTimeList->count())
    SampleTimeList->setCurrentIndex(result.sampleTimeIndex);
  if (result.recordsRead > 0 && LogRead) LogRead();
}

}  // namespace v9
