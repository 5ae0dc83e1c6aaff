// The window's layout and start-up: controls, fonts,
// skin frame, tab order, system menu, accessibility and start-up state.
#include "windowtest.h"

#include "ui/editfield.h"
#include "ui/fonts.h"
#include "ui/imagebox.h"
#include "ui/palette.h"
#include "ui/skincombobox.h"
#include "ui/skinframe.h"
#include "ui/skingroupbox.h"
#include "ui/skinradiobox.h"
#include "ui/stdlabel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QRawFont>
#include <QTimer>
#include <QWindow>

#include <utility>

using namespace windowtest;

namespace {

enum Kind { Label, FixedLabel, Edit, ResultEdit, Radio, Combo, Group, Image };

struct ControlRow {
    const char* name;
    const char* parent;
    int x, y, w, h;
    Kind kind;
    const char* text;
};

// Every control of the window: name, parent, place, kind and text.
const ControlRow kControls[] = {
    {"label1", "clientArea", 72, 44, 134, 13, Label, "Ledin Akım Şiddeti      :"},
    {"Label2", "clientArea", 72, 62, 132, 13, Label, "Ledin Çalışma Gerilimi :"},
    {"Label3", "clientArea", 72, 97, 133, 13, Label, "Seri Bağlı Led Sayısı   :"},
    {"Label4", "clientArea", 72, 80, 133, 13, Label, "Uygulanacak Gerilim   :"},
    {"label5", "clientArea", 72, 156, 71, 13, Label, "LED'in Tipi :"},
    {"Label6", "clientArea", 72, 179, 133, 13, Label, "Seri Bağlı Led Sayısı   :"},
    {"Label7", "clientArea", 72, 195, 133, 13, Label, "Uygulanacak Gerilim   :"},
    {"bsSkinStdLabel1", "clientArea", 293, 43, 18, 13, Label, "mA"},
    {"bsSkinStdLabel2", "clientArea", 293, 61, 23, 13, Label, "Volt"},
    {"bsSkinStdLabel3", "clientArea", 293, 79, 23, 13, Label, "Volt"},
    {"bsSkinStdLabel4", "clientArea", 293, 197, 23, 13, Label, "Volt"},
    {"uyari", "clientArea", 48, 215, 38, 13, Label, nullptr},
    {"bsSkinStdLabel5", "clientArea", 8, 215, 38, 13, Label, "Uyarı :"},
    {"ad", "clientArea", 367, 216, 170, 17, FixedLabel, nullptr},
    {"bsSkinGroupBox1", "clientArea", 8, 16, 57, 193, Group, "Önizleme"},
    {"bsSkinCheckRadioBox2", "clientArea", 69, 125, 169, 17, Radio, "Ledin Değerlerini Bilmiyorum"},
    {"bsSkinCheckRadioBox1", "clientArea", 69, 15, 183, 25, Radio, "Ledin Değerlerini Biliyorum"},
    {"Gerilim", "clientArea", 207, 77, 82, 18, Edit, ""},
    {"LEDs", "clientArea", 207, 95, 107, 18, Edit, ""},
    {"LEDU", "clientArea", 207, 59, 82, 18, Edit, ""},
    {"LEDI", "clientArea", 207, 41, 82, 18, Edit, ""},
    {"LEdtip", "clientArea", 144, 152, 169, 20, Combo, "Standart Kırmızı 5mm"},
    {"Ledss", "clientArea", 207, 175, 106, 18, Edit, ""},
    {"gerilim2", "clientArea", 207, 193, 82, 18, Edit, ""},
    {"bsSkinGroupBox2", "clientArea", 328, 8, 209, 202, Group, "Direnç Değerleri"},
    {"Image1", "bsSkinGroupBox1", 1, 23, 55, 169, Image, nullptr},
    {"bsSkinStdLabel11", "bsSkinGroupBox2", 7, 29, 60, 13, Label, "GigaOhm :"},
    {"bsSkinStdLabel12", "bsSkinGroupBox2", 7, 47, 65, 13, Label, "MegaOhm :"},
    {"bsSkinStdLabel13", "bsSkinGroupBox2", 7, 64, 55, 13, Label, "KiloOhm :"},
    {"bsSkinStdLabel15", "bsSkinGroupBox2", 7, 81, 34, 13, Label, "Ohm :"},
    {"bsSkinStdLabel16", "bsSkinGroupBox2", 7, 100, 59, 13, Label, "PikoOhm :"},
    {"bsSkinStdLabel17", "bsSkinGroupBox2", 7, 117, 64, 13, Label, "NanoOhm :"},
    {"bsSkinStdLabel18", "bsSkinGroupBox2", 7, 136, 65, 13, Label, "MikroOhm :"},
    {"bsSkinStdLabel19", "bsSkinGroupBox2", 7, 154, 53, 13, Label, "MiliOhm :"},
    {"bsSkinStdLabel20", "bsSkinGroupBox2", 7, 178, 61, 13, Label, "Tolerans ±"},
    {"GEdit", "bsSkinGroupBox2", 72, 26, 130, 18, ResultEdit, ""},
    {"MEdit", "bsSkinGroupBox2", 72, 44, 130, 18, ResultEdit, ""},
    {"KEdit", "bsSkinGroupBox2", 72, 62, 130, 18, ResultEdit, ""},
    {"OEdit", "bsSkinGroupBox2", 72, 80, 130, 18, ResultEdit, ""},
    {"PEdit", "bsSkinGroupBox2", 72, 98, 130, 18, ResultEdit, ""},
    {"Nedit", "bsSkinGroupBox2", 72, 116, 130, 18, ResultEdit, ""},
    {"MiEdit", "bsSkinGroupBox2", 72, 134, 130, 18, ResultEdit, ""},
    {"MeEdit", "bsSkinGroupBox2", 72, 152, 130, 18, ResultEdit, ""},
    {"ToEdit", "bsSkinGroupBox2", 72, 176, 130, 18, ResultEdit, ""},
};

const char* const kResultLabels[] = {"bsSkinStdLabel11", "bsSkinStdLabel12", "bsSkinStdLabel13",
                                     "bsSkinStdLabel15", "bsSkinStdLabel16", "bsSkinStdLabel17",
                                     "bsSkinStdLabel18", "bsSkinStdLabel19", "bsSkinStdLabel20"};

bool isResultLabel(const QString& name) {
    for (const char* label : kResultLabels)
        if (name == QLatin1String(label)) return true;
    return false;
}

QColor pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

bool near(const QColor& a, const QColor& b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TLED> window;

private Q_SLOTS:
    void initTestCase();
    void init() { window = openWindow(); }
    void cleanup() { window.reset(); }

    void controls_data();
    void controls();
    void labelsClearOfFields();
    void windowFrame();
    void translucentCorners();
    void skinColours();
    void captionStripsDark();
    void fonts();
    void everyGlyphInTheFaces();
    void skinTextsFit();
    void resultFieldsReadOnly();
    void tabOrder();
    void tabOrderLedTypeMode();
    void startUpState();
    void systemMenu();
    void captionButtonsFade();
    void closeButtonCloses();
    void captionDragMovesWindow();
    void accessibleNames();
    void comboItems();
    void warningLineGrowsToTheRight();
    void previewAtStart();
    void inactiveCaptionIsGrey();
};

// Run with LEDCALC_TEST_NO_SYSTEM_LIBERATION=1 under a font setup without
// Liberation Sans: the setup is checked before the window registers the
// faces it embeds, so that the tests after it show what the embedded faces
// alone give.
void WindowLayoutTest::initTestCase() {
    if (qEnvironmentVariableIntValue("LEDCALC_TEST_NO_SYSTEM_LIBERATION") != 1) return;
    const QStringList families = QFontDatabase::families();
    QVERIFY2(!families.contains(QStringLiteral("Liberation Sans")), "the font setup still offers Liberation Sans");
    QVERIFY2(!families.isEmpty(), "the font setup offers no font at all");
}

void WindowLayoutTest::controls_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kControls)); ++i) QTest::newRow(kControls[i].name) << i;
}

