// What one tick costs on the window's thread: reading the controls into
// the core's fields, the core tick itself and the guarded write-back, on a
// settled state where nothing changes (the check tick after which the check
// timer rests, and every calculation tick on unchanged inputs).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "Unit1.h"
#include "ui/editfield.h"

namespace {

struct Window {
    Window() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "window_tick_bench";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        led = new TLED;
        led->Timer1->rest();  // the benchmark calls the handlers itself
        led->Timer2->stop();
        led->LEDI->setText("20");
        led->LEDU->setText("2");
        led->Gerilim->setText("12");
        led->LEDs->setText("3");
        led->Timer2Timer(led->Timer2);
        led->Timer1Timer(led->Timer1);
    }
    QApplication* app;
    TLED* led;
};

Window& window() {
    static Window w;
    return w;
}

void BM_WindowCheckTick(benchmark::State& state) {
    TLED* led = window().led;
    for (auto _ : state) led->Timer2Timer(led->Timer2);
}
BENCHMARK(BM_WindowCheckTick);

void BM_WindowCalculationTick(benchmark::State& state) {
    TLED* led = window().led;
    for (auto _ : state) led->Timer1Timer(led->Timer1);
}
BENCHMARK(BM_WindowCalculationTick);

}  // namespace
