/*
 * Lays out the Tolerans page and keeps its figures in step with what the user types. The
 * constructor builds three group boxes and a warning line. It connects each typed field's
 * textChanged to readTolerances and the supply list to chooseSupply, then applies the first choice
 * itself. readTolerances calls read(), which parses every field through core and yields tolerances
 * only when all of them are accepted. The result is kept in tolerances_, and tolerancesChanged is
 * emitted only when it differs from the last one. showFigures turns tolerances_, the main window's
 * fields and the chosen series into text through core::toleranceTexts; follow() only re-runs it.
 */
#include "details/tolerancetab.h"

#include "core/figuretext.h"
#include "details/detailswindow.h"
#include "details/notelabel.h"
#include "details/tabfields.h"
#include "ui/accessibility.h"
#include "ui/coretext.h"
#include "ui/editfield.h"
#include "ui/fonts.h"
#include "ui/numberrule.h"
#include "ui/skincombobox.h"
#include "ui/skingroupbox.h"
#include "ui/stdlabel.h"

#include <QLabel>
#include <QSignalBlocker>

namespace details {

namespace {

using ui::fromCore;

// Places on the page (544 x 376): three group boxes, each with a left and
// a right column of label and field (the supply list spans both), then the
// warning line.
constexpr int kGroupLeft = 8, kGroupWidth = 528, kRowTop = 30, kRowStep = 20, kFieldHeight = 18;
// A row's label starts at kLabelN and its field at kFieldN; labels end 4 px before their field, so
// column one's label is 182 - 10 - 4 = 168 px wide.
constexpr int kLabel1 = 10, kField1 = 182, kFieldWidth1 = 80;
constexpr int kLabel2 = 280, kField2 = 420, kFieldWidth2 = 98;
constexpr int kVoltsWidth = 40, kDashWidth = 12, kLimitLabel = 300;
// Each group starts 4 px under the one above: the figures group at 6 + 140 + 4 = 150, the
// safe-value group at 150 + 94 + 4 = 248. The warning (248 + 74 + 2 = 324) then gets the rest of
// the page.
constexpr int kInputsTop = 6, kInputsHeight = 140;
constexpr int kFiguresTop = kInputsTop + kInputsHeight + 4, kFiguresHeight = 94;
constexpr int kSafeTop = kFiguresTop + kFiguresHeight + 4, kSafeHeight = 74;

// A figure in one of the two columns of its group.
ui::EditField* figure(QWidget* group, const char* name, const QString& text, int labelX, int fieldX, int width, int row,
                      const QString& accessiblePrefix = {}) {
    // Row n lies kRowStep below row 0 of its group: row 2 is at 30 + 2 × 20 = 70.
    return figureField(group, QLatin1String(name), text, labelX,
                       {fieldX, kRowTop + row * kRowStep, width, kFieldHeight}, accessiblePrefix);
}

// A tolerance the user types: its label with a mnemonic, "±%" before the
// field as Turkish writes a percentage, and the main window's key rules
// for a real number (digits, one comma, "." taken as ",").
ui::EditField* toleranceInput(QWidget* group, const char* name, const QString& text, int row, double percent) {
    const int y = kRowTop + row * kRowStep;
    // The label is 28 px short of the field rather than 4, which leaves room for the "±%" sign at
    // 182 - 22 = 160, 20 px wide, ending 2 px before the field.
    QLabel* label = inputLabel(QLatin1String(name) + QStringLiteral("Label"), group,
                               {kLabel1, y + 3, kField1 - kLabel1 - 28, 13}, text);
    auto* sign = new ui::StdLabel(QLatin1String(name) + QStringLiteral("Sign"), group, {kField1 - 22, y + 3, 20, 13},
                                  QStringLiteral("±%"));
    // Right-aligned, so the sign sits against the number it qualifies.
    sign->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* field = new ui::EditField(QLatin1String(name), group, {kField1, y, 48, kFieldHeight});
    field->setNumberKind(ui::NumberKind::Real);
    field->setKeyPressFilter([field](QChar& key) { field->filterTypedCharacter(key); });
    // Set before the constructor connects textChanged, so this first text does not run
    // readTolerances on a half-built page.
    field->setText(fromCore(core::significantText(percent, 3)));
    label->setBuddy(field);
    field->setAccessibleName(ui::accessibleNameOf(text));
    field->setAccessibleDescription(QStringLiteral("±%, %0 ile %50 arası"));
    return field;
}

// A voltage or current the user types, with the main window's key rules
// for a real number.
ui::EditField* realInput(QWidget* group, const char* name, const QRect& box, const QString& accessibleName,
                         const QString& unit) {
    // Starts empty; chooseSupply fills or clears it according to the supply choice.
    auto* field = new ui::EditField(QLatin1String(name), group, box);
    field->setNumberKind(ui::NumberKind::Real);
    field->setKeyPressFilter([field](QChar& key) { field->filterTypedCharacter(key); });
    field->setAccessibleName(accessibleName);
    field->setAccessibleDescription(unit);
    return field;
}

}  // namespace

ToleranceTab::ToleranceTab(const DetailsInputs& source, QWidget* parent) : DetailsTab(source, parent) {
    setObjectName(QStringLiteral("toleranceTab"));

    auto* inputs =
        new ui::SkinGroupBox(QStringLiteral("tolerancesGroup"), this,
                             {kGroupLeft, kInputsTop, kGroupWidth, kInputsHeight}, QStringLiteral("Toleranslar"));
    // tolerances_ still holds its default Tolerances{} here, so the two fields start at those
    // percentages, written to 3 significant digits.
    supplyTolerance_ = toleranceInput(inputs, "supplyTolerance", QStringLiteral("&Besleme toleransı :"), 0,
                                      tolerances_->supplyPercent);
    ledVoltageSpread_ = toleranceInput(inputs, "ledVoltageSpread", QStringLiteral("LED &gerilimi sapması :"), 1,
                                       tolerances_->ledVoltagePercent);
    // The resistor and its tolerance are figures, not inputs: the tolerance follows the series
    // chosen on the first tab.
    resistor_ = figure(inputs, "resistor", QStringLiteral("Direnç :"), kLabel2, kField2, kFieldWidth2, 0);
    resistorTolerance_ =
        figure(inputs, "resistorTolerance", QStringLiteral("Direnç toleransı :"), kLabel2, kField2, kFieldWidth2, 1);

    // The supply as the main window's ± its tolerance, or as a range.
    const int rangeRow = kRowTop + 2 * kRowStep, voltsRow = kRowTop + 3 * kRowStep;
    QLabel* rangeLabel =
        inputLabel(QStringLiteral("supplyRangeLabel"), inputs, {kLabel1, rangeRow + 3, kField1 - kLabel1 - 4, 13},
                   QStringLiteral("Besleme &aralığı :"));
    // The list spans both columns, from 182 to the end of column two's field: 420 + 98 - 182 = 336
    // px. It sits one pixel above its row and is 20 px high, two more than the fields beside it.
    supplyRange_ = new ui::SkinComboBox(QStringLiteral("supplyRange"), inputs,
                                        {kField1, rangeRow - 1, kField2 + kFieldWidth2 - kField1, 20});
    supplyRange_->addItem(QStringLiteral("Ana penceredeki besleme ± besleme toleransı"));
    supplyRange_->addItem(QStringLiteral("Elle girilen aralık"));
    // The item order must match kSupplyTolerance (0), kTypedRange (1) and kFirstPreset (2).
    // chooseSupply maps index - 2 back into SupplyPresets.
    for (const core::SupplyPreset& preset : core::SupplyPresets) supplyRange_->addItem(fromCore(preset.name));
    supplyRange_->setAccessibleName(QStringLiteral("Besleme aralığı"));
    rangeLabel->setBuddy(supplyRange_);

    QLabel* voltsLabel =
        inputLabel(QStringLiteral("supplyVoltsLabel"), inputs, {kLabel1, voltsRow + 3, kField1 - kLabel1 - 4, 13},
                   QStringLiteral("En &düşük – en yüksek :"));
    lowestSupply_ = realInput(inputs, "lowestSupply", {kField1, voltsRow, kVoltsWidth, kFieldHeight},
                              QStringLiteral("En düşük besleme"), QStringLiteral("Volt"));
    auto* dash = new ui::StdLabel(QStringLiteral("supplyDash"), inputs,
                                  {kField1 + kVoltsWidth, voltsRow + 3, kDashWidth, 13}, QStringLiteral("–"));
    dash->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The highest field follows the lowest and the dash: 182 + 40 + 12 = 234; the "V" unit then
    // starts at 234 + 40 + 3 = 277.
    const int highestX = kField1 + kVoltsWidth + kDashWidth;
    highestSupply_ = realInput(inputs, "highestSupply", {highestX, voltsRow, kVoltsWidth, kFieldHeight},
                               QStringLiteral("En yüksek besleme"), QStringLiteral("Volt"));
    new ui::StdLabel(QStringLiteral("supplyUnit"), inputs, {highestX + kVoltsWidth + 3, voltsRow + 3, 12, 13},
                     QStringLiteral("V"));
    // The one label covers both voltages; its mnemonic moves the focus to the first of the pair.
    voltsLabel->setBuddy(lowestSupply_);
    QLabel* limitLabel =
        inputLabel(QStringLiteral("currentLimitLabel"), inputs,
                   {kLimitLabel, voltsRow + 3, kField2 - kLimitLabel - 4, 13}, QStringLiteral("Akım sı&nırı (mA) :"));
    currentLimit_ = realInput(inputs, "currentLimit", {kField2, voltsRow, kFieldWidth2, kFieldHeight},
                              QStringLiteral("Akım sınırı (mA)"), QStringLiteral("mA, boş: sınır yok"));
    currentLimit_->setPlaceholderText(QStringLiteral("yok"));
    limitLabel->setBuddy(currentLimit_);

    // The refusal note lies under row 3, at 30 + 4 × 20 + 2 = 112. It has room for two 14 px
    // lines, one per refused field.
    refusal_ = new NoteLabel(QStringLiteral("refusal"), inputs,
                             {kLabel1, kRowTop + 4 * kRowStep + 2, kGroupWidth - 2 * kLabel1, 2 * 14});

    auto* figures =
        new ui::SkinGroupBox(QStringLiteral("worstCaseGroup"), this,
                             {kGroupLeft, kFiguresTop, kGroupWidth, kFiguresHeight}, QStringLiteral("En Kötü Durum"));
    // What the two corners are, for the mouse and for screen readers.
    const QString corners = QStringLiteral(
        "En düşük akım: besleme en alt, LED gerilimi ve direnç en üst uçta; en yüksek akım: tersi. "
        "Akım, bu iki uç arasında kalır.");
    // The tooltip serves the mouse, and the description the same text for screen readers.
    figures->setToolTip(corners);
    figures->setAccessibleDescription(corners);
    least_ = figure(figures, "leastCurrent", QStringLiteral("En düşük akım :"), kLabel1, kField1, kFieldWidth1, 0);
    nominal_ = figure(figures, "nominalCurrent", QStringLiteral("Nominal akım :"), kLabel1, kField1, kFieldWidth1, 1);
    greatest_ =
        figure(figures, "greatestCurrent", QStringLiteral("En yüksek akım :"), kLabel1, kField1, kFieldWidth1, 2);
    greatestPower_ =
        figure(figures, "greatestPower", QStringLiteral("Dirençte en yüksek güç :"), kLabel2, kField2, kFieldWidth2, 0);
    rating_ = figure(figures, "rating", QStringLiteral("Anma gücü :"), kLabel2, kField2, kFieldWidth2, 1);
    cornerSupplies_ =
        figure(figures, "cornerSupplies", QStringLiteral("Uçlardaki besleme :"), kLabel2, kField2, kFieldWidth2, 2);

    auto* safe = new ui::SkinGroupBox(QStringLiteral("worstCaseValueGroup"), this,
                                      {kGroupLeft, kSafeTop, kGroupWidth, kSafeHeight},
                                      QStringLiteral("En Kötü Durumda da İstenen Akımı Aşmayan Değer"));
    // The prefix sets these figures apart for screen readers: "Direnç :" and "Anma gücü :" also
    // label figures in the groups above.
    safeResistor_ = figure(safe, "safeResistor", QStringLiteral("Direnç :"), kLabel1, kField1, kFieldWidth1, 0,
                           QStringLiteral("En kötü durum değeri: "));
    safeCurrents_ = figure(safe, "safeCurrents", QStringLiteral("Akım aralığı :"), kLabel1, kField1, kFieldWidth1 + 16,
                           1, QStringLiteral("En kötü durum değeri: "));
    safePower_ = figure(safe, "safePower", QStringLiteral("En yüksek güç :"), kLabel2, kField2, kFieldWidth2, 0,
                        QStringLiteral("En kötü durum değeri: "));
    safeRating_ = figure(safe, "safeRating", QStringLiteral("Anma gücü :"), kLabel2, kField2, kFieldWidth2, 1,
                         QStringLiteral("En kötü durum değeri: "));

    const int warningTop = kSafeTop + kSafeHeight + 2;
    // The warning takes what is left of the page below the safe-value group,
    // DetailsWindow::kPageHeight - 324 px high.
    warning_ = new NoteLabel(QStringLiteral("toleranceWarning"), this,
                             {kGroupLeft + 2, warningTop, kGroupWidth - 4, DetailsWindow::kPageHeight - warningTop});
    warning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The keyboard's way: the inputs and the note of a refused one, then
    // the figures in reading order and the warning under them (each note
    // only while it has a text).
    QWidget* previous = supplyTolerance_;
    // Each widget follows the previous one in the chain, starting from supplyTolerance_, so the
    // list's order is the keyboard's order.
    for (QWidget* field : std::initializer_list<QWidget*>{
             ledVoltageSpread_, supplyRange_, lowestSupply_, highestSupply_, currentLimit_, refusal_, resistor_,
             resistorTolerance_, least_, nominal_, greatest_, greatestPower_, rating_, cornerSupplies_, safeResistor_,
             safeCurrents_, safePower_, safeRating_, warning_}) {
        setTabOrder(previous, field);
        previous = field;
    }

    // textChanged also fires on setText. chooseSupply blocks the range fields' signals while it
    // rewrites them, and then reads once itself.
    for (ui::EditField* input : {supplyTolerance_, ledVoltageSpread_, lowestSupply_, highestSupply_, currentLimit_})
        connect(input, &QLineEdit::textChanged, this, &ToleranceTab::readTolerances);
    connect(supplyRange_, &QComboBox::currentIndexChanged, this, &ToleranceTab::chooseSupply);
    // The list reached its first item before this connection existed, so the first choice is
    // applied by hand. This sets the range fields' state and gives the first reading and figures.
    chooseSupply(kSupplyTolerance);
}

void ToleranceTab::chooseSupply(int index) {
    const bool typed = index == kTypedRange;
    // The bound keeps index - kFirstPreset inside SupplyPresets. An index of -1 (no current item)
    // is neither typed nor preset, so it ends in the else branch, with the range cleared and
    // disabled.
    const bool preset = index >= kFirstPreset && index - kFirstPreset < int(core::SupplyPresets.size());
    // What the user typed as a range stays for when they come back to it.
    if (lowestSupply_->isEnabled() && !lowestSupply_->isReadOnly()) {
        typedLowest_ = lowestSupply_->text();
        typedHighest_ = highestSupply_->text();
    }
    // Blocked so neither setText runs readTolerances against a half-rewritten pair; the single
    // read at the end sees both new values.
    const QSignalBlocker blockLowest(lowestSupply_), blockHighest(highestSupply_);
    if (preset) {
        const core::SupplyRange& range = core::SupplyPresets[std::size_t(index - kFirstPreset)].range;
        // A preset's voltages are written to 4 significant digits.
        lowestSupply_->setText(fromCore(core::significantText(range.lowest, 4)));
        highestSupply_->setText(fromCore(core::significantText(range.highest, 4)));
    } else if (typed) {
        lowestSupply_->setText(typedLowest_);
        highestSupply_->setText(typedHighest_);
    } else {
        lowestSupply_->clear();
        highestSupply_->clear();
    }
    // A preset's range is shown, not typed; the main window's supply has none.
    for (ui::EditField* field : {lowestSupply_, highestSupply_}) {
        // A preset's range is enabled but read-only: it can be read and selected, not edited. The
        // main window's supply leaves the pair disabled.
        field->setEnabled(typed || preset);
        field->setReadOnly(!typed);
    }
    supplyTolerance_->setEnabled(index == kSupplyTolerance);
    // The new choice changes what read() parses, so it is read after the fields' states are set.
    readTolerances();
}

void ToleranceTab::follow() { showFigures(); }

ToleranceTab::Reading ToleranceTab::read() const {
    // The choice decides whether the supply comes from its percentage or from the two range
    // fields.
    const int choice = supplyRange_->currentIndex();
    QStringList refusals;
    // Only non-empty refusals are kept, so each refused field adds one line to the note.
    const auto refuse = [&refusals](const std::string& refusal) {
        if (!refusal.empty()) refusals << fromCore(refusal);
    };
    // Starts from the defaults. A supply setting that the current choice does not read keeps its
    // Tolerances{} value.
    core::Tolerances read;
    bool accepted = true;
    if (choice == kSupplyTolerance) {
        const auto supply = core::readTolerance(core::ToleranceInput::Supply, ui::toCore(supplyTolerance_->text()));
        refuse(supply.refusal);
        if (supply.percent) read.supplyPercent = *supply.percent;
        // A tolerance is accepted only when core gave a value. Parsing goes on after a failure, so
        // every refused field's reason is collected.
        accepted = accepted && supply.percent;
    } else {
        const auto range = core::readSupplyRange(ui::toCore(lowestSupply_->text()), ui::toCore(highestSupply_->text()));
        refuse(range.refusal);
        read.supplyRange = range.range;
        accepted = accepted && range.range;
    }
    const auto leds = core::readTolerance(core::ToleranceInput::LedVoltage, ui::toCore(ledVoltageSpread_->text()));
    refuse(leds.refusal);
    if (leds.percent) read.ledVoltagePercent = *leds.percent;
    accepted = accepted && leds.percent;
    const auto limit = core::readCurrentLimit(ui::toCore(currentLimit_->text()));
    refuse(limit.refusal);
    read.currentLimitMilliamperes = limit.milliamperes;
    // The limit is judged by its refusal, not its value: a limit with no value can still be
    // accepted.
    accepted = accepted && limit.refusal.empty();
    Reading reading;
    // Tolerances only when every field was accepted; the refusals are returned either way.
    if (accepted) reading.tolerances = read;
    reading.refusals = refusals.join(u'\n');
    return reading;
}

void ToleranceTab::readTolerances() {
    // While a value is refused, the figures it would give are not shown:
    // those of an earlier keystroke would belong to another tolerance.
    Reading reading = read();
    refusal_->setNote(reading.refusals);
    // Counted as a change when a reading appears or disappears, or when the values differ. A
    // reading equal to the last one, such as a retyped value, emits nothing. This is compared
    // before the move below empties reading.
    const bool changed = reading.tolerances.has_value() != tolerances_.has_value() ||
                         (reading.tolerances && *reading.tolerances != *tolerances_);
    tolerances_ = std::move(reading.tolerances);
    // The figures are redrawn even without a change, since the refusal note may have changed with
    // them.
    showFigures();
    if (changed) emit tolerancesChanged(tolerances_);
}

void ToleranceTab::showFigures() {
    // tolerances_ may be empty here; core's texts then hold no figures that depend on tolerances.
    const core::ToleranceTexts texts = core::toleranceTexts(inputs().fields, *inputs().series, tolerances_);
    // An empty text from core shows kNoFigure. Writing only when different leaves a selection in a
    // read-only figure alone across follow() calls.
    const auto show = [](ui::EditField* field, const std::string& text) {
        field->setTextIfChanged(text.empty() ? kNoFigure : fromCore(text));
    };
    show(cornerSupplies_, texts.supplyRange);
    show(safeResistor_, texts.safeResistor);
    show(safeCurrents_, texts.safeCurrents);
    show(safePower_, texts.safePower);
    show(safeRating_, texts.safeRating);
    // These figures are written as core gives them, with no kNoFigure in their place.
    resistor_->setTextIfChanged(fromCore(texts.resistor));
    resistorTolerance_->setTextIfChanged(fromCore(texts.seriesTolerance));
    least_->setTextIfChanged(fromCore(texts.least));
    nominal_->setTextIfChanged(fromCore(texts.nominal));
    greatest_->setTextIfChanged(fromCore(texts.greatest));
    greatestPower_->setTextIfChanged(fromCore(texts.greatestPower));
    rating_->setTextIfChanged(fromCore(texts.rating));
    warning_->setNote(fromCore(texts.warning));
}

}  // namespace details