void WindowLayoutTest::controls() {
    QFETCH(int, row);
    const ControlRow& c = kControls[row];
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(c.name));
    QVERIFY2(widget, c.name);
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    QVERIFY(widget->isVisible());
    const QRect g = widget->geometry();
    QCOMPARE(g.topLeft(), QPoint(c.x, c.y));
    const QString text = c.text ? QString::fromUtf8(c.text) : QString();
    switch (c.kind) {
        case Label: {
            auto* label = qobject_cast<ui::StdLabel*>(widget);
            QVERIFY(label);
            QVERIFY(label->autoSize());
            if (c.text) QCOMPARE(label->text(), text);
            // Auto-size: the box is the text's own size, one line high.
            QCOMPARE(g.size(), label->sizeHint());
            QVERIFY2(g.height() >= 11 && g.height() <= 15, qPrintable(QString::number(g.height())));
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            break;
        }
        case FixedLabel: {
            auto* label = qobject_cast<ui::StdLabel*>(widget);
            QVERIFY(label);
            QVERIFY(!label->autoSize());
            QCOMPARE(g.size(), QSize(c.w, c.h));
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            break;
        }
        case Edit:
        case ResultEdit: {
            auto* edit = qobject_cast<ui::EditField*>(widget);
            QVERIFY(edit);
            QCOMPARE(g.size(), QSize(c.w, c.h));
            QCOMPARE(edit->text(), text);
            QCOMPARE(edit->isReadOnly(), c.kind == ResultEdit);
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            break;
        }
        case Radio: {
            auto* radio = qobject_cast<ui::SkinRadioBox*>(widget);
            QVERIFY(radio);
            QCOMPARE(g.size(), QSize(c.w, c.h));
            QCOMPARE(radio->text(), text);
            QCOMPARE(radio->groupIndex(), 1);
            break;
        }
        case Combo: {
            auto* combo = qobject_cast<ui::SkinComboBox*>(widget);
            QVERIFY(combo);
            QCOMPARE(g.size(), QSize(c.w, c.h));
            QCOMPARE(combo->currentText(), text);
            QVERIFY(!combo->isEditable());
            break;
        }
        case Group: {
            auto* group = qobject_cast<ui::SkinGroupBox*>(widget);
            QVERIFY(group);
            QCOMPARE(g.size(), QSize(c.w, c.h));
            QCOMPARE(group->title(), text);
            QCOMPARE(group->focusPolicy(), Qt::NoFocus);
            break;
        }
        case Image:
            QVERIFY(qobject_cast<ui::ImageBox*>(widget));
            QCOMPARE(g.size(), QSize(c.w, c.h));
            break;
    }
}

