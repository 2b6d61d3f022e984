/*
 * Writes form descriptions as text and builds forms from them. The grid form cycles through the
 * control kinds and ends with one panel for dragging; the list form holds a single check list.
 * TGeneratedForm reads such a text and binds its one handler name to the program's form, so
 * presses here run that form's code.
 */
#include "generated_form.h"

#include <array>

namespace {

// Each class with the settings the program's form gives it.
struct ControlKind {
    const char* className;
    const char* settings;
};

// Grid controls take these in turn, and the dragged control relies on the first entry being the
// panel.
constexpr std::array<ControlKind, 5> kinds{{
    {"TPanel", "Caption = 'Panel'\nColor = clGray\nParentBackground = False\n"},
    {"TButton", "Caption = 'Button'\n"},
    {"TBitBtn", "Caption = 'BitBtn'\nDoubleBuffered = True\nParentDoubleBuffered = False\n"},
    {"TScrollBox", "Color = clWhite\nParentColor = False\n"},
    {"TCheckListBox", "ItemHeight = 12\nItems.Strings = ('AAA' 'BBB')\n"},
}};

// 40 columns of 25 pixels fill the form's width of 1000. At 1000 controls the grid holds 999,
// which need 25 rows or 450 pixels and fit in the 460 below gridTop.
constexpr int columns = 40;
constexpr int cellWidth = 25;
constexpr int cellHeight = 18;
constexpr int gridTop = 100;

std::string control(const std::string& name, const ControlKind& kind, int left, int top, int tabOrder)
{
    // The object is left open; the caller appends its "end".
    return "object " + name + ": " + kind.className + "\nLeft = " + std::to_string(left) +
           "\nTop = " + std::to_string(top) + "\nWidth = " + std::to_string(cellWidth - 2) +
           "\nHeight = " + std::to_string(cellHeight - 2) + "\n" + kind.settings +
           "TabOrder = " + std::to_string(tabOrder) + "\nOnMouseDown = Panel1MouseDown\n";
}

}  // namespace

std::string generatedFormDescription(int controls, Arrangement arrangement)
{
    const bool grouped = arrangement == Arrangement::Grouped;
    // The colour is 0x00BBGGRR in decimal: 13489874 is red 210, green 214, blue 205.
    std::string text = "object Generated: TGeneratedForm\nClientWidth = 1000\nClientHeight = 560\n"
                       "Color = 13489874\nFont.Name = 'ＭＳ Ｐゴシック'\nFont.Height = -12\n";
    if (grouped)
        text += "object Group: TPanel\nLeft = 0\nTop = " + std::to_string(gridTop) +
                "\nWidth = 1000\nHeight = 460\nTabOrder = 0\n";
    // Places are relative to the parent, so inside the group, which itself sits at gridTop, the
    // grid starts at 0.
    const int gridOrigin = grouped ? 0 : gridTop;
    // One control is kept back for the dragged panel: a count of 6 gives Control0 to Control4, one
    // of each kind, and a count of 1 gives no grid at all.
    for (int index = 0; index + 1 < controls; ++index) {
        // Index 45 falls in column 5 of row 1: left 2 + 5 * 25 = 127 and, ungrouped, top 100 + 18
        // = 118.
        text += control("Control" + std::to_string(index), kinds[static_cast<std::size_t>(index) % kinds.size()],
                        2 + (index % columns) * cellWidth, gridOrigin + (index / columns) * cellHeight, index) +
                "end\n";
    }
    if (grouped)
        text += "end\n";
    // The one that is dragged is a panel, which has no inner parts of its own to press on.
    if (controls > 0)
        text += control("Dragged", kinds[0], 10, 10, grouped ? 1 : controls - 1) + "end\n";
    return text + "end\n";
}

std::string generatedListDescription(int items)
{
    std::string text = "object Generated: TGeneratedForm\nobject List: TCheckListBox\nWidth = 200\nHeight = 300\n"
                       "ItemHeight = 12\nItems.Strings = (\n";
    for (int item = 0; item < items; ++item)
        text += "'Item " + std::to_string(item) + "'\n";
    // The two ends close the list and then the form.
    return text + ")\nend\nend\n";
}

TGeneratedForm::TGeneratedForm(TForm1& program, const std::string& description) : TForm(nullptr)
{
    // No fields are bound. The handler points at program, which must therefore outlive the presses
    // on this form.
    ReadDescription(description,
                    {"TGeneratedForm", {}, {ui::handler("Panel1MouseDown", &program, &TForm1::Panel1MouseDown)}});
}
