// The details window (F2) on the real windows: opened, raised and closed
// by real keys, following the main window's inputs and results, the first
// tab's figures, bands and notes; its keyboard ways between the tabs, its
// fields' Turkish context menu, and a refused paste that says why.
#include "detailscheck.h"
#include "windowtest.h"

#include "core/colourcode.h"
#include "details/detailswindow.h"
#include "details/resistorpicture.h"
#include "details/standardtab.h"
#include "details/stringstab.h"
#include "details/tolerancetab.h"
#include "ui/editfield.h"
#include "ui/skincombobox.h"
#include "ui/skinframe.h"
#include "ui/skinradiobox.h"
#include "ui/stdlabel.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

using namespace windowtest;

class DetailsWindowTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { windowtest::useProgramFontSetup(); }

private:
    std::unique_ptr<TLED> window;

    details::DetailsWindow* detailsWindow() const { return window->detailsWindow(); }
    template <class T = ui::EditField>
    T* find(const QString& name) const {
        T* child = detailsWindow()->findChild<T*>(name);
        if (!child) qWarning("no %s", qPrintable(name));
        return child;
    }
    QString text(const QString& name) const { return find(name)->text(); }

    void typeTypicalUse() { QVERIFY(windowtest::typeTypicalUse(*window)); }

    // F2 as a user presses it, into whatever has the focus.
    void pressF2(QWidget* on) {
        on->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(on, Qt::Key_F2);
    }

    // F2, and the window open with all its tabs: the first made at once,
    // the others right after its first paint.
    void openDetails() {
        pressF2(window->LEDI);
        QVERIFY(detailsWindow());
        QVERIFY(QTest::qWaitForWindowExposed(detailsWindow()));
        QTRY_VERIFY(detailsWindow()->findChild<details::StringsTab*>() &&
                    detailsWindow()->findChild<details::ToleranceTab*>());
    }

    // The colours painted at the middle of each band of `picture`.
    static std::vector<QColor> paintedBands(details::ResistorPicture* picture) {
        const QImage image = picture->grab().toImage();
        std::vector<QColor> colours;
        for (std::size_t i = 0; i < picture->bands().size(); ++i) {
            const QRect band = picture->bandRect(i);
            // A little above the middle: the metal bands shine there least.
            colours.push_back(image.pixelColor(band.center().x(), band.top() + band.height() / 2 + 4));
        }
        return colours;
    }

private Q_SLOTS:
    void init() { window = openWindow(); }
    void cleanup() { window.reset(); }

    void f2OpensRaisesAndEscCloses();
    void typicalUse();
    void followsTheMainWindow();
    void showsOneMomentsInputsAndFigures();
    void seriesChoice();
    void skinAndLayout();
    void everyTextInTheFaces();
    void everyValueIsNamedForScreenReaders();
    void ctrlTabFromEveryControl();
    void mnemonicsFromEveryTab();
    void turkishContextMenu();
    void refusedPasteSaysWhy_data();
    void refusedPasteSaysWhy();
};

namespace {

// The controls of a page the Tab key reaches.
QList<QWidget*> controlsOf(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) controls << w;
    return controls;
}

// A right click as the platform delivers it, through the field's window.
void rightClick(QWidget* field, QPoint at) {
    QTest::mouseClick(field->window()->windowHandle(), Qt::RightButton, {}, field->mapTo(field->window(), at));
}

}  // namespace

// Built on the first F2 only; a second F2 from any control brings the
// same window to the front; Esc and the close button hide it, and the next
// F2 shows it again with what it held.
void DetailsWindowTest::f2OpensRaisesAndEscCloses() {
    QVERIFY(!detailsWindow());
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<details::DetailsWindow*>(top));
    openDetails();
    details::DetailsWindow* first = detailsWindow();
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Ayrıntılar"));
    QCOMPARE(first->tabs()->tabText(0), QStringLiteral("Standart Direnç"));
    QVERIFY(window->LEDI->text().isEmpty());  // F2 typed nothing

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressF2(window->OEdit);  // a read-only result field has the focus
    QCOMPARE(detailsWindow(), first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(QApplication::activeWindow(), first);

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : first, Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    QVERIFY(window->isVisible());

    // The window manager hands the focus back to the main window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressF2(window->LEDU);
    QCOMPARE(detailsWindow(), first);
    QVERIFY(first->isVisible());
    first->frame()->closeButton()->click();
    QVERIFY(!first->isVisible());
}

