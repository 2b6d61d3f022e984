// Builds a form from the description compiled into it, on Qt's offscreen platform, as the program
// does at start, and says where a bad description goes wrong as <file>:<line>:<column>, so that
// the build stops there instead of the program at its start.
// Compiled once for each form class: FORM_HEADER declares FORM_CLASS.
// Usage: form-check <description file, as it is to be named in the message>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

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
    // What the form says to a user at start (missing fonts) is not for the build's output either.
    std::ostringstream userNotes;
    std::streambuf* const errors = std::cerr.rdbuf(userNotes.rdbuf());
    int status = EXIT_SUCCESS;
    try {
        ui::Application->Initialize();
        ui::TComponent::Free(new FORM_CLASS(nullptr));
    } catch (const ui::FormDescriptionError& error) {
        std::cerr.rdbuf(errors);
        std::cerr << argv[1] << ':' << error.line() << ':' << error.column() << ": error: " << error.problem() << '\n';
        status = EXIT_FAILURE;
    }
    std::cerr.rdbuf(errors);
    ui::Application->Finalize();
    return status;
}
