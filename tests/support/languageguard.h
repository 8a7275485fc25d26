#pragma once
// Speaks a language for a scope, as a start with --language does, and puts English, its
// translators removed, and the previous locale back however the scope is left.

#include "support/localeguard.h"

#include "core/app/language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tork::test {

class LanguageGuard {
public:
    explicit LanguageGuard(const QString& code) : error_(installLanguage(code)) {}
    ~LanguageGuard()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        installLanguage(QStringLiteral("en"));
    }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;

    // Why the translation could not be loaded, or empty.
    QString error() const { return error_; }

private:
    LocaleGuard locale_{QLocale()};
    QString error_;
};

}  // namespace tork::test
