/*
 * Turns each calculated row into what the program prints: a report shaped like the window for one
 * supply, an aligned table for several, JSON, or CSV. Every format reads the same fixed tables of
 * the nine result fields and the six input fields, so labels, headings, JSON keys and units stay
 * in step across them. rowWriter picks the writer from the request. The caller hands the writer
 * one row at a time through row() and appends end() at the close. A table writer also reports
 * measures(), so each row passes through measure() before any row is written, because the column
 * widths depend on every row.
 */
#include "cli/report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

#include "core/colourcode.h"
#include "core/figuretext.h"
#include "core/mode.h"
#include "core/plainnumber.h"

namespace cli {

namespace {

using Fields = core::CalculatorFields;

// The nine results as the window shows them, top to bottom, with the
// labels beside them.
struct ResultRow {
    std::string_view label;
    std::string_view heading;     // the label in a table's heading
    std::string_view csvHeading;  // with the field's unit
    // A pointer to the member of the window's fields that holds this result's text; the writers
    // read every result through it.
    std::string Fields::*field;
    std::string_view name;  // the field's name, the key in JSON
    // True for the eight resistance fields, whose texts are also given as numbers in JSON and
    // right-aligned in tables; the tolerance field stays text.
    bool number;
    // Passed to plainNumber so that a KiloOhm text counts 10^3 ohms and a PikoOhm text 10^-12,
    // giving every JSON value in plain ohms.
    int powerOfTen;  // the field's unit in ohms: 10^powerOfTen Ω
};
// The order here is the order of lines in the report, of table columns, of CSV columns and of the
// keys under "results".
constexpr std::array<ResultRow, 9> kResultRows = {{
    {"GigaOhm :", "GigaOhm", "GigaOhm (GΩ)", &Fields::GEdit, "GEdit", true, 9},
    {"MegaOhm :", "MegaOhm", "MegaOhm (MΩ)", &Fields::MEdit, "MEdit", true, 6},
    {"KiloOhm :", "KiloOhm", "KiloOhm (kΩ)", &Fields::KEdit, "KEdit", true, 3},
    {"Ohm :", "Ohm", "Ohm (Ω)", &Fields::OEdit, "OEdit", true, 0},
    {"PikoOhm :", "PikoOhm", "PikoOhm (pΩ)", &Fields::PEdit, "PEdit", true, -12},
    {"NanoOhm :", "NanoOhm", "NanoOhm (nΩ)", &Fields::Nedit, "Nedit", true, -9},
    {"MikroOhm :", "MikroOhm", "MikroOhm (µΩ)", &Fields::MiEdit, "MiEdit", true, -6},
    {"MiliOhm :", "MiliOhm", "MiliOhm (mΩ)", &Fields::MeEdit, "MeEdit", true, -3},
    {"Tolerans ±", "Tolerans ±", "Tolerans ±", &Fields::ToEdit, "ToEdit", false, 0},
}};

// Its width counts in reportText's label column: "Uyarı :" is 8 bytes but 7 columns.
constexpr std::string_view kWarningLabel = "Uyarı :";

// The window's names of its input fields, the keys in JSON.
struct InputName {
    // Which member of the window's fields this entry names; nameOf matches entries by this pointer
    // alone.
    std::string Fields::*field;
    std::string_view name;
};
constexpr std::array<InputName, 6> kInputNames = {{
    {&Fields::LEDI, "LEDI"},
    {&Fields::LEDU, "LEDU"},
    {&Fields::LEDs, "LEDs"},
    {&Fields::Gerilim, "Gerilim"},
    {&Fields::Ledss, "Ledss"},
    {&Fields::gerilim2, "gerilim2"},
}};

// Looks the member up by pointer comparison among the six known inputs.
std::string nameOf(std::string Fields::*field) {
    for (const InputName& input : kInputNames)
        if (input.field == field) return std::string(input.name);
    // A field that is not among the six gives an empty name, which would become an empty JSON key.
    return {};
}

// The texts of the mode's supply and count fields.
const std::string& supplyText(const Row& row) {
    // The field that holds the supply differs by mode, so the mode is first read back from the
    // fields and then its supply member is looked up.
    return row.fields.*core::inputFieldsOf(core::modeOf(row.fields)).supply;
}
const std::string& countFieldText(const Row& row) {
    return row.fields.*core::inputFieldsOf(core::modeOf(row.fields)).count;
}

// Columns on a terminal: one a character (UTF-8 continuation bytes take
// none); every character the program prints is one column wide.
std::size_t columns(std::string_view text) {
    // A byte of the form 10xxxxxx continues a UTF-8 character, so only lead bytes and ASCII are
    // counted: "Ω" is two bytes and one column.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void pad(std::string& out, std::string_view text, std::size_t width, bool right) {
    // Text wider than the width gets no fill and is never cut.
    const std::size_t fill = width > columns(text) ? width - columns(text) : 0;
    if (right) out.append(fill, ' ');
    out.append(text);
    if (!right) out.append(fill, ' ');
}

// For a count that was lowered: the count typed, an arrow, and the count the field now holds.
std::string loweredText(const Row& row) { return row.typedCount + " → " + countFieldText(row); }

// The separator goes only between lines; an empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines, std::string_view between) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text.append(between);
        text.append(line);
    }
    return text;
}

