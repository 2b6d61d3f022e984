#include "toolkit_start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include "drawable_settings.h"
#include "platform_choice.h"
#include "screen_reader_keys.h"

namespace ui {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// What the toolkit says while it opens the display is held back: when it fails, its lines (and
// the advice to reinstall) would only bury ours; when it succeeds, they are passed on as said.
struct StartMessages {
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    std::string program;
};

StartMessages* messages = nullptr;

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDisplayMessage(messages->program).c_str());
        std::_Exit(1);
    }
    messages->held.push_back({type, context.category != nullptr ? context.category : "", text});
}

// The application, which offers each key to a screen reader before anything else sees it (Qt's
// own offer, with a shorter wait, is an event filter).
class KeyOfferingApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver != nullptr && event != nullptr && screenReaderKeys_.hold(*receiver, *event))
            return true;
        return QApplication::notify(receiver, event);
    }

private:
    ScreenReaderKeys screenReaderKeys_;
};

[[noreturn]] void refuseToStart(const std::string& program, const std::string& reason)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), reason.c_str());
    std::exit(1);
}

// Qt's bridge to the desktop's accessibility bus looks once, as it starts, whether assistive
// technology is on, and never again: a screen reader started later (by its shortcut, say) would
// find nothing of the program. Told to be always on, the bridge joins the bus whenever there is
// one, now or later; it sends the bus only what a listener there has asked for, so without a
// screen reader it costs next to nothing.
void followAccessibilityBus()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

}  // namespace

std::unique_ptr<QApplication> startToolkit(int& argumentCount, std::vector<char*>& arguments)
{
    // Kept for the life of the program: Qt reads its arguments again later.
    static std::string platformOption = "-platform";
    static std::string platforms;
    platforms = preferredPlatforms();
    if (!platforms.empty())
        arguments.insert(arguments.end() - 1, {platformOption.data(), platforms.data()});
    argumentCount = static_cast<int>(arguments.size()) - 1;

    followAccessibilityBus();
    StartMessages start;
    const char* const slash = std::strrchr(arguments.front(), '/');
    start.program = slash != nullptr ? slash + 1 : arguments.front();
    if (const std::optional<std::string> unusable = unusableScaleSetting())
        refuseToStart(start.program, *unusable);
    messages = &start;
    start.previous = qInstallMessageHandler(holdStartMessage);
    auto application = std::make_unique<KeyOfferingApplication>(argumentCount, arguments.data());
    qInstallMessageHandler(start.previous);
    messages = nullptr;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (const std::optional<std::string> unusable = unusableScreenDepth(screen->depth()))
            refuseToStart(start.program, *unusable);
    }
    for (const HeldMessage& message : start.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

}  // namespace ui
