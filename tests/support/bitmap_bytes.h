// Bitmap files of 24 bits a pixel for tests, written byte by byte by a plain loop of their own, so
// that what a decoder reads does not come from the decoder's code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vh::testing {

// Puts the low `count` bytes of the value into the bytes at `at`, lowest first.
inline void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
    std::string field;
    for (int i = 0; i < count; ++i) {
        field += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    bytes.replace(at, field.size(), field);
}

// The bytes of a bitmap file: rows of `width` pixels, each row padded to four bytes with 0x5A;
// a negative height stores the rows from the top down. pixel(x, r) gives the pixel (0xRRGGBB) at
// column x of the r-th row stored. The info header is `infoSize` bytes, the pixels follow it.
template <class Pixel>
std::string bitmapFileOf(int width, int height, const Pixel& pixel, std::uint32_t infoSize = 40,
                         int bitCount = 24) {
    const int rows = std::abs(height);
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    std::string bytes(14 + infoSize, '\0');  // no compression, and no more of the header is used
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLittleEndian(bytes, 2, static_cast<std::uint32_t>(14 + infoSize + stride * rows), 4);
    putLittleEndian(bytes, 10, 14 + infoSize, 4);
    putLittleEndian(bytes, 14, infoSize, 4);
    putLittleEndian(bytes, 18, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(bytes, 22, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(bytes, 26, 1, 2);
    putLittleEndian(bytes, 28, static_cast<std::uint32_t>(bitCount), 2);
    for (int r = 0; r < rows; ++r) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = pixel(x, r);
            bytes += static_cast<char>(rgb & 0xFF);          // blue
            bytes += static_cast<char>((rgb >> 8) & 0xFF);   // green
            bytes += static_cast<char>((rgb >> 16) & 0xFF);  // red
        }
        bytes.append(stride - static_cast<std::size_t>(width) * 3, '\x5A');  // padding
    }
    return bytes;
}

// A pattern in which neighbouring pixels, rows and channels differ.
inline std::uint32_t patternPixel(int x, int r) {
    const auto channel = [](int value) { return static_cast<std::uint32_t>(value) & 0xFF; };
    return channel(x * r + 200) << 16 | channel(50 * r + 7) << 8 | channel(40 * x + r);
}

// The pattern's bitmap file, cut short by `cutOff` bytes.
inline std::string bitmapFile(int width, int height, std::uint32_t infoSize = 40, int bitCount = 24,
                              std::size_t cutOff = 0) {
    std::string bytes = bitmapFileOf(width, height, patternPixel, infoSize, bitCount);
    bytes.resize(bytes.size() - cutOff);
    return bytes;
}

}  // namespace vh::testing
