// Builds a form from the description compiled into it, out of sight, as the program does at
// start, and says where a bad description goes wrong as <file>:<line>:<column>, so that the build
// stops there instead of the program at its start.
// Compiled once for each form class: FORM_HEADER declares FORM_CLASS.
// Usage: form-check <description file, as it is to be named in the message>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "check_platform.h"
#include "ui/application.h"
#include "ui/form_description_error.h"
#include FORM_HEADER

namespace {

// Builds the form; what went wrong as the part of a compiler's message after the file name
// ("<line>:<column>: error: ..."), or nothing when nothing did.
std::string formProblem()
{
    const std::shared_ptr<void> quiet = quietStandardError();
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
    const std::shared_ptr<void> platform = prepareCheckPlatform();
    const std::string problem = formProblem();
    ui::Application->Finalize();
    if (problem.empty())
        return EXIT_SUCCESS;
    std::cerr << argv[1] << ':' << problem << '\n';
    return EXIT_FAILURE;
}