// A field's number in the base unit, its text being in 10^powerOfTen of it.
nlohmann::ordered_json plainNumberJson(std::string_view text, int powerOfTen = 0) {
    // A text that does not read as a number becomes JSON null.
    const auto value = core::plainNumber(text, powerOfTen);
    if (!value) return nullptr;
    // Whole numbers as JSON integers, so that 300 reads back as 300.
    if (std::trunc(*value) == *value && std::fabs(*value) < 9.2e18) return static_cast<long long>(*value);
    return *value;
}

nlohmann::ordered_json numberJson(std::string_view text, int powerOfTen = 0) {
    return {{"text", std::string(text)}, {"value", plainNumberJson(text, powerOfTen)}};
}

// A standard value as one line: value, bands, what it gives.
std::string standardValueText(const std::optional<core::StandardValueDetails>& value) {
    // "yok" stands in the line when there is no standard value on that side.
    if (!value) return "yok";
    return value->ohmsText + " (" + value->bandsText + ") → " + value->currentText + ", " + value->powerText + " — " +
           value->ratingText + "; LED'ler " + value->ledPowerText + ", kaynak " + value->supplyPowerText +
           ", LED payı " + value->shareText;
}

// Only called for rows that have a standard series.
std::string seriesHeading(const Row& row) {
    return "Standart Direnç " + std::string(row.standardSeries->name) + " (" +
           std::string(row.standardSeries->toleranceText) + ")";
}

nlohmann::ordered_json standardValueJson(const std::optional<core::StandardValueDetails>& value) {
    // A missing value on one side is JSON null, matching "yok" in the text.
    if (!value) return nullptr;
    nlohmann::ordered_json bands = nlohmann::ordered_json::array();
    // The bands are written by their colour names, in the order the code gives them.
    for (core::BandColour band : value->code.bands()) bands.push_back(std::string(core::bandLook(band).name));
    // Every figure pairs the text shown with its plain number, as numberJson does for the fields.
    const auto figure = [](const std::string& text, double plain) {
        return nlohmann::ordered_json{{"text", text}, {"value", plain}};
    };
    const auto& split = value->split;
    return {{"ohms", figure(value->ohmsText, value->ohms)},
            {"bands", bands},
            {"current", figure(value->currentText, split.point.current)},
            {"power", figure(value->powerText, split.point.power)},
            {"rating",
             {{"text", value->ratingText},
              {"value", split.point.rating ? nlohmann::ordered_json(*split.point.rating) : nullptr}}},
            {"ledPower", figure(value->ledPowerText, split.ledPower)},
            {"supplyPower", figure(value->supplyPowerText, split.supplyPower)},
            {"ledShare", figure(value->shareText, split.ledShare)},
            {"aboveAskedCurrent", value->aboveAskedCurrent}};
}

// Only called when the row has standard details; the series name and tolerance come from the row's
// series.
nlohmann::ordered_json standardJson(const Row& row) {
    const core::StandardDetails& d = *row.standard;
    return {{"series", std::string(row.standardSeries->name)},
            {"tolerance",
             {{"text", std::string(row.standardSeries->toleranceText)}, {"value", row.standardSeries->tolerance}}},
            {"inputs", d.inputsText},
            {"above", standardValueJson(d.above)},
            {"below", standardValueJson(d.below)},
            {"currentNote", d.currentNote},
            {"safetyNote", d.safetyNote}};
}

