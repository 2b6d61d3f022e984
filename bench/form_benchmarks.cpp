// In-process costs of the program's form next to the same window written the usual Qt way:
// building it, laying out its chart and painting the chart at its design size. Each benchmark
// runs inside the application object, as the program does; starting it twice does nothing.
#include <benchmark/benchmark.h>

#include <QImage>

#include "Unit1.h"
#include "baseline_window.h"
#include "chart/layout.h"
#include "chart/qt/text_measure.h"
#include "generated_form.h"
#include "synthetic_input.h"
#include "ui/application.h"
#include "ui/qt/window.h"

namespace {

const QSize chartSize{251, 145};

// The program's form, created as the application creates it (its OnCreate fills the chart) and
// freed the way its owner would.
class BuiltForm {
public:
    BuiltForm()
    {
        ui::Application->Initialize();
        form_ = new TForm1(nullptr);
        form_->AfterConstruction();
    }
    ~BuiltForm() { ui::TComponent::Free(form_); }
    BuiltForm(const BuiltForm&) = delete;
    BuiltForm& operator=(const BuiltForm&) = delete;
    TForm1* operator->() const { return form_; }

private:
    TForm1* form_ = nullptr;
};

void buildForm(benchmark::State& state)
{
    for (auto _ : state)
        BuiltForm form;
}
BENCHMARK(buildForm)->Unit(benchmark::kMicrosecond);

void buildBaselineWindow(benchmark::State& state)
{
    ui::Application->Initialize();
    for (auto _ : state)
        BaselineWindow window;
}
BENCHMARK(buildBaselineWindow)->Unit(benchmark::kMicrosecond);

void layOutChart(benchmark::State& state)
{
    const BuiltForm form;
    for (auto _ : state)
        benchmark::DoNotOptimize(chart::layOutChart(*form->Chart1, {chartSize.width(), chartSize.height()}, chart::QtTextMeasure()));
}
BENCHMARK(layOutChart)->Unit(benchmark::kMicrosecond);

// Painting goes through the widget, which keeps its layout between paints: this is the drawing
// alone, as when controls move over the chart on screen.
void paintChart(benchmark::State& state)
{
    const BuiltForm form;
    QImage image(chartSize, QImage::Format_RGB32);
    for (auto _ : state)
        ui::widgetOf(*form->Chart1)->render(&image);
}
BENCHMARK(paintChart)->Unit(benchmark::kMicrosecond);

void paintBaselineChart(benchmark::State& state)
{
    ui::Application->Initialize();
    BaselineWindow window;
    QWidget* chart = window.childAt(40, 230);
    QImage image(chartSize, QImage::Format_RGB32);
    for (auto _ : state)
        chart->render(&image);
}
BENCHMARK(paintBaselineChart)->Unit(benchmark::kMicrosecond);

// Builds the described form again and again, timing only the building: Qt's teardown of a widget
// searches the queue of posted events, which holds some for each of the form's widgets until an
// event loop has run, and so grows with the square of their number.
void buildGenerated(benchmark::State& state, const std::string& description)
{
    const BuiltForm program;
    for (auto _ : state) {
        auto* form = new TGeneratedForm(*program.operator->(), description);
        state.PauseTiming();
        ui::TComponent::Free(form);
        state.ResumeTiming();
    }
}

// How building grows with the number of controls.
void buildGeneratedForm(benchmark::State& state)
{
    buildGenerated(state, generatedFormDescription(static_cast<int>(state.range(0))));
}
BENCHMARK(buildGeneratedForm)->Arg(6)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A generated form on screen, with the panel that is dragged alone in the band at its top.
class ShownGeneratedForm {
public:
    ShownGeneratedForm(int controls, Arrangement arrangement)
        : form_(*program_.operator->(), generatedFormDescription(controls, arrangement)), input(*ui::widgetOf(form_))
    {
        form_.Show();
        QCoreApplication::processEvents();
        dragged = ui::widgetOf(*form_.Controls(form_.ControlCount() - 1));
        grip = dragged->mapTo(ui::widgetOf(form_), dragged->rect().center());
    }

    // Back and forth along the band.
    static QPoint offset(int step) { return {step % 400 < 200 ? step % 200 : 200 - step % 200, 0}; }

private:
    const BuiltForm program_;
    TGeneratedForm form_;

public:
    SyntheticInput input;
    QWidget* dragged = nullptr;
    QPoint grip;
};

// One pointer move of a drag through the program's message retrieval, its hook and the move loop,
// then (with repaint set) the repaint it causes, as on screen. The move loop runs inside the
// press, so the moves are made from inside it. Grouped, the dragged panel shares the form with one
// other control only, so that Qt's own cost of moving it stays the same and any growth is ours.
void dragOnGeneratedForm(benchmark::State& state, Arrangement arrangement, bool repaint)
{
    ShownGeneratedForm shown(static_cast<int>(state.range(0)), arrangement);
    auto& input = shown.input;
    input.postCall([&] {
        int step = 0;
        for (auto _ : state) {
            input.sendMouse(QEvent::MouseMove, shown.grip + ShownGeneratedForm::offset(step++), Qt::NoButton,
                            Qt::LeftButton);
            if (repaint)
                QCoreApplication::processEvents();
        }
        input.sendMouse(QEvent::MouseButtonRelease, shown.grip, Qt::LeftButton, Qt::NoButton);
    });
    input.sendMouse(QEvent::MouseButtonPress, shown.grip, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
}
BENCHMARK_CAPTURE(dragOnGeneratedForm, grouped, Arrangement::Grouped, false)
    ->Arg(6)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragOnGeneratedForm, grouped_repaint, Arrangement::Grouped, true)
    ->Arg(6)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragOnGeneratedForm, flat, Arrangement::Flat, false)
    ->Arg(6)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragOnGeneratedForm, flat_repaint, Arrangement::Flat, true)
    ->Arg(6)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// How building a list grows with its items: from the description's text to the platform's list.
void buildGeneratedList(benchmark::State& state)
{
    buildGenerated(state, generatedListDescription(static_cast<int>(state.range(0))));
}
BENCHMARK(buildGeneratedList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same moves made by Qt alone, as any Qt program moves a widget: what a drag costs the toolkit
// itself, which grows with the widgets the moved one shares its parent with.
void moveOnGeneratedForm(benchmark::State& state, bool repaint)
{
    ShownGeneratedForm shown(static_cast<int>(state.range(0)), Arrangement::Flat);
    const QPoint start = shown.dragged->pos();
    int step = 0;
    for (auto _ : state) {
        shown.dragged->move(start + ShownGeneratedForm::offset(step++));
        if (repaint)
            QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(moveOnGeneratedForm, flat, false)->Arg(6)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(moveOnGeneratedForm, flat_repaint, true)->Arg(6)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
