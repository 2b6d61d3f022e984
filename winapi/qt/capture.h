#pragma once
// The implicit capture: the widget that took a press keeps getting the pointer until the release.

class QMouseEvent;
class QWindow;

namespace winapi {

// Follows presses and releases as retrieval sees them arrive at a top-level window.
void noteMouseButtons(QWindow& window, const QMouseEvent& event);

// True while a capture release of ours is being delivered; retrieval lets it pass unseen.
bool deliveringCaptureRelease();

}  // namespace winapi
