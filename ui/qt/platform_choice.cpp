/*
 * Reads the session's environment to decide which Qt platforms to try, and words the error for
 * when none can be opened. Both functions read the variables afresh at each call and let
 * QT_QPA_PLATFORM outrank the two display variables.
 */
#include "platform_choice.h"

#include <cstdlib>

namespace ui {
namespace {

// An unset variable and an empty one look the same to the callers, so DISPLAY="" counts as no
// display.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string preferredPlatforms()
{
    if (!environment("QT_QPA_PLATFORM").empty())
        return {};
    const bool x11 = !environment("DISPLAY").empty();
    const bool wayland = !environment("WAYLAND_DISPLAY").empty();
    if (x11 && wayland)
        return "xcb;wayland";
    if (x11)
        return "xcb";
    if (wayland)
        return "wayland";
    // As with a platform the user has chosen, an empty result means there is no preference to
    // impose.
    return {};
}

std::string noDisplayMessage(const std::string& program)
{
    const std::string advice = "; run it inside a desktop session, or set DISPLAY to a running X server";
    const std::string chosen = environment("QT_QPA_PLATFORM");
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (!chosen.empty())
        return program + ": cannot start on the platform \"" + chosen + "\" chosen by QT_QPA_PLATFORM"
               + (x11.empty() ? std::string() : " (DISPLAY=" + x11 + ")")
               + (wayland.empty() ? std::string() : " (WAYLAND_DISPLAY=" + wayland + ")") + advice;
    // Past this test at least one display is set, so tried below is never empty.
    if (x11.empty() && wayland.empty())
        return program + ": no display: neither DISPLAY nor WAYLAND_DISPLAY is set" + advice;
    std::string tried;
    if (!x11.empty())
        tried = "the X display \"" + x11 + "\" (DISPLAY)";
    // The std::string makes this a concatenation, as two literals cannot be added. With DISPLAY :0
    // and WAYLAND_DISPLAY wayland-0, tried reads: the X display ":0" (DISPLAY) or the Wayland
    // display "wayland-0" (WAYLAND_DISPLAY).
    if (!wayland.empty())
        tried += (tried.empty() ? "" : " or ") + std::string("the Wayland display \"") + wayland + "\" (WAYLAND_DISPLAY)";
    return program + ": cannot open " + tried + ": no display server answers there" + advice;
}

}  // namespace ui
