/*
 * Decodes an uncompressed 24-bit Windows bitmap into top-down 0xFFRRGGBB pixels. It returns a
 * refusal at the first failed check: the signature and header length, then the kind, the
 * dimensions, and whether every row lies inside the bytes.
 */
#include "data/bitmap_file.h"

#include <cstddef>

namespace vh {

std::variant<BitmapPixels, BitmapRefusal> decodePlainBitmap(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto u16 = [data](std::size_t at) {
        return static_cast<std::uint32_t>(data[at] | (data[at + 1] << 8));
    };
    // Little-endian reads; every offset used lies inside the 54 header bytes whose presence is
    // checked first.
    const auto u32 = [&u16](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    constexpr std::size_t kFileHeader = 14;
    constexpr std::size_t kInfoHeader = 40;
    if (bytes.size() < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') {
        return BitmapRefusal::NotABitmap;
    }
    const std::uint32_t pixelsAt = u32(10);
    const std::uint32_t headerSize = u32(14);
    const auto width = static_cast<std::int32_t>(u32(18));
    const auto height = static_cast<std::int32_t>(u32(22));
    if (headerSize < kInfoHeader || u16(26) != 1 || u16(28) != 24 || u32(30) != 0) {
        return BitmapRefusal::OtherKind;
    }
    if (width <= 0 || width > kLargestBitmapSide || height == 0 || height < -kLargestBitmapSide ||
        height > kLargestBitmapSide) {
        return BitmapRefusal::BadDimensions;
    }
    const int rows = height < 0 ? -height : height;
    // Each stored row is padded to four bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // Dividing the bytes left by the stride, rather than multiplying stride by rows, keeps the
    // test from overflowing.
    if (pixelsAt < kFileHeader + headerSize || pixelsAt > bytes.size() ||
        (bytes.size() - pixelsAt) / stride < static_cast<std::size_t>(rows)) {
        return BitmapRefusal::PixelsOutside;
    }
    BitmapPixels bitmap{width, rows, {}};
    bitmap.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    std::uint32_t* out = bitmap.Pixels.data();
    for (int y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so output row 0 reads stored row rows -
        // 1.
        const std::size_t stored = static_cast<std::size_t>(height > 0 ? rows - 1 - y : y);
        const unsigned char* in = data + pixelsAt + stored * stride;
        for (int x = 0; x < width; ++x, in += 3) {
            *out++ = 0xFF000000u | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
        }
    }
    return bitmap;
}

}  // namespace vh
