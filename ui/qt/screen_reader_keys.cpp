#include "screen_reader_keys.h"

#include <array>
#include <cstdint>

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon.h>

namespace ui {
namespace {

// Long enough for a reader on a busy machine; a reader that has gone has no listener left to ask,
// so only a hung one makes a key wait this long.
constexpr int answerLimitMs = 5000;

const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString registryInterface = QStringLiteral("org.a11y.atspi.Registry");
const QString connectionName = QStringLiteral("moveform-screen-reader-keys");

// The registry's key event kinds.
constexpr std::uint32_t keyPressed = 0;
constexpr std::uint32_t keyReleased = 1;

// What a listener is told the key is called: the text it types where that is visible, otherwise
// the name of its key symbol ("Tab", "KP_Begin", "Shift_L").
QString eventString(const QKeyEvent& key)
{
    const QString text = key.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace())
        return text;
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(key.nativeVirtualKey(), name.data(), name.size()) <= 0)
        return text;
    return QString::fromLatin1(name.data());
}

// The modifiers are the window system's own mask, which the registry's are: the X server's on
// X11, and the same bits from the compositor's keymap on Wayland, Caps Lock and Num Lock included.
QDBusArgument deviceEvent(const QKeyEvent& key)
{
    const QString name = eventString(key);
    QDBusArgument event;
    event.beginStructure();
    event << (key.type() == QEvent::KeyPress ? keyPressed : keyReleased) << static_cast<qint32>(key.nativeVirtualKey())
          << static_cast<qint32>(key.nativeScanCode()) << static_cast<qint32>(key.nativeModifiers())
          << static_cast<qint32>(key.timestamp()) << name << !name.isEmpty();
    event.endStructure();
    return event;
}

QDBusMessage registryCall(const QString& path, const QString& interface, const QString& method)
{
    return QDBusMessage::createMethodCall(registryService, path, interface, method);
}

}  // namespace

struct ScreenReaderKeys::HeldKey {
    enum class State { Waiting, Pass, Taken };

    QPointer<QObject> receiver;
    std::unique_ptr<QKeyEvent> key;
    State state = State::Waiting;
};

ScreenReaderKeys::ScreenReaderKeys() : bus_(connectionName)
{
    // The bus's signals reach a slot by name only, and this class has none of its own: the
    // registry's change of listeners starts a timer that asks for them as the loop next runs.
    listenersChanged_.setSingleShot(true);
    listenersChanged_.setInterval(0);
    connect(&listenersChanged_, &QTimer::timeout, this, &ScreenReaderKeys::askForListeners);
}

ScreenReaderKeys::~ScreenReaderKeys()
{
    if (bus_.isConnected())
        QDBusConnection::disconnectFromBus(connectionName);
}

bool ScreenReaderKeys::hold(QObject& receiver, const QEvent& event)
{
    if ((event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) || !event.spontaneous() ||
        !receiver.isWindowType() || !listenersWanted())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    QDBusMessage ask = registryCall(registryPath + QStringLiteral("/deviceeventcontroller"),
                                    QStringLiteral("org.a11y.atspi.DeviceEventController"),
                                    QStringLiteral("NotifyListenersSync"));
    ask << QVariant::fromValue(deviceEvent(key));
    held_.push_back(std::make_unique<HeldKey>(HeldKey{&receiver, std::unique_ptr<QKeyEvent>(key.clone())}));
    HeldKey* waiting = held_.back().get();
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(ask, answerLimitMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, waiting](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<bool> reply = *call;
        // A reader that could not answer in time takes nothing: the key goes on.
        answered(*waiting, reply.isValid() && reply.value());
        call->deleteLater();
    });
    return true;
}

// Keys are held only while a reader listens on the accessibility bus, as Qt holds them.
bool ScreenReaderKeys::listenersWanted()
{
    if (!QAccessible::isActive())
        return false;
    if (!busTried_) {
        busTried_ = true;
        const QDBusMessage addressCall = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress"));
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(addressCall);
        if (!address.isValid())
            return false;
        bus_ = QDBusConnection::connectToBus(address.value(), connectionName);
        for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"})
            bus_.connect(registryService, registryPath, registryInterface, QString::fromLatin1(change),
                         &listenersChanged_, SLOT(start()));
        askForListeners();
    }
    return listeners_;
}

void ScreenReaderKeys::askForListeners()
{
    const QDBusMessage ask = registryCall(registryPath, registryInterface, QStringLiteral("GetRegisteredEvents"));
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusMessage reply = call->reply();
        listeners_ = false;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const auto events = reply.arguments().constFirst().value<QDBusArgument>();
            events.beginArray();
            listeners_ = !events.atEnd();
            events.endArray();
        }
        call->deleteLater();
    });
}

void ScreenReaderKeys::answered(HeldKey& key, bool taken)
{
    key.state = taken ? HeldKey::State::Taken : HeldKey::State::Pass;
    passOnAnswered();
}

// Posted, as the window system's events come: a key may start a modal loop, which must not run
// inside this answer.
void ScreenReaderKeys::passOnAnswered()
{
    while (!held_.empty() && held_.front()->state != HeldKey::State::Waiting) {
        std::unique_ptr<HeldKey> key = std::move(held_.front());
        held_.pop_front();
        if (key->state == HeldKey::State::Pass && key->receiver)
            QCoreApplication::postEvent(key->receiver, key->key.release());
    }
}

}  // namespace ui
