#pragma once

#include <windows.h>

// The chart's window class: a title, a left axis from 0 to 50 with dotted grid lines, and four
// random bars A to D, drawn with GDI into an off-screen bitmap and shown in one copy.
void registerBarChartClass(HINSTANCE instance);

constexpr const wchar_t* barChartClass = L"BaselineBarChart";
