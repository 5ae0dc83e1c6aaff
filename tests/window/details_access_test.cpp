// The details window as a screen reader's user goes through it: Tab
// reaches the string plan, a read-only text read line by line, and every
// note with a warning in it; the tab bar's buttons are named in Turkish.
#include "windowtest.h"

#include "details/detailswindow.h"
#include "details/notelabel.h"
#include "details/stringstab.h"
#include "details/tolerancetab.h"
#include "ui/editfield.h"

#include <QAccessible>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace windowtest;

class DetailsAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TLED> window;

    details::DetailsWindow* details() const { return window->detailsWindow(); }
    template <class T = ui::EditField>
    T* find(const char* name) const {
        T* child = details()->findChild<T*>(QLatin1String(name));
        if (!child) qFatal("no %s", name);
        return child;
    }

    // F2 after the typical use, and the tab `index` chosen.
    void openTab(int index) {
        QVERIFY(typeTypicalUse(*window));
        window->LEDI->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->LEDI, Qt::Key_F2);
        QVERIFY(details());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), details(), 1000);
        details()->tabs()->setCurrentIndex(index);
    }

    // Where Tab goes from `from`, as a user presses it.
    static QWidget* tabFrom(QWidget* from) {
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        return QApplication::focusWidget();
    }

private Q_SLOTS:
    void init() { window = openWindow(); }
    void cleanup() { window.reset(); }

    void planIsAReadOnlyTextReadLineByLine();
    void notesWithAWarningAreOnTheKeyboardsWay();
    void aNoteThatLosesItsTextHandsTheFocusBack();
    void scrollButtonsAreNamedInTurkish();
};

// From the battery field Tab goes to the plan: a text named "Dizi planı"
// whose lines, read one after another from the start, give the whole plan.
// Typing changes nothing, the same plan again leaves the caret where the
// reader put it, and Tab goes on.
void DetailsAccessTest::planIsAReadOnlyTextReadLineByLine() {
    openTab(2);
    auto* tab = static_cast<details::StringsTab*>(details()->tab(details()->tabs()->currentIndex()));
    QTest::keyClick(details(), Qt::Key_T, Qt::AltModifier);
    retype(qobject_cast<ui::EditField*>(QApplication::focusWidget()), QStringLiteral("11"));
    QPlainTextEdit* plan = tab->planView();
    const QString text = plan->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("11 LED: 3 paralel dizi")), qPrintable(text));
    QCOMPARE(tabFrom(find("batteryCapacity")), plan);
    QVERIFY(!plan->verticalScrollBar()->isVisible());  // it reads as the label it looks like

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plan);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Dizi planı"));
    QVERIFY(a->state().readOnly && a->state().focusable && a->state().focused);
    QAccessibleTextInterface* reading = a->textInterface();
    QVERIFY(reading);
    QCOMPARE(reading->characterCount(), int(text.size()));
    // As a reader goes down the plan with the caret: the line at the caret
    // after each Down, until the caret stops. The lines, one after the
    // other, are the whole text (a line leaves out the break or the blank
    // it ends at).
    QTest::keyClick(plan, Qt::Key_Home, Qt::ControlModifier);
    QStringList lines;
    for (int previous = -1; reading->cursorPosition() != previous && lines.size() < 40;) {
        previous = reading->cursorPosition();
        int start = 0, end = 0;
        lines << reading->textAtOffset(previous, QAccessible::LineBoundary, &start, &end);
        QVERIFY(start <= previous && previous <= end);
        QTest::keyClick(plan, Qt::Key_Down);
    }
    QCOMPARE(lines.front(), QStringLiteral("11 LED: 3 paralel dizi (bir dizide en çok 4 LED)"));
    QVERIFY(lines.size() > text.count(u'\n'));
    qsizetype at = 0;
    const auto passBreak = [&] {
        while (at < text.size() && text[at].isSpace()) ++at;
    };
    for (const QString& line : lines) {
        passBreak();
        QCOMPARE(text.mid(at, line.size()), line);
        at += line.size();
    }
    passBreak();
    QCOMPARE(at, text.size());

    QTest::keyClick(plan, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(plan, Qt::Key_Down);
    QTest::keyClick(plan, Qt::Key_Down);
    const int caret = plan->textCursor().position();
    QVERIFY(caret > 0);
    typeChar(plan, u'x');
    QCOMPARE(plan->toPlainText(), text);
    tab->follow();  // as every change elsewhere brings it, on the same plan
    QCOMPARE(plan->textCursor().position(), caret);

    // Its menu is the window's Turkish one, for a text that is only read.
    emit plan->customContextMenuRequested(QPoint(4, 4));
    auto* menu = plan->findChild<QMenu*>(QStringLiteral("planContextMenu"));
    QVERIFY(menu);
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text();
    QCOMPARE(items, QStringList({QStringLiteral("Kopyala"), QStringLiteral("Tümünü Seç")}));
    menu->close();

    QTest::keyClick(plan, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != plan);
    QCOMPARE(plan->toPlainText(), text);
}

