// The program's real form on a real display, whose chart changes on commands read from standard
// input, one a line, so that a test can watch assistive technology being told of each change:
//   clear                  empties Series1
//   add <value> <label>    adds a point to Series1
//   title <text>           makes text the chart's one title line
// The form closes when standard input ends.
#include <iostream>
#include <sstream>
#include <string>

#include <QSocketNotifier>

#include "Unit1.h"
#include "ui/application.h"

namespace {

void run(const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "clear") {
        Form1->Series1->Clear();
    } else if (command == "add") {
        double value = 0;
        std::string label;
        words >> value >> label;
        Form1->Series1->Add(value, label);
    } else if (command == "title") {
        std::string text;
        std::getline(words >> std::ws, text);
        Form1->Chart1->Title->Text->Clear();
        Form1->Chart1->Title->Text->Add(text);
    } else {
        std::cerr << "commanded_form: unknown command '" << line << "'\n";
    }
}

}  // namespace

int main()
{
    ui::Application->Initialize();
    ui::Application->CreateForm(Form1);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        std::string line;
        do {
            if (!std::getline(std::cin, line)) {
                input.setEnabled(false);
                Form1->Close();
                return;
            }
            run(line);
        } while (std::cin.rdbuf()->in_avail() > 0);
    });
    ui::Application->Run();
    return 0;
}
