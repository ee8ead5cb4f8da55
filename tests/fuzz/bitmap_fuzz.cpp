// The bitmap decoder on any bytes: it decodes or refuses, never reads outside the bytes, makes no
// more pixels than they hold, and what it decodes comes back the same from a file written anew
// with its pixels, in either row order.
#include <cstdint>
#include <string>
#include <variant>

#include "data/bitmap_file.h"
#include "fuzz_input.h"
#include "support/bitmap_bytes.h"

using vh::fuzz::require;

namespace {

// The pixels decoded from the bytes; none when they are refused.
const vh::BitmapPixels* decoded(const std::variant<vh::BitmapPixels, vh::BitmapRefusal>& result) {
    return std::get_if<vh::BitmapPixels>(&result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = vh::fuzz::bytesOf(data, size);
    const auto result = vh::decodePlainBitmap(bytes);
    const vh::BitmapPixels* bitmap = decoded(result);
    if (bitmap == nullptr) {
        return 0;
    }
    const int width = bitmap->Width;
    const int height = bitmap->Height;
    require(width >= 1 && width <= vh::kLargestBitmapSide && height >= 1 &&
                height <= vh::kLargestBitmapSide,
            "a decoded bitmap beyond the sizes it may have");
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    require(bitmap->Pixels.size() == count, "not one pixel for each place");
    require(count * 3 <= size, "more pixels than the bytes hold");
    for (const std::uint32_t pixel : bitmap->Pixels) {
        require((pixel >> 24) == 0xFF, "a pixel that is not opaque");
    }

    const auto at = [&](int x, int y) {
        return bitmap->Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)] &
               0xFFFFFFu;
    };
    const std::string topDown = vh::testing::bitmapFileOf(width, -height, at);
    const std::string bottomUp = vh::testing::bitmapFileOf(
        width, height, [&](int x, int r) { return at(x, height - 1 - r); });
    for (const std::string& again : {topDown, bottomUp}) {
        const auto reread = vh::decodePlainBitmap(again);
        const vh::BitmapPixels* same = decoded(reread);
        require(same != nullptr && same->Width == width && same->Height == height &&
                    same->Pixels == bitmap->Pixels,
                "a file written anew with the decoded pixels decodes otherwise");
    }
    return 0;
}
