#pragma once
// The program's profile: integer and text values by section and key, kept with
// QSettings under the organisation "Local AppWizard-Generated Applications".
#include <QString>
#include <memory>

class QSettings;

namespace platform {

class Profile {
 public:
  // The profile of the named application in the user's settings.
  explicit Profile(const QString& application);
  // A profile kept in the given INI file (tests).
  static Profile AtFile(const QString& path);
  ~Profile();
  Profile(Profile&&) noexcept;
  Profile& operator=(Profile&&) noexcept;

  // A missing or unreadable value gives `fallback`.
  int GetProfileInt(const QString& section, const QString& key, int fallback = 0) const;
  // A missing value gives `fallback`.
  QString GetProfileString(const QString& section, const QString& key, const QString& fallback = {}) const;
  bool Contains(const QString& section, const QString& key) const;
  void WriteProfileInt(const QString& section, const QString& key, int value);
  void WriteProfileString(const QString& section, const QString& key, const QString& value);
  void Sync();
  // Where the values are kept (the file's path), for messages to the user.
  QString Location() const;

 private:
  explicit Profile(std::unique_ptr<QSettings> settings);
  std::unique_ptr<QSettings> settings_;
};

extern const char* const kProfileOrganisation;

}  // namespace platform
