#include "core/ledstrings.h"

#include "core/figuretext.h"
#include "core/numbertext.h"
#include "core/powersplit.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// The fields of the mode with the count replaced: the calculator's own
// result for a string of any length.
class StringCalculation {
public:
    explicit StringCalculation(const CalculatorFields& f) : fields_(f), count_(inputFieldsOf(modeOf(f)).count) {}

    // The mode's inputs as numbers, whatever the count field holds.
    std::optional<Circuit> circuit() {
        if (!count_) return std::nullopt;
        fields_.*count_ = "1";
        return circuitOf(fields_);
    }

    // The whole-ohm result of a calculation tick for `count` LEDs in
    // series; none when the tick fails.
    std::optional<std::int32_t> wholeOhms(std::int32_t count) {
        fields_.*count_ = std::to_string(count);
        if (!calculationTick(fields_)) return std::nullopt;
        return parseInteger(fields_.OEdit);
    }

private:
    CalculatorFields fields_;
    std::string CalculatorFields::*count_;
};

// What a string of `count` LEDs leaves for its resistor: the calculator's
// result must be above 0 Ω, and so must the voltage that the current with
// the standard value comes from.
enum class Fit { Leaves, Nothing, Fails };

struct StringFit {
    Fit fit;
    std::int32_t wholeOhms;
};

StringFit fitOf(StringCalculation& calculation, const Circuit& c, std::int32_t count) {
    if (!(c.supply - static_cast<double>(count) * c.ledVoltage > 0)) return {Fit::Nothing, 0};
    const auto ohms = calculation.wholeOhms(count);
    if (!ohms) return {Fit::Fails, 0};
    return {*ohms > 0 ? Fit::Leaves : Fit::Nothing, *ohms};
}

std::string voltsText(double volts) { return significantText(volts, 4) + " V"; }

NoPlan noPlan(NoPlanReason reason, std::string text) { return {reason, std::move(text)}; }

NoPlan notComputable() { return noPlan(NoPlanReason::NotComputable, "Bu değerlerle direnç hesaplanamıyor."); }

}  // namespace

std::int32_t StringPlan::stringCount() const {
    std::int32_t count = 0;
    for (const StringGroup& group : groups) count += group.strings;
    return count;
}

