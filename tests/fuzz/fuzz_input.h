// What the fuzz targets share: a check that stops the run with its reason, and an input cut into
// the parts a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace vh::fuzz {

// Stops the run (libFuzzer keeps the input as a finding) when the property does not hold.
inline void require(bool holds, std::string_view what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The line that separates the parts of an input that holds more than one file.
inline constexpr std::string_view kPartBreak = "\n#####\n";

// The input cut at each kPartBreak.
inline std::vector<std::string_view> partsOf(std::string_view input) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = input.find(kPartBreak);
        parts.push_back(input.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        input.remove_prefix(at + kPartBreak.size());
    }
}

}  // namespace vh::fuzz
