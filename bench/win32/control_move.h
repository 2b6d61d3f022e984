#pragma once

#include <windows.h>

// A press with any mouse button on a control starts the system's move loop on it, with the
// four-way arrow until the left button is released.
bool isButtonPress(UINT message);
void startMove(HWND control);