// Every label's text fits its box, the box lies inside its parent, and no
// label runs into a field, combo box or radio box beside it.
void WindowLayoutTest::labelsClearOfFields() {
    const auto labels = window->findChildren<ui::StdLabel*>();
    QCOMPARE(labels.size(), 23);
    QList<QWidget*> others;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (qobject_cast<ui::EditField*>(w) || qobject_cast<ui::SkinComboBox*>(w) || qobject_cast<ui::SkinRadioBox*>(w))
            others << w;
    QCOMPARE(others.size(), 18);
    for (ui::StdLabel* label : labels) {
        // The text as drawn, not only the widget box.
        const QRect drawn(label->mapTo(window.get(), QPoint(0, 0)),
                          QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
        QVERIFY2(drawn.width() <= label->width() && label->fontMetrics().height() <= label->height(),
                 qPrintable(label->objectName() + " clips its text"));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                 qPrintable(label->objectName() + " leaves its parent"));
        for (QWidget* other : others) {
            const QRect box(other->mapTo(window.get(), QPoint(0, 0)), other->size());
            QVERIFY2(!drawn.intersects(box), qPrintable(label->objectName() + " overlaps " + other->objectName()));
        }
    }
}

void WindowLayoutTest::windowFrame() {
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->size(), QSize(576, 286));
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    QCOMPARE(window->clientArea()->geometry(), QRect(13, 33, 550, 240));
    QCOMPARE(window->bsBusinessSkinForm1->clientRect(), QRect(13, 33, 550, 240));
    // Curved top corners: the window's shape leaves the corner out.
    const QRegion shape = window->bsBusinessSkinForm1->frameShape();
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(!shape.contains(QPoint(575, 0)));
    QVERIFY(shape.contains(QPoint(288, 0)));
    QVERIFY(shape.contains(QPoint(0, 285)));
    QVERIFY(shape.contains(QPoint(575, 285)));
    // Centred on the screen.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
}

