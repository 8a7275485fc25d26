/*
 * Turns a label into a link the keyboard can reach: it gets the hand cursor, Tab focus and a
 * filter owned by the label that runs open.
 */
#include "ui/widgets/linklabel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

namespace tork {
namespace {

class LinkOpener final : public QObject {
public:
    LinkOpener(std::function<void()> open, QObject* parent) : QObject(parent), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress &&
                         (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter ||
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
        // Return, Enter, Space or the release of any mouse button opens the link and is eaten;
        // other events reach the label.
        if (!key && event->type() != QEvent::MouseButtonRelease) return false;
        open_();
        return true;
    }

private:
    std::function<void()> open_;
};

}  // namespace

void makeLink(QLabel* label, std::function<void()> open)
{
    label->setCursor(Qt::PointingHandCursor);
    // Tab focus only, so a click opens the link without focusing the label.
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(new LinkOpener(std::move(open), label));
}

}  // namespace tork