// For example 5 percent as "±" followed by percentText's form of 5.
std::string plusMinusPercent(double percent) { return "±" + core::percentText(percent); }

// The supply at the corners as the user gave it: its tolerance, the
// range typed or the known supply named.
std::string supplyTolerance(const Row& row) {
    // A named known supply wins over a typed range, which wins over a percent tolerance.
    if (row.preset) return "besleme aralığı " + std::string(row.preset->name);
    if (row.tolerances.supplyRange) return "besleme aralığı " + core::supplyRangeText(*row.tolerances.supplyRange);
    return "besleme " + plusMinusPercent(row.tolerances.supplyPercent);
}

// The tolerance tab's figures, three lines, the worst-case value and the
// warning.
void appendTolerances(std::string& out, const Row& row) {
    // Only called when the row has tolerance texts; it writes three fixed lines, then up to two
    // optional ones.
    const core::ToleranceTexts& t = *row.toleranceTexts;
    out.append("Toleranslar: ")
        .append(supplyTolerance(row))
        .append(", LED gerilimi ")
        .append(plusMinusPercent(row.tolerances.ledVoltagePercent))
        .append("; direnç ")
        .append(t.resistor)
        .append(", ")
        .append(t.seriesTolerance) += '\n';
    out.append("En kötü durum: en düşük akım ")
        .append(t.least)
        .append(", nominal akım ")
        .append(t.nominal)
        .append(", en yüksek akım ")
        .append(t.greatest) += '\n';
    out.append("Dirençte en yüksek güç: ").append(t.greatestPower).append(", anma gücü ").append(t.rating) += '\n';
    // The worst-case value line and the warning are each written only when not empty.
    if (!row.worstCaseValueLine.empty()) out.append(row.worstCaseValueLine) += '\n';
    if (!t.warning.empty()) out.append(t.warning) += '\n';
}

