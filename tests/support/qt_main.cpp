// Runs a test program's tests inside a plain Qt application, for the layers under the class
// library; message retrieval starts as the application object would start it.
#include <gtest/gtest.h>

#include <QApplication>

#include "test_environment.h"
#include "winapi/qt/message_retrieval.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    prepareTestEnvironment();
    QApplication application(argc, argv);
    winapi::startMessageRetrieval();
    return RUN_ALL_TESTS();
}