// Where the window system composites, the window is translucent and the
// corners the shape leaves out stay transparent; everything inside the
// shape is painted opaque. (Offscreen never composites: the test makes the
// window translucent itself, before it is shown.)
void WindowLayoutTest::translucentCorners() {
    QVERIFY(!window->testAttribute(Qt::WA_TranslucentBackground));
    window.reset();
    window = std::make_unique<TLED>();
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage image = window->grab().toImage();
    const QRegion shape = window->bsBusinessSkinForm1->frameShape();
    int outside = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (shape.contains(QPoint(x, y))) {
                QVERIFY2(alpha == 255, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            } else {
                QVERIFY2(alpha == 0, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                ++outside;
            }
        }
    QVERIFY(outside > 20);  // both corners
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() - 1)), 255);
}

void WindowLayoutTest::skinColours() {
    const QImage image = window->grab().toImage();
    const QColor yellow(254, 203, 26);
    QVERIFY(near(pixel(image, 6, 150), yellow, 12));                  // left border
    QVERIFY(near(pixel(image, 569, 150), yellow, 12));                // right border
    QVERIFY(near(pixel(image, 100, 276), yellow, 12));                // bottom border
    QVERIFY(pixel(image, 288, 280).value() < 80);                     // dark strip
    QVERIFY(pixel(image, 288, 12).value() < 100);                     // caption plate
    QCOMPARE(pixel(image, 13 + 300, 33 + 3), QColor(192, 192, 192));  // client face
    // Caption buttons: dark balls in yellow rings.
    for (ui::CaptionButton* button :
         {window->bsBusinessSkinForm1->systemMenuButton(), window->bsBusinessSkinForm1->minimizeButton(),
          window->bsBusinessSkinForm1->closeButton()}) {
        const QPoint c = button->geometry().center();
        QVERIFY(pixel(image, c.x() + 4, c.y() + 4).value() < 120);
        QVERIFY(near(pixel(image, c.x(), button->geometry().bottom() - 1), QColor(196, 148, 8), 60));
    }
    // Edit fields: a grey frame, white inside.
    const QPoint ledi = window->LEDI->mapTo(window.get(), QPoint(0, 0));
    QCOMPARE(pixel(image, ledi.x(), ledi.y() + 9), QColor(160, 160, 160));
    QCOMPARE(pixel(image, ledi.x() + 40, ledi.y() + 9), QColor(255, 255, 255));
}