// A missing value becomes JSON null rather than being left out, so every key is present.
nlohmann::ordered_json optionalJson(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json tolerancesJson(const Row& row) {
    const core::ToleranceTexts& t = *row.toleranceTexts;
    const auto& w = row.worst;
    const auto figure = [](const std::string& text, std::optional<double> plain) {
        return nlohmann::ordered_json{{"text", text}, {"value", optionalJson(plain)}};
    };
    // Reads one member of the worst case, or nothing when no worst case was worked out, so each
    // figure keeps its text and gets a null value.
    const auto of = [&w](double core::WorstCase::*member) {
        return w ? std::optional<double>((*w).*member) : std::nullopt;
    };
    const auto& range = row.tolerances.supplyRange;
    // The supply at the corners: the range given, or the nominal supply ±
    // its tolerance as the figures worked it out.
    nlohmann::ordered_json supplyRange = {
        {"text", t.supplyRange},
        {"lowest", optionalJson(range ? std::optional(range->lowest) : of(&core::WorstCase::leastSupply))},
        {"highest", optionalJson(range ? std::optional(range->highest) : of(&core::WorstCase::greatestSupply))},
        {"given", range.has_value()},
        {"preset", row.preset ? nlohmann::ordered_json{{"key", std::string(row.preset->key)},
                                                       {"name", std::string(row.preset->name)}}
                              : nlohmann::ordered_json(nullptr)}};
    // Stays null unless a worst case exists and it found a resistor value for the worst case.
    nlohmann::ordered_json worstCaseValue = nullptr;
    if (w && w->worstCaseValue) {
        const core::WorstCaseValue& v = *w->worstCaseValue;
        worstCaseValue = {{"text", row.worstCaseValueLine},
                          {"ohms", figure(t.safeResistor, v.ohms)},
                          {"currents", t.safeCurrents},
                          {"leastCurrent", v.least},
                          {"greatestCurrent", v.greatest},
                          {"greatestPower", figure(t.safePower, v.greatestPower)},
                          {"rating", figure(t.safeRating, v.rating)}};
    }
    // The worst case's yes/no findings, null when there is no worst case.
    const auto flag = [&w](bool core::WorstCase::*member) {
        return w ? nlohmann::ordered_json((*w).*member) : nlohmann::ordered_json(nullptr);
    };
    // The tolerances as fractions (±%5: 0.05), as every other share.
    const auto percent = [&figure](double value) {
        return figure(plusMinusPercent(value), core::scaledDecimal(value, -2));
    };
    // The limit is kept in milliamperes; scaling by 10^-3 writes it in amperes, so 20 mA becomes
    // 0.02.
    const auto& limit = row.tolerances.currentLimitMilliamperes;
    return {// The percent only counts without a range.
            {"supply", range ? nlohmann::ordered_json(nullptr) : percent(row.tolerances.supplyPercent)},
            {"supplyRange", supplyRange},
            {"currentLimit", limit ? nlohmann::ordered_json(core::scaledDecimal(*limit, -3)) : nullptr},
            {"ledVoltage", percent(row.tolerances.ledVoltagePercent)},
            {"resistor", figure(t.resistor, of(&core::WorstCase::ohms))},
            {"resistorTolerance", figure(t.seriesTolerance, of(&core::WorstCase::resistorTolerance))},
            {"least", figure(t.least, of(&core::WorstCase::least))},
            {"nominal", figure(t.nominal, of(&core::WorstCase::nominal))},
            {"greatest", figure(t.greatest, of(&core::WorstCase::greatest))},
            {"greatestPower", figure(t.greatestPower, of(&core::WorstCase::greatestPower))},
            {"rating", figure(t.rating, w ? w->rating : std::nullopt)},
            {"mayStayDark", flag(&core::WorstCase::mayStayDark)},
            {"dimmerThanBand", flag(&core::WorstCase::dimmerThanBand)},
            {"brighterThanBand", flag(&core::WorstCase::brighterThanBand)},
            {"aboveLimit", flag(&core::WorstCase::aboveLimit)},
            {"worstCaseValue", worstCaseValue},
            {"warning", t.warning}};
}

nlohmann::ordered_json stringsJson(const Row& row) {
    // The plan's text lines are always written, even when the request was answered without a plan.
    nlohmann::ordered_json json;
    json["text"] = lines(row.planText);
    // Only called when the row has a plan result; anything in it other than a plan leaves "plan"
    // null.
    const auto* plan = std::get_if<core::StringPlan>(&*row.plan);
    if (!plan) {
        json["plan"] = nullptr;
        return json;
    }
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const core::StringGroup& g : plan->groups) {
        // What the string's resistor gives over the tolerances' worst case.
        nlohmann::ordered_json worst = nullptr;
        // A group has a worst case only when tolerances were worked out for it.
        if (g.worst)
            worst = {{"leastCurrent", g.worst->least},
                     {"greatestCurrent", g.worst->greatest},
                     {"greatestPower", g.worst->greatestPower},
                     {"rating", optionalJson(g.worst->rating)},
                     {"withinBand", g.worst->withinBand}};
        groups.push_back({{"strings", g.strings},
                          {"ledsPerString", g.ledsPerString},
                          {"resistance", g.resistance},
                          {"ohms", g.ohms},
                          {"current", g.point.current},
                          {"power", g.point.power},
                          {"rating", optionalJson(g.point.rating)},
                          {"worst", worst}});
    }
    // The totals cover all groups together; the battery hours may be absent and then are null.
    json["plan"] = {{"series", std::string(plan->series->name)},
                    {"totalLeds", plan->request.totalLeds},
                    {"strings", plan->stringCount()},
                    {"longestString", plan->longestString},
                    {"groups", groups},
                    {"supplyCurrent", plan->supplyCurrent},
                    {"supplyPower", plan->supplyPower},
                    {"ledPower", plan->ledPower},
                    {"ledShare", plan->ledShare},
                    {"batteryHours", optionalJson(plan->batteryHours)},
                    {"warnings", plan->warnings}};
    return json;
}

