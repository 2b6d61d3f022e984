#pragma once
// What a screen reader hears of a move: that the held window was picked up, its place after each
// step from the keyboard, and where it was dropped or put back. Each piece of news is shown to
// assistive technology as a notification, which a screen reader speaks as it appears. (Qt sends
// a changed name or description to the desktop's accessibility bus without the new text, so a
// screen reader cannot speak news given that way.) Without assistive technology nothing happens.

#include <QPointer>
#include <QString>

class QWidget;

namespace winapi {

class MoveAnnouncement final {
public:
    enum class End { Dropped, PutBack };

    // Tells that held was picked up.
    explicit MoveAnnouncement(QWidget& held);

    // Tells the held window's place after a step.
    void stepped();
    // Tells how the move ended and where the window is; only the first end is told.
    void ended(End end);

private:
    void tell(const QString& news);
    QString place() const;

    QPointer<QWidget> held_;
    QString name_;
    bool ended_ = false;
};

}  // namespace winapi
