// Where the program's own part of its start-up goes, step by step up to its first painted frame,
// timed inside one process as the program takes the steps: the application's set-up, the form
// built from its description with every window, and the form shown until each window has
// painted. Before them, a window of the system's own class is made and destroyed, since any
// program's first window costs the system's setting up its display, which is not the form's.
// Prints a line for each step: its name and milliseconds.
#include <cstdio>

#include "Unit1.h"
#include "ui/application.h"

#include <windows.h>

namespace {

double millisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main()
{
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    DestroyWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    const double display = millisecondsSince(start);
    ui::Application->Initialize();
    const double initialized = millisecondsSince(start);
    ui::Application->CreateForm(Form1);
    const double created = millisecondsSince(start);
    Form1->Show();
    RedrawWindow(reinterpret_cast<HWND>(Form1->Handle()), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const double painted = millisecondsSince(start);
    std::printf("display %.3f\ninitialize %.3f\ncreate %.3f\nshow %.3f\n", display, initialized - display,
                created - initialized, painted - created);
    return 0;
}
