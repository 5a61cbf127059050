#pragma once
// Where a program's file dialogs start: the folder of the last file opened
// or saved in the program, kept in its profile as General/LastFileFolder,
// else the user's home folder (never the folder the program was started
// from).
#include <QString>

namespace platform {

class Profile;

extern const char* const kLastFileFolderSection;
extern const char* const kLastFileFolderKey;

// The kept folder while it exists; the home folder without a profile, a
// kept folder or where the kept one is gone.
QString FileDialogFolder(const Profile* profile);
// Keeps the folder of `chosenPath` (made absolute) as the next start.
void KeepFileDialogFolder(Profile& profile, const QString& chosenPath);
// The file a dialog starting in `folder` proposes for `fileName`: a bare
// name inside the folder, a name with a folder of its own as it stands,
// none for no name.
QString ProposedFile(const QString& folder, const QString& fileName);

}  // namespace platform
