// Runs a test program's tests inside the class library's application object.
#include <gtest/gtest.h>

#include "test_environment.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    prepareTestEnvironment();
    ui::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    ui::Application->Finalize();
    return result;
}
