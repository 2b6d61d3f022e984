// Feeds arbitrary text to the form-description reader, read into a throwaway form that publishes
// the same fields and handlers as the program's main form. A description the reader rejects must
// end in FormDescriptionError; anything else escaping, a crash or a sanitizer report is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QApplication>

#include "chart/chart.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/check_list_box.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace {

class FuzzForm : public ui::TForm {
public:
    FuzzForm() : TForm(nullptr) {}

    void read(std::string_view description)
    {
        ReadDescription(description, {
            "TForm1",
            {
                ui::field("BitBtn1", BitBtn1),
                ui::field("Button1", Button1),
                ui::field("Panel1", Panel1),
                ui::field("ScrollBox1", ScrollBox1),
                ui::field("CheckListBox1", CheckListBox1),
                ui::field("Chart1", Chart1),
            },
            {
                ui::handler("FormCreate", this, &FuzzForm::notified),
                ui::handler("FormDestroy", this, &FuzzForm::notified),
                ui::handler("Panel1MouseDown", this, &FuzzForm::mouseDown),
            },
        });
    }

private:
    void notified(ui::TObject*) {}
    void mouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {}

    ui::TBitBtn* BitBtn1 = nullptr;
    ui::TButton* Button1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TScrollBox* ScrollBox1 = nullptr;
    ui::TCheckListBox* CheckListBox1 = nullptr;
    chart::TChart* Chart1 = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application->Initialize();
    // libFuzzer ends with exit(); the toolkit must go before Qt's own statics do.
    std::atexit([] { ui::Application->Finalize(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto* form = new FuzzForm;
    try {
        form->read({reinterpret_cast<const char*>(data), size});
    } catch (const ui::FormDescriptionError&) {
        // Rejecting bad text is the reader's job; only how it rejects is under test.
    }
    ui::TComponent::Free(form);
    return 0;
}