// 20 mA, 2 V, 12 V, 3 LEDs: 300 Ω above with its four bands painted in
// order, 270 Ω below, marked for its 22,2 mA.
void DetailsWindowTest::typicalUse() {
    typeTypicalUse();
    openDetails();
    QCOMPARE(find<ui::StdLabel>(QStringLiteral("inputsLine"))->text(),
             QStringLiteral("Girilen LED: 2 V, 20 mA; 3 LED seri, 12 V kaynak"));
    QCOMPARE(text("aboveOhms"), QStringLiteral("300 Ω"));
    QCOMPARE(text("aboveBands"), QStringLiteral("turuncu, siyah, kahverengi, altın"));
    QCOMPARE(text("aboveCurrent"), QStringLiteral("20 mA"));
    QCOMPARE(text("abovePower"), QStringLiteral("0,12 W"));
    QCOMPARE(text("aboveRating"), QStringLiteral("¼ W"));
    QCOMPARE(text("aboveLedPower"), QStringLiteral("0,12 W"));
    QCOMPARE(text("aboveSupplyPower"), QStringLiteral("0,24 W"));
    QCOMPARE(text("aboveShare"), QStringLiteral("%50"));
    QCOMPARE(find("aboveCurrent")->property("aboveAskedCurrent").toBool(), false);
    QCOMPARE(text("belowOhms"), QStringLiteral("270 Ω"));
    QCOMPARE(text("belowBands"), QStringLiteral("kırmızı, mor, kahverengi, altın"));
    QCOMPARE(text("belowCurrent"), QStringLiteral("22,2 mA"));
    QCOMPARE(find("belowCurrent")->property("aboveAskedCurrent").toBool(), true);
    QCOMPARE(find<QLabel>(QStringLiteral("currentNote"))->text(),
             QStringLiteral("Alttaki değer istenenden (20 mA) fazla akım verir."));
    QCOMPARE(find<QLabel>(QStringLiteral("safetyNote"))->text(), QString());

    using B = core::BandColour;
    auto* above = find<details::ResistorPicture>(QStringLiteral("abovePicture"));
    QCOMPARE(above->bands(), (std::vector<B>{B::Orange, B::Black, B::Brown, B::Gold}));
    const std::vector<QColor> painted = paintedBands(above);
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const core::BandLook& look = core::bandLook(above->bands()[i]);
        const QColor expected(look.red, look.green, look.blue);
        // Within the metal bands' shine, and in order: every band nearer its
        // own colour than any other band's.
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        for (int other = 0; other < 12; ++other) {
            const core::BandLook& o = core::bandLook(B(other));
            if (B(other) == above->bands()[i]) continue;
            QVERIFY2(distance(painted[i], expected) < distance(painted[i], QColor(o.red, o.green, o.blue)),
                     qPrintable(QStringLiteral("band %1 painted as %2").arg(i).arg(painted[i].name())));
        }
    }
}

