#include "ui/widgets/keyboardstyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace tork {
namespace {

class KeyboardStyle final : public QProxyStyle {
public:
    explicit KeyboardStyle(const QString& base) : QProxyStyle(base) {}

    // An entry of the menu bar marked by the keyboard is drawn as one the mouse opens, so the
    // eye sees where Alt or F10 and the arrows are.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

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
