// Cost of one tick of each timer on a typical filled state, and of the
// number-text functions the ticks are made of. Each name starts with the
// working precision it ran on: x87/ for the hardware's long double, soft/
// for SoftExtended (bench/CMakeLists.txt builds both on x87 machines).
#include <benchmark/benchmark.h>

#include "core/advice.h"
#include "core/calculator.h"
#include "core/ledstrings.h"
#include "core/numbertext.h"
#include "core/standarddetails.h"
#include "core/tolerance.h"

#if LEDCALC_X87_EXTENDED
#define MODE "x87/"
#else
#define MODE "soft/"
#endif

namespace {

// The typical use of each mode. Not tests/fields.h: this file is compiled
// twice into one program (the second time with core renamed core_soft),
// and that header's inline functions would then be defined twice under one
// name with two different results; these have internal linkage.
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
    const core::CalculatorFields typical = knownValues();
    for (auto _ : state) benchmark::DoNotOptimize(core::adviceText(*core::resistorAdvice(typical)));
}
BENCHMARK(BM_AdviceText);

// What the tolerance tab works out after one change (a calculation tick,
// another series or a key in a tolerance field): both tolerance fields
// read, the worst case and every text of it. Arg 0 is the typical use;
// arg 1 the costliest case, 3,3 V and one 3 V LED, where the warning also
// tells that the LEDs may stay dark.
void BM_ToleranceTexts(benchmark::State& state) {
    core::CalculatorFields f = knownValues();
    if (state.range(0) == 1) {
        f.LEDU = "3";
        f.LEDs = "1";
        f.Gerilim = "3,3";
    }
    core::calculationTick(f);
    for (auto _ : state) {
        const auto supply = core::readTolerance(core::ToleranceInput::Supply, "5");
        const auto leds = core::readTolerance(core::ToleranceInput::LedVoltage, "10");
        core::Tolerances tolerances;
        tolerances.supplyPercent = *supply.percent;
        tolerances.ledVoltagePercent = *leds.percent;
        benchmark::DoNotOptimize(core::toleranceTexts(f, core::E24, tolerances));
    }
}
BENCHMARK(BM_ToleranceTexts)->Name(MODE "toleranceTexts")->Arg(0)->Arg(1);

// Everything the details window's standard-value tab shows, worked out once
// per tick while the window is open: both neighbours in the series, their
// bands, power split and texts.
void BM_StandardDetails(benchmark::State& state) {
    core::CalculatorFields f = knownValues();
    core::calculationTick(f);
    const core::ResistorSeries& series = state.range(0) == 24 ? core::E24 : core::E192;
    for (auto _ : state) benchmark::DoNotOptimize(core::standardDetails(f, series));
}
BENCHMARK(BM_StandardDetails)->Name(MODE "StandardDetails")->Arg(24)->Arg(192);

// The "LED Dizisi" tab's plan and its text, which it works out after every
// calculation tick: 1000 LEDs of 2 V on 12 V (200 strings of 5, one
// calculation for the longest string and one to show it is the longest),
// and 1000 on 5 V with a length that leaves a rest (two groups).
void BM_PlanStrings(benchmark::State& state) {
    core::CalculatorFields f = knownValues();
    const core::StringRequest request{1000, state.range(0) ? std::optional(3) : std::nullopt, 2000};
    if (state.range(0)) f.Gerilim = "7";
    for (auto _ : state) {
        const auto plan = core::planStrings(f, request, core::E24);
        benchmark::DoNotOptimize(core::planText(plan));
    }
}
BENCHMARK(BM_PlanStrings)->Name(MODE "planStrings/1000")->Arg(0)->Arg(1);

}  // namespace