// Both group boxes' caption strips are dark from the top down to the yellow
// edge in row 21, across the width inside the frame, in either mode (drawn
// without the caption text, whose glyphs depend on the font rendering);
// Image1 begins below, at y 23.
void WindowLayoutTest::captionStripsDark() {
    QCOMPARE(ui::SkinGroupBox::kCaptionHeight, 22);
    for (bool ledTypeMode : {false, true}) {
        (ledTypeMode ? window->bsSkinCheckRadioBox2 : window->bsSkinCheckRadioBox1)->check();
        for (ui::SkinGroupBox* group : {window->bsSkinGroupBox1, window->bsSkinGroupBox2}) {
            const QString caption = group->title();
            group->setTitle(QString());
            const QImage image = group->grab().toImage();
            group->setTitle(caption);
            for (int y = 3; y < ui::SkinGroupBox::kCaptionHeight - 1; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    QVERIFY2(near(pixel(image, x, y), ui::skin::kDark, 8),
                             qPrintable(QStringLiteral("%1 at %2, %3").arg(group->objectName()).arg(x).arg(y)));
        }
    }
    QCOMPARE(window->Image1->y(), ui::SkinGroupBox::kCaptionHeight + 1);
}

void WindowLayoutTest::fonts() {
    QVERIFY(ui::registerFonts());  // both embedded faces loaded
    for (ui::StdLabel* label : window->findChildren<ui::StdLabel*>()) {
        const QFont font = label->font();
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(font.bold());
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Ledcalc Sans"));
        const QColor expected = isResultLabel(label->objectName()) ? QColor(255, 0, 0) : QColor(0, 0, 0);
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), expected);
    }
    // The fields' and the caption's sizes are the largest whose line
    // height fits the cell (14 and 16 px): one pixel more would not.
    const auto lineHeight = [](QFont font, int pixelSize) {
        font.setPixelSize(pixelSize);
        const QFontMetrics metrics(font);
        return metrics.ascent() + metrics.descent();
    };
    for (const auto& [font, cell] : {std::pair{ui::textFont(), 14}, std::pair{ui::captionFont(), 16}}) {
        QVERIFY2(lineHeight(font, font.pixelSize()) <= cell, qPrintable(QString::number(cell)));
        QVERIFY2(lineHeight(font, font.pixelSize() + 1) > cell, qPrintable(QString::number(cell)));
    }
    for (ui::EditField* edit : window->findChildren<ui::EditField*>()) {
        const QFontMetrics metrics(edit->font());
        QVERIFY(metrics.ascent() + metrics.descent() <= 14);
        QVERIFY(metrics.ascent() + metrics.descent() >= 13);
        QCOMPARE(QFontInfo(edit->font()).family(), QStringLiteral("Ledcalc Sans"));
        QVERIFY(!edit->font().bold());
    }
    // The skinned controls and the menus use the embedded faces as well.
    QList<QWidget*> skinned{
        window->bsSkinCheckRadioBox1, window->bsSkinCheckRadioBox2, window->LEdtip,
        window->bsSkinGroupBox1,      window->bsSkinGroupBox2,      window->bsBusinessSkinForm1->systemMenu()};
    for (QWidget* widget : skinned)
        QVERIFY2(QFontInfo(widget->font()).family() == QStringLiteral("Ledcalc Sans"),
                 qPrintable(widget->objectName()));
}

// Every text the window shows, in both modes, with results and advice on
// show, has each of its characters in the embedded face it is drawn with;
// a missing one would come from some other font of the machine. (Line
// breaks of the tool tip are no glyphs.)
void WindowLayoutTest::everyGlyphInTheFaces() {
    QStringList missing;
    const auto check = [&](const QString& text, const QFont& font, const QString& where) {
        const QRawFont face = QRawFont::fromFont(font);
        QCOMPARE(face.familyName(), QStringLiteral("Ledcalc Sans"));
        for (const char32_t c : text.toUcs4())
            if (QChar::isPrint(c) && !face.supportsCharacter(c))
                missing << where + QStringLiteral(": U+%1").arg(uint(c), 4, 16, QChar(u'0'));
    };
    const auto checkWindow = [&] {
        for (ui::StdLabel* label : window->findChildren<ui::StdLabel*>())
            check(label->text(), label->font(), label->objectName());
        for (ui::EditField* edit : window->findChildren<ui::EditField*>()) {
            check(edit->text(), edit->font(), edit->objectName());
            check(edit->toolTip(), edit->font(), edit->objectName() + QStringLiteral(" tool tip"));
        }
        for (ui::SkinRadioBox* box : window->findChildren<ui::SkinRadioBox*>())
            check(box->text(), box->font(), box->objectName());
        for (ui::SkinGroupBox* group : window->findChildren<ui::SkinGroupBox*>())
            check(group->title(), group->font(), group->objectName());
        for (int i = 0; i < window->LEdtip->count(); ++i)
            check(window->LEdtip->itemText(i), window->LEdtip->font(), QStringLiteral("LEdtip"));
        check(window->windowTitle(), ui::captionFont(), QStringLiteral("caption"));
    };
    for (QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            check(action->text() + action->shortcut().toString(), menu->font(), menu->objectName());
    typeText(window->LEDI, QStringLiteral("20"));
    typeText(window->LEDU, QStringLiteral("2"));
    typeText(window->Gerilim, QStringLiteral("12"));
    typeText(window->LEDs, QStringLiteral("3"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->OEdit->toolTip().isEmpty(), 1500);
    checkWindow();
    window->bsSkinCheckRadioBox2->check();
    typeText(window->gerilim2, QStringLiteral("1,5"));  // too low for any LED: the other warning
    QTRY_VERIFY_WITH_TIMEOUT(window->OEdit->text().isEmpty(), 1500);
    checkWindow();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

// The skinned controls' texts fit their boxes: the radio captions beside
// their 13 px mark and 3 px gap, the group captions in their strips, every
// list item in the text room of the combo box (its width less the 17 px
// button, the frame and the margins: 25 px).
void WindowLayoutTest::skinTextsFit() {
    for (ui::SkinRadioBox* box : {window->bsSkinCheckRadioBox1, window->bsSkinCheckRadioBox2})
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= box->width() - 16, qPrintable(box->text()));
    for (ui::SkinGroupBox* group : {window->bsSkinGroupBox1, window->bsSkinGroupBox2})
        QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) <= group->width() - 4,
                 qPrintable(group->title()));
    for (int i = 0; i < window->LEdtip->count(); ++i) {
        const QString item = window->LEdtip->itemText(i);
        QVERIFY2(window->LEdtip->fontMetrics().horizontalAdvance(item) <= window->LEdtip->width() - 25,
                 qPrintable(item));
    }
}

