#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResource>

namespace ui {

// The faces are uncompressed resources: Qt reads them in place, from the
// program file's own mapping, and no copy of either is made.
bool registerFonts() {
    static const bool registered = [] {
        bool all = true;
        for (const char* file : {":/fonts/LedcalcSans-Regular.ttf", ":/fonts/LedcalcSans-Bold.ttf"}) {
            const QResource face(QString::fromLatin1(file));
            const bool inPlace = face.isValid() && face.compressionAlgorithm() == QResource::NoCompression;
            const QByteArray data =
                inPlace ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), qsizetype(face.size()))
                        : face.uncompressedData();
            all = QFontDatabase::addApplicationFontFromData(data) >= 0 && all;
        }
        return all;
    }();
    return registered;
}

namespace {

// The hinting is the program's own as well: full hinting, which a font
// setup without rules gives, widens the regular 12 px glyphs until "Ledin
// Değerlerini Bilmiyorum" no longer fits its radio box. Vertical hinting
// (Debian's default) keeps the advances of the design and still puts the
// 11 px labels' stems on whole pixels. On a high-DPI screen Qt hints no
// font at all whatever the setup; that stays.
QFont sansFont(int pixelSize, bool bold) {
    registerFonts();
    QFont font(QString::fromLatin1(kSansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setKerning(false);
    if (qApp->devicePixelRatio() <= 1.0) font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// The largest pixel size whose line height (ascent + descent) stays within
// `cellHeight` pixels: a Windows font of "cell height N".
int pixelSizeForCellHeight(int cellHeight, bool bold) {
    for (int size = cellHeight; size > 1; --size) {
        const QFontMetrics metrics(sansFont(size, bold));
        if (metrics.ascent() + metrics.descent() <= cellHeight) return size;
    }
    return 1;
}

// What pixelSizeForCellHeight gives for the embedded faces, at scales 1 to
// 2 and with any font setup: worked out once and kept, since every size it
// tries loads the face at that size, which made four loads in vain at each
// start. The layout test checks that each is still the largest size that
// fits.
constexpr int kEmbeddedTextPixelSize = 12;     // cell height 14, regular
constexpr int kEmbeddedCaptionPixelSize = 14;  // cell height 16, bold

}  // namespace

// The sizes are worked out once: the same for every field and skinned
// control. Only a machine's own font, where the embedded faces could not be
// registered, needs the search.
QFont labelFont() { return sansFont(11, true); }

QFont textFont() {
    static const int size = registerFonts() ? kEmbeddedTextPixelSize : pixelSizeForCellHeight(14, false);
    return sansFont(size, false);
}

QFont captionFont() {
    static const int size = registerFonts() ? kEmbeddedCaptionPixelSize : pixelSizeForCellHeight(16, true);
    return sansFont(size, true);
}

}  // namespace ui
