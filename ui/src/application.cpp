#include "ui/application.h"

#include <cstdio>

#include "exception_report.h"
#include "platform.h"

namespace ui {
namespace {

// Never destroyed by the exit handlers: when the toolkit itself calls exit() (the display went
// away), the toolkit's own statics are already gone by then, and tearing the forms and the
// toolkit down would crash.
TApplication& theApplication()
{
    static auto* application = new TApplication;
    return *application;
}

}  // namespace

TApplication* const Application = &theApplication();

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication()
{
    Finalize();
}

void TApplication::Initialize()
{
    if (platform_ == nullptr)
        platform_ = startApplicationPlatform();
}

void TApplication::Run()
{
    if (mainForm_ != nullptr && !terminated_ && platform_ != nullptr) {
        mainForm_->Show();
        platform_->run();
    }
    Finalize();
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (platform_ != nullptr)
        platform_->quit();
}

void TApplication::Finalize()
{
    DestroyComponents();
    mainForm_ = nullptr;
    platform_.reset();
}

void TApplication::ShowException(const std::exception& error)
{
    std::fputs(error.what(), stderr);
    std::fputc('\n', stderr);
    if (platform_ != nullptr)
        platform_->showError(error.what());
}

void reportHandlerException(const std::exception& error)
{
    Application->ShowException(error);
}

}  // namespace ui
