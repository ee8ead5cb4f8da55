// File text for tests: the lines joined, every one ended by CR LF as the game's files end them.
// A plain loop of its own, so that a writer's golden bytes do not come from the writer's code.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vh::testing {

template <class Lines>
std::string fileOfLines(const Lines& lines) {
    std::string bytes;
    for (const std::string_view line : lines) {
        bytes.append(line).append("\r\n");
    }
    return bytes;
}

inline std::string fileOf(std::initializer_list<std::string_view> lines) {
    return fileOfLines(lines);
}

inline std::string fileOf(const std::vector<std::string>& lines) {
    return fileOfLines(lines);
}

}  // namespace vh::testing
