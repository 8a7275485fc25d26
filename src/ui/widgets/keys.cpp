/*
 * Makes lists, multi-line boxes, labels and buttons follow one keyboard scheme through widget
 * properties and event filters. Each filter is parented to the widget it watches, so it is deleted
 * with that widget. spokenCaption supplies the name a captioned field is announced by.
 */
#include "ui/widgets/keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace tork {

namespace {

// Passes Return on the current row of a list to the list's choice.
class ReturnChoosesRow : public QObject {
public:
    ReturnChoosesRow(QAbstractItemView* view, std::function<void(const QModelIndex&)> choose)
        : QObject(view), view_(view), choose_(std::move(choose)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != view_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain Return or Enter counts, with the keypad flag allowed; Ctrl+Return and the
        // like pass on to the view.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier) return false;
        const QModelIndex current = view_->currentIndex();
        // Taken here, so that the window's default button does not act on it as well.
        if (current.isValid()) choose_(current);
        // The key is eaten even when there is no current row, so Return never falls through to a
        // default button.
        return true;
    }

private:
    QAbstractItemView* view_;
    std::function<void(const QModelIndex&)> choose_;
};

class CtrlTabTypesTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QPlainTextEdit*>(watched);
        if (!box || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier) return false;
        // A read-only box still swallows Ctrl+Tab, so the key neither types nor moves the focus.
        if (!box->isReadOnly()) box->insertPlainText(QStringLiteral("\t"));
        return true;
    }
};

}  // namespace

void onRowChosen(QAbstractItemView* view, std::function<void(const QModelIndex&)> choose)
{
    // The lambda copies choose before it is moved into the filter below; swapping the two lines
    // would make the lambda capture a moved-from function.
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [choose](const QModelIndex& index) {
        if (index.isValid()) choose(index);
    });
    view->installEventFilter(new ReturnChoosesRow(view, std::move(choose)));
}

void letTabLeave(QPlainTextEdit* box)
{
    box->setTabChangesFocus(true);
    box->installEventFilter(new CtrlTabTypesTab(box));
}

QString spokenCaption(QString caption)
{
    // Drops each ampersand not followed by another, so '&Name' gives 'Name' and 'A&&B' gives
    // 'A&B'.
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption = caption.trimmed();
    if (caption.endsWith(u':')) caption.chop(1);
    // Trimmed again after the colon goes, so '&Name : ' gives 'Name'.
    return caption.trimmed();
}

QLabel* labelFor(const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(spokenCaption(caption));
    return label;
}

void pressNoButtonOnReturn(QWidget& window)
{
    // Clearing autoDefault keeps a focused button from becoming the default, and clearing default
    // drops one already set. Buttons added after this call are not covered.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void setTabChain(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace tork
