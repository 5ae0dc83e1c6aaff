// Writes the eight LED preview pictures as 24-bit BMP files.
//
//   ledbitmaps <output folder>
//
// Every picture is the same side view of a 5 mm LED; only the lens and
// chip-holder colours change. The shape is computed from integers only, so
// the files come out byte for byte the same on every machine and compiler.
//
// The window draws a picture transparently, leaving out the colour of its
// bottom-left pixel, so the background is pure white and no part of the LED
// ever is.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 45;
constexpr int kHeight = 146;
constexpr int kStride = 136;                    // 135 bytes of pixels, padded to a multiple of 4
constexpr int kPixelBytes = kStride * kHeight;  // 19856
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kFileBytes = kFileHeaderBytes + kInfoHeaderBytes + kPixelBytes;  // 19910

// Every picture has this many LED pixels; the other 4173 are background.
constexpr int kShapePixels = 2397;

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey136{136, 136, 136};
constexpr Rgb kGrey119{119, 119, 119};
constexpr Rgb kDotRed{255, 0, 0};

struct Preview {
    const char* file;  // file name; the resource name is given where it is embedded
    Rgb lens;
    Rgb holder;
    bool redDot;
};

constexpr std::array<Preview, 8> kPreviews{{
    {"KIRMIZI.bmp", {255, 0, 0}, {204, 0, 0}, false},
    {"KIRMIZI2.bmp", {235, 235, 235}, {187, 187, 187}, true},
    {"AMBER.bmp", {252, 165, 35}, {245, 149, 3}, false},
    {"TURUNCU.bmp", {255, 128, 64}, {255, 104, 32}, false},
    {"SARI.bmp", {255, 255, 0}, {242, 242, 0}, false},
    {"YESIL.bmp", {0, 255, 0}, {0, 128, 0}, false},
    {"MAVI.bmp", {0, 128, 255}, {0, 107, 215}, false},
    {"BEYAZ.bmp", {235, 235, 235}, {187, 187, 187}, false},
}};

// What a pixel of the shape is; the colour follows from the picture.
enum class Part : std::uint8_t {
    Background,
    Black,
    Grey119,
    Grey136,
    Lens,
    Holder,
};

using Shape = std::array<std::array<Part, kWidth>, kHeight>;  // [row][column]

// --- the lens ------------------------------------------------------------
//
// The lens is a moulded body, rows 1 to 46, that widens slightly from 33 px
// under the dome to 35 px (columns 4 to 38) where it sits on the flange,
// topped by a half-ellipse dome. Its edge is sampled 4 x 4 times per pixel,
// in eighths of a pixel, so the dome and the slanted sides get soft grey
// steps instead of hard stairs.

constexpr int kLensLeft = 4, kLensRight = 38;                      // columns at the bottom, inclusive
constexpr int kLensTop = 1, kLensBottom = 46;                      // rows, inclusive
constexpr int kCentreX8 = (kLensLeft + kLensRight + 1) * 4;        // 8 * 21.5
constexpr int kBottomRadiusX8 = (kLensRight - kLensLeft + 1) * 4;  // 8 * 17.5
constexpr int kTopRadiusX8 = kBottomRadiusX8 - 8;                  // 8 * 16.5
constexpr int kDomeRadiusY8 = 8 * 18;
constexpr int kDomeCentreY8 = kLensTop * 8 + kDomeRadiusY8;
constexpr int kBottomY8 = (kLensBottom + 1) * 8;

bool insideLens8(int x8, int y8) {
    if (y8 < kLensTop * 8 || y8 >= kBottomY8) return false;
    const std::int64_t dx = x8 - kCentreX8;
    if (y8 >= kDomeCentreY8) {
        const std::int64_t rx = kBottomRadiusX8 - std::int64_t{kBottomRadiusX8 - kTopRadiusX8} * (kBottomY8 - y8) /
                                                      (kBottomY8 - kDomeCentreY8);
        return dx >= -rx && dx <= rx;
    }
    // dx^2 / rx^2 + dy^2 / ry^2 <= 1
    const std::int64_t dy = y8 - kDomeCentreY8;
    const std::int64_t rx2 = std::int64_t{kTopRadiusX8} * kTopRadiusX8;
    const std::int64_t ry2 = std::int64_t{kDomeRadiusY8} * kDomeRadiusY8;
    return dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2;
}

// How many of the 16 samples of a pixel lie inside the lens.
int lensCoverage(int x, int y) {
    int n = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            if (insideLens8(8 * x + 2 * i + 1, 8 * y + 2 * j + 1)) ++n;
    return n;
}

// --- the chip holder -----------------------------------------------------
//
// The lower part of the lens shows the two lead frames: the wide anvil that
// carries the chip over the left lead and the post over the right lead. A
// diagonal strip of clear lens between them is the gap that keeps them
// apart.

constexpr int kHolderTop = 28, kHolderBottom = 46;
constexpr int kHolderLeft = 8, kHolderRight = 34;

bool inHolder(int x, int y) {
    if (y < kHolderTop || y > kHolderBottom) return false;
    return x >= kHolderLeft && x <= kHolderRight;
}

bool inHolderGap(int x, int y) {
    // A 45 degree strip, 3 px wide, from columns 32-34 on the holder's top
    // row down to columns 14-16 on its bottom row.
    const int d = x + y - 60;
    return d >= 0 && d <= 2;
}

