// Builds a form from the description compiled into it, on Qt's offscreen platform, as the program
// does at start, and says where a bad description goes wrong as <file>:<line>:<column>, so that
// the build stops there instead of the program at its start.
// Compiled once for each form class: FORM_HEADER declares FORM_CLASS.
// Usage: form-check <description file, as it is to be named in the message>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <QtGlobal>

#include "ui/application.h"
#include "ui/form_description_error.h"
#include FORM_HEADER

namespace {

// Qt's own notes (a missing runtime folder, say) are no concern of the build.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: form-check <description file>\n";
        return 2;
    }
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
