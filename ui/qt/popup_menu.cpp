#include "popup_menu.h"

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

void popUpMenu(QWidget& over, const std::vector<std::string>& entries, std::size_t active, QPoint at,
               const std::function<void(std::size_t)>& chosen)
{
    // The menu lives on the heap: whatever runs while it is open may delete the window it is over.
    QPointer<QMenu> menu = new PopupMenu(&over);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        QAction* entry = menu->addAction(QString::fromStdString(entries[index]));
        if (index == active)
            menu->setActiveAction(entry);
        // Qt closes the menu before it triggers the entry, and then goes on with the input already
        // taken from the window system: the keys typed after the choice reach what chosen runs only
        // when it runs from here, not after the menu's loop.
        QObject::connect(entry, &QAction::triggered, menu, [&chosen, index] { chosen(index); });
    }
    menu->exec(over.mapToGlobal(at));
    delete menu.data();
}

}  // namespace ui
