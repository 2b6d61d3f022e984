/*
 * Keeps the innermost modal loop and last message point per thread; each scope restores the outer
 * loop, so scopes must end in reverse order.
 */
#include "modal_input.h"

namespace winapi {
namespace {
thread_local ModalInput* active = nullptr;
thread_local POINT lastPoint;
}  // namespace

ModalInput* activeModalInput()
{
    return active;
}

ModalInputScope::ModalInputScope(ModalInput& input) : outer_(active)
{
    active = &input;
}

ModalInputScope::~ModalInputScope()
{
    active = outer_;
}

POINT lastMessagePoint()
{
    return lastPoint;
}

void setLastMessagePoint(POINT point)
{
    lastPoint = point;
}

}  // namespace winapi
