#pragma once

#include <exception>

namespace ui {

// What the application does with an exception that escaped an event handler: tell the user and
// go on running.
void reportHandlerException(const std::exception& error);

// Runs an event handler; what it throws is reported and goes no further.
template <class Call>
void callGuarded(Call&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        reportHandlerException(error);
    }
}

}  // namespace ui