void WindowLayoutTest::resultFieldsReadOnly() {
    for (ui::EditField* edit : {window->GEdit, window->MEdit, window->KEdit, window->OEdit, window->PEdit,
                                window->Nedit, window->MiEdit, window->MeEdit, window->ToEdit}) {
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);  // clickable, never by Tab
    }
}

void WindowLayoutTest::tabOrder() {
    window->bsSkinCheckRadioBox1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window->bsSkinCheckRadioBox1);
    // Known-values mode: the LED-type inputs are disabled and skipped.
    const QList<QWidget*> expected = {window->LEDI,
                                      window->LEDU,
                                      window->Gerilim,
                                      window->LEDs,
                                      window->bsSkinCheckRadioBox2,
                                      window->bsSkinCheckRadioBox1,
                                      window->LEDI};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void WindowLayoutTest::tabOrderLedTypeMode() {
    window->bsSkinCheckRadioBox2->check();
    window->bsSkinCheckRadioBox1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window->bsSkinCheckRadioBox1);
    const QList<QWidget*> expected = {window->bsSkinCheckRadioBox2, window->LEdtip, window->Ledss, window->gerilim2,
                                      window->bsSkinCheckRadioBox1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Backtab runs the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), window->gerilim2);
}

void WindowLayoutTest::startUpState() {
    const QString caption = QStringLiteral("LED'e bağlanacak Seri Direncin Hesaplanması");
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->windowHandle()->title(), caption);
    QCOMPARE(QGuiApplication::applicationDisplayName(), caption);
    QVERIFY(window->bsSkinCheckRadioBox1->isChecked());
    QVERIFY(!window->bsSkinCheckRadioBox2->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{window->label1, window->Label2, window->Label3, window->Label4,
                                                      window->LEDI, window->LEDU, window->LEDs, window->Gerilim})
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    for (QWidget* w :
         std::initializer_list<QWidget*>{window->bsSkinGroupBox1, window->Image1, window->LEdtip, window->Ledss,
                                         window->gerilim2, window->label5, window->Label6, window->Label7})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    for (ui::EditField* edit : window->findChildren<ui::EditField*>()) QVERIFY(edit->text().isEmpty());
    QVERIFY(window->ad->isVisible());
    QVERIFY(!window->ad->text().isEmpty());
    QVERIFY(window->ad->fontMetrics().horizontalAdvance(window->ad->text()) <= 170);
    QCOMPARE(window->LEdtip->currentIndex(), 0);
    // Both timers run from the start, at their intervals, as precise timers
    // (the check timer only until its first ticks have nothing left to do,
    // so it is looked at on a window just created).
    QVERIFY(window->Timer1->isEnabled());
    QVERIFY(TLED().Timer2->isActive());
    QCOMPARE(window->Timer1->interval(), 500);
    QCOMPARE(window->Timer2->interval(), 1);
    QCOMPARE(window->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(window->Timer2->timerType(), Qt::PreciseTimer);
    // The first check tick replaces the design caption of the warning line.
    QTRY_COMPARE_WITH_TIMEOUT(window->uyari->text(), QStringLiteral("Lütfen gerekli Boşlukları Doldurunuz..."), 2000);
}

