// The generated preview pictures, read as files byte for byte: the window
// and every BMP reader rely on exactly this layout.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 45;
constexpr int kHeight = 146;
constexpr int kStride = 136;
constexpr int kPixelOffset = 54;

// File header and information header, as they must stand.
constexpr std::array<std::uint8_t, kPixelOffset> kExpectedHeader{
    'B',  'M',  0xC6, 0x4D, 0x00, 0x00,  // file size 19910
    0x00, 0x00, 0x00, 0x00,              // reserved
    0x36, 0x00, 0x00, 0x00,              // pixels at offset 54
    0x28, 0x00, 0x00, 0x00,              // information header size 40
    0x2D, 0x00, 0x00, 0x00,              // width 45
    0x92, 0x00, 0x00, 0x00,              // height +146: rows stored bottom-up
    0x01, 0x00,                          // 1 plane
    0x18, 0x00,                          // 24 bits per pixel
    0x00, 0x00, 0x00, 0x00,              // no compression
    0x90, 0x4D, 0x00, 0x00,              // image size 19856
    0x00, 0x00, 0x00, 0x00,              // horizontal resolution
    0x00, 0x00, 0x00, 0x00,              // vertical resolution
    0x00, 0x00, 0x00, 0x00,              // colours used
    0x00, 0x00, 0x00, 0x00,              // colours important
};

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class BitmapFile : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        bytes = readFile(std::string(LEDCALC_PREVIEW_DIR) + "/" + GetParam() + ".bmp");
        ASSERT_EQ(bytes.size(), 19910u) << GetParam();
    }

    // Blue, green, red of the pixel in the given column and row, rows
    // counted from the top of the picture.
    std::array<std::uint8_t, 3> pixel(int x, int y) const {
        const std::size_t at = kPixelOffset + std::size_t(kHeight - 1 - y) * kStride + std::size_t(x) * 3;
        return {bytes[at], bytes[at + 1], bytes[at + 2]};
    }

    std::vector<std::uint8_t> bytes;
};

TEST_P(BitmapFile, HeadersAreExact) {
    for (std::size_t i = 0; i < kExpectedHeader.size(); ++i)
        EXPECT_EQ(bytes[i], kExpectedHeader[i]) << "header byte " << i;
}

TEST_P(BitmapFile, EveryRowEndsInOneZeroFillByte) {
    for (int row = 0; row < kHeight; ++row)
        EXPECT_EQ(bytes[kPixelOffset + row * kStride + kWidth * 3], 0) << "stored row " << row;
}

// The left lead runs 11 rows further down than the right one; seen from
// the stored rows, that tells bottom-up from top-down.
TEST_P(BitmapFile, RowsAreStoredBottomUp) {
    const std::array<std::uint8_t, 3> black{0, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(pixel(12, 140), black);
    EXPECT_EQ(pixel(29, 140), white);
    EXPECT_EQ(pixel(29, 130), black);
}

INSTANTIATE_TEST_SUITE_P(Previews, BitmapFile,
                         ::testing::Values("KIRMIZI", "KIRMIZI2", "AMBER", "TURUNCU", "SARI", "YESIL", "MAVI",
                                           "BEYAZ"));

}  // namespace
