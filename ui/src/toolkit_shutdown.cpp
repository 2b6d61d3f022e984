/*
 * Destroys the QApplication, on Wayland with a second thread that ends the process if the
 * destructor overruns its deadline.
 */
#include "toolkit_shutdown.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <QApplication>

namespace ui {
namespace {

using namespace std::chrono_literals;

constexpr auto waylandShutdownDeadline = 1s;

}  // namespace

void shutDownToolkit(std::unique_ptr<QApplication>& toolkit)
{
    if (!toolkit)
        return;
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        toolkit.reset();
        return;
    }
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread deadline([&] {
        std::unique_lock lock(mutex);
        // The predicate also covers a teardown that ends before this thread waits, when the
        // notification has no listener.
        if (!finished.wait_for(lock, waylandShutdownDeadline, [&] { return done; })) {
            // _Exit runs no destructors or exit handlers, so buffered output is written out first.
            std::fflush(nullptr);
            std::_Exit(0);
        }
    });
    toolkit.reset();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    deadline.join();
}

}  // namespace ui
