// Helpers of the window tests: open the real window, type real keys.
#pragma once

#include "Unit1.h"
#include "ui/editfield.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <memory>

namespace windowtest {

// Opens a fresh window LED, shown and active, as the program does.
inline std::unique_ptr<TLED> openWindow() {
    auto window = std::make_unique<TLED>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
    return window;
}

// The Qt key code of a typed character (ASCII keys carry their upper-case
// code; anything else is Key_unknown with the character as its text).
inline Qt::Key keyOf(QChar ch) {
    if (ch == QChar(8)) return Qt::Key_Backspace;
    const char16_t code = ch.toUpper().unicode();
    if (code >= 0x20 && code < 0x7f) return Qt::Key(code);
    return Qt::Key_unknown;
}

// Types one character as a real key press and release on `widget`
// (QTest::keyClicks aborts on non-ASCII characters).
inline void typeChar(QWidget* widget, QChar ch) {
    const QString text(ch);
    QTest::sendKeyEvent(QTest::Press, widget, keyOf(ch), text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, keyOf(ch), text, Qt::NoModifier);
}

inline void typeText(QWidget* widget, const QString& text) {
    if (widget->focusPolicy() != Qt::NoFocus) widget->setFocus(Qt::OtherFocusReason);
    for (const QChar ch : text) typeChar(widget, ch);
}

// Replaces a field's text with `text`, key by key, with no event
// processed in between (so no tick sees the halfway texts).
inline void retype(ui::EditField* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    for (qsizetype i = field->text().size(); i > 0; --i) typeChar(field, QChar(8));
    for (const QChar ch : text) typeChar(field, ch);
}

// The typical use in known-values mode (20 mA, 2 V, 12 V, 3 LEDs), typed
// key by key; true once the calculation shows its 300 Ω.
inline bool typeTypicalUse(TLED& window) {
    typeText(window.LEDI, QStringLiteral("20"));
    typeText(window.LEDU, QStringLiteral("2"));
    typeText(window.Gerilim, QStringLiteral("12"));
    typeText(window.LEDs, QStringLiteral("3"));
    return QTest::qWaitFor([&] { return window.shownFields().OEdit == "300"; }, 1000);
}

// Drops `text` on `field` at `at` as a drag from elsewhere arrives: it
// enters the field, moves over it and is dropped there, left button held.
inline void dropText(QWidget* field, const QString& text, QPointF at) {
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

// The item of a field's context menu named after its text key (EDIT_UNDO, ...).
inline QAction* menuAction(QMenu* menu, const char* key) {
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(key)) return action;
    return nullptr;
}

// The context menu a field has open, if any.
inline QMenu* openMenuOf(QWidget* field) {
    for (QMenu* menu : field->findChildren<QMenu*>(QStringLiteral("editContextMenu")))
        if (menu->isVisible()) return menu;
    return nullptr;
}

}  // namespace windowtest
