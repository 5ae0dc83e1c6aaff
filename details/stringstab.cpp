#include "details/stringstab.h"

#include "core/mode.h"
#include "core/numbertext.h"
#include "details/circuitdrawing.h"
#include "details/tabfields.h"
#include "ui/coretext.h"
#include "ui/editfield.h"
#include "ui/fonts.h"
#include "ui/numberrule.h"
#include "ui/skindata.h"
#include "ui/skingroupbox.h"
#include "ui/skinmenu.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace details {

namespace {

using ui::fromCore;

// Places on the page (544 x 378): the three counts side by side in their
// group box, the plan's lines under it, the circuit in the rest.
constexpr int kGroupLeft = 8, kGroupTop = 4, kGroupWidth = 528, kGroupHeight = 52;
constexpr int kRowTop = 28, kFieldWidth = 64, kFieldHeight = 18;
constexpr int kTotalLabel = 10, kTotalField = 88;
constexpr int kPerStringLabel = 172, kPerStringField = 268;
constexpr int kBatteryLabel = 352, kBatteryField = 414;
constexpr int kPageBottom = 372;

// A count the user types: its label with a mnemonic, and a field of up to
// six digits with the main window's key rule for a count. Six digits are
// more than a plan takes and always within what core::parseInteger reads.
ui::EditField* countInput(QWidget* group, const char* name, const QString& text, int labelX, int fieldX,
                          const QString& accessibleName) {
    QLabel* label = inputLabel(QLatin1String(name) + QStringLiteral("Label"), group,
                               {labelX, kRowTop + 3, fieldX - labelX - 4, 13}, text);
    auto* field = new ui::EditField(QLatin1String(name), group, {fieldX, kRowTop, kFieldWidth, kFieldHeight});
    field->setNumberKind(ui::NumberKind::Count);
    field->setKeyPressFilter([field](QChar& key) { field->filterTypedCharacter(key); });
    field->setMaxLength(6);
    label->setBuddy(field);
    field->setAccessibleName(accessibleName);
    return field;
}

// The plan's text: it looks like a label on the page (no frame, the
// page's background, the window's text face), and it is a read-only text
// the keyboard reaches, with a caret that goes through it line by line, as
// a screen reader reads it. Tab goes on to the next control.
QPlainTextEdit* makePlanView(QWidget* parent) {
    auto* plan = new QPlainTextEdit(parent);
    plan->setObjectName(QStringLiteral("plan"));
    plan->setFont(ui::textFont());
    plan->setReadOnly(true);
    plan->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    plan->setFocusPolicy(Qt::StrongFocus);
    plan->setTabChangesFocus(true);
    plan->setFrameShape(QFrame::NoFrame);
    // No scroll bars: the room is made for the longest plan, as the label's
    // was, and a scroll bar would narrow the lines it wraps.
    plan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plan->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plan->document()->setDocumentMargin(0);
    QPalette p = plan->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Qt::transparent);
        p.setColor(group, QPalette::Text, ui::skin::kFaceText);  // the labels' colour on the page
    }
    plan->setPalette(p);
    plan->viewport()->setAutoFillBackground(false);
    plan->setAccessibleName(QStringLiteral("Dizi planı"));
    // The window's own menu, in Turkish, as its fields have: what a
    // read-only text offers.
    plan->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(plan, &QWidget::customContextMenuRequested, plan, [plan](const QPoint& at) {
        auto* menu = new QMenu(plan);
        menu->setObjectName(QStringLiteral("planContextMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        ui::applyMenuSkin(menu);
        ui::addTurkishMenuItem(menu, "EDIT_COPY")->setEnabled(plan->textCursor().hasSelection());
        QObject::connect(menu->actions().back(), &QAction::triggered, plan, &QPlainTextEdit::copy);
        menu->addSeparator();
        QObject::connect(ui::addTurkishMenuItem(menu, "EDIT_SELECTALL"), &QAction::triggered, plan,
                         &QPlainTextEdit::selectAll);
        menu->popup(plan->viewport()->mapToGlobal(at));
    });
    return plan;
}

}  // namespace

