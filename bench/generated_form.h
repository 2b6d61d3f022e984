#pragma once
// Forms of any number of the standard controls, described the way the program's own form is, for
// the benchmarks that show how costs grow with the number of controls.

#include <string>

#include "Unit1.h"
#include "ui/form.h"

enum class Arrangement {
    Flat,     // every control on the form itself
    Grouped,  // all but the dragged one on a panel of their own
};

// The description of a form 1000 pixels wide with the given number of the standard controls:
// the last one, a panel, alone in a band at the top, where it is dragged; the others in a grid
// below. Each control's press runs the program's own handler.
std::string generatedFormDescription(int controls, Arrangement arrangement = Arrangement::Flat);

// The description of a form holding one check-list box of the given number of items.
std::string generatedListDescription(int items);

class TGeneratedForm : public ui::TForm {
public:
    // The program's form provides the press handler, so a drag here is the program's own drag.
    TGeneratedForm(TForm1& program, const std::string& description);
};
