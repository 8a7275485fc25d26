#include "ui/widgets/filechoice.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QStringList>

namespace tork {
namespace {

FileQuestion& question()
{
    static FileQuestion answerer;
    return answerer;
}

QString pictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Pictures (%1);;All Files (*)").arg(patterns.join(u' '));
}

QString askWithDialog(QWidget* parent, FileChoice kind)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    switch (kind) {
    case FileChoice::Program:
        // Programs are files with the execute permission; folders stay listed to walk through.
        dialog.setWindowTitle(QStringLiteral("Execution File"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(QStringLiteral("Executable Files (*)"));
        dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
        break;
    case FileChoice::AnyFile:
        dialog.setWindowTitle(QStringLiteral("Parameter or File"));
        dialog.setNameFilter(QStringLiteral("All Files (*)"));
        break;
    case FileChoice::Picture:
        dialog.setWindowTitle(QStringLiteral("Picture"));
        dialog.setNameFilter(pictureFilter());
        break;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString chooseFile(QWidget* parent, FileChoice kind) { return question() ? question()(parent, kind) : askWithDialog(parent, kind); }

FileQuestion setFileQuestion(FileQuestion answerer)
{
    FileQuestion previous = std::move(question());
    question() = std::move(answerer);
    return previous;
}

}  // namespace tork
