#include "platform/Profile.h"

#include <QSettings>

namespace platform {

const char* const kProfileOrganisation = "Local AppWizard-Generated Applications";

namespace {
// The section the profile file holds as "[General]". QSettings keeps the
// keys outside any group there and writes a group called "General" as
// "[%General]", so the profile's section "General" is kept outside any
// group: a key a user writes by hand under [General] is the key the
// program reads and writes.
const QString kGeneral = QStringLiteral("General");

QString KeyOf(const QString& section, const QString& key) {
  return section == kGeneral ? key : section + "/" + key;
}

// Where a profile written before kept the section "General" ("[%General]"),
// read when the file's [General] lacks the key.
QString EarlierGeneralKeyOf(const QString& key) { return kGeneral + "/" + key; }

QVariant ValueOf(const QSettings& settings, const QString& section, const QString& key) {
  QVariant v = settings.value(KeyOf(section, key));
  if (!v.isValid() && section == kGeneral) v = settings.value(EarlierGeneralKeyOf(key));
  return v;
}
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
  const QVariant v = ValueOf(*settings_, section, key);
  if (!v.isValid()) return fallback;
  bool ok = false;
  int value = v.toInt(&ok);
  return ok ? value : fallback;
}

QString Profile::GetProfileString(const QString& section, const QString& key, const QString& fallback) const {
  const QVariant v = ValueOf(*settings_, section, key);
  return v.isValid() ? v.toString() : fallback;
}

bool Profile::Contains(const QString& section, const QString& key) const {
  return ValueOf(*settings_, section, key).isValid();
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
