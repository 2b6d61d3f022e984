#pragma once
// Keys offered to a screen reader before the program gets them. A screen reader takes its own
// commands (Orca's flat review on the keypad, say) out of the keyboard: the desktop's
// accessibility registry asks the reader's keyboard listener about each key the program is given,
// and the program acts only on the keys that no listener took. Qt asks too, but waits 100 ms for
// the answer and then hands the key on; on a busy machine a reader often answers later (under a
// load of 10 on two cores, a tenth of Orca's answers took over 0.6 s, the slowest 3.4 s), and its
// commands then reach the program as well: a flat-review arrow moves the focus under the reader.
// Here each key waits for its answer, and the keys behind it with it, so that they keep their order.

#include <deque>
#include <memory>

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QEvent;
class QKeyEvent;

namespace ui {

class ScreenReaderKeys final : public QObject {
public:
    ScreenReaderKeys();
    ~ScreenReaderKeys() override;

    // Whether event, given by the window system to receiver, is held for the screen reader's
    // answer: receiver gets it once the answer has come, unless a listener took the key.
    bool hold(QObject& receiver, const QEvent& event);

private:
    struct HeldKey;

    bool listenersWanted();
    void askForListeners();
    void answered(HeldKey& key, bool taken);
    void passOnAnswered();

    QDBusConnection bus_;
    QTimer listenersChanged_;
    bool busTried_ = false;
    bool listeners_ = false;
    std::deque<std::unique_ptr<HeldKey>> held_;
};

}  // namespace ui
