// Runs a test program's tests inside the class library's application object, on Qt's offscreen
// platform unless the environment names another.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>

#include "ui/application.h"

namespace {

// Qt wants a private runtime folder; a test run outside a desktop session gets one in the build
// folder, made once and used again by every later run.
void ensureRuntimeFolder()
{
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
        return;
    mkdir(TEST_RUNTIME_DIR, 0700);
    chmod(TEST_RUNTIME_DIR, 0700);
    setenv("XDG_RUNTIME_DIR", TEST_RUNTIME_DIR, 1);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ensureRuntimeFolder();
    ui::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    ui::Application->Finalize();
    return result;
}