void WindowLayoutTest::systemMenu() {
    QMenu* menu = window->bsBusinessSkinForm1->systemMenu();
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Mi&nimize"));
    QCOMPARE(actions[1]->text(), QStringLiteral("&Close"));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    // The system-menu button opens it.
    QTest::mouseClick(window->bsBusinessSkinForm1->systemMenuButton(), Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    // Close ends the window.
    actions[1]->trigger();
    QTRY_VERIFY(!window->isVisible());
}

void WindowLayoutTest::captionButtonsFade() {
    ui::CaptionButton* button = window->bsBusinessSkinForm1->minimizeButton();
    QCOMPARE(button->level(), 0.0);
    QTest::mouseMove(button, button->rect().center());
    QTRY_VERIFY(button->level() > 0.99);  // lighter under the mouse
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTRY_VERIFY(button->level() < -0.99);  // darker while pressed
    const QImage pressed = button->grab().toImage();
    // Dragged off while pressed and released there: back to normal.
    QTest::mouseMove(button, QPoint(-40, 60));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-40, 60));
    QTRY_VERIFY2(qAbs(button->level()) < 0.01, qPrintable(QString::number(button->level())));
    QVERIFY(window->isVisible());
    QVERIFY(pressed != button->grab().toImage());
}

void WindowLayoutTest::closeButtonCloses() {
    ui::CaptionButton* button = window->bsBusinessSkinForm1->closeButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!window->isVisible());
}

void WindowLayoutTest::captionDragMovesWindow() {
    ui::SkinFrame* frame = window->bsBusinessSkinForm1;
    const QPoint before = window->pos();
    const QPoint grip(120, 15);
    QTest::mousePress(frame, Qt::LeftButton, {}, grip);
    QTest::mouseMove(frame, grip + QPoint(40, 25));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, grip + QPoint(40, 25));
    QTRY_COMPARE(window->pos(), before + QPoint(40, 25));
}

void WindowLayoutTest::accessibleNames() {
    const std::pair<QWidget*, const char*> names[] = {
        {window->LEDI, "Ledin Akım Şiddeti"},
        {window->LEDU, "Ledin Çalışma Gerilimi"},
        {window->Gerilim, "Uygulanacak Gerilim"},
        {window->LEDs, "Seri Bağlı Led Sayısı"},
        {window->Ledss, "Seri Bağlı Led Sayısı"},
        {window->gerilim2, "Uygulanacak Gerilim"},
        {window->GEdit, "GigaOhm"},
        {window->MEdit, "MegaOhm"},
        {window->KEdit, "KiloOhm"},
        {window->OEdit, "Ohm"},
        {window->PEdit, "PikoOhm"},
        {window->Nedit, "NanoOhm"},
        {window->MiEdit, "MikroOhm"},
        {window->MeEdit, "MiliOhm"},
        {window->ToEdit, "Tolerans ±"},
        {window->bsBusinessSkinForm1->systemMenuButton(), "System menu"},
        {window->bsBusinessSkinForm1->minimizeButton(), "Minimize"},
        {window->bsBusinessSkinForm1->closeButton(), "Close"},
    };
    for (const auto& [widget, name] : names) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(name));
    }
    // The LED type list is named after its label, with the shown item as its
    // value, also where Qt would name a combo box after its item (Linux);
    // the label also comes through the "labelled by" relation of the buddy.
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(window->LEdtip);
    QCOMPARE(combo->role(), QAccessible::ComboBox);
    QCOMPARE(combo->text(QAccessible::Name), QStringLiteral("LED'in Tipi"));
    QCOMPARE(combo->text(QAccessible::Value), QStringLiteral("Standart Kırmızı 5mm"));
    QCOMPARE(combo->childCount(), 1);
    QCOMPARE(combo->child(0)->object(), window->LEdtip->view());
    // The preview is named after its group and described by the LED type.
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(window->Image1);
    QCOMPARE(preview->role(), QAccessible::Graphic);
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Önizleme"));
    QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("Standart Kırmızı 5mm"));
    bool labelled = false;
    for (const auto& relation : combo->relations(QAccessible::Label))
        labelled |= relation.first->object() == window->label5;
    QVERIFY(labelled);
    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(window->bsSkinCheckRadioBox1);
    QCOMPARE(radio->role(), QAccessible::RadioButton);
    QCOMPARE(radio->text(QAccessible::Name), QStringLiteral("Ledin Değerlerini Biliyorum"));
    QVERIFY(radio->state().checked);

    // Another LED type: the list's value and the preview's description follow.
    window->bsSkinCheckRadioBox2->check();
    window->LEdtip->setCurrentIndex(5);
    QCOMPARE(combo->text(QAccessible::Name), QStringLiteral("LED'in Tipi"));
    QCOMPARE(combo->text(QAccessible::Value), QStringLiteral("Standart Mavi 5mm"));
    QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("Standart Mavi 5mm"));
}

