#pragma once
// What every test program sets up before Qt starts.

#include <cstdlib>

#include <sys/stat.h>

// Qt's offscreen platform unless the environment names another; and since Qt wants a private
// runtime folder, a run outside a desktop session gets one in the build folder, made once and
// used again by every later run.
inline void prepareTestEnvironment()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
        return;
    mkdir(TEST_RUNTIME_DIR, 0700);
    chmod(TEST_RUNTIME_DIR, 0700);
    setenv("XDG_RUNTIME_DIR", TEST_RUNTIME_DIR, 1);
}