// While the supply is retyped from 12 to 24 V, whatever the first tab shows
// after any round of the event loop belongs to the inputs its inputs line
// names: never the new supply with the old resistor, or the other way.
void DetailsWindowTest::showsOneMomentsInputsAndFigures() {
    typeTypicalUse();
    openDetails();
    const auto inputs = find<ui::StdLabel>(QStringLiteral("inputsLine"));
    const auto expectedAbove = [](const QString& line) {
        if (line.endsWith(QStringLiteral(" 12 V kaynak"))) return QStringLiteral("300 Ω");
        if (line.endsWith(QStringLiteral(" 24 V kaynak"))) return QStringLiteral("910 Ω");
        return QStringLiteral("—");  // "" and 2 V: no result
    };
    window->Gerilim->setFocus();
    window->Gerilim->selectAll();
    QTest::keyClick(window->Gerilim, Qt::Key_Backspace);
    QTest::keyClicks(window->Gerilim, QStringLiteral("24"));
    int reads = 0;
    for (QElapsedTimer clock; !clock.isValid() || clock.elapsed() < 1000;) {
        if (!clock.isValid()) clock.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QString line = inputs->text();
        QCOMPARE(text("aboveOhms"), expectedAbove(line));
        // Every other figure of every tab with it.
        const QString mismatch = detailsMismatch(*detailsWindow());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        ++reads;
    }
    QCOMPARE(inputs->text(), QStringLiteral("Girilen LED: 2 V, 20 mA; 3 LED seri, 24 V kaynak"));
    QCOMPARE(text("aboveOhms"), QStringLiteral("910 Ω"));
    QVERIFY(reads > 10);
}