StringsTab::StringsTab(const DetailsInputs& source, QWidget* parent) : DetailsTab(source, parent) {
    setObjectName(QStringLiteral("stringsTab"));

    auto* inputs =
        new ui::SkinGroupBox(QStringLiteral("stringInputsGroup"), this,
                             {kGroupLeft, kGroupTop, kGroupWidth, kGroupHeight}, QStringLiteral("LED'ler ve Pil"));
    total_ = countInput(inputs, "totalLeds", QStringLiteral("&Toplam LED:"), kTotalLabel, kTotalField,
                        QStringLiteral("Toplam LED"));
    perString_ = countInput(inputs, "ledsPerString", QStringLiteral("Dizi başına &LED:"), kPerStringLabel,
                            kPerStringField, QStringLiteral("Dizi başına LED"));
    battery_ = countInput(inputs, "batteryCapacity", QStringLiteral("&Pil (mAh):"), kBatteryLabel, kBatteryField,
                          QStringLiteral("Pil kapasitesi (mAh)"));
    perString_->setPlaceholderText(QStringLiteral("en uzun"));
    battery_->setPlaceholderText(QStringLiteral("yok"));

    // Room for a long plan (its line, two groups, the totals, the battery
    // and three lines of warnings), so that the drawing keeps its place as
    // the plan changes; long lines wrap.
    const int planTop = kGroupTop + kGroupHeight + 4;
    plan_ = makePlanView(this);
    plan_->setGeometry(kGroupLeft + 2, planTop, kGroupWidth - 4, 9 * QFontMetrics(plan_->font()).lineSpacing());

    drawing_ = new CircuitDrawing(this);
    drawing_->setObjectName(QStringLiteral("circuit"));
    const int drawingTop = plan_->geometry().bottom() + 1 + 4;
    drawing_->setGeometry(kGroupLeft, drawingTop, kGroupWidth, kPageBottom - drawingTop);

    setTabOrder(total_, perString_);
    setTabOrder(perString_, battery_);
    setTabOrder(battery_, plan_);

    connect(total_, &QLineEdit::textEdited, this, [this] {
        totalTyped_ = true;
        showPlan();
    });
    connect(perString_, &QLineEdit::textEdited, this, &StringsTab::showPlan);
    connect(battery_, &QLineEdit::textEdited, this, &StringsTab::showPlan);
    showPlan();
}

void StringsTab::follow() {
    const core::CalculatorFields& fields = inputs().fields;
    // Rewritten only when the count differs: the ticks come every half
    // second, and a rewrite would drop the user's selection and undo steps.
    // A count longer than the field takes is cut as setText would cut it,
    // so that it too leaves the field alone from one tick to the next.
    if (!totalTyped_) {
        const auto count = core::inputFieldsOf(core::modeOf(fields)).count;
        total_->setTextIfChanged(count ? fromCore(fields.*count).left(total_->maxLength()) : QString());
    }
    showPlan();
}

core::StringRequest StringsTab::request() const {
    const auto countOf = [](const ui::EditField* field) { return core::parseInteger(ui::toCore(field->text())); };
    core::StringRequest request;
    request.totalLeds = countOf(total_).value_or(0);
    request.ledsPerString = countOf(perString_);
    if (const auto battery = countOf(battery_)) request.batteryMilliampereHours = *battery;
    request.tolerances = inputs().tolerances;
    return request;
}

void StringsTab::showPlan() {
    const core::StringPlanOutcome outcome = core::planStrings(inputs().fields, request(), *inputs().series);
    const QString text = fromCore(core::planText(outcome));
    // Rewritten only when it differs: a rewrite puts the caret back at the
    // start, and a screen reader's user may be reading it line by line.
    if (plan_->toPlainText() != text) plan_->setPlainText(text);
    drawing_->setPlan(outcome, text);
}

}  // namespace details
