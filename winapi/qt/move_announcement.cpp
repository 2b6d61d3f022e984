/*
 * Tells assistive technology of a move through one short-lived accessible object for each piece of
 * news. The constructor, stepped() and ended() word the news and pass it to tell(), which
 * registers a MoveNews, raises a show event for it and sets a timer to delete it. Once the end is
 * told, or the held widget is destroyed, further calls say nothing.
 */
#include "move_announcement.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace winapi {
namespace {

// A screen reader reads a notification's name some time after it appeared; it stays that long.
constexpr int newsLifetimeMs = 30'000;

// One piece of news about a move, in the window of the held control.
class MoveNews final : public QAccessibleInterface {
public:
    MoveNews(QWidget& held, QString text) : topLevel_(held.window()), place_(held.geometry()), text_(std::move(text))
    {
        // geometry() is relative to the parent, so with the parent at 100, 50 on the screen a
        // control at 8, 16 is placed at 108, 66; without a parent it is on the screen already.
        place_.moveTopLeft(held.parentWidget() != nullptr ? held.parentWidget()->mapToGlobal(place_.topLeft())
                                                          : place_.topLeft());
    }

    // The news can outlive its window until the timer fires; from then on it reports itself
    // invalid.
    bool isValid() const override { return !topLevel_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return topLevel_ ? topLevel_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(topLevel_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return place_; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> topLevel_;
    QRect place_;  // where the held control was, in screen coordinates
    QString text_;
};

}  // namespace

MoveAnnouncement::MoveAnnouncement(QWidget& held) : held_(&held)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* heldObject = QAccessible::queryAccessibleInterface(&held))
        name_ = heldObject->text(QAccessible::Name);
    tell(QStringLiteral("%1 picked up").arg(name_));
}

void MoveAnnouncement::stepped()
{
    if (!ended_)
        tell(QStringLiteral("at %1").arg(place()));
}

void MoveAnnouncement::ended(End end)
{
    if (ended_)
        return;
    ended_ = true;
    // Both values go in through one arg() call, so a control whose name contains "%2" does not
    // have it replaced by the place.
    tell((end == End::Dropped ? QStringLiteral("%1 dropped at %2") : QStringLiteral("%1 put back at %2"))
             .arg(name_, place()));
}

void MoveAnnouncement::tell(const QString& news)
{
    if (!QAccessible::isActive() || !held_)
        return;
    auto* shown = new MoveNews(*held_, news);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(shown);
    QAccessibleEvent event(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    // Captures only the id, so the deletion still works after this MoveAnnouncement is gone.
    QTimer::singleShot(newsLifetimeMs, [id] { QAccessible::deleteAccessibleInterface(id); });
}

QString MoveAnnouncement::place() const
{
    return held_ ? QStringLiteral("%1, %2").arg(held_->x()).arg(held_->y()) : QString();
}

}  // namespace winapi