nlohmann::ordered_json rowJson(const Row& row) {
    const Fields& f = row.fields;
    nlohmann::ordered_json json;
    json["schema"] = kJsonSchema;
    // The first radio box of the window marks the known-values mode; otherwise the LED type's
    // voltage and current are written too.
    const bool knownValues = f.bsSkinCheckRadioBox1;
    json["mode"] = knownValues ? "known-values" : "led-type";
    if (!knownValues) {
        const core::LedType* type = core::findLedType(f.LEdtip);
        json["type"] = {{"text", f.LEdtip}, {"voltage", type->voltage}, {"current", type->current}};
    }
    // The mode's input fields in the order the window shows them.
    nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
    const core::InputFields in = core::inputFieldsOf(core::modeOf(f));
    // Members the mode lacks are null pointers and are skipped, so each mode writes only its own
    // inputs, in the window's order.
    for (const auto field : {in.milliamperes, in.ledVoltage, in.count, in.supply})
        if (field) inputs[nameOf(field)] = numberJson(f.*field, field == in.milliamperes ? -3 : 0);
    json["inputs"] = inputs;
    // The count as typed, beside the count field, which may hold a lowered count.
    json["typedCount"] = numberJson(row.typedCount);
    json["countLowered"] = row.countLowered;
    json["outcome"] = std::string(outcomeName(row.result));
    json["status"] = rowStatus(row);
    // A refused row explains itself with its plan text; any other row uses the text for its
    // calculation outcome.
    json["why"] = row.outcome == Outcome::Refused ? row.planText : std::string(core::outcomeText(row.result));
    json["uyari"] = f.uyari;
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    // All nine results are written, each with its label, text and, for resistances, its value in
    // ohms.
    for (const ResultRow& result : kResultRows) {
        const std::string& text = f.*result.field;
        results[std::string(result.name)] = {
            {"label", std::string(result.label)},
            {"text", text},
            {"value", result.number ? plainNumberJson(text, result.powerOfTen) : nullptr}};
    }
    json["results"] = results;
    json["advice"] = row.advice;
    json["safetyNote"] =
        row.safetyNote.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(std::string(row.safetyNote));
    if (row.standard) json["standard"] = standardJson(row);
    if (row.toleranceTexts) json["tolerances"] = tolerancesJson(row);
    if (row.plan) json["strings"] = stringsJson(row);
    return json;
}

}  // namespace

std::string reportText(const Row& row) {
    // The label column fits the widest label: "MikroOhm :" and "Tolerans ±" are 10 columns each,
    // so "Uyarı :" gets 3 spaces of fill.
    std::size_t width = columns(kWarningLabel);
    for (const ResultRow& result : kResultRows) width = std::max(width, columns(result.label));
    std::string out;
    const auto line = [&](std::string_view label, std::string_view text) {
        pad(out, label, width, false);
        out.append(" ").append(text) += '\n';
    };
    // The advice, the standard values and the plan each end on the
    // touch-safety note above 60 V; the report says it once.
    bool noted = false;
    // Only a text equal to the row's safety note is deduplicated; any other text is written every
    // time.
    const auto note = [&](std::string_view text) {
        if (!row.safetyNote.empty() && text == row.safetyNote) {
            if (noted) return;
            noted = true;
        }
        out.append(text) += '\n';
    };
    line(kWarningLabel, row.fields.uyari);
    // The lowered count is told before anything else, even when no resistor follows.
    if (row.countLowered) out.append("Seri bağlı led sayısı düşürüldü: ").append(loweredText(row)) += '\n';
    // Without a resistor, only the warning, the no-voltage message for that outcome and the safety
    // note are shown.
    if (row.outcome != Outcome::Resistor) {
        if (row.outcome == Outcome::NoVoltageLeft) out.append(core::outcomeText(row.result)) += '\n';
        if (!row.safetyNote.empty()) note(row.safetyNote);
        return out;
    }
    // The nine result lines, then advice, standard values, tolerances and plan, each only when
    // present.
    for (const ResultRow& result : kResultRows) line(result.label, row.fields.*result.field);
    for (const std::string& advice : row.advice) note(advice);
    if (row.standard) {
        const core::StandardDetails& d = *row.standard;
        out.append(seriesHeading(row)).append(": ").append(d.inputsText) += '\n';
        out.append("Üstteki değer: ").append(standardValueText(d.above)) += '\n';
        out.append("Alttaki değer: ").append(standardValueText(d.below)) += '\n';
        for (const std::string& text : {d.currentNote, d.safetyNote})
            if (!text.empty()) note(text);
    }
    if (row.toleranceTexts) appendTolerances(out, row);
    if (row.plan) {
        out.append("Dizi planı:\n");
        // Plan lines pass through note so that a safety note already written is not repeated.
        for (const std::string& text : lines(row.planText)) note(text);
    }
    return out;
}

