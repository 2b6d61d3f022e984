#pragma once
// A modal loop of the window system takes every input message of the thread while it runs.

#include "winapi/types.h"

namespace winapi {

class ModalInput {
public:
    virtual ~ModalInput() = default;
    // Called with each input message after the hooks have seen it; the message goes no further.
    virtual void take(const MSG& msg) = 0;
};

// The innermost running modal loop, or null.
ModalInput* activeModalInput();

// Makes input go to one modal loop for the scope's lifetime.
class ModalInputScope {
public:
    explicit ModalInputScope(ModalInput& input);
    ~ModalInputScope();
    ModalInputScope(const ModalInputScope&) = delete;
    ModalInputScope& operator=(const ModalInputScope&) = delete;

private:
    ModalInput* outer_;
};

// The screen position carried by the last input message the thread took.
POINT lastMessagePoint();
void setLastMessagePoint(POINT point);

}  // namespace winapi
