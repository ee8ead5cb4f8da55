// Windows bitmap files of 24 bits a pixel without compression, the kind that the game's art is
// made of, decoded in one pass over their rows. The windows show the pixels; every other kind of
// picture file is left to the toolkit's reader.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace vh {

// The widest and the tallest bitmap decoded, in pixels.
inline constexpr int kLargestBitmapSide = 32767;

// A decoded bitmap: Width x Height pixels, rows from the top down, each pixel 0xFFRRGGBB.
struct BitmapPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// Why bytes were not decoded.
enum class BitmapRefusal {
    NotABitmap,     // shorter than the file and info headers, or not begun by "BM"
    OtherKind,      // an older header, more than one plane, not 24 bits a pixel, or compressed
    BadDimensions,  // a width not from 1 to kLargestBitmapSide, a height 0 or beyond it either way
    PixelsOutside,  // the pixels start inside the headers or past the end, or a row ends past it
};

// The pixels of the bitmap file's bytes. The header's height gives the row order: positive from
// the bottom up, negative from the top down. Each stored row holds B, G, R bytes for each pixel,
// padded to a multiple of four bytes; the padding is not looked at. Bytes after the last row are
// left alone. Never reads outside the bytes and never makes more pixels than they hold.
std::variant<BitmapPixels, BitmapRefusal> decodePlainBitmap(std::string_view bytes);

}  // namespace vh
