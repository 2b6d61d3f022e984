// Builds a form from the description compiled into it, on Qt's offscreen platform, as the program
// does at start, and says where a bad description goes wrong as <file>:<line>:<column>, so that
// the build stops there instead of the program at its start.
// Compiled once for each form class: FORM_HEADER declares FORM_CLASS.
// Usage: form-check <description file, as it is to be named in the message>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

#include "ui/application.h"
#include "ui/form_description_error.h"
#include FORM_HEADER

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

// Builds the form; what went wrong as the part of a compiler's message after the file name
// ("<line>:<column>: error: ..."), or nothing when nothing did.
std::string formProblem()
{
    const QuietStandardError quiet;
    try {
        ui::Application->Initialize();
        ui::TComponent::Free(new FORM_CLASS(nullptr));
    } catch (const ui::FormDescriptionError& error) {
        return std::to_string(error.line()) + ':' + std::to_string(error.column()) + ": error: " + error.problem();
    } catch (const std::exception& error) {
        return std::string(" error: the form could not be built: ") + error.what();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: form-check <description file>\n";
        return 2;
    }
    const RuntimeFolder runtime;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    const std::string problem = formProblem();
    ui::Application->Finalize();
    if (problem.empty())
        return EXIT_SUCCESS;
    std::cerr << argv[1] << ':' << problem << '\n';
    return EXIT_FAILURE;
}
