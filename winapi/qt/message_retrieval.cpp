#include "winapi/qt/message_retrieval.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include "capture.h"
#include "input_translation.h"
#include "modal_input.h"
#include "hook_chain.h"

namespace winapi {
namespace {

// The filter has no meta-object of its own, so findChild<MessageRetrieval*> would match any
// child of the application (its event dispatcher, say); it is found by name instead.
constexpr auto filterName = "winapi-message-retrieval";

// An application-wide filter sees one mouse event at the top-level window, again at the target
// widget and at each parent it propagates to; looking only at windows makes it one message.
class MessageRetrieval final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWindowType() || !isUserInput(*event) || deliveringCaptureRelease())
            return false;
        auto& window = *static_cast<QWindow*>(receiver);
        const bool modal = activeModalInput() != nullptr;
        if (std::optional<MSG> msg = translateInput(window, *event)) {
            setLastMessagePoint(msg->pt);
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
                noteMouseButtons(window, static_cast<const QMouseEvent&>(*event));
            passGetMessageHooks(*msg, PM_REMOVE);
            if (ModalInput* input = activeModalInput())
                input->take(*msg);
        }
        return modal;
    }
};

}  // namespace

void startMessageRetrieval()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || application->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new MessageRetrieval(application);
    filter->setObjectName(filterName);
    application->installEventFilter(filter);
}

}  // namespace winapi
