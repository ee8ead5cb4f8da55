// Fixture folders for tests: a fresh temporary folder, removed at the end, with helpers to lay
// out a game folder whose folder names are spelled in mixed case on purpose.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace vh::testing {

class TempFolder {
  public:
    TempFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "vh-test-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        root_ = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root_; }
    // The root as a model path (plain ASCII here).
    std::string str() const { return root_.string(); }

    // Writes a file below the root (relative path with "/"), creating its folders.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const {
        const auto p = root_ / std::filesystem::path(std::string(relative));
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    std::filesystem::path mkdir(std::string_view relative) const {
        const auto p = root_ / std::filesystem::path(std::string(relative));
        std::filesystem::create_directories(p);
        return p;
    }
    std::string read(std::string_view relative) const {
        std::ifstream in(root_ / std::filesystem::path(std::string(relative)), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(std::string_view relative) const {
        return std::filesystem::exists(root_ / std::filesystem::path(std::string(relative)));
    }

  private:
    std::filesystem::path root_;
};

// The folders of a game, spelled on disk in other letter cases than the editor spells them, so
// every test exercises the case-insensitive lookup.
inline void makeGameFolders(const TempFolder& game) {
    for (const char* folder :
         {"scenshell/DATA/campaigns", "scenshell/missions", "scenshell/ENTITIES", "scenshell/chars",
          "scenshell/Ce", "scenshell/estab", "SCENARIOS", "campaigns", "missions"}) {
        game.mkdir(folder);
    }
}

}  // namespace vh::testing
