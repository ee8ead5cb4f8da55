// Reading a data file of the game folder for one of the readers.
#pragma once

#include <string>
#include <string_view>

namespace vh {

class Model;

// The whole file at the path. A missing or unreadable file throws FileNotFound or
// FileUnreadable naming the file as the user knows it: relative to the game folder.
std::string readGameFile(const Model& model, std::string_view path);

}  // namespace vh
