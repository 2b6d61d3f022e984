// Runs a test program's tests inside the class library's application object, on Qt's offscreen
// platform unless the environment names another.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    ui::Application->Finalize();
    return result;
}