namespace {

// The table's Öneri cell: the advice, or why the row has none.
std::string adviceCell(const Row& row) {
    // A copy, because the cell may replace or extend the advice.
    std::vector<std::string> advice = row.advice;
    if (row.outcome == Outcome::NoVoltageLeft) {
        advice = {std::string(core::outcomeText(row.result))};
        if (!row.safetyNote.empty()) advice.emplace_back(row.safetyNote);
    }
    // Invalid and refused rows add the reason from whyNot after any advice.
    if (row.outcome == Outcome::Invalid || row.outcome == Outcome::Refused) advice.push_back(whyNot(row));
    return joined(advice, "; ");
}

// One line a supply under a heading, the columns aligned: the rows are
// measured first, then written.
class TableWriter : public RowWriter {
public:
    // The columns here must match cellsOf cell for cell, since widths are indexed by position in
    // both.
    explicit TableWriter(bool standard) : standard_(standard) {
        columns_ = {{"Gerilim", true}, {"Led", true}, {"Uyarı", false}};
        for (const ResultRow& result : kResultRows) columns_.push_back({result.heading, result.number});
        columns_.push_back({"Öneri", false});
        if (standard_) {
            columns_.push_back({"Üstteki değer", false});
            columns_.push_back({"Alttaki değer", false});
        }
        // Each column starts as wide as its heading; measure only widens it.
        for (const Column& column : columns_) widths_.push_back(columns(column.heading));
    }

    bool measures() const override { return true; }

    // Each measured row can widen a column, so all rows must be measured before the first is
    // written, or later rows would spill out of line.
    void measure(const Row& row) override {
        const std::vector<std::string> cells = cellsOf(row);
        for (std::size_t c = 0; c < cells.size(); ++c) widths_[c] = std::max(widths_[c], columns(cells[c]));
    }

    // The heading is written once, in front of the first row's line.
    std::string row(const Row& row) override {
        std::string out;
        if (!headed_) {
            std::vector<std::string> headings;
            for (const Column& column : columns_) headings.emplace_back(column.heading);
            out = line(headings);
            headed_ = true;
        }
        return out + line(cellsOf(row));
    }

private:
    struct Column {
        std::string_view heading;
        bool right;  // numbers are aligned on their last digit
    };

    // The count cell shows the count used and, when it was lowered, the count that was typed, e.g.
    // "3 (5 girildi)".
    std::vector<std::string> cellsOf(const Row& row) const {
        std::vector<std::string> cells;
        cells.push_back(supplyText(row));
        // The lowered case makes the cell wider, which measure has already taken into account.
        cells.push_back(row.countLowered ? countFieldText(row) + " (" + row.typedCount + " girildi)"
                                         : countFieldText(row));
        cells.push_back(row.fields.uyari);
        for (const ResultRow& result : kResultRows) cells.push_back(row.fields.*result.field);
        cells.push_back(adviceCell(row));
        if (standard_) {
            cells.push_back(row.standard ? standardValueText(row.standard->above) : "");
            cells.push_back(row.standard ? standardValueText(row.standard->below) : "");
        }
        return cells;
    }

    // Columns are two spaces apart; numbers are right-aligned and texts left-aligned within the
    // measured width.
    std::string line(const std::vector<std::string>& cells) const {
        std::string text;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (c > 0) text.append("  ");
            pad(text, cells[c], widths_[c], columns_[c].right);
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        // The trailing spaces of the last padded cell are trimmed before the line end is added.
        return text + '\n';
    }

    bool standard_;
    bool headed_ = false;
    std::vector<Column> columns_;
    std::vector<std::size_t> widths_;
};

// One supply as the window shows it.
class ReportWriter : public RowWriter {
public:
    std::string row(const Row& row) override {
        // A row that failed has nothing to show: its message says why.
        return rowStatus(row) == 2 ? std::string() : reportText(row);
    }
};

// One object for one supply, an array of them for several, laid out as
// the whole array would be.
class JsonWriter : public RowWriter {
public:
    // The number of rows decides the layout: one row is a bare object, any other count an array.
    explicit JsonWriter(std::size_t rows) : rows_(rows) {}

