#pragma once
// The file dialogs of the protocol and setup windows: a program to launch (executable files),
// a parameter or document (any file), a picture (the formats the image readers know); and the
// folder dialog of the windows that write files.

#include <QString>
#include <functional>

class QWidget;

namespace tork {

enum class FileChoice { Program, AnyFile, Picture };

// Asks for an existing file of the kind; empty when the user declines.
QString chooseFile(QWidget* parent, FileChoice kind);

// Replaces the dialog, so that a script can answer it; returns the previous answerer (empty:
// the dialog).
using FileQuestion = std::function<QString(QWidget* parent, FileChoice kind)>;
FileQuestion setFileQuestion(FileQuestion question);

// Asks for an existing folder under TITLE, starting in START; empty when the user declines.
QString chooseFolder(QWidget* parent, const QString& title, const QString& start);

// Replaces the folder dialog, so that a script can answer it; returns the previous answerer
// (empty: the dialog).
using FolderQuestion = std::function<QString(QWidget* parent, const QString& title, const QString& start)>;
FolderQuestion setFolderQuestion(FolderQuestion question);

}  // namespace tork
