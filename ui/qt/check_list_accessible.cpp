/*
 * Presents a list widget to assistive technology as a list whose rows are check boxes. The list's
 * interface makes an item interface per row on demand and keeps it in Qt's registry; an item
 * stores its row number, not the text or check, and reads those from the widget when asked.
 * describeAsCheckList installs this description and then connects the widget's focus, current-row
 * and item changes to accessibility events, which are sent only while accessibility is active.
 */
#include "check_list_accessible.h"

#include <algorithm>
#include <vector>

#include <QAccessibleWidget>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include "ui/qt/accessibility.h"

namespace ui {
namespace {

class CheckListAccessible;

class CheckItemAccessible final : public AccessibleLeaf, public QAccessibleActionInterface {
public:
    CheckItemAccessible(CheckListAccessible& list, int row);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QListWidgetItem* item() const;

    CheckListAccessible* const list_;
    int row_;
};

class CheckListAccessible final : public QAccessibleWidget {
public:
    explicit CheckListAccessible(QListWidget& list) : QAccessibleWidget(&list, QAccessible::List) {}

    ~CheckListAccessible() override
    {
        // Deleting by id also takes the item out of Qt's registry, where a plain delete would
        // leave a dangling pointer.
        for (CheckItemAccessible* item : items_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }

    int childCount() const override { return list()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Items are made when first asked for and kept by row: the list's items change only
        // all at once, and a row's item then describes the new one.
        auto& self = const_cast<CheckListAccessible&>(*this);
        // Fills in the earlier rows too, so that an item's position in items_ equals its row:
        // asking for row 3 first makes items 0 to 3.
        while (static_cast<int>(items_.size()) <= index) {
            self.items_.push_back(new CheckItemAccessible(self, static_cast<int>(items_.size())));
            QAccessible::registerAccessibleInterface(items_.back());
        }
        return items_[static_cast<std::size_t>(index)];
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto found = std::find(items_.begin(), items_.end(), child);
        const int index = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
        // Items stay after the list shrinks: with five made and three rows left, the item at index
        // 4 is found but reported as -1.
        return index < childCount() ? index : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Assistive technology asks in screen coordinates, while indexAt expects the viewport's.
        const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // With no current row currentRow is -1, for which child returns null.
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }

private:
    std::vector<CheckItemAccessible*> items_;  // registered with Qt, which deletes them by id
};

CheckItemAccessible::CheckItemAccessible(CheckListAccessible& list, int row)
    : AccessibleLeaf(list), list_(&list), row_(row)
{
}

bool CheckItemAccessible::isValid() const
{
    // When the list shrinks below this row the item turns invalid, and it is valid again once the
    // list has grown back.
    return AccessibleLeaf::isValid() && row_ < list_->childCount();
}

QListWidgetItem* CheckItemAccessible::item() const
{
    return isValid() ? list_->list()->item(row_) : nullptr;
}

QString CheckItemAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && item() != nullptr ? item()->text() : QString();
}

QRect CheckItemAccessible::rect() const
{
    if (item() == nullptr)
        return {};
    const QRect place = list_->list()->visualItemRect(item());
    return {list_->list()->viewport()->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::State CheckItemAccessible::state() const
{
    QAccessible::State state;
    const QListWidgetItem* shown = item();
    if (shown == nullptr) {
        state.invalid = true;
        return state;
    }
    const QListWidget* list = list_->list();
    state.focusable = true;
    state.selectable = true;
    state.checkable = true;
    state.checked = shown->checkState() == Qt::Checked;
    state.selected = shown->isSelected();
    state.focused = list->hasFocus() && list->currentItem() == shown;
    // A row scrolled wholly out of the viewport counts as invisible; one partly in view does not.
    state.invisible = !list->viewport()->rect().intersects(list->visualItemRect(shown));
    return state;
}

void* CheckItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast comes before the conversion to void* because the action base lies at its own
    // address within the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

void CheckItemAccessible::doAction(const QString& actionName)
{
    // Setting the check state makes the widget emit itemChanged, so a toggle from here is
    // announced like one made with the keyboard.
    if (QListWidgetItem* shown = item(); shown != nullptr && actionName == toggleAction())
        shown->setCheckState(shown->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QAccessibleInterface* itemOf(QListWidget& list, int row)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    return iface != nullptr ? iface->child(row) : nullptr;
}

void tellFocus(QListWidget& list)
{
    if (!QAccessible::isActive() || !list.hasFocus())
        return;
    if (QAccessibleInterface* item = itemOf(list, list.currentRow())) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// Tells of the item with the focus once the list has told of its own.
class FocusWatcher final : public QObject {
public:
    explicit FocusWatcher(QListWidget& list) : QObject(&list), list_(&list) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // An event filter runs before the widget handles the event, so the telling waits for the
        // event loop's next turn. As the timer's context, the watcher cancels the call if it is
        // destroyed first.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] {
                if (list_)
                    tellFocus(*list_);
            });
        // False lets the event go on to the list; true would keep the focus change from it.
        return false;
    }

private:
    QPointer<QListWidget> list_;
};

}  // namespace

void describeAsCheckList(QListWidget& list)
{
    describeAccessibleAs(list,
                         [](QWidget& widget) { return new CheckListAccessible(static_cast<QListWidget&>(widget)); });
    // The watcher is the list's child and is deleted with it.
    list.installEventFilter(new FocusWatcher(list));
    QObject::connect(&list, &QListWidget::currentRowChanged, &list, [&list] { tellFocus(list); });
    QObject::connect(&list, &QListWidget::itemChanged, &list, [&list](QListWidgetItem* changed) {
        if (!QAccessible::isActive())
            return;
        if (QAccessibleInterface* item = itemOf(list, list.row(changed))) {
            // The event's state marks which flags changed, not their new values, so checked is set
            // for an uncheck as well; the new value comes from the item's state().
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent event(item, checked);
            QAccessible::updateAccessibility(&event);
        }
    });
}

}  // namespace ui
