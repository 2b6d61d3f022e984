// The form check on Qt: the offscreen platform, no notes of Qt's, a runtime folder of its own,
// and the process's standard error silenced while the form is built.
#include "check_platform.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

namespace {

// Qt's own notes (a missing runtime folder, say) are no concern of the build.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Qt wants a private runtime folder. A build outside a desktop session has none, and Qt would
// leave one of its own behind in the temporary folder; the check makes one and removes it after.
class RuntimeFolder {
public:
    RuntimeFolder()
    {
        if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "form-check.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        made_ = pattern;
        setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
    }
    ~RuntimeFolder()
    {
        std::error_code ignored;
        if (!made_.empty())
            std::filesystem::remove_all(made_, ignored);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::filesystem::path made_;
};

// What the form says to a user at start (missing fonts) is no concern of the build either: it is
// written to the process's standard error, which this sends elsewhere for as long as it lives.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    ~QuietStandardError()
    {
        if (saved_ < 0)
            return;
        std::cerr.flush();
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

std::shared_ptr<void> prepareCheckPlatform()
{
    auto runtime = std::make_shared<RuntimeFolder>();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    return runtime;
}

std::shared_ptr<void> quietStandardError()
{
    return std::make_shared<QuietStandardError>();
}