void WindowLayoutTest::comboItems() {
    QCOMPARE(window->LEdtip->count(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(window->LEdtip->itemText(i), QString::fromUtf8(core::LedTypes[size_t(i)].text.data(),
                                                                qsizetype(core::LedTypes[size_t(i)].text.size())));
    QCOMPARE(window->LEdtip->maxVisibleItems(), 8);
}

void WindowLayoutTest::warningLineGrowsToTheRight() {
    window->uyari->setTextIfChanged(QStringLiteral("Maksimum 123456 Adet Led Seri Bağlanabilir.."));
    QCOMPARE(window->uyari->pos(), QPoint(48, 215));
    QVERIFY(window->uyari->width() >= window->uyari->fontMetrics().horizontalAdvance(window->uyari->text()));
    QCOMPARE(window->uyari->size(), window->uyari->sizeHint());
    // The label measures its text itself: its size is QLabel's hint for
    // any text, none included.
    for (const QString& text : {QString(), QStringLiteral("Uyarı :"), QStringLiteral("Ω ± %22 ¼ ½ — 4,7 kΩ")}) {
        window->uyari->setTextIfChanged(text);
        QCOMPARE(window->uyari->size(), window->uyari->sizeHint());
    }
}

// The window opens with the standard red LED, centred, unscaled, its white
// background left out, drawn unchanged although the preview is disabled.
void WindowLayoutTest::previewAtStart() {
    const QImage& picture = window->Image1->picture();
    QCOMPARE(picture.size(), QSize(45, 146));
    QVERIFY(!window->Image1->isEnabled());
    const QRect place = window->Image1->pictureRect();
    QCOMPARE(place, QRect(QPoint((55 - 45) / 2, (169 - 146) / 2), QSize(45, 146)));
    const QImage drawn = window->bsSkinGroupBox1->grab().toImage();
    const QPoint origin = window->Image1->pos() + place.topLeft();
    // Bottom-left pixel (white) shows the group's background.
    QCOMPARE(pixel(drawn, origin.x(), origin.y() + 145), QColor(192, 192, 192));
    // A lens pixel keeps its red.
    QCOMPARE(pixel(picture, 22, 20), QColor(255, 0, 0));
    QCOMPARE(pixel(drawn, origin.x() + 22, origin.y() + 20), QColor(255, 0, 0));
}

// The caption is white while the window is active, grey 128 while not.
void WindowLayoutTest::inactiveCaptionIsGrey() {
    const QRect plate(150, 4, 276, 24);
    auto captionColours = [&] {
        const QImage image = window->grab(plate).toImage();
        int white = 0, grey = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                white += p == qRgb(255, 255, 255);
                grey += p == qRgb(128, 128, 128);
            }
        return std::pair{white, grey};
    };
    QVERIFY(window->isActiveWindow());
    const auto [whiteActive, greyActive] = captionColours();
    QVERIFY(whiteActive > 50);
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!window->isActiveWindow());
    const auto [whiteInactive, greyInactive] = captionColours();
    QCOMPARE(whiteInactive, 0);
    QVERIFY(greyInactive > 50 && greyInactive > 4 * greyActive);
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
