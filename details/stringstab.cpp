#include "details/stringstab.h"

#include "core/mode.h"
#include "core/numbertext.h"
#include "details/circuitdrawing.h"
#include "ui/fonts.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <limits>

namespace details {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A digits-only field of at most `digits` digits.
QLineEdit* digitsField(QWidget* parent, int digits, const QString& accessibleName) {
    auto* field = new QLineEdit(parent);
    field->setFont(ui::textFont());
    field->setMaxLength(digits);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    field->setAccessibleName(accessibleName);
    field->setFixedWidth(64);
    return field;
}

QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setFont(ui::labelFont());
    label->setBuddy(buddy);
    return label;
}

// The number a digits field holds; a count too large for 32 bits is as
// many as fit, which every check of the plan refuses or caps.
std::optional<std::int32_t> countOf(const QLineEdit* field) {
    const std::string text = field->text().toStdString();
    if (text.empty()) return std::nullopt;
    return core::parseInteger(text).value_or(std::numeric_limits<std::int32_t>::max());
}

}  // namespace

StringsTab::StringsTab(QWidget* parent) : DetailsTab(parent) {
    total_ = digitsField(this, 6, QStringLiteral("Toplam LED"));
    perString_ = digitsField(this, 6, QStringLiteral("Dizi başına LED"));
    battery_ = digitsField(this, 6, QStringLiteral("Pil kapasitesi (mAh)"));
    perString_->setPlaceholderText(QStringLiteral("en uzun"));
    battery_->setPlaceholderText(QStringLiteral("yok"));

    plan_ = new QLabel(this);
    plan_->setFont(ui::textFont());
    plan_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    plan_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest plan (its line, two groups, the totals, the
    // battery), so that the drawing keeps its place as the plan changes.
    plan_->setMinimumHeight(5 * QFontMetrics(plan_->font()).lineSpacing());
    plan_->setAccessibleName(QStringLiteral("Plan"));
    plan_->setObjectName(QStringLiteral("plan"));

    drawing_ = new CircuitDrawing(this);
    drawing_->setObjectName(QStringLiteral("circuit"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(labelFor(this, QStringLiteral("&Toplam LED:"), total_), 0, 0);
    layout->addWidget(total_, 0, 1);
    layout->addWidget(labelFor(this, QStringLiteral("&Dizi başına LED:"), perString_), 0, 2);
    layout->addWidget(perString_, 0, 3);
    layout->addWidget(labelFor(this, QStringLiteral("&Pil (mAh):"), battery_), 0, 4);
    layout->addWidget(battery_, 0, 5);
    layout->setColumnStretch(6, 1);
    layout->addWidget(plan_, 1, 0, 1, 7);
    layout->addWidget(drawing_, 2, 0, 1, 7);
    layout->setRowStretch(2, 1);
    setTabOrder(total_, perString_);
    setTabOrder(perString_, battery_);

    connect(total_, &QLineEdit::textEdited, this, [this] {
        totalTyped_ = true;
        showPlan();
    });
    connect(perString_, &QLineEdit::textEdited, this, &StringsTab::showPlan);
    connect(battery_, &QLineEdit::textEdited, this, &StringsTab::showPlan);
    showPlan();
}

void StringsTab::follow(const core::CalculatorFields& fields, const core::ResistorSeries& series) {
    fields_ = fields;
    series_ = &series;
    if (!totalTyped_) {
        const auto count = core::inputFieldsOf(core::modeOf(fields)).count;
        total_->setText(count ? fromUtf8(fields.*count) : QString());
    }
    showPlan();
}

void StringsTab::showPlan() {
    core::StringRequest request;
    request.totalLeds = countOf(total_).value_or(0);
    request.ledsPerString = countOf(perString_);
    if (const auto battery = countOf(battery_)) request.batteryMilliampereHours = *battery;
    const core::StringPlanOutcome outcome = core::planStrings(fields_, request, *series_);
    const QString text = fromUtf8(core::planText(outcome));
    plan_->setText(text);
    drawing_->setPlan(outcome, text);
}

}  // namespace details
