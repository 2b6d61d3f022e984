#pragma once
// What the test's stand-in for the system's UI Automation library was asked to raise.

#include <windows.h>

struct StandInNotification {
    HWND window;  // of the provider it was raised on
    int kind;
    int processing;
    wchar_t text[128];
    wchar_t activity[64];
};

// The notifications raised so far, oldest first, and how many.
using StandInNotifications = const StandInNotification* (*)(int* count);
