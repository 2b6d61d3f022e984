#pragma once
// Windows are the program's widgets; a handle is a widget seen through the window system's eyes.

#include "winapi/types.h"

class QWidget;

namespace winapi {

inline HWND handleOf(QWidget* widget)
{
    return reinterpret_cast<HWND>(widget);
}

inline QWidget* widgetOfHandle(HWND window)
{
    return reinterpret_cast<QWidget*>(window);
}

}  // namespace winapi
