#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace ui {

bool registerFonts() {
    static const bool registered = [] {
        bool all = true;
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
            all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
        return all;
    }();
    return registered;
}

namespace {
QFont sansFont(int pixelSize, bool bold) {
    registerFonts();
    QFont font(QString::fromLatin1(kSansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setKerning(false);
    return font;
}
}  // namespace

QFont fontForCellHeight(const QString& family, int cellHeight, bool bold) {
    registerFonts();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setKerning(false);
    for (int size = cellHeight; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= cellHeight) return font;
    }
    return font;
}

QFont labelFont() { return sansFont(11, true); }
QFont editFont() { return fontForCellHeight(QString::fromLatin1(kSansFamily), 14, false); }
QFont skinFont() { return fontForCellHeight(QString::fromLatin1(kSansFamily), 14, false); }
QFont captionFont() { return fontForCellHeight(QString::fromLatin1(kSansFamily), 16, true); }

}  // namespace ui
