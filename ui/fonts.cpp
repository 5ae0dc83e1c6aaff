#include "ui/fonts.h"

#include <QFontMetrics>

namespace ui {

namespace {
const QString kSansFamily = QStringLiteral("Liberation Sans");

QFont sansFont(int pixelSize, bool bold)
{
    QFont font(kSansFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setKerning(false);
    return font;
}
}  // namespace

QFont fontForCellHeight(const QString& family, int cellHeight, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setKerning(false);
    for (int size = cellHeight; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= cellHeight)
            return font;
    }
    return font;
}

QFont labelFont() { return sansFont(11, true); }
QFont editFont() { return fontForCellHeight(kSansFamily, 14, false); }
QFont skinFont() { return fontForCellHeight(kSansFamily, 14, false); }
QFont captionFont() { return fontForCellHeight(kSansFamily, 16, true); }

}  // namespace ui
