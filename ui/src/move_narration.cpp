#include "move_narration.h"

#include "platform.h"
#include "ui/control.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"

namespace ui {
namespace {

MoveNarration* current = nullptr;

std::string place(int left, int top)
{
    return std::to_string(left) + ", " + std::to_string(top);
}

bool isArrow(winapi::WPARAM key)
{
    return key == winapi::VK_LEFT || key == winapi::VK_RIGHT || key == winapi::VK_UP || key == winapi::VK_DOWN;
}

}  // namespace

MoveNarration::MoveNarration(TControl& control) : control_(&control), name_(control.AccessibleName())
{
    current = this;
    // The move loop takes the keys off the queue itself; a hook of the thread still sees each.
    hook_ = winapi::SetWindowsHookExW(winapi::WH_GETMESSAGE, watch, nullptr, winapi::GetCurrentThreadId());
    tell(name_ + " picked up");
}

MoveNarration::~MoveNarration()
{
    winapi::UnhookWindowsHookEx(hook_);
    if (control_ != nullptr)
        tell(name_ + (putBack_ ? " put back at " : " dropped at ") + place(control_->GetLeft(), control_->GetTop()));
    current = nullptr;
}

MoveNarration* MoveNarration::running()
{
    return current;
}

// Following the pointer is not told: a screen reader would speak every pixel of the way.
void MoveNarration::moved(const TControl& control, int left, int top)
{
    if (&control != control_ || !stepTaken_)
        return;
    stepTaken_ = false;
    tell("at " + place(left, top));
}

void MoveNarration::controlGone(const TControl& control)
{
    if (&control == control_)
        control_ = nullptr;
}

winapi::LRESULT MoveNarration::watch(int code, winapi::WPARAM removal, winapi::LPARAM message)
{
    if (current == nullptr)
        return winapi::CallNextHookEx(nullptr, code, removal, message);
    if (code == winapi::HC_ACTION && removal == winapi::PM_REMOVE)
        current->take(*reinterpret_cast<const winapi::MSG*>(message));
    return winapi::CallNextHookEx(current->hook_, code, removal, message);
}

// Escape ends the move with the control back where it started; every other end keeps its place.
void MoveNarration::take(const winapi::MSG& msg)
{
    if (msg.message != winapi::WM_KEYDOWN)
        return;
    stepTaken_ = isArrow(msg.wParam);
    if (msg.wParam == winapi::VK_ESCAPE)
        putBack_ = true;
}

void MoveNarration::tell(const std::string& news) const
{
    if (control_ != nullptr)
        announce(control_->Handle(), news);
}

}  // namespace ui
