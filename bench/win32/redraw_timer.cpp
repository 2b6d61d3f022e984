// Times the repaint of the window titled Form1, and of each of its controls, as another program
// asks for it: RedrawWindow with RDW_UPDATENOW, which returns once the window, and its children,
// have painted. Prints one line per window: its name and the median in milliseconds.
// Usage: redraw-timer <rounds>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Target {
    const char* name;
    POINT inside;  // a point of the form's client area on the control, at its design place
};

constexpr Target controls[] = {
    {"Button1", {155, 18}},     {"BitBtn1", {72, 18}},     {"CheckListBox1", {70, 210}},
    {"Panel1", {113, 90}},      {"ScrollBox1", {113, 136}}, {"Chart1", {158, 295}},
};

double milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value;
    }();
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double medianRepaint(HWND window, int rounds)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        QueryPerformanceCounter(&end);
        times.push_back(milliseconds(start, end));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: redraw-timer <rounds>\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const HWND form = FindWindowW(nullptr, L"Form1");
    if (form == nullptr) {
        std::fprintf(stderr, "redraw-timer: no window titled Form1\n");
        return 1;
    }
    std::printf("Form1 %.3f\n", medianRepaint(form, rounds));
    for (const Target& control : controls) {
        const HWND window = ChildWindowFromPointEx(form, control.inside, CWP_SKIPINVISIBLE);
        if (window == nullptr || window == form) {
            std::fprintf(stderr, "redraw-timer: no control of Form1 at %ld, %ld\n", control.inside.x, control.inside.y);
            return 1;
        }
        std::printf("%s %.3f\n", control.name, medianRepaint(window, rounds));
    }
    return 0;
}
