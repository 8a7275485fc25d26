#pragma once
// PDF files read back as a reader sees them: their text laid out by pdftotext, and what
// pdfinfo says of them.

#include <QString>

namespace tork::test {

// The text of a PDF as pdftotext -layout gives it, ligatures spelt out.
QString pdfText(const QString& path);
// pdfinfo's report of a PDF ("Title:", "Pages:", "Page size:" ...).
QString pdfInfo(const QString& path);
// The page count pdfinfo reports; 0 when it cannot read the file.
int pdfPages(const QString& path);

}  // namespace tork::test
