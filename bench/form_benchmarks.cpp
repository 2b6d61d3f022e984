// In-process costs of the program's form next to the same window written the usual Qt way:
// building it, laying out its chart and painting the chart at its design size. Each benchmark
// runs inside the application object, as the program does; starting it twice does nothing.
#include <benchmark/benchmark.h>

#include <QImage>

#include "Unit1.h"
#include "baseline_window.h"
#include "chart/layout.h"
#include "ui/application.h"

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
        benchmark::DoNotOptimize(chart::layOutChart(*form->Chart1, chartSize));
}
BENCHMARK(layOutChart)->Unit(benchmark::kMicrosecond);

// Painting goes through the widget, so layout is part of it, as it is on screen.
void paintChart(benchmark::State& state)
{
    const BuiltForm form;
    QImage image(chartSize, QImage::Format_RGB32);
    for (auto _ : state)
        form->Chart1->Widget()->render(&image);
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

}  // namespace

BENCHMARK_MAIN();
