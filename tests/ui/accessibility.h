#pragma once
// Reads a window as a screen reader does, through Qt's accessibility interfaces: the names
// and values its controls announce, and the controls that announce nothing.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tork::test {

inline QAccessibleInterface* accessibleOf(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// What a screen reader announces as the control's name.
inline QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

inline QString accessibleDescription(QObject* object)
{
    QAccessibleInterface* iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// The current value: the value interface where there is one, else the Value text.
inline QString accessibleValue(QObject* object)
{
    QAccessibleInterface* iface = accessibleOf(object);
    if (!iface) return {};
    if (QAccessibleValueInterface* value = iface->valueInterface())
        return value->currentValue().toString();
    return iface->text(QAccessible::Value);
}

// Roles a person acts on: each of them must be named.
inline bool isInteractiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

// The shown, interactive controls of a window (the window's own, not those of windows over it).
inline QList<QWidget*> interactiveControls(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() != &window || !child->isVisibleTo(&window)) continue;
        QAccessibleInterface* iface = accessibleOf(child);
        if (!iface || !isInteractiveRole(iface->role())) continue;
        controls.append(child);
    }
    return controls;
}

inline QString describe(QWidget* control)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(), accessibleName(control));
}

// Whether a label names CONTROL through Qt's label relation (a buddy or a titled group).
inline bool hasLabel(QWidget* control)
{
    QAccessibleInterface* iface = accessibleOf(control);
    return iface && !iface->relations(QAccessible::Label).isEmpty();
}

// Controls whose announced name is empty or carries padding. A combo box announces its current
// choice as its name on this platform, and its label by relation.
inline QStringList namelessControls(QWidget& window)
{
    QStringList found;
    for (QWidget* control : interactiveControls(window)) {
        if (qobject_cast<QComboBox*>(control) && hasLabel(control)) continue;
        const QString name = accessibleName(control);
        if (name.trimmed().isEmpty() || name != name.trimmed()) found << describe(control);
    }
    return found;
}

// Names announced by more than one interactive control of the window.
inline QStringList sharedNames(QWidget& window)
{
    QHash<QString, int> seen;
    for (QWidget* control : interactiveControls(window)) ++seen[accessibleName(control)];
    QStringList shared;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > 1 && !it.key().isEmpty()) shared << it.key();
    shared.sort();
    return shared;
}

}  // namespace tork::test