// --- the flange and the leads --------------------------------------------

constexpr int kFlangeTop = 47, kFlangeBottom = 58;
constexpr int kFlangeLeft = 2, kFlangeRight = 40;

struct Lead {
    int left, right, top, bottom;
};
constexpr Lead kLeftLead{11, 13, 59, 142};
constexpr Lead kRightLead{28, 30, 59, 131};

Shape buildShape() {
    Shape s{};
    for (auto& row : s) row.fill(Part::Background);

    // Lens: membership and edge shades from the sample count.
    std::array<std::array<int, kWidth>, kHeight> cover{};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) cover[y][x] = lensCoverage(x, y);
    // A pixel belongs to the lens when at least a quarter of it is covered.
    auto inLens = [&](int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight && cover[y][x] >= 4; };
    for (int y = kLensTop; y <= kLensBottom; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!inLens(x, y)) continue;
            const bool edge =
                !inLens(x - 1, y) || !inLens(x + 1, y) || !inLens(x, y - 1) || (!inLens(x, y + 1) && y < kLensBottom);
            if (edge) {
                const int c = cover[y][x];
                s[y][x] = c >= 14 ? Part::Black : c >= 9 ? Part::Grey119 : Part::Grey136;
            } else if (inHolder(x, y) && !inHolderGap(x, y)) {
                s[y][x] = Part::Holder;
            } else {
                s[y][x] = Part::Lens;
            }
        }
    }

    // Flange: black along the top, where it meets the lens, dark grey sides
    // and bottom, lens-coloured inside.
    for (int y = kFlangeTop; y <= kFlangeBottom; ++y) {
        for (int x = kFlangeLeft; x <= kFlangeRight; ++x) {
            Part p = Part::Lens;
            if (y == kFlangeTop || x == kFlangeLeft || x == kFlangeRight || y == kFlangeBottom)
                p = Part::Black;
            else if (x == kFlangeLeft + 1 || y == kFlangeBottom - 1)
                p = Part::Grey119;
            s[y][x] = p;
        }
    }

    for (const Lead& l : {kLeftLead, kRightLead})
        for (int y = l.top; y <= l.bottom; ++y)
            for (int x = l.left; x <= l.right; ++x) s[y][x] = Part::Black;

    return s;
}

bool inRedDot(int x, int y) {
    // A disc of diameter 7 filling the box of columns 25-31, rows 13-19.
    const int dx = 2 * x - 2 * 28, dy = 2 * y - 2 * 16;  // in half pixels
    return dx * dx + dy * dy <= 7 * 7;
}

Rgb colourOf(Part p, const Preview& pv, int x, int y) {
    switch (p) {
        case Part::Background:
            return kWhite;
        case Part::Black:
            return kBlack;
        case Part::Grey119:
            return kGrey119;
        case Part::Grey136:
            return kGrey136;
        case Part::Holder:
            return pv.holder;
        case Part::Lens:
            return pv.redDot && inRedDot(x, y) ? kDotRed : pv.lens;
    }
    return kWhite;
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffffu);
    put16(out, v >> 16);
}

std::vector<std::uint8_t> encode(const Shape& s, const Preview& pv) {
    std::vector<std::uint8_t> out;
    out.reserve(kFileBytes);
    // File header.
    out.push_back('B');
    out.push_back('M');
    put32(out, kFileBytes);
    put16(out, 0);
    put16(out, 0);
    put32(out, kFileHeaderBytes + kInfoHeaderBytes);
    // Information header: uncompressed, no colour table, rows bottom-up.
    put32(out, kInfoHeaderBytes);
    put32(out, kWidth);
    put32(out, kHeight);
    put16(out, 1);   // planes
    put16(out, 24);  // bits per pixel
    put32(out, 0);   // no compression
    put32(out, kPixelBytes);
    put32(out, 0);  // horizontal resolution
    put32(out, 0);  // vertical resolution
    put32(out, 0);  // colours used
    put32(out, 0);  // colours important
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = colourOf(s[y][x], pv, x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (int pad = kWidth * 3; pad < kStride; ++pad) out.push_back(0);
    }
    return out;
}

// The lens colours must stay clear of the background so that transparent
// drawing keeps the whole LED, and the shape must have its fixed size.
bool checkShape(const Shape& s) {
    int n = 0;
    for (const auto& row : s)
        for (Part p : row)
            if (p != Part::Background) ++n;
    if (n != kShapePixels) {
        std::fprintf(stderr, "ledbitmaps: shape has %d pixels, expected %d\n", n, kShapePixels);
        return false;
    }
    if (s[kHeight - 1][0] != Part::Background) {
        std::fprintf(stderr, "ledbitmaps: bottom-left pixel is not background\n");
        return false;
    }
    for (const Preview& pv : kPreviews) {
        if (pv.lens == kWhite || pv.holder == kWhite) {
            std::fprintf(stderr, "ledbitmaps: %s uses the background colour\n", pv.file);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ledbitmaps <output folder>\n");
        return 2;
    }
    const Shape shape = buildShape();
    if (!checkShape(shape)) return 1;

    const std::string dir = argv[1];
    for (const Preview& pv : kPreviews) {
        const std::vector<std::uint8_t> bytes = encode(shape, pv);
        const std::string path = dir + "/" + pv.file;
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f) {
            std::fprintf(stderr, "ledbitmaps: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