// A note with a text is the next stop after the figures it speaks of, and
// a screen reader reads it there; an empty note is passed by.
void DetailsAccessTest::notesWithAWarningAreOnTheKeyboardsWay() {
    openTab(1);
    auto* warning = find<details::NoteLabel>("toleranceWarning");
    QCOMPARE(tabFrom(find("safeRating")), warning);
    QCOMPARE(QAccessible::queryAccessibleInterface(warning)->text(QAccessible::Name),
             QStringLiteral("En yüksek akım, istenen akımın %26 üzerinde."));
    QVERIFY(QAccessible::queryAccessibleInterface(warning)->state().focused);

    // The refusal of a tolerance comes after the inputs, while there is one.
    auto* tolerance = static_cast<details::ToleranceTab*>(details()->tab(details()->tabs()->currentIndex()));
    QCOMPARE(tabFrom(tolerance->currentLimitField()), find("resistor"));
    retype(tolerance->supplyField(), QStringLiteral("60"));
    auto* refusal = find<details::NoteLabel>("refusal");
    QCOMPARE(tabFrom(tolerance->currentLimitField()), refusal);
    QCOMPARE(QAccessible::queryAccessibleInterface(refusal)->text(QAccessible::Name),
             QStringLiteral("Besleme toleransı %60 olamaz: %0 ile %50 arasında bir değer giriniz."));

    // The first tab's notes: more current than asked for below, and the
    // 60 V warning once the supply is beyond it.
    details()->tabs()->setCurrentIndex(0);
    auto* currentNote = find<details::NoteLabel>("currentNote");
    auto* safetyNote = find<details::NoteLabel>("safetyNote");
    QCOMPARE(tabFrom(find("belowBands")), currentNote);
    QVERIFY(tabFrom(currentNote) != safetyNote);
    retype(window->Gerilim, QStringLiteral("230"));
    QTRY_VERIFY_WITH_TIMEOUT(!safetyNote->text().isEmpty(), 1000);
    QCOMPARE(tabFrom(currentNote), safetyNote);
    QCOMPARE(QAccessible::queryAccessibleInterface(safetyNote)->text(QAccessible::Name), safetyNote->text());
}

// The warning under the focus goes (the supply back to 12 V): the focus
// goes back to the note before it rather than stay on an empty one.
void DetailsAccessTest::aNoteThatLosesItsTextHandsTheFocusBack() {
    openTab(0);
    retype(window->Gerilim, QStringLiteral("230"));
    auto* safetyNote = find<details::NoteLabel>("safetyNote");
    QTRY_VERIFY_WITH_TIMEOUT(!safetyNote->text().isEmpty(), 1000);
    details()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(details()));
    safetyNote->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), safetyNote);
    retype(window->Gerilim, QStringLiteral("12"));
    QTRY_VERIFY_WITH_TIMEOUT(safetyNote->text().isEmpty(), 1000);
    QCOMPARE(details()->focusWidget(), find<details::NoteLabel>("currentNote"));
}

// Every control of the tab bar, the scroll buttons included, is named in
// Turkish.
void DetailsAccessTest::scrollButtonsAreNamedInTurkish() {
    openTab(0);
    QStringList names;
    for (QToolButton* button : details()->tabs()->tabBar()->findChildren<QToolButton*>())
        names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("Sağa kaydır"), QStringLiteral("Sola kaydır")}));
}

QTEST_MAIN(DetailsAccessTest)
#include "details_access_test.moc"
