#include "core/ledstrings.h"

#include "core/exactcircuit.h"
#include "core/exactfigures.h"
#include "core/exactpoint.h"
#include "core/exactseries.h"
#include "core/exactworstcase.h"
#include "core/figuretext.h"
#include "core/safety.h"

#include <algorithm>

namespace core {

namespace {

using exact::Rational;

NoPlan noPlan(NoPlanReason reason, std::string text) { return {reason, std::move(text)}; }

std::string voltsText(const Rational& volts) { return exact::voltsText(volts, 4); }

// The mode's inputs as exact numbers, whatever the count field holds.
std::optional<exact::Circuit> circuitWithAnyCount(const CalculatorFields& f) {
    const auto count = inputFieldsOf(modeOf(f)).count;
    if (!count) return std::nullopt;
    CalculatorFields one = f;
    one.*count = "1";
    return exact::circuitOf(one);
}

// The most LEDs in series, up to `total`, that leave a voltage for their
// resistor: the largest n with n × LED voltage below the supply.
std::int32_t longestString(const exact::Circuit& c, std::int32_t total) {
    const Rational quotient = c.supply / c.ledVoltage;
    if (!(quotient > 1)) return 0;
    exact::Integer whole = boost::multiprecision::numerator(quotient) / boost::multiprecision::denominator(quotient);
    if (whole == quotient) --whole;  // exactly n LEDs take the whole supply
    return whole >= total ? total : whole.convert_to<std::int32_t>();
}

// How many strings of which length: the fewest that hold all LEDs, as even
// as can be (11 with at most 5 a string: 4 + 4 + 3), or the length asked
// for with the rest in one shorter string. Longest strings first; a count
// of 0 strings means no such group.
struct Split {
    std::int32_t firstStrings, first, secondStrings, second;
};

Split evenSplit(std::int32_t total, std::int32_t longest) {
    const std::int32_t strings = (total + longest - 1) / longest;
    const std::int32_t second = total / strings;
    return {total % strings, second + 1, strings - total % strings, second};
}

Split askedSplit(std::int32_t total, std::int32_t asked) {
    // More than the total is one string of all of them.
    const std::int32_t first = std::min(asked, total);
    return {total / first, first, total % first > 0 ? 1 : 0, total % first};
}

std::optional<NoPlan> refusedLength(const exact::Circuit& c, std::int32_t total, std::int32_t longest,
                                    std::int32_t asked) {
    if (asked < 1) return noPlan(NoPlanReason::EmptyString, "Bir dizide en az 1 LED olmalı.");
    // Only the LEDs that are there count against the supply.
    if (std::min(asked, total) <= longest) return std::nullopt;
    return noPlan(NoPlanReason::StringTooLong, countText(asked) + " LED'lik dizi dirence gerilim bırakmıyor (" +
                                                   countText(asked) + " × " + voltsText(c.ledVoltage) + " ≥ " +
                                                   voltsText(c.supply) + "): bir dizide en çok " + countText(longest) +
                                                   " LED olabilir.");
}

// The figures of the plan's groups and their sums, exactly, and its text.
struct PlanFigures {
    Rational supplyCurrent = 0, ledPower = 0;
};

// What a string's resistor gives: at its nominal point, or, over the
// worst case, the nominal current with the least and greatest beside it
// and the rating the greatest power needs.
std::string pointText(const Rational& ohms, const ResistorSeries& series, const exact::OperatingPoint& point,
                      const std::optional<exact::Extremes>& worst) {
    if (!worst) return exact::operatingPointText(ohms, series.digits, point);
    std::string text = exact::ohmsText(ohms, series.digits) + " → " + exact::milliamperesText(point.current) + " (" +
                       exact::currentRangeText(*worst) + "), en çok " + exact::wattsText(worst->greatestPower) + " — ";
    if (worst->rating) return text + ratingText(*worst->rating) + " direnç yeterli";
    return text + ratingText(PowerRatings.back()) + " direnç yetmez";
}

std::string groupLine(const StringGroup& group, const Rational& resistance, const ResistorSeries& series,
                      const std::string& point) {
    return countText(group.strings) + " dizi × " + countText(group.ledsPerString) + " LED (hesap " +
           exact::significantText(resistance, 4) + " Ω): " + std::string(series.name) + " " + point;
}

// The worst case of a string of `leds` on the series' value at or above
// its resistance; none beyond the series.
std::optional<exact::Extremes> stringExtremes(const exact::Circuit& c, std::int32_t leds, const ResistorSeries& series,
                                              const exact::Spread& spread) {
    const exact::Circuit string = c.withCount(leds);
    const auto ohms = exact::valueAtOrAbove(series, string.resistance());
    if (!ohms) return std::nullopt;
    return exact::extremesOf(string, *ohms, spread);
}

bool withinBand(const exact::Extremes& e, const Rational& asked) {
    return !exact::dimmerThanBand(e, asked) && !exact::brighterThanBand(e, asked);
}

// The longest string, up to `longest`, whose current stays within the band
// over the worst case; `longest` itself when none does (its warning says so).
std::int32_t longestWithinBand(const exact::Circuit& c, std::int32_t longest, const ResistorSeries& series,
                               const exact::Spread& spread) {
    for (std::int32_t leds = longest; leds >= 1; --leds) {
        const auto e = stringExtremes(c, leds, series, spread);
        if (e && withinBand(*e, c.current)) return leds;
    }
    return longest;
}

// What a group's strings need the user to know: beyond the band, above
// the limit, above one resistor's element voltage.
void addGroupWarnings(std::vector<std::string>& warnings, std::int32_t leds, const exact::Circuit& string,
                      const exact::OperatingPoint& point, const std::optional<exact::Extremes>& worst,
                      const std::optional<Rational>& limit) {
    std::string text;
    const auto add = [&text](const std::string& sentence) {
        if (sentence.empty()) return;
        text += (text.empty() ? "" : " ") + sentence;
    };
    if (worst) {
        add(exact::bandWarning(*worst, string.current));
        add(exact::limitWarning(*worst, limit));
        add(exact::elementVoltageWarning(worst->greatestDrop, worst->rating));
    } else {
        add(exact::elementVoltageWarning(string.drop(), point.rating));
    }
    if (!text.empty()) warnings.push_back(countText(leds) + " LED'lik dizilerde: " + text);
}

std::string headLine(const StringPlan& plan) {
    const std::int32_t strings = plan.stringCount();
    std::string text = countText(plan.request.totalLeds) +
                       " LED: " + (strings == 1 ? std::string("tek dizi") : countText(strings) + " paralel dizi") +
                       " (";
    if (plan.request.ledsPerString)
        return text + "dizi başına " + countText(*plan.request.ledsPerString) + " LED istendi)";
    if (strings == 1) return text + "hepsi seri)";
    return text + "bir dizide en çok " + countText(plan.longestString) + " LED)";
}

// Adds each group's resistor and figures to the plan; a refusal when a
// string needs more than the largest standard value.
std::optional<NoPlan> addGroups(StringPlan& plan, const exact::Circuit& c, const Split& split,
                                const std::optional<exact::Spread>& spread, std::vector<std::string>& lines,
                                PlanFigures& sums) {
    const std::optional<Rational> limit =
        plan.request.tolerances ? exact::currentLimitOf(*plan.request.tolerances) : std::nullopt;
    for (const auto& [strings, leds] :
         {std::pair{split.firstStrings, split.first}, std::pair{split.secondStrings, split.second}}) {
        if (strings == 0) continue;
        const exact::Circuit string = c.withCount(leds);
        const Rational resistance = string.resistance();
        const auto ohms = exact::valueAtOrAbove(*plan.series, resistance);
        if (!ohms)
            return noPlan(NoPlanReason::BeyondStandardValues, "Hesaplanan direnç " + ohmsText(kLargestStandardOhms, 2) +
                                                                  "'un üzerinde: standart değer yok.");
        const exact::OperatingPoint point = exact::operatingPoint(string, *ohms);
        std::optional<exact::Extremes> worst;
        if (spread) worst = exact::extremesOf(string, *ohms, *spread);
        StringGroup group{strings,
                          leds,
                          exact::toDouble(resistance),
                          exact::toDouble(*ohms),
                          point.approximate(),
                          exact::ohmsText(*ohms, plan.series->digits),
                          std::nullopt};
        if (worst)
            group.worst = StringWorstCase{exact::toDouble(worst->least), exact::toDouble(worst->greatest),
                                          exact::toDouble(worst->greatestPower), worst->rating,
                                          withinBand(*worst, string.current)};
        lines.push_back(groupLine(group, resistance, *plan.series, pointText(*ohms, *plan.series, point, worst)));
        addGroupWarnings(plan.warnings, leds, string, point, worst, limit);
        plan.groups.push_back(std::move(group));
        sums.supplyCurrent += strings * point.current;
        sums.ledPower += strings * string.ledsVoltage() * point.current;
    }
    return std::nullopt;
}

}  // namespace

std::int32_t StringPlan::stringCount() const {
    std::int32_t count = 0;
    for (const StringGroup& group : groups) count += group.strings;
    return count;
}

StringPlanOutcome planStrings(const CalculatorFields& f, const StringRequest& request, const ResistorSeries& series) {
    const std::optional<exact::Circuit> circuit = circuitWithAnyCount(f);
    if (!circuit)
        return noPlan(NoPlanReason::MissingInputs,
                      "Ana penceredeki değerler eksik: önce LED'i ve besleme gerilimini girin.");
    const exact::Circuit& c = *circuit;
    if (!(c.ledVoltage > 0) || !(c.current > 0))
        return noPlan(NoPlanReason::InvalidInputs,
                      "Bu değerlerle plan yapılamıyor: LED gerilimi ve akımı 0'dan büyük olmalı.");
    const std::int32_t total = request.totalLeds;
    if (total < 1 || total > kMostLedsInPlan)
        return noPlan(NoPlanReason::TotalOutOfRange,
                      "Toplam LED sayısı 1 ile " + countText(kMostLedsInPlan) + " arasında olmalı.");
    const std::int32_t longest = longestString(c, total);
    if (longest == 0)
        return noPlan(NoPlanReason::NoVoltageForOneLed, "Tek LED bile dirence gerilim bırakmıyor: LED " +
                                                            voltsText(c.ledVoltage) + ", besleme " +
                                                            voltsText(c.supply) + ".");
    if (request.ledsPerString)
        if (auto refusal = refusedLength(c, total, longest, *request.ledsPerString)) return *refusal;
    std::optional<exact::Spread> spread;
    if (request.tolerances) spread = exact::spreadOf(c, *request.tolerances, series);
    const std::int32_t planned =
        spread && !request.ledsPerString ? longestWithinBand(c, longest, series, *spread) : longest;
    const Split split = request.ledsPerString ? askedSplit(total, *request.ledsPerString) : evenSplit(total, planned);

    StringPlan plan{
        {c.mode, exact::toDouble(c.supply), exact::toDouble(c.ledVoltage), longest, exact::toDouble(c.current)},
        voltsText(c.supply),
        &series,
        request,
        planned,
        {},
        0,
        0,
        0,
        0,
        std::nullopt,
        {},
        {}};
    std::vector<std::string> lines;
    PlanFigures sums;
    if (auto refusal = addGroups(plan, c, split, spread, lines, sums)) return *refusal;
    if (exact::aboveTouchSafe(c.supply)) plan.warnings.emplace_back(kTouchSafetyNote);
    const Rational supplyPower = c.supply * sums.supplyCurrent;
    const Rational share = sums.ledPower / supplyPower;
    plan.supplyCurrent = exact::toDouble(sums.supplyCurrent);
    plan.supplyPower = exact::toDouble(supplyPower);
    plan.ledPower = exact::toDouble(sums.ledPower);
    plan.ledShare = exact::toDouble(share);

    plan.text = headLine(plan);
    for (const std::string& line : lines) plan.text += "\n" + line;
    plan.text += "\nBeslemeden " + exact::milliamperesText(sums.supplyCurrent) + ", " + exact::wattsText(supplyPower) +
                 "; LED'lere " + exact::wattsText(sums.ledPower) + " (" + exact::shareText(share) + ")";
    if (request.batteryMilliampereHours && *request.batteryMilliampereHours > 0) {
        const Rational capacity = exact::decimalOf(*request.batteryMilliampereHours);
        const Rational hours = capacity / (sums.supplyCurrent * 1000);
        plan.batteryHours = exact::toDouble(hours);
        plan.text +=
            "\n" + exact::significantText(capacity, 6) + " mAh pil: " + exact::significantText(hours, 3) + " saat";
    }
    for (const std::string& warning : plan.warnings) plan.text += "\n" + warning;
    return plan;
}

std::string planText(const StringPlanOutcome& outcome) {
    if (const NoPlan* none = std::get_if<NoPlan>(&outcome)) return none->text;
    return std::get<StringPlan>(outcome).text;
}

}  // namespace core
