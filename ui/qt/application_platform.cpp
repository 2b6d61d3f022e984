#include <climits>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include "crisp_frame_style.h"
#include "platform.h"
#include "toolkit_shutdown.h"
#include "toolkit_start.h"
#include "winapi/qt/message_retrieval.h"

namespace ui {
namespace {

std::string executablePath()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return "application";
    return std::string(path, static_cast<std::size_t>(length));
}

// The program's icon, when it carries one, comes in several sizes as MAINICON-<size>.png.
void loadIcon()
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

class QtApplication final : public ApplicationPlatform {
public:
    QtApplication()
    {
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

    ~QtApplication() override { shutDownToolkit(qt_); }
    QtApplication(const QtApplication&) = delete;
    QtApplication& operator=(const QtApplication&) = delete;

    void run() override { QApplication::exec(); }
    void quit() override { QCoreApplication::exit(0); }

    void showError(const std::string& message) override
    {
        if (QGuiApplication::platformName() != "offscreen")
            QMessageBox::critical(nullptr, QCoreApplication::applicationName(), QString::fromStdString(message));
    }

private:
    std::unique_ptr<QApplication> qt_;
    std::string programPath_;
    std::vector<char*> arguments_;
    int argumentCount_ = 1;
};

}  // namespace

std::unique_ptr<ApplicationPlatform> startApplicationPlatform()
{
    return std::make_unique<QtApplication>();
}

// Qt keeps a widget's place and size within this.
int windowExtentLimit()
{
    return QWIDGETSIZE_MAX;
}

}  // namespace ui
