#pragma once
// One press of a button that prints, previews or saves a report, and what it left behind: the
// window it opened (closed again with Escape), the printer's file, the saved file and how often
// a file name was asked for. The tables that check every such button for its own effect use it.

#include "ui/modaldriver.h"
#include "ui/report/reportoutput.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <functional>
#include <ostream>

namespace tork::test {

struct ReportButtonEffect {
    QString opened;  // the class of the window it opened; empty for none
    bool printed = false;
    bool saved = false;
    int fileQuestions = 0;
    bool operator==(const ReportButtonEffect&) const = default;
};

inline void PrintTo(const ReportButtonEffect& e, std::ostream* os)
{
    *os << "{opened \"" << e.opened.toStdString() << "\", printed " << e.printed << ", saved " << e.saved << ", "
        << e.fileQuestions << " file questions}";
}

// What PRESS does, with the printer writing into FOLDER and every file name question answered
// with a file there; a window of class OPENS (nullptr: none expected) is closed with Escape.
inline ReportButtonEffect reportButtonEffect(const QString& folder, const char* opens, const std::function<void()>& press)
{
    const QString printed = QDir(folder).filePath(QStringLiteral("printed.pdf"));
    const QString saved = QDir(folder).filePath(QStringLiteral("saved.pdf"));
    QFile::remove(printed);
    QFile::remove(saved);
    ReportButtonEffect effect;
    ReportOutput::printer().setOutputFileName(printed);
    ReportOutput::setFileNameQuestion([&effect, saved](QWidget*, const QString&) {
        ++effect.fileQuestions;
        return saved;
    });
    {
        ModalDriver driver;
        if (opens)
            driver.onNext(opens, [&effect, opens](QDialog& dialog) {
                effect.opened = QString::fromLatin1(opens);
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
        press();
        EXPECT_TRUE(driver.allDone());
    }
    ReportOutput::setFileNameQuestion([](QWidget*, const QString&) { return QString(); });
    effect.printed = QFile::exists(printed);
    effect.saved = QFile::exists(saved);
    return effect;
}

}  // namespace tork::test
