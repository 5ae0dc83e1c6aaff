// Cost of one tick of each timer on a typical filled state, and of the
// number-text functions the ticks are made of.
#include <benchmark/benchmark.h>

#include "core/calculator.h"
#include "core/numbertext.h"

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
BENCHMARK(BM_Tick<knownValues, core::checkTick>)->Name("checkTick/knownValues");
BENCHMARK(BM_Tick<ledType, core::checkTick>)->Name("checkTick/ledType");
BENCHMARK(BM_Tick<knownValues, core::calculationTick>)->Name("calculationTick/knownValues");
BENCHMARK(BM_Tick<ledType, core::calculationTick>)->Name("calculationTick/ledType");

void BM_ParseReal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::parseReal("13,8"));
}
BENCHMARK(BM_ParseReal);

void BM_ParseInteger(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::parseInteger("3"));
}
BENCHMARK(BM_ParseInteger);

void BM_GeneralNumberText(benchmark::State& state) {
    core::Extended value = state.range(0) ? core::Extended(3) / 10 : 300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(core::generalNumberText(value));
    }
}
BENCHMARK(BM_GeneralNumberText)->Arg(0)->Arg(1);

void BM_GroupedFixedText(benchmark::State& state) {
    core::Extended value = core::Extended(3) / 10000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(core::groupedFixedText(value));
    }
}
BENCHMARK(BM_GroupedFixedText);

void BM_TrimTrailingZeros(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::TrimTrailingZeros("2.147.483,6470000000"));
}
BENCHMARK(BM_TrimTrailingZeros);

}  // namespace
