/*
 * Maps the text keys of the caption buttons, the system menu and the edit context menu to fixed
 * English strings, held in one hash built on the first call.
 */
#include "ui/skintexts.h"

#include <QHash>

namespace ui {

QString skinText(const QString& key) {
    static const QHash<QString, QString> texts = {
        {QStringLiteral("MI_MINCAPTION"), QStringLiteral("Mi&nimize")},
        {QStringLiteral("MI_CLOSECAPTION"), QStringLiteral("&Close")},
        {QStringLiteral("MINBUTTON_HINT"), QStringLiteral("Minimize")},
        {QStringLiteral("CLOSEBUTTON_HINT"), QStringLiteral("Close")},
        {QStringLiteral("MENUBUTTON_HINT"), QStringLiteral("System menu")},
        {QStringLiteral("EDIT_UNDO"), QStringLiteral("Undo")},
        {QStringLiteral("EDIT_CUT"), QStringLiteral("Cut")},
        {QStringLiteral("EDIT_COPY"), QStringLiteral("Copy")},
        {QStringLiteral("EDIT_PASTE"), QStringLiteral("Paste")},
        {QStringLiteral("EDIT_DELETE"), QStringLiteral("Delete")},
        {QStringLiteral("EDIT_SELECTALL"), QStringLiteral("Select All")},
    };
    // QHash::value gives a default-constructed, empty QString for a key missing from the table.
    return texts.value(key);
}

}  // namespace ui
