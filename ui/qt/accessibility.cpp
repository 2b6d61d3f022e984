#include "ui/qt/accessibility.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <QAccessibleWidget>
#include <QWidget>

namespace ui {
namespace {

using Makers = std::unordered_map<const QObject*, AccessibleMaker>;

// A widget in a role, whose children are the child widgets that are not hidden: a scroll box's
// scroll bars, say, only while they show.
class ShownChildrenAccessible final : public QAccessibleWidget {
public:
    ShownChildrenAccessible(QWidget& widget, QAccessible::Role role) : QAccessibleWidget(&widget, role) {}

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> shown = shownChildren();
        if (index < 0 || index >= static_cast<int>(shown.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QWidget*> shown = shownChildren();
        const auto found = std::find(shown.begin(), shown.end(), child != nullptr ? child->object() : nullptr);
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }

private:
    std::vector<QWidget*> shownChildren() const
    {
        std::vector<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->isHidden())
                shown.push_back(child);
        }
        return shown;
    }
};

// Never destroyed: widgets may still go during exit handlers.
Makers& makers()
{
    static auto* table = new Makers;
    return *table;
}

// Qt asks its factories, newest first, the first time anything looks at an object.
QAccessibleInterface* makeDescribed(const QString&, QObject* object)
{
    const auto found = makers().find(object);
    return found == makers().end() ? nullptr : found->second(*static_cast<QWidget*>(object));
}

}  // namespace

void describeAccessibleAs(QWidget& widget, AccessibleMaker maker)
{
    static const bool installed = [] {
        QAccessible::installFactory(makeDescribed);
        return true;
    }();
    (void)installed;
    if (makers().insert_or_assign(&widget, std::move(maker)).second)
        QObject::connect(&widget, &QObject::destroyed, [](QObject* gone) { makers().erase(gone); });
}

void describeAccessibleAs(QWidget& widget, QAccessible::Role role)
{
    describeAccessibleAs(widget, [role](QWidget& described) { return new ShownChildrenAccessible(described, role); });
}

}  // namespace ui
