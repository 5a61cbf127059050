#include "platform/Profile.h"

#include <QSettings>

namespace platform {

const char* const kProfileOrganisation = "Local AppWizard-Generated Applications";

namespace {
// QSettings treats a group called "General" as its own top level; keep the
// section names apart from that by a fixed prefix-free key form.
QString KeyOf(const QString& section, const QString& key) { return section + "/" + key; }
}  // namespace

Profile::Profile(const QString& application)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            kProfileOrganisation, application)) {}

Profile::Profile(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

Profile Profile::AtFile(const QString& path) {
  return Profile(std::make_unique<QSettings>(path, QSettings::IniFormat));
}

Profile::~Profile() = default;
Profile::Profile(Profile&&) noexcept = default;
Profile& Profile::operator=(Profile&&) noexcept = default;

int Profile::GetProfileInt(const QString& section, const QString& key, int fallback) const {
  QVariant v = settings_->value(KeyOf(section, key));
  if (!v.isValid()) return fallback;
  bool ok = false;
  int value = v.toInt(&ok);
  return ok ? value : fallback;
}

QString Profile::GetProfileString(const QString& section, const QString& key, const QString& fallback) const {
  QVariant v = settings_->value(KeyOf(section, key));
  return v.isValid() ? v.toString() : fallback;
}

bool Profile::Contains(const QString& section, const QString& key) const {
  return settings_->contains(KeyOf(section, key));
}

void Profile::WriteProfileInt(const QString& section, const QString& key, int value) {
  settings_->setValue(KeyOf(section, key), value);
}

void Profile::WriteProfileString(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(KeyOf(section, key), value);
}

QString Profile::Location() const { return settings_->fileName(); }

void Profile::Sync() { settings_->sync(); }

}  // namespace platform
