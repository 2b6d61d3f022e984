/*
 * Creates the main form into Form1 and runs the message loop; an escaping standard exception is
 * shown and gives exit code 1.
 */
#include <exception>

#include "Unit1.h"
#include "ui/application.h"

using ui::Application;

int main()
{
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
        return 1;
    }
    return 0;
}
