#include "popup_menu.h"

#include <algorithm>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace ui {
namespace {

// A menu in which Home and End also reach the first and the last entry, as in the menus of other
// window systems.
class PopupMenu final : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QList<QAction*> entries = actions();
        const bool home = event->key() == Qt::Key_Home;
        if ((!home && event->key() != Qt::Key_End) || entries.isEmpty())
            return QMenu::keyPressEvent(event);
        event->accept();
        setActiveAction(home ? entries.first() : entries.last());
    }
};

}  // namespace

std::optional<std::size_t> popUpMenu(QWidget& over, const std::vector<std::string>& entries, std::size_t active, QPoint at)
{
    // The menu lives on the heap: whatever runs while it is open may delete the window it is over.
    QPointer<QMenu> menu = new PopupMenu(&over);
    std::vector<QAction*> actions;
    for (const std::string& entry : entries)
        actions.push_back(menu->addAction(QString::fromStdString(entry)));
    if (active < actions.size())
        menu->setActiveAction(actions[active]);
    const QAction* chosen = menu->exec(over.mapToGlobal(at));
    if (!menu)
        return std::nullopt;
    const auto found = std::find(actions.begin(), actions.end(), chosen);
    delete menu.data();
    if (found == actions.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - actions.begin());
}

}  // namespace ui