// The supply changed in the main window: the next calculation brings the
// new figures; emptied inputs leave "—" everywhere a result was.
void DetailsWindowTest::followsTheMainWindow() {
    typeTypicalUse();
    openDetails();
    QCOMPARE(text("aboveOhms"), QStringLiteral("300 Ω"));
    retype(window->Gerilim, QStringLiteral("15"));  // 9 V over 20 mA: 450 Ω
    QTRY_COMPARE_WITH_TIMEOUT(window->OEdit->text(), QStringLiteral("450"), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(text("aboveOhms"), QStringLiteral("470 Ω"), 200);
    QCOMPARE(text("belowOhms"), QStringLiteral("430 Ω"));
    QCOMPARE(find<ui::StdLabel>(QStringLiteral("inputsLine"))->text(),
             QStringLiteral("Girilen LED: 2 V, 20 mA; 3 LED seri, 15 V kaynak"));

    // Above 60 V: the safety note.
    retype(window->Gerilim, QStringLiteral("230"));
    QTRY_VERIFY_WITH_TIMEOUT(!find<QLabel>(QStringLiteral("safetyNote"))->text().isEmpty(), 1000);

    retype(window->LEDI, QString());
    QTRY_COMPARE_WITH_TIMEOUT(text("aboveOhms"), QStringLiteral("—"), 1000);
    for (const char* name : {"aboveCurrent", "abovePower", "aboveRating", "aboveLedPower", "aboveSupplyPower",
                             "aboveShare", "aboveBands", "belowOhms", "belowCurrent", "belowBands"})
        QCOMPARE(text(QString::fromLatin1(name)), QStringLiteral("—"));
    QVERIFY(find<details::ResistorPicture>(QStringLiteral("abovePicture"))->bands().empty());
    // The note line says why there are no figures.
    QCOMPARE(find<QLabel>(QStringLiteral("currentNote"))->text(),
             QStringLiteral("Sonuç yok: ana penceredeki alanlardan biri boş ya da 0."));
    QCOMPARE(find<ui::StdLabel>(QStringLiteral("inputsLine"))->text(),
             QStringLiteral("Ana penceredeki girdiler eksik."));

    // LED-type mode: the type's voltage and current.
    window->bsSkinCheckRadioBox2->click();
    typeText(window->Ledss, QStringLiteral("3"));
    typeText(window->gerilim2, QStringLiteral("12"));
    QTRY_COMPARE_WITH_TIMEOUT(find<ui::StdLabel>(QStringLiteral("inputsLine"))->text(),
                              QStringLiteral("Standart Kırmızı 5mm: 1,7 V, 30 mA; 3 LED seri, 12 V kaynak"), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(text("aboveOhms"), QStringLiteral("240 Ω"), 1000);
}

// The series box: E24 at first; chosen by keys, E96 gives five bands; the
// choice stays when the window is closed and opened again.
void DetailsWindowTest::seriesChoice() {
    typeTypicalUse();
    openDetails();
    ui::SkinComboBox* box = find<ui::SkinComboBox>(QStringLiteral("seriesBox"));
    QCOMPARE(box->currentText(), QStringLiteral("E24 (±%5)"));
    QCOMPARE(box->count(), 6);
    QCOMPARE(&detailsWindow()->series(), &core::E24);
    // Alt+S, the label's mnemonic, reaches the box.
    QTest::keyClick(detailsWindow(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QStringLiteral("E96 (±%1)"));
    QCOMPARE(&detailsWindow()->series(), &core::E96);
    QCOMPARE(text("aboveOhms"), QStringLiteral("301 Ω"));
    QCOMPARE(text("aboveBands"), QStringLiteral("turuncu, siyah, kahverengi, siyah, kahverengi"));
    QCOMPARE(find<details::ResistorPicture>(QStringLiteral("abovePicture"))->bands().size(), std::size_t(5));
    QCOMPARE(text("belowOhms"), QStringLiteral("294 Ω"));

    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!detailsWindow()->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressF2(window->LEDI);
    QCOMPARE(box->currentText(), QStringLiteral("E96 (±%1)"));
    QCOMPARE(text("aboveOhms"), QStringLiteral("301 Ω"));
}

// The skin's frame and colours, a fixed size, every text inside its box and
// every box inside its parent; the main window as it was.
void DetailsWindowTest::skinAndLayout() {
    typeTypicalUse();
    const QRect mainGeometry = window->geometry();
    openDetails();
    details::DetailsWindow* d = detailsWindow();
    QCOMPARE(d->size(), QSize(ui::SkinFrame::kLeft + details::DetailsWindow::kClientWidth + ui::SkinFrame::kRight,
                              ui::SkinFrame::kTop + details::DetailsWindow::kClientHeight + ui::SkinFrame::kBottom));
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QCOMPARE(d->clientArea()->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(d->tabs()->widget(0)->size(),
             QSize(details::DetailsWindow::kPageWidth, details::DetailsWindow::kPageHeight));
    QCOMPARE(window->geometry(), mainGeometry);
    QCOMPARE(window->findChildren<ui::StdLabel*>(Qt::FindDirectChildrenOnly).size(), 0);
    QCOMPARE(window->clientArea()->findChildren<ui::StdLabel*>().size(), 23);

    // Long texts: a five-band code and the safety note.
    find<ui::SkinComboBox>(QStringLiteral("seriesBox"))->setCurrentIndex(5);
    retype(window->Gerilim, QStringLiteral("230"));
    QTRY_VERIFY_WITH_TIMEOUT(!find<QLabel>(QStringLiteral("safetyNote"))->text().isEmpty(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(text("aboveBands").count(u',') == 4, 1000);
    // Each tab on show: a hidden tab is laid out only when it is first shown.
    for (int tab = 0; tab < d->tabs()->count(); ++tab) {
        d->tabs()->setCurrentIndex(tab);
        for (QLabel* label : d->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            const QFontMetrics metrics(label->font());
            const QString text = label->text().remove(u'&');
            const QRect needed = metrics.boundingRect(label->rect(), int(label->alignment()) | Qt::TextWordWrap, text);
            QVERIFY2(label->rect().contains(needed) || text.isEmpty(),
                     qPrintable(label->objectName() + " clips \"" + label->text() + "\""));
            // A label that does not wrap keeps every line of its text whole.
            for (const QString& line : text.split(u'\n'))
                QVERIFY2(label->wordWrap() || metrics.horizontalAdvance(line) <= label->width(),
                         qPrintable(label->objectName() + " clips its text"));
        }
    }
    for (ui::EditField* field : d->findChildren<ui::EditField*>())
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) + 6 <= field->width(),
                 qPrintable(field->objectName() + " clips \"" + field->text() + "\""));
    for (QWidget* w : d->findChildren<QWidget*>())
        if (w->isVisibleTo(d) && w->parentWidget() && !w->isWindow())
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->objectName() + " sticks out"));
}

// Every control of each tab is drawn with the embedded faces, which hold
// each character of its text; with the program's own font setup that holds
// for the tool tips too.
void DetailsWindowTest::everyTextInTheFaces() {
    typeTypicalUse();
    openDetails();
    details::DetailsWindow* d = detailsWindow();
    QStringList faults;
    const auto check = [&](const QString& text, const QFont& font, const QString& where) {
        for (const QString& glyph : missingGlyphs(text, font)) faults << where + QStringLiteral(": ") + glyph;
    };
    for (int tab = 0; tab < d->tabs()->count(); ++tab) {
        d->tabs()->setCurrentIndex(tab);
        check(d->tabs()->tabText(tab), d->tabs()->tabBar()->font(), QStringLiteral("tab"));
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QString where =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            if (QFontInfo(w->font()).family() != QStringLiteral("Ledcalc Sans")) faults << where;
            if (auto* label = qobject_cast<QLabel*>(w)) check(label->text(), label->font(), where);
            if (auto* field = qobject_cast<QLineEdit*>(w)) check(field->text(), field->font(), where);
            if (auto* box = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < box->count(); ++i) check(box->itemText(i), box->font(), where);
            if (ownFontSetup()) check(w->toolTip(), QToolTip::font(), where + QStringLiteral(" tool tip"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u' ')));
}

// Every figure is a field a screen reader names after its group and label
// and reads by its value; the pictures describe their bands in words.
void DetailsWindowTest::everyValueIsNamedForScreenReaders() {
    typeTypicalUse();
    openDetails();
    QStringList names;
    // The first tab's figures; each later tab tests its own.
    for (ui::EditField* field : detailsWindow()->tabs()->widget(0)->findChildren<ui::EditField*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
        QVERIFY(a);
        const QString name = a->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        QCOMPARE(a->text(QAccessible::Value), field->text());
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(names.size(), 16);
    QVERIFY(names.contains(QStringLiteral("Alttaki Standart Değer: Akım")));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(find(QStringLiteral("belowCurrent")))->text(QAccessible::Description),
        QStringLiteral("Alttaki değer istenenden (20 mA) fazla akım verir."));
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(find<details::ResistorPicture>(QStringLiteral("abovePicture")));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Üstteki Standart Değer: renk bantları"));
    QCOMPARE(picture->text(QAccessible::Description), QStringLiteral("turuncu, siyah, kahverengi, altın"));
    // The inputs line and the note are read by their texts.
    QCOMPARE(QAccessible::queryAccessibleInterface(find<ui::StdLabel>(QStringLiteral("inputsLine")))
                 ->text(QAccessible::Name),
             QStringLiteral("Girilen LED: 2 V, 20 mA; 3 LED seri, 12 V kaynak"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(find<QLabel>(QStringLiteral("currentNote")))->text(QAccessible::Name),
        QStringLiteral("Alttaki değer istenenden (20 mA) fazla akım verir."));
}

// Ctrl+Tab and Ctrl+Shift+Tab (as Tab and as the Backtab X11 sends) from
// every control of every tab, the series list included: the next or the
// previous tab opens, counted round, with the focus in it.
void DetailsWindowTest::ctrlTabFromEveryControl() {
    openDetails();
    QTabWidget* tabs = detailsWindow()->tabs();
    const int count = tabs->count();
    struct Way {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const Way ways[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1}};
    for (int tab = 0; tab < count; ++tab) {
        tabs->setCurrentIndex(tab);
        const QList<QWidget*> controls = controlsOf(tabs->widget(tab));
        QVERIFY(controls.size() >= 3);
        if (tab == 0) QVERIFY(controls.contains(find<ui::SkinComboBox>(QStringLiteral("seriesBox"))));
        for (QWidget* control : controls)
            for (const Way& way : ways) {
                tabs->setCurrentIndex(tab);
                control->setFocus(Qt::OtherFocusReason);
                QCOMPARE(QApplication::focusWidget(), control);
                QTest::keyClick(control, way.key, way.modifiers);
                const QString what = control->objectName() + QStringLiteral(" step %1").arg(way.step);
                QVERIFY2(tabs->currentIndex() == (tab + way.step + count) % count, qPrintable(what));
                QVERIFY2(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()), qPrintable(what));
            }
    }
}

// Every mnemonic of every tab's labels from every tab: its tab opens and
// its field takes the focus (Alt+S for the series and Alt+T for the total
// from the Tolerans tab, whose figures depend on both). No two labels of
// the window share a letter.
void DetailsWindowTest::mnemonicsFromEveryTab() {
    openDetails();
    QTabWidget* tabs = detailsWindow()->tabs();
    struct Mnemonic {
        int tab;
        QLabel* label;
        QKeyCombination key;
    };
    std::vector<Mnemonic> mnemonics;
    QStringList keys;
    for (int tab = 0; tab < tabs->count(); ++tab)
        for (QLabel* label : tabs->widget(tab)->findChildren<QLabel*>()) {
            const QKeySequence key = QKeySequence::mnemonic(label->text());
            if (key.isEmpty()) continue;
            QVERIFY2(label->buddy(), qPrintable(label->objectName()));
            QVERIFY2(!keys.contains(key.toString()), qPrintable(label->text() + " shares " + key.toString()));
            keys << key.toString();
            mnemonics.push_back({tab, label, key[0]});
        }
    QVERIFY(keys.contains(QStringLiteral("Alt+S")) && keys.contains(QStringLiteral("Alt+T")));
    for (int from = 0; from < tabs->count(); ++from)
        for (const Mnemonic& m : mnemonics) {
            tabs->setCurrentIndex(from);
            QWidget* start = controlsOf(tabs->widget(from)).value(0);
            start->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(start, m.key.key(), m.key.keyboardModifiers());
            const QString what = m.label->text() + QStringLiteral(" from tab %1").arg(from);
            QVERIFY2(tabs->currentIndex() == m.tab, qPrintable(what));
            // A field its supply choice disables takes no focus.
            if (m.label->buddy()->isEnabled())
                QVERIFY2(QApplication::focusWidget() == m.label->buddy(), qPrintable(what));
        }
}

// The details window's fields open a Turkish menu by a right click and by
// the context-menu key, with Redo and the platform's shortcuts; Yinele,
// Ctrl+Y and Ctrl+Shift+Z redo. The main window keeps its English menu.
void DetailsWindowTest::turkishContextMenu() {
    openDetails();
    QGuiApplication::clipboard()->clear();
    detailsWindow()->tabs()->setCurrentIndex(1);
    auto* field = find(QStringLiteral("supplyTolerance"));
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeChar(field, u'7');
    QCOMPARE(field->text(), QStringLiteral("7"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("5"));

    rightClick(field, {10, 9});
    QTRY_VERIFY(openMenuOf(field));
    QMenu* menu = openMenuOf(field);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QCOMPARE(texts, (QStringList{"Geri Al", "Yinele", "", "Kes", "Kopyala", "Yapıştır", "Sil", "", "Tümünü Seç"}));
    const std::pair<const char*, QKeySequence::StandardKey> shortcuts[] = {{"EDIT_UNDO", QKeySequence::Undo},
                                                                           {"EDIT_REDO", QKeySequence::Redo},
                                                                           {"EDIT_CUT", QKeySequence::Cut},
                                                                           {"EDIT_COPY", QKeySequence::Copy},
                                                                           {"EDIT_PASTE", QKeySequence::Paste},
                                                                           {"EDIT_DELETE", QKeySequence::Delete},
                                                                           {"EDIT_SELECTALL", QKeySequence::SelectAll}};
    for (const auto& [key, standard] : shortcuts) {
        QCOMPARE(menuAction(menu, key)->shortcut(), QKeySequence::keyBindings(standard).value(0));
        QVERIFY(menuAction(menu, key)->isShortcutVisibleInContextMenu());
    }
    // Undone back to its start, with the text it brought back selected and
    // nothing on the clipboard: Redo, Cut, Copy and Delete.
    QCOMPARE(field->selectedText(), QStringLiteral("5"));
    std::vector<bool> enabled;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) enabled.push_back(action->isEnabled());
    QCOMPARE(enabled, (std::vector<bool>{false, true, true, true, false, true, false}));
    menu->setActiveAction(menuAction(menu, "EDIT_REDO"));
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("7"));
    QTRY_VERIFY(!openMenuOf(field));

    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("7"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("7"));

    // The context-menu key (the platform turns it into this event), and
    // every field of the window, figures included.
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &byKey);
    QTRY_VERIFY(openMenuOf(field));
    QCOMPARE(openMenuOf(field)->actions().value(1)->text(), QStringLiteral("Yinele"));
    openMenuOf(field)->close();
    for (ui::EditField* any : detailsWindow()->findChildren<ui::EditField*>()) {
        std::unique_ptr<QMenu> own(any->createContextMenu());
        QVERIFY2(own->actions().value(0)->text() == QStringLiteral("Geri Al"), qPrintable(any->objectName()));
    }

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    rightClick(window->LEDI, {10, 9});
    QTRY_VERIFY(openMenuOf(window->LEDI));
    texts.clear();
    for (QAction* action : openMenuOf(window->LEDI)->actions()) texts << action->text();
    QCOMPARE(texts, (QStringList{"Undo", "", "Cut", "Copy", "Paste", "Delete", "", "Select All"}));
    openMenuOf(window->LEDI)->close();
}

