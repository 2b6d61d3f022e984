// Feeds arbitrary text to the form-description reader, read into the program's own form class
// with its real fields and handlers. A description the reader rejects must end in
// FormDescriptionError; one it accepts is laid out and painted, charts included. Anything else
// escaping, a crash, a hang or a sanitizer report is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QImage>
#include <QWidget>

#include "Unit1.h"
#include "chart/layout.h"
#include "chart/qt/text_measure.h"
#include "ui/application.h"
#include "ui/form_description_error.h"
#include "ui/qt/window.h"

namespace {

// What a screen could show of a window: painting is clipped to it, however large the form says
// its controls are.
constexpr QSize canvasSize(640, 480);

void paint(QWidget& widget)
{
    QImage canvas(canvasSize, QImage::Format_RGB32);
    widget.render(&canvas, QPoint(), QRegion(canvas.rect()));
}

void layOutAndPaint(TForm1& form)
{
    paint(*ui::widgetOf(form));
    for (int index = 0; index < form.ComponentCount(); ++index) {
        if (auto* chart = dynamic_cast<chart::TChart*>(form.Components(index))) {
            chart::layOutChart(*chart, {chart->Width, chart->Height}, chart::QtTextMeasure());
            paint(*ui::widgetOf(*chart));
        }
    }
}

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
    TForm1* form = nullptr;
    try {
        form = new TForm1(nullptr, {reinterpret_cast<const char*>(data), size});
    } catch (const ui::FormDescriptionError&) {
        // Rejecting bad text is the reader's job; only how it rejects is under test.
        return 0;
    }
    layOutAndPaint(*form);
    ui::TComponent::Free(form);
    return 0;
}
