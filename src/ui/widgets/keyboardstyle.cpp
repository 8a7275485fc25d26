#include "ui/widgets/keyboardstyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace tork {
namespace {

class KeyboardStyle final : public QProxyStyle {
public:
    explicit KeyboardStyle(const QString& base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returned) const override
    {
        switch (hint) {
        case SH_MenuBar_AltKeyNavigation:
        case SH_UnderlineShortcut:
            return 1;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }
};

}  // namespace

void installKeyboardStyle()
{
    if (dynamic_cast<KeyboardStyle*>(QApplication::style())) return;
    QApplication::setStyle(new KeyboardStyle(QApplication::style()->name()));
}

}  // namespace tork
