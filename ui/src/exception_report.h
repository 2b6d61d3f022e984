#pragma once

#include <exception>

namespace ui {

// What the application does with an exception that escaped an event handler: tell the user and
// go on running.
void reportHandlerException(const std::exception& error);

}  // namespace ui