    std::string row(const Row& row) override {
        const std::string object = rowJson(row).dump(2);
        // A single row is the whole document, so it needs no brackets and end() adds nothing.
        if (rows_ == 1) return object + "\n";
        // The object one level in: two more spaces on each of its lines
        // (a string in JSON holds no line break of its own).
        std::string out = written_++ == 0 ? "[\n  " : ",\n  ";
        // The first object opens the array, each later one follows a comma; every line break
        // inside gets two more spaces of indent.
        for (char c : object) {
            out += c;
            if (c == '\n') out += "  ";
        }
        return out;
    }

    // Closes the array that the first row opened.
    std::string end() override { return rows_ == 1 ? std::string() : "\n]\n"; }

private:
    std::size_t rows_;
    std::size_t written_ = 0;
};

// For spreadsheets: a heading, then a line a row (RFC 4180), the numbers
// with the decimal point and no thousands points, their units in the
// heading.
class CsvWriter : public RowWriter {
public:
    // The standard columns are added only when a series was asked for, as in the table.
    explicit CsvWriter(bool standard) : standard_(standard) {}

    std::string row(const Row& row) override {
        std::string out;
        if (!headed_) {
            // Unlike the table, the typed count gets its own column, and a Durum column holds the
            // row's status; the cells below follow these headings in order.
            std::vector<std::string_view> headings = {"Gerilim (V)", "Led", "Girilen Led", "Uyarı"};
            for (const ResultRow& result : kResultRows) headings.push_back(result.csvHeading);
            headings.push_back("Öneri");
            if (standard_) {
                headings.push_back("Üstteki değer");
                headings.push_back("Alttaki değer");
            }
            headings.push_back("Durum");
            for (std::string_view heading : headings) cell(out, heading);
            finish(out);
            headed_ = true;
        }
        // The supply and the resistances are written with a decimal point for spreadsheets; the
        // count texts are written as they are.
        cell(out, pointed(supplyText(row)));
        cell(out, countFieldText(row));
        cell(out, row.typedCount);
        cell(out, row.fields.uyari);
        for (const ResultRow& result : kResultRows) {
            const std::string& text = row.fields.*result.field;
            cell(out, result.number ? pointed(text) : text);
        }
        cell(out, adviceCell(row));
        if (standard_) {
            cell(out, row.standard ? standardValueText(row.standard->above) : "");
            cell(out, row.standard ? standardValueText(row.standard->below) : "");
        }
        // The status as a number, the same as "status" in JSON.
        cell(out, std::to_string(rowStatus(row)));
        finish(out);
        return out;
    }

private:
    // A number text of the window with the decimal point: "2.147.483,647"
    // is 2147483.647.
    static std::string pointed(std::string_view text) {
        // Dots are taken as thousands points and dropped, and the comma becomes the decimal point.
        std::string out;
        for (char c : text)
            if (c != '.') out += c == ',' ? '.' : c;
        return out;
    }

    // A cell and its separator; quoted where it holds a separator, a quote
    // or a line end.
    static void cell(std::string& out, std::string_view text) {
        // A cell with no comma, quote, CR or LF is written bare; any other cell is quoted, with
        // its quotes doubled.
        if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
            out.append(text);
        } else {
            out += '"';
            for (char c : text) {
                // A quote inside the cell is doubled, so a"b becomes "a""b".
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += ',';
    }

    // Every cell ends with a comma, so the last one is turned into the line end; every line has at
    // least one cell.
    static void finish(std::string& out) { out.back() = '\n'; }

    bool standard_;
    bool headed_ = false;
};

}  // namespace

// CSV wins over JSON when both are asked for; with neither, one supply gets the report and several
// get the table.
std::unique_ptr<RowWriter> rowWriter(const Request& request) {
    const bool standard = request.series != nullptr;
    if (request.csv) return std::make_unique<CsvWriter>(standard);
    if (request.json) return std::make_unique<JsonWriter>(request.supplies.size());
    if (request.supplies.size() == 1) return std::make_unique<ReportWriter>();
    return std::make_unique<TableWriter>(standard);
}

}  // namespace cli
