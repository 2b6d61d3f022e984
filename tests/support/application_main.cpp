// Runs a test program's tests inside the class library's application object, on whatever Qt
// platform the environment names (the offscreen one under ctest).
#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    ui::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    ui::Application->Finalize();
    return result;
}
