// File text for tests: the lines joined, every one ended by CR LF as the game's files end them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/text.h"

namespace vh::testing {

inline std::string fileOf(std::initializer_list<std::string_view> lines) {
    text::FileText file;
    for (const std::string_view line : lines) {
        file.line(line);
    }
    return std::move(file).bytes();
}

}  // namespace vh::testing
