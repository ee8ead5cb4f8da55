/*
 * Checks decodePlainBitmap against files made by the bitmapFile helper. Valid files decode to
 * every expected pixel whatever the row order or padding, and stray bytes around the pixel data
 * are ignored. Each malformed file is refused with its particular BitmapRefusal. The `with` helper
 * patches one little-endian header field of a copy, so each refusal case differs from a valid file
 * by one value.
 */
#include "data/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "support/bitmap_bytes.h"

namespace vh {
namespace {

using testing::bitmapFile;
using testing::patternPixel;
using testing::putLittleEndian;

// The bytes with a header field of `count` bytes at `at` set to the value.
std::string with(std::string bytes, std::size_t at, std::uint32_t value, int count = 4) {
    // The string is taken by value, so the shared file a case starts from is left unchanged.
    putLittleEndian(bytes, at, value, count);
    return bytes;
}

TEST(PlainBitmap, DecodesEveryPixelInBothRowOrdersWhateverTheRowPadding) {
    struct Case {
        const char* what;
        int width;
        int height;
        // The info header's size field; 108 checks that a longer header is read too.
        std::uint32_t infoSize = 40;
    };
    const std::vector<Case> cases = {
        {"one pixel a row, three bytes of padding", 1, 3},
        {"two pixels a row, two bytes of padding", 2, 3},
        {"three pixels a row, one byte of padding", 3, 2},
        {"four pixels a row, no padding", 4, 5},
        {"five pixels a row, three bytes of padding", 5, 1},
        {"rows from the top down", 3, -4},
        {"a longer header", 5, 3, 108},
        {"the widest row", kLargestBitmapSide, 1},
        {"the tallest column, from the top down", 1, -kLargestBitmapSide},
    };
    for (const Case& c : cases) {
        const auto decoded = decodePlainBitmap(bitmapFile(c.width, c.height, c.infoSize));
        const auto* bitmap = std::get_if<BitmapPixels>(&decoded);
        ASSERT_NE(bitmap, nullptr) << c.what;
        // A negative height stores rows from the top down; the decoded bitmap is that many rows
        // tall either way.
        const int rows = c.height < 0 ? -c.height : c.height;
        ASSERT_EQ(bitmap->Width, c.width) << c.what;
        ASSERT_EQ(bitmap->Height, rows) << c.what;
        ASSERT_EQ(bitmap->Pixels.size(), static_cast<std::size_t>(c.width) * rows) << c.what;
        for (int y = 0; y < rows; ++y) {
            // Decoded rows run top to bottom, so in a bottom-up file output row y is stored row
            // rows - 1 - y: with 3 rows, y 0 reads stored row 2.
            const int stored = c.height > 0 ? rows - 1 - y : y;
            for (int x = 0; x < c.width; ++x) {
                // Each decoded pixel is the helper's pattern value with an opaque alpha byte
                // added.
                ASSERT_EQ(bitmap->Pixels[static_cast<std::size_t>(y) * c.width + x],
                          0xFF000000u | patternPixel(x, stored))
                    << c.what << ": pixel " << x << ", " << y;
            }
        }
    }
}

TEST(PlainBitmap, BytesAfterTheLastRowAndAGapBeforeThePixelsAreLeftAlone) {
    // Two more bytes between the headers and the pixels, which start that much later.
    std::string gap = bitmapFile(2, 2);
    // 54 is where the helper's pixels start; after the two inserted bytes, the offset field at
    // byte 10 is set to 56 so the decoder skips the gap.
    gap.insert(54, "\x01\x02");
    const auto decoded = decodePlainBitmap(with(gap, 10, 56) + "trailing bytes");
    const auto* bitmap = std::get_if<BitmapPixels>(&decoded);
    ASSERT_NE(bitmap, nullptr);
    // Two rows stored bottom up: decoded row 0 is stored row 1.
    EXPECT_EQ(bitmap->Pixels,
              (std::vector<std::uint32_t>{
                  0xFF000000u | patternPixel(0, 1), 0xFF000000u | patternPixel(1, 1),
                  0xFF000000u | patternPixel(0, 0), 0xFF000000u | patternPixel(1, 0)}));
}

TEST(PlainBitmap, RefusesWhatItCannotDecodeWithTheCause) {
    const std::string plain = bitmapFile(3, 2);  // 54 bytes of headers, two rows of 12 bytes
    struct Case {
        const char* what;
        std::string bytes;
        BitmapRefusal refusal;
    };
    // The `with` offsets are the standard header fields: 10 the pixel offset, 14 the info header
    // size, 18 width, 22 height, 26 planes, 28 bits a pixel, 30 compression. Two worked cases: a
    // height of 3 needs 36 bytes of rows where the file holds 24, and an info size of 41 ends the
    // headers at byte 55, past the pixel offset of 54.
    const std::vector<Case> cases = {
        {"no bytes", "", BitmapRefusal::NotABitmap},
        {"shorter than the headers", plain.substr(0, 53), BitmapRefusal::NotABitmap},
        {"no BM", "BN" + plain.substr(2), BitmapRefusal::NotABitmap},
        {"an older, shorter header", with(plain, 14, 12), BitmapRefusal::OtherKind},
        {"two planes", with(plain, 26, 2, 2), BitmapRefusal::OtherKind},
        {"32 bits a pixel", bitmapFile(3, 2, 40, 32), BitmapRefusal::OtherKind},
        {"8 bits a pixel", with(plain, 28, 8, 2), BitmapRefusal::OtherKind},
        {"compressed", with(plain, 30, 1), BitmapRefusal::OtherKind},
        {"no width", with(plain, 18, 0), BitmapRefusal::BadDimensions},
        {"a negative width", with(plain, 18, 0xFFFFFFFF), BitmapRefusal::BadDimensions},
        {"too wide", with(plain, 18, kLargestBitmapSide + 1), BitmapRefusal::BadDimensions},
        {"no height", with(plain, 22, 0), BitmapRefusal::BadDimensions},
        {"too tall", with(plain, 22, kLargestBitmapSide + 1), BitmapRefusal::BadDimensions},
        {"too tall from the top down",
         with(plain, 22, static_cast<std::uint32_t>(-(kLargestBitmapSide + 1))),
         BitmapRefusal::BadDimensions},
        {"the lowest height there is", with(plain, 22, 0x80000000), BitmapRefusal::BadDimensions},
        // The largest bitmap in a small file: refused before any pixel is made.
        {"huge dimensions in a small file",
         with(with(plain, 18, kLargestBitmapSide), 22, kLargestBitmapSide),
         BitmapRefusal::PixelsOutside},
        {"a row more than the file holds", with(plain, 22, 3), BitmapRefusal::PixelsOutside},
        {"the last row's padding cut off", bitmapFile(3, 2, 40, 24, 1),
         BitmapRefusal::PixelsOutside},
        {"rows cut short", bitmapFile(5, 3, 40, 24, 4), BitmapRefusal::PixelsOutside},
        {"the pixels inside the headers", with(plain, 10, 53), BitmapRefusal::PixelsOutside},
        {"the pixels past the end", with(plain, 10, static_cast<std::uint32_t>(plain.size() + 1)),
         BitmapRefusal::PixelsOutside},
        {"the pixels past a header said to be longer", with(plain, 14, 41),
         BitmapRefusal::PixelsOutside},
    };
    // Each case must be refused, and with its own cause rather than any refusal.
    for (const Case& c : cases) {
        const auto decoded = decodePlainBitmap(c.bytes);
        ASSERT_TRUE(std::holds_alternative<BitmapRefusal>(decoded)) << c.what;
        EXPECT_EQ(std::get<BitmapRefusal>(decoded), c.refusal) << c.what;
    }
}

}  // namespace
}  // namespace vh
