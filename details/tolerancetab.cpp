#include "details/tolerancetab.h"

#include "core/figuretext.h"
#include "details/notelabel.h"
#include "details/tabfields.h"
#include "ui/accessibility.h"
#include "ui/coretext.h"
#include "ui/editfield.h"
#include "ui/fonts.h"
#include "ui/numberrule.h"
#include "ui/skingroupbox.h"
#include "ui/stdlabel.h"

#include <QLabel>

namespace details {

namespace {

using ui::fromCore;

// Places on the page (544 x 376): two group boxes of figures, each with a
// left and a right column of label and field, then the warning line.
constexpr int kGroupLeft = 8, kGroupWidth = 528, kRowTop = 30, kRowStep = 20, kFieldHeight = 18;
constexpr int kLabel1 = 10, kField1 = 182, kFieldWidth1 = 80;
constexpr int kLabel2 = 280, kField2 = 420, kFieldWidth2 = 98;
constexpr int kInputsTop = 8, kInputsHeight = 112;
constexpr int kFiguresTop = kInputsTop + kInputsHeight + 8, kFiguresHeight = 94;

// A figure in one of the two columns of its group.
ui::EditField* figure(QWidget* group, const char* name, const QString& text, int labelX, int fieldX, int width,
                      int row) {
    return figureField(group, QLatin1String(name), text, labelX,
                       {fieldX, kRowTop + row * kRowStep, width, kFieldHeight});
}

// A tolerance the user types: its label with a mnemonic, "±%" before the
// field as Turkish writes a percentage, and the main window's key rules
// for a real number (digits, one comma, "." taken as ",").
ui::EditField* toleranceInput(QWidget* group, const char* name, const QString& text, int row, double percent) {
    const int y = kRowTop + row * kRowStep;
    QLabel* label = inputLabel(QLatin1String(name) + QStringLiteral("Label"), group,
                               {kLabel1, y + 3, kField1 - kLabel1 - 28, 13}, text);
    auto* sign = new ui::StdLabel(QLatin1String(name) + QStringLiteral("Sign"), group, {kField1 - 22, y + 3, 20, 13},
                                  QStringLiteral("±%"));
    sign->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* field = new ui::EditField(QLatin1String(name), group, {kField1, y, 48, kFieldHeight});
    field->setNumberKind(ui::NumberKind::Real);
    field->setKeyPressFilter([field](QChar& key) { field->filterTypedCharacter(key); });
    field->setText(fromCore(core::significantText(percent, 3)));
    label->setBuddy(field);
    field->setAccessibleName(ui::accessibleNameOf(text));
    field->setAccessibleDescription(QStringLiteral("±%, %0 ile %50 arası"));
    return field;
}

}  // namespace

ToleranceTab::ToleranceTab(const DetailsInputs& source, QWidget* parent) : DetailsTab(source, parent) {
    setObjectName(QStringLiteral("toleranceTab"));

    auto* inputs =
        new ui::SkinGroupBox(QStringLiteral("tolerancesGroup"), this,
                             {kGroupLeft, kInputsTop, kGroupWidth, kInputsHeight}, QStringLiteral("Toleranslar"));
    supplyTolerance_ = toleranceInput(inputs, "supplyTolerance", QStringLiteral("&Besleme toleransı :"), 0,
                                      tolerances_->supplyPercent);
    ledVoltageSpread_ = toleranceInput(inputs, "ledVoltageSpread", QStringLiteral("LED &gerilimi sapması :"), 1,
                                       tolerances_->ledVoltagePercent);
    resistor_ = figure(inputs, "resistor", QStringLiteral("Direnç :"), kLabel2, kField2, kFieldWidth2, 0);
    resistorTolerance_ =
        figure(inputs, "resistorTolerance", QStringLiteral("Direnç toleransı :"), kLabel2, kField2, kFieldWidth2, 1);
    refusal_ = noteLabel(QStringLiteral("refusal"), inputs,
                         {kLabel1, kRowTop + 2 * kRowStep + 4, kGroupWidth - 2 * kLabel1, 2 * 15});

    auto* figures =
        new ui::SkinGroupBox(QStringLiteral("worstCaseGroup"), this,
                             {kGroupLeft, kFiguresTop, kGroupWidth, kFiguresHeight}, QStringLiteral("En Kötü Durum"));
    least_ = figure(figures, "leastCurrent", QStringLiteral("En düşük akım :"), kLabel1, kField1, kFieldWidth1, 0);
    nominal_ = figure(figures, "nominalCurrent", QStringLiteral("Nominal akım :"), kLabel1, kField1, kFieldWidth1, 1);
    greatest_ =
        figure(figures, "greatestCurrent", QStringLiteral("En yüksek akım :"), kLabel1, kField1, kFieldWidth1, 2);
    greatestPower_ =
        figure(figures, "greatestPower", QStringLiteral("Dirençte en yüksek güç :"), kLabel2, kField2, kFieldWidth2, 0);
    rating_ = figure(figures, "rating", QStringLiteral("Anma gücü :"), kLabel2, kField2, kFieldWidth2, 1);

    const int warningTop = kFiguresTop + kFiguresHeight + 8;
    warning_ = noteLabel(QStringLiteral("toleranceWarning"), this, {kGroupLeft + 2, warningTop, kGroupWidth - 4, 30});
    auto* explanation = new QLabel(
        QStringLiteral("En düşük akım: besleme en alt, LED gerilimi ve direnç en üst uçta; en yüksek akım: tersi. "
                       "Akım, bu iki uç arasında kalır."),
        this);
    explanation->setObjectName(QStringLiteral("toleranceExplanation"));
    explanation->setFont(ui::textFont());
    explanation->setWordWrap(true);
    explanation->setGeometry(kGroupLeft + 2, warningTop + 36, kGroupWidth - 4, 32);

    // The keyboard's way: the two inputs, then the figures in reading order.
    QWidget* previous = supplyTolerance_;
    for (ui::EditField* field :
         {ledVoltageSpread_, resistor_, resistorTolerance_, least_, nominal_, greatest_, greatestPower_, rating_}) {
        setTabOrder(previous, field);
        previous = field;
    }

    for (ui::EditField* input : {supplyTolerance_, ledVoltageSpread_})
        connect(input, &QLineEdit::textChanged, this, &ToleranceTab::readTolerances);
    showFigures();
}

void ToleranceTab::follow() { showFigures(); }

void ToleranceTab::readTolerances() {
    const auto supply = core::readTolerance(core::ToleranceInput::Supply, supplyTolerance_->text().toStdString());
    const auto leds = core::readTolerance(core::ToleranceInput::LedVoltage, ledVoltageSpread_->text().toStdString());
    // While a value is refused, the figures it would give are not shown:
    // those of an earlier keystroke would belong to another tolerance.
    if (supply.percent && leds.percent)
        tolerances_ = core::Tolerances{*supply.percent, *leds.percent};
    else
        tolerances_.reset();
    QStringList refusals;
    for (const auto* reading : {&supply, &leds})
        if (!reading->refusal.empty()) refusals << fromCore(reading->refusal);
    refusal_->setText(refusals.join(u'\n'));
    showFigures();
}

void ToleranceTab::showFigures() {
    const core::ToleranceTexts texts = core::toleranceTexts(inputs().fields, *inputs().series, tolerances_);
    resistor_->setTextIfChanged(fromCore(texts.resistor));
    resistorTolerance_->setTextIfChanged(fromCore(texts.seriesTolerance));
    least_->setTextIfChanged(fromCore(texts.least));
    nominal_->setTextIfChanged(fromCore(texts.nominal));
    greatest_->setTextIfChanged(fromCore(texts.greatest));
    greatestPower_->setTextIfChanged(fromCore(texts.greatestPower));
    rating_->setTextIfChanged(fromCore(texts.rating));
    warning_->setText(fromCore(texts.warning));
}

}  // namespace details
