// Cost of one tick of each timer on a typical filled state, and of the
// number-text functions the ticks are made of. Each name starts with the
// working precision it ran on: x87/ for the hardware's long double, soft/
// for SoftExtended (bench/CMakeLists.txt builds both on x87 machines).
#include <benchmark/benchmark.h>

#include "core/advice.h"
#include "core/calculator.h"
#include "core/numbertext.h"

#if LEDCALC_X87_EXTENDED
#define MODE "x87/"
#else
#define MODE "soft/"
#endif

namespace {

core::CalculatorFields knownValues() {
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox1 = true;
    f.LEDI = "20";
    f.LEDU = "2";
    f.Gerilim = "12";
    f.LEDs = "3";
    return f;
}

core::CalculatorFields ledType() {
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox2 = true;
    f.LEdtip = "Standart Yeşil 5mm";
    f.Ledss = "2";
    f.gerilim2 = "12";
    return f;
}

template <core::CalculatorFields (*State)(), bool (*Tick)(core::CalculatorFields&)>
void BM_Tick(benchmark::State& state) {
    core::CalculatorFields f = State();
    Tick(f);  // the window calls the tick over and over on a settled state
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tick(f));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Tick<knownValues, core::checkTick>)->Name(MODE "checkTick/knownValues");
BENCHMARK(BM_Tick<ledType, core::checkTick>)->Name(MODE "checkTick/ledType");
BENCHMARK(BM_Tick<knownValues, core::calculationTick>)->Name(MODE "calculationTick/knownValues");
BENCHMARK(BM_Tick<ledType, core::calculationTick>)->Name(MODE "calculationTick/ledType");

void BM_ParseReal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::parseReal("13,8"));
}
BENCHMARK(BM_ParseReal)->Name(MODE "parseReal");

void BM_ParseInteger(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::parseInteger("3"));
}
BENCHMARK(BM_ParseInteger)->Name(MODE "parseInteger");

void BM_GeneralNumberText(benchmark::State& state) {
    core::Extended value = state.range(0) ? core::Extended(3) / 10 : 300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(core::generalNumberText(value));
    }
}
BENCHMARK(BM_GeneralNumberText)->Name(MODE "generalNumberText")->Arg(0)->Arg(1);

void BM_GroupedFixedText(benchmark::State& state) {
    core::Extended value = core::Extended(3) / 10000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(core::groupedFixedText(value));
    }
}
BENCHMARK(BM_GroupedFixedText)->Name(MODE "groupedFixedText");

void BM_TrimTrailingZeros(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::TrimTrailingZeros("2.147.483,6470000000"));
}
BENCHMARK(BM_TrimTrailingZeros)->Name(MODE "TrimTrailingZeros");

// The ohm field's advice, which every calculation tick writes beside its
// results (its cost is part of the calculation tick's figure).
void BM_AdviceText(benchmark::State& state) {
    const core::Circuit typical = {core::Mode::KnownValues, 12, 2, 3, 0.02};
    for (auto _ : state) benchmark::DoNotOptimize(core::adviceText(*core::resistorAdvice(typical, 300)));
}
BENCHMARK(BM_AdviceText);

}  // namespace
