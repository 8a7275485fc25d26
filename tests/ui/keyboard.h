#pragma once
// The keyboard as the operator uses it: keys sent to whatever holds the focus, the road Tab
// takes through a window, and the controls a screen reader could not tell apart.

#include "ui/accessibility.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace tork::test {

// Presses KEY where the keyboard focus is (the window itself when nothing in it has it).
inline void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go to the active window, as the window system hands them.
    if (QApplication::activeWindow() != &window) window.activateWindow();
    QTest::qWaitForWindowActive(&window);
    // A window opened from a key stays behind its opener's activation on the offscreen
    // platform (a window transient to the focus window counts as active there); a window
    // manager hands the keyboard to the window on top, and so does this.
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == &window ? target : &window, key, modifiers);
}

// The letter Alt takes for the underlined letter of CAPTION, in whatever language it reads
// ("&Start" and "Mess&en" give S and E, "開始(&S)" gives S), as the window finds it.
inline Qt::Key mnemonicOf(const QString& caption)
{
    const QKeySequence keys = QKeySequence::mnemonic(caption);
    if (keys.isEmpty()) {
        ADD_FAILURE() << "no underlined letter in \"" << caption.toStdString() << '"';
        return Qt::Key_unknown;
    }
    return keys[0].key();
}

// The caption of ACTION with its underlined letter: a tool button's shows it, a menu's its text.
inline QString captionOf(const QAction* action)
{
    return QKeySequence::mnemonic(action->iconText()).isEmpty() ? action->text() : action->iconText();
}

// Presses Alt with the underlined letter of CAPTION in WINDOW.
inline void pressMnemonic(QWidget& window, const QString& caption) { press(window, mnemonicOf(caption), Qt::AltModifier); }
inline void pressMnemonic(QWidget& window, const QAction* action) { pressMnemonic(window, captionOf(action)); }

// The caption of the label that goes to FIELD with its underlined letter.
inline QString labelCaptionOf(const QWidget* field)
{
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field) return label->text();
    ADD_FAILURE() << "no label goes to " << field->objectName().toStdString();
    return {};
}

// What a screen reader announces for the control holding the focus.
inline QString focusedName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? accessibleName(focus) : QStringLiteral("(no focus)");
}

// The names announced along COUNT presses of Tab, starting from the focus as it stands.
inline QStringList tabWalk(QWidget& window, int count)
{
    QStringList names{focusedName()};
    for (int i = 1; i < count; ++i) {
        press(window, Qt::Key_Tab);
        names << focusedName();
    }
    return names;
}

// The names of WINDOW that a screen reader could not use, page by page of each of its tab
// widgets ("page 2: ..."): nameless controls and names shared by two controls.
inline QStringList unusableNames(QWidget& window)
{
    // As a screen reader finds it: shown, its tool bars laid out.
    if (!window.isVisible()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QStringList found;
    auto check = [&](const QString& where) {
        for (const QString& control : namelessControls(window)) found << where + QStringLiteral("nameless ") + control;
        for (const QString& name : sharedNames(window)) found << where + QStringLiteral("shared \"") + name + u'"';
    };
    check(QString());
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            check(QStringLiteral("page %1: ").arg(page + 1));
        }
        pages->setCurrentIndex(shown);
    }
    found.removeDuplicates();
    return found;
}

}  // namespace tork::test
