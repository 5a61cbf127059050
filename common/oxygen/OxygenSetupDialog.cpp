/*
 * Builds the menu bar over a layout without margins and routes its three items to virtual methods
 * that a derived dialog supplies. The command ids serve only to look up an item afterwards and
 * play no part in triggering it.
 */
#include "common/oxygen/OxygenSetupDialog.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace common::oxygen {

OxygenSetupDialog::OxygenSetupDialog(const QString& title, CommandIds ids, int width, int height, QWidget* parent)
    : QDialog(parent), ids_(ids) {
  setWindowTitle(title);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  auto* menu = new QMenuBar(this);
  QMenu* setup = menu->addMenu(QStringLiteral("Setup"));
  // The virtual call is made when the item is triggered, after construction, so it reaches the
  // derived dialog's override.
  send_ = setup->addAction(QStringLiteral("Send data to Ecu..."), this, [this] { OnSendData(); });
  setup->addSeparator();
  read_ = setup->addAction(QStringLiteral("Read data from Ecu..."), this, [this] { OnReadData(); });
  QMenu* table = menu->addMenu(QStringLiteral("Table"));
  interpolate_ = table->addAction(QStringLiteral("Interpolate"), this, [this] { OnInterpolate(); });
  layout_->setMenuBar(menu);
  resize(width, height);
}

QAction* OxygenSetupDialog::MenuAction(int commandId) const {
  if (commandId == ids_.send) return send_;
  if (commandId == ids_.read) return read_;
  if (commandId == ids_.interpolate) return interpolate_;
  return nullptr;
}

}  // namespace common::oxygen
