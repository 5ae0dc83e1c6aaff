// What the details window shows, read against what the core computes for
// the inputs the window holds: every figure, note and line of its three
// tabs belongs to one set of inputs, the one it names.
#pragma once

#include "core/eseries.h"
#include "core/ledstrings.h"
#include "core/standarddetails.h"
#include "core/tolerance.h"
#include "details/detailswindow.h"
#include "details/resistorpicture.h"
#include "details/stringstab.h"
#include "details/tabfields.h"
#include "details/tolerancetab.h"
#include "ui/coretext.h"
#include "ui/editfield.h"
#include "ui/skincombobox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace windowtest {

// Empty when every tab of `window` shows what the core makes of
// window.inputs() (and of the fields of its own tabs); else the first text
// that differs, with both texts. A figure the core leaves empty shows "—".
inline QString detailsMismatch(const details::DetailsWindow& window) {
    const details::DetailsInputs& in = window.inputs();
    QString wrong;
    const auto compare = [&wrong](const QString& what, const QString& shown, const QString& expected) {
        if (!wrong.isEmpty() || shown == expected || (expected.isEmpty() && shown == details::kNoFigure)) return;
        wrong = QStringLiteral("%1 shows \"%2\" where the core gives \"%3\"").arg(what, shown, expected);
    };
    const auto text = [&window](const QString& name) {
        if (const auto* field = window.findChild<const ui::EditField*>(name)) return field->text();
        if (const auto* label = window.findChild<const QLabel*>(name)) return label->text();
        if (const auto* text = window.findChild<const QPlainTextEdit*>(name)) return text->toPlainText();
        return QStringLiteral("(no %1)").arg(name);
    };
    const auto expect = [&](const QString& name, const std::string& core) {
        compare(name, text(name), ui::fromCore(core));
    };

    // The first tab: the series box names the series every tab uses.
    const auto* seriesBox = window.findChild<const ui::SkinComboBox*>(QStringLiteral("seriesBox"));
    const int seriesIndex = seriesBox ? seriesBox->currentIndex() : -1;
    if (seriesIndex < 0 || seriesIndex >= int(core::AllResistorSeries.size()) ||
        core::AllResistorSeries[std::size_t(seriesIndex)] != in.series)
        return QStringLiteral("the series box shows \"%1\", the figures are for %2")
            .arg(seriesBox ? seriesBox->currentText() : QString(), ui::fromCore(in.series->name));
    const core::StandardDetails standard = core::standardDetails(in.fields, *in.series);
    expect(QStringLiteral("inputsLine"), standard.inputsText);
    const std::pair<QString, const std::optional<core::StandardValueDetails>*> values[] = {
        {QStringLiteral("above"), &standard.above}, {QStringLiteral("below"), &standard.below}};
    for (const auto& [side, value] : values) {
        const core::StandardValueDetails* v = value->has_value() ? &**value : nullptr;
        const auto figure = [&](const char* role, std::string core::StandardValueDetails::*member) {
            expect(side + QLatin1String(role), v ? v->*member : std::string());
        };
        figure("Ohms", &core::StandardValueDetails::ohmsText);
        figure("Current", &core::StandardValueDetails::currentText);
        figure("Power", &core::StandardValueDetails::powerText);
        figure("Rating", &core::StandardValueDetails::ratingText);
        figure("LedPower", &core::StandardValueDetails::ledPowerText);
        figure("SupplyPower", &core::StandardValueDetails::supplyPowerText);
        figure("Share", &core::StandardValueDetails::shareText);
        figure("Bands", &core::StandardValueDetails::bandsText);
        std::vector<core::BandColour> bands;
        if (v) bands.assign(v->code.bands().begin(), v->code.bands().end());
        const auto* picture = window.findChild<const details::ResistorPicture*>(side + QStringLiteral("Picture"));
        if (wrong.isEmpty() && (!picture || picture->bands() != bands))
            wrong = side + QStringLiteral("Picture paints other bands than \"%1\"").arg(text(side + "Bands"));
        const auto* current = window.findChild<const ui::EditField*>(side + QStringLiteral("Current"));
        if (wrong.isEmpty() && current &&
            current->property("aboveAskedCurrent").toBool() != (v && v->aboveAskedCurrent))
            wrong = side + QStringLiteral("Current is marked otherwise than the core says");
    }
    expect(QStringLiteral("currentNote"), standard.currentNote.empty() ? standard.noResult : standard.currentNote);
    expect(QStringLiteral("safetyNote"), standard.safetyNote);
    if (!wrong.isEmpty()) return wrong;

    // Tolerans: the tolerances are what its fields read as now, and the
    // same the window hands to the other tabs.
    const auto* tolerance = window.findChild<const details::ToleranceTab*>();
    if (!tolerance) return wrong;  // not made yet (right after F2): nothing of it on show
    const details::ToleranceTab::Reading reading = tolerance->read();
    if (reading.tolerances != tolerance->tolerances())
        return QStringLiteral("the Tolerans tab holds other tolerances than its fields read as (refusals \"%1\")")
            .arg(reading.refusals);
    if (tolerance->tolerances() != in.tolerances)
        return QStringLiteral("the window holds other tolerances than the Tolerans tab");
    compare(QStringLiteral("refusal"), text(QStringLiteral("refusal")), reading.refusals);
    const core::ToleranceTexts texts = core::toleranceTexts(in.fields, *in.series, in.tolerances);
    const std::pair<const char*, const std::string*> figures[] = {
        {"resistor", &texts.resistor},
        {"resistorTolerance", &texts.seriesTolerance},
        {"leastCurrent", &texts.least},
        {"nominalCurrent", &texts.nominal},
        {"greatestCurrent", &texts.greatest},
        {"greatestPower", &texts.greatestPower},
        {"rating", &texts.rating},
        {"cornerSupplies", &texts.supplyRange},
        {"safeResistor", &texts.safeResistor},
        {"safeCurrents", &texts.safeCurrents},
        {"safePower", &texts.safePower},
        {"safeRating", &texts.safeRating},
        {"toleranceWarning", &texts.warning},
    };
    for (const auto& [name, core] : figures) expect(QLatin1String(name), *core);
    if (!wrong.isEmpty()) return wrong;

    // The strings tab: the plan for its fields as they are now.
    const auto* strings = window.findChild<const details::StringsTab*>();
    if (!strings) return wrong;  // not made yet
    expect(QStringLiteral("plan"), core::planText(core::planStrings(in.fields, strings->request(), *in.series)));
    return wrong;
}

}  // namespace windowtest
