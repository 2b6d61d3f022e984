// News for a screen reader, on the desktop's accessibility bus: each piece is shown to assistive
// technology as a notification in the window's place, which a screen reader speaks as it
// appears. (Qt sends a changed name or description to the bus without the new text, so a screen
// reader cannot speak news given that way.) Without assistive technology nothing happens.
#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform.h"
#include "winapi/qt/handles.h"

namespace ui {
namespace {

// A screen reader reads a notification's name some time after it appeared; it stays that long.
constexpr int newsLifetimeMs = 30'000;

// One piece of news about a window, in its top-level window.
class News final : public QAccessibleInterface {
public:
    News(QWidget& about, QString text) : topLevel_(about.window()), place_(about.geometry()), text_(std::move(text))
    {
        place_.moveTopLeft(about.parentWidget() != nullptr ? about.parentWidget()->mapToGlobal(place_.topLeft())
                                                           : place_.topLeft());
    }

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
    QRect place_;  // where the window was, in screen coordinates
    QString text_;
};

}  // namespace

void announce(winapi::HWND window, const std::string& news)
{
    QWidget* about = winapi::widgetOfHandle(window);
    if (!QAccessible::isActive() || about == nullptr)
        return;
    auto* shown = new News(*about, QString::fromStdString(news));
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(shown);
    QAccessibleEvent event(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    QTimer::singleShot(newsLifetimeMs, [id] { QAccessible::deleteAccessibleInterface(id); });
}

}  // namespace ui
