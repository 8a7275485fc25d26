#pragma once
// Sets the default locale for a scope and puts the previous one back however the scope is
// left, so a failed assertion cannot leave the next test in another locale.

#include <QLocale>

namespace tork::test {

class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(previous_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    void switchTo(const QLocale& locale) { QLocale::setDefault(locale); }

private:
    QLocale previous_;
};

}  // namespace tork::test
