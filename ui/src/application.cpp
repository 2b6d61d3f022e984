#include "ui/application.h"

#include <climits>
#include <cstdio>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

#include "crisp_frame_style.h"
#include "exception_report.h"
#include "toolkit_shutdown.h"
#include "toolkit_start.h"
#include "winapi/qt/message_retrieval.h"

namespace ui {
namespace {

// Never destroyed by the exit handlers: when the toolkit itself calls exit() (the display went
// away), Qt's own statics are already gone by then, and tearing the forms and Qt down would crash.
TApplication& theApplication()
{
    static auto* application = new TApplication;
    return *application;
}

std::string executablePath()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return "application";
    return std::string(path, static_cast<std::size_t>(length));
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
    if (QApplication::instance() != nullptr)
        return;
    // Qt takes the application's name from the program's path; the program has no command line.
    programPath_ = executablePath();
    arguments_ = {programPath_.data(), nullptr};
    qt_ = startToolkit(argumentCount_, arguments_);
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    // Closing the main form ends the program; other windows closing do not.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new CrispFrameStyle);
    loadIcon();
    winapi::startMessageRetrieval();
}

void TApplication::Run()
{
    if (mainForm_ != nullptr && !terminated_) {
        mainForm_->Show();
        QApplication::exec();
    }
    Finalize();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::Finalize()
{
    DestroyComponents();
    mainForm_ = nullptr;
    shutDownToolkit(qt_);
}

void TApplication::ShowException(const std::exception& error)
{
    std::fprintf(stderr, "%s\n", error.what());
    if (QApplication::instance() != nullptr && QGuiApplication::platformName() != "offscreen")
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), QString::fromUtf8(error.what()));
}

// The program's icon, when it carries one, comes in several sizes as MAINICON-<size>.png.
void TApplication::loadIcon()
{
    QIcon icon;
    const QDir icons(":/icons");
    // Matched by hand: a name filter would compile a regular expression, whose library's pages
    // cost the program half a megabyte of memory.
    for (const QString& file : icons.entryList(QDir::Files)) {
        if (file.startsWith(QLatin1String("MAINICON-")) && file.endsWith(QLatin1String(".png")))
            icon.addFile(icons.filePath(file));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

void reportHandlerException(const std::exception& error)
{
    Application->ShowException(error);
}

}  // namespace ui
