#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResource>

#if LEDCALC_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#endif

namespace ui {

namespace {

constexpr const char* kFaceResources[] = {":/fonts/LedcalcSans-Regular.ttf", ":/fonts/LedcalcSans-Bold.ttf"};

}  // namespace

// The faces are uncompressed resources: Qt reads them in place, from the
// program file's own mapping, and no copy of either is made.
QList<QByteArray> embeddedFaces() {
    QList<QByteArray> faces;
    for (const char* file : kFaceResources) {
        const QResource face(QString::fromLatin1(file));
        const bool inPlace = face.isValid() && face.compressionAlgorithm() == QResource::NoCompression;
        faces << (inPlace ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), qsizetype(face.size()))
                          : face.uncompressedData());
    }
    return faces;
}

bool registerFonts() {
    static const bool registered = [] {
        bool all = true;
        for (const QByteArray& face : embeddedFaces())
            all = QFontDatabase::addApplicationFontFromData(face) >= 0 && all;
        return all;
    }();
    return registered;
}

#if LEDCALC_HAVE_FONTCONFIG

namespace {

// The rendering rules of the faces: those Debian's default font setup gives
// them (antialiased, slight hinting, the default LCD filter wherever a screen
// asks for subpixel rendering). The window's own fonts choose their hinting
// themselves; the rules reach the texts in the desktop's font size, such as
// the tool tips.
constexpr char kFaceRules[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

// Whether Qt will register `data` as a face of the program's family: it
// opens an application font with FreeType, as here, and files it under the
// family the face names.
bool isOwnFace(FT_Library library, const QByteArray& data) {
    FT_Face face = nullptr;
    if (data.isEmpty() || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.constData()),
                                             FT_Long(data.size()), 0, &face) != 0)
        return false;
    const bool own = face->family_name && std::strcmp(face->family_name, kSansFamily) == 0;
    FT_Done_Face(face);
    return own;
}

}  // namespace

bool useOwnFontSetup(const QList<QByteArray>& faces) {
    // Someone who names a font setup for this run (a test's, or rules of
    // their own) gets it.
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH")) return false;
    FT_Library library = nullptr;
    if (faces.isEmpty() || FT_Init_FreeType(&library) != 0) return false;
    bool usable = true;
    for (const QByteArray& face : faces) usable = usable && isOwnFace(library, face);
    FT_Done_FreeType(library);
    if (!usable) return false;

    // No font folder, no cache folder and no rule file of the system: the
    // faces come in as application fonts once the application object is
    // there, and they are the only fonts the setup knows.
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const bool made = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFaceRules), FcFalse) &&
                      FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current setup holds a reference of its own
    return made;
}

#else

bool useOwnFontSetup(const QList<QByteArray>&) { return false; }

#endif

bool useOwnFontSetup() { return useOwnFontSetup(embeddedFaces()); }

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