void DetailsWindowTest::refusedPasteSaysWhy_data() {
    QTest::addColumn<bool>("inDetails");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("why");
    const QString real = QStringLiteral("Yalnızca rakam ve bir virgül"), count = QStringLiteral("Yalnızca rakam");
    QTest::newRow("supply") << false << "Gerilim"
                            << " 24 V" << real;
    QTest::newRow("second comma") << false << "LEDU"
                                  << "2,5" << real;
    QTest::newRow("count") << false << "LEDs"
                           << "3 LED" << count;
    QTest::newRow("count with comma") << false << "LEDs"
                                      << "1,5" << count;
    QTest::newRow("details tolerance") << true << "supplyTolerance"
                                       << " 24 V" << real;
    QTest::newRow("details limit") << true << "currentLimit"
                                   << "20 mA" << real;
    QTest::newRow("details total") << true << "totalLeds"
                                   << "x" << count;
}

// A paste the field refuses, by Ctrl+V and by Shift+Insert: the field's
// text, selection and undo steps stay as they were, and a tool tip at the
// field says what it takes; a refused drop says the same. In both windows.
void DetailsWindowTest::refusedPasteSaysWhy() {
    QFETCH(bool, inDetails);
    QFETCH(QString, name);
    QFETCH(QString, clip);
    QFETCH(QString, why);
    window->Timer1->setEnabled(false);  // the calculation plays no part here
    ui::EditField* field = nullptr;
    if (inDetails) {
        openDetails();
        field = find(name);
        for (int tab = 0; tab < detailsWindow()->tabs()->count(); ++tab)
            if (detailsWindow()->tabs()->widget(tab)->isAncestorOf(field))
                detailsWindow()->tabs()->setCurrentIndex(tab);
    } else {
        field = window->findChild<ui::EditField*>(name);
    }
    QVERIFY(field && field->isEnabled());
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    for (const QChar ch : QStringLiteral("1,2")) typeChar(field, ch);
    const QString typed = field->text();  // "12" in a count field
    field->undo();
    const QString undone = field->text();
    field->redo();
    field->setSelection(0, 1);
    QGuiApplication::clipboard()->setText(clip);
    for (const auto& [key, modifiers] :
         {std::pair(Qt::Key_V, Qt::ControlModifier), std::pair(Qt::Key_Insert, Qt::ShiftModifier)}) {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::keyClick(field, key, modifiers);
        QCOMPARE(field->text(), typed);
        QCOMPARE(field->selectionStart(), 0);
        QCOMPARE(field->selectedText(), typed.left(1));
        QVERIFY(!field->isRedoAvailable());
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), why);
    }
    // Dropped from elsewhere, the same text says the same.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    dropText(field, clip, QPointF(field->width() - 4, field->height() / 2));
    QCOMPARE(field->text(), typed);
    QVERIFY(!field->isRedoAvailable());
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), why);
    field->undo();
    QCOMPARE(field->text(), undone);
    QToolTip::hideText();
}

QTEST_MAIN(DetailsWindowTest)
#include "details_window_test.moc"
