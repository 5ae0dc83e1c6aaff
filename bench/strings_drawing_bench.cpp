// What the "LED Dizisi" tab's circuit costs to paint: the most strings it
// draws in full (60 LEDs of 2 V on 12 V: 12 strings of 5) and a plan with
// more (200 strings, the first ten and the note), rendered into an image
// of the drawing's size as a repaint does. Also the whole update that a
// calculation tick brings on the typical inputs (3 LEDs, one string): the
// plan, its text and the tab's repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/ledstrings.h"
#include "details/circuitdrawing.h"
#include "details/stringstab.h"
#include "tests/fields.h"

namespace {

QApplication& application() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "strings_drawing_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

// 20 mA, 2 V, 3 LEDs on 12 V: one string.
core::CalculatorFields typical() { return testfields::knownValues("20", "2", "3", "12"); }

void BM_StringsRepaint(benchmark::State& state) {
    application();
    details::CircuitDrawing drawing;
    drawing.resize(drawing.sizeHint());
    const auto plan = core::planStrings(typical(), {std::int32_t(state.range(0)), {}, {}}, core::E24);
    drawing.setPlan(plan, QString::fromStdString(core::planText(plan)));
    QImage image(drawing.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        drawing.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetLabel(std::to_string(drawing.drawnStrings().size()) + " strings drawn");
}
BENCHMARK(BM_StringsRepaint)->Arg(60)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StringsTabUpdate(benchmark::State& state) {
    application();
    const details::DetailsInputs inputs{typical(), &core::E24};
    details::StringsTab tab(inputs);
    tab.resize(640, 460);
    QImage image(tab.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        tab.follow();
        tab.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_StringsTabUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
