#include "toolkit_shutdown.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QApplication>

namespace ui {
namespace {

using namespace std::chrono_literals;

constexpr auto waylandShutdownDeadline = 1s;

}  // namespace

void shutDownToolkit(std::unique_ptr<QApplication>& toolkit)
{
    // The deadline runs on until the process has ended, so that it also covers the toolkit's
    // exit-time clean-up after this returns; a process that ends in time takes it along.
    if (toolkit && QGuiApplication::platformName() == QLatin1String("wayland"))
        std::thread([] {
            std::this_thread::sleep_for(waylandShutdownDeadline);
            std::fflush(nullptr);
            std::_Exit(0);
        }).detach();
    toolkit.reset();
}

}  // namespace ui