StringPlanOutcome planStrings(const CalculatorFields& f, const StringRequest& request, const ResistorSeries& series) {
    StringCalculation calculation(f);
    const std::optional<Circuit> circuit = calculation.circuit();
    if (!circuit)
        return noPlan(NoPlanReason::MissingInputs,
                      "Ana penceredeki değerler eksik: önce LED'i ve besleme gerilimini girin.");
    Circuit c = *circuit;
    if (!(c.ledVoltage > 0) || !(c.current > 0) || !std::isfinite(c.supply))
        return noPlan(NoPlanReason::InvalidInputs,
                      "Bu değerlerle plan yapılamıyor: LED gerilimi ve akımı 0'dan büyük olmalı.");
    const std::int32_t total = request.totalLeds;
    if (total < 1 || total > kMostLedsInPlan)
        return noPlan(NoPlanReason::TotalOutOfRange,
                      "Toplam LED sayısı 1 ile " + countText(kMostLedsInPlan) + " arasında olmalı.");

    // The longest string: first from the voltages, then settled by the
    // calculator, which rounds the LEDs' voltage its own way (12 V over
    // 2 V LEDs is 6 by the quotient, but 6 leave 0 Ω).
    const double quotient = std::floor(c.supply / c.ledVoltage);
    std::int32_t longest = quotient < 1 ? 0 : quotient > total ? total : static_cast<std::int32_t>(quotient);
    StringFit longestFit{Fit::Nothing, 0};
    for (; longest >= 1; --longest) {
        longestFit = fitOf(calculation, c, longest);
        if (longestFit.fit == Fit::Fails) return notComputable();
        if (longestFit.fit == Fit::Leaves) break;
    }
    while (longest < total) {
        const StringFit next = fitOf(calculation, c, longest + 1);
        if (next.fit == Fit::Fails) return notComputable();
        if (next.fit != Fit::Leaves) break;
        ++longest;
        longestFit = next;
    }
    if (longest == 0)
        return noPlan(NoPlanReason::NoVoltageForOneLed, "Tek LED bile dirence gerilim bırakmıyor: LED " +
                                                            voltsText(c.ledVoltage) + ", besleme " +
                                                            voltsText(c.supply) + ".");

    // The strings: the fewest that hold all LEDs, as even as can be (11
    // with at most 5 a string: 4 + 4 + 3), or the length the user asked
    // for with the rest in one shorter string.
    std::int32_t first = 0, firstStrings = 0, second = 0, secondStrings = 0;
    if (request.ledsPerString) {
        const std::int32_t asked = *request.ledsPerString;
        if (asked < 1) return noPlan(NoPlanReason::EmptyString, "Bir dizide en az 1 LED olmalı.");
        // More than the total is one string of all of them, and only the
        // LEDs that are there count against the supply.
        if (std::min(asked, total) > longest)
            return noPlan(NoPlanReason::StringTooLong, countText(asked) + " LED'lik dizi dirence gerilim bırakmıyor (" +
                                                           countText(asked) + " × " + voltsText(c.ledVoltage) + " ≥ " +
                                                           voltsText(c.supply) + "): bir dizide en çok " +
                                                           countText(longest) + " LED olabilir.");
        first = std::min(asked, total);
        firstStrings = total / first;
        second = total % first;
        secondStrings = second > 0 ? 1 : 0;
    } else {
        const std::int32_t strings = (total + longest - 1) / longest;
        second = total / strings;
        secondStrings = strings - total % strings;
        first = second + 1;
        firstStrings = total % strings;
    }

    StringPlan plan{c, &series, request, longest, {}, 0, 0, 0, 0, std::nullopt};
    plan.circuit.count = longest;
    for (const auto& [strings, leds] : {std::pair{firstStrings, first}, std::pair{secondStrings, second}}) {
        if (strings == 0) continue;
        std::int32_t wholeOhms = longestFit.wholeOhms;
        if (leds != longest) {
            const StringFit fit = fitOf(calculation, c, leds);
            // Fewer LEDs than the longest string always leave more.
            if (fit.fit != Fit::Leaves) return notComputable();
            wholeOhms = fit.wholeOhms;
        }
        const std::optional<double> ohms = standardValueAtOrAbove(series, wholeOhms);
        if (!ohms)
            return noPlan(NoPlanReason::BeyondStandardValues, "Hesaplanan direnç " + ohmsText(kLargestStandardOhms, 2) +
                                                                  "'un üzerinde: standart değer yok.");
        Circuit string = c;
        string.count = leds;
        const PowerSplit split = powerSplit(*ohms, string);
        plan.groups.push_back({strings, leds, wholeOhms, *ohms, split.point});
        plan.supplyCurrent += strings * split.point.current;
        plan.supplyPower += strings * split.supplyPower;
        plan.ledPower += strings * split.ledPower;
    }
    plan.ledShare = plan.ledPower / plan.supplyPower;
    if (request.batteryMilliampereHours && *request.batteryMilliampereHours > 0)
        plan.batteryHours = *request.batteryMilliampereHours / (plan.supplyCurrent * 1000);
    return plan;
}

std::string planText(const StringPlanOutcome& outcome) {
    if (const NoPlan* none = std::get_if<NoPlan>(&outcome)) return none->text;
    const StringPlan& plan = std::get<StringPlan>(outcome);
    const std::int32_t strings = plan.stringCount();
    std::string text = countText(plan.request.totalLeds) +
                       " LED: " + (strings == 1 ? std::string("tek dizi") : countText(strings) + " paralel dizi") +
                       " (";
    if (plan.request.ledsPerString)
        text += "dizi başına " + countText(*plan.request.ledsPerString) + " LED istendi)";
    else if (strings == 1)
        text += "hepsi seri)";
    else
        text += "bir dizide en çok " + countText(plan.longestString) + " LED)";
    for (const StringGroup& group : plan.groups)
        text += "\n" + countText(group.strings) + " dizi × " + countText(group.ledsPerString) + " LED (hesap " +
                countText(group.wholeOhms) + " Ω): " + std::string(plan.series->name) + " " +
                operatingPointText(group.ohms, plan.series->digits, group.point);
    text += "\nBeslemeden " + significantText(plan.supplyCurrent * 1000, 3) + " mA, " +
            significantText(plan.supplyPower, 2) + " W; LED'lere " + significantText(plan.ledPower, 2) + " W (%" +
            significantText(plan.ledShare * 100, 2) + ")";
    if (plan.batteryHours)
        text += "\n" + significantText(*plan.request.batteryMilliampereHours, 6) +
                " mAh pil: " + significantText(*plan.batteryHours, 3) + " saat";
    return text;
}

}  // namespace core
