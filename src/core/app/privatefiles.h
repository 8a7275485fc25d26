#pragma once
// Patient records are for the practitioner's account alone: every file and folder the program
// and the tool make is readable by their owner only, and nothing is written through a symbolic
// link that another account may have planted.

#include <QString>

namespace tork {

// From now on this process makes files readable and writable by their owner only (0600) and
// folders usable by their owner only (0700), whatever umask it was started with.
void makeNewFilesPrivate();

// Makes the folder PATH and every missing folder above it usable by the owner only; folders
// that exist keep their modes. Returns false when one cannot be made.
bool makePrivatePath(const QString& path);

// Makes the file PATH readable and writable by its owner only, as a copy must be whatever
// modes its source had.
bool makeFilePrivate(const QString& path);

// The caution for a program folder that other accounts of this computer can read or enter,
// or an empty text when only its owner can. The folder's modes are left as they are.
QString folderOpenToOthersCaution(const QString& folder);

// The refusal to write PATH because it is a symbolic link, or an empty text when it is none.
QString symbolicLinkRefusal(const QString& path);

}  // namespace tork
