#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform.h"
#include "ui/win32/conversions.h"

#include <commctrl.h>
#include <objbase.h>

namespace ui {
namespace {

class Win32Application final : public ApplicationPlatform {
public:
    Win32Application()
    {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&classes);
        // Assistive technology in other processes reaches the windows' accessible objects through COM.
        com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    }

    ~Win32Application() override
    {
        if (com_)
            CoUninitialize();
    }
    Win32Application(const Win32Application&) = delete;
    Win32Application& operator=(const Win32Application&) = delete;

    // Tab and Shift+Tab go through the controls of the window a message is for, as in a dialog.
    void run() override
    {
        MSG msg;
        while (!quitting_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            const HWND topLevel = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
            if (topLevel != nullptr && IsDialogMessageW(topLevel, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // A move loop running inside the message loop ends when it loses the capture, and the
    // keyboard menu (Alt alone opens it, also during a move, inside the move loop) when it is
    // ended; either may take the quit message for itself, so the loop above also ends on
    // quitting_.
    void quit() override
    {
        quitting_ = true;
        EndMenu();
        if (const HWND captured = GetCapture())
            SendMessageW(captured, WM_CANCELMODE, 0, 0);
        PostQuitMessage(0);
    }

    void showError(const std::string& message) override
    {
        MessageBoxW(nullptr, wideText(message).c_str(), L"moveform", MB_OK | MB_ICONERROR);
    }

private:
    bool com_ = false;
    bool quitting_ = false;
};

}  // namespace

std::unique_ptr<ApplicationPlatform> startApplicationPlatform()
{
    return std::make_unique<Win32Application>();
}

// Window coordinates travel in messages as 16-bit signed numbers.
int windowExtentLimit()
{
    return SHRT_MAX;
}

}  // namespace ui

// What ends the program on an exception nothing caught: its message, then the abort. The C++
// runtime's default handler of that name would name the exception's type through its demangler,
// which is a larger part of the executable than this whole library.
void __gnu_cxx::__verbose_terminate_handler()
{
    std::fputs("moveform: ended by an error nothing handled", stderr);
    try {
        if (const std::exception_ptr error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        std::fputs(": ", stderr);
        std::fputs(error.what(), stderr);
    } catch (...) {
    }
    std::fputc('\n', stderr);
    std::abort();
}
