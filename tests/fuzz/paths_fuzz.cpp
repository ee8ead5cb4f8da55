// The file layer on any path inside a game folder: what it resolves is an entry on disk inside
// the folder, spelled as the path spells it with letter case ignored; listings keep their order
// and their pattern; a replaced file leaves no temporary file behind.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/text.h"
#include "fuzz_input.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using vh::fuzz::require;

namespace {

// A game folder with names in mixed case, two names that fold equal, a Windows-1252 letter, a
// name holding "\\" and a file beside the game folder that no path of the game may reach.
struct Fixture {
    vh::testing::TempFolder root;
    std::string game;

    Fixture() {
        const vh::testing::TempFolder& r = root;
        r.mkdir("game");
        for (const char* folder : {"game/scenshell/DATA/campaigns", "game/SCENARIOS",
                                   "game/scratch", "game/missions/Bank.zip"}) {
            r.mkdir(folder);
        }
        for (const char* file :
             {"game/scenshell/DATA/MapList.dat", "game/scenshell/DATA/cellgroups_Bank.dat",
              "game/SCENARIOS/Night Raid.kmv", "game/SCENARIOS/NIGHT RAID.kmv",
              "game/SCENARIOS/Caf\xC3\xA9.kmv", "game/SCENARIOS/..\\..\\ESCAPE.kmv",
              "outside/secret.txt"}) {
            r.write(file, "x\r\n");
        }
        game = (root.path() / "game").string();
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

std::vector<std::string_view> componentsOf(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            if (i > start) {
                parts.push_back(path.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return parts;
}

// True when the folder holds an entry of exactly that name.
bool holds(const fs::path& folder, const fs::path& name) {
    if (name == "." || name == "..") {
        return true;
    }
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == name) {
            return true;
        }
    }
    return false;
}

bool inside(const fs::path& p, const fs::path& folder) {
    const fs::path rel = p.lexically_normal().lexically_relative(folder.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

void checkResolve(std::string_view relative, const std::string& path) {
    const auto resolved = vh::fsys::resolve(path);
    if (!resolved) {
        return;
    }
    const fs::path game = fixture().game;
    require(inside(*resolved, game), "a resolved path outside the game folder");
    // Each component below the game folder is an entry of its folder that folds equal to the
    // path's component.
    std::vector<std::string_view> parts = componentsOf(relative);
    std::erase(parts, ".");
    fs::path at = game;
    std::size_t i = 0;
    for (const fs::path& name : resolved->lexically_relative(game)) {
        if (name == ".") {
            continue;
        }
        require(i < parts.size(), "a resolved path longer than the path");
        require(holds(at, name), "a resolved entry that is not on disk");
        const auto spelled = vh::text::fromUtf8(name.string());
        require(spelled && vh::text::equalFolded(*spelled, parts[i]),
                "a resolved entry that is not the path's component");
        at /= name;
        ++i;
    }
    std::error_code ec;
    require(vh::fsys::fileExists(path) == fs::is_regular_file(*resolved, ec) &&
                vh::fsys::folderExists(path) == fs::is_directory(*resolved, ec),
            "fileExists or folderExists disagree with resolve");
}

void checkList(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    try {
        names = vh::fsys::list(folder, pattern, vh::fsys::Entries::FilesAndFolders);
    } catch (const vh::CoreError&) {
        return;
    }
    require(std::is_sorted(names.begin(), names.end(),
                           [](const std::string& a, const std::string& b) {
                               return vh::fsys::listOrderLess(a, b);
                           }),
            "a listing out of order");
    for (const std::string& name : names) {
        require(vh::fsys::matchesPattern(pattern, name), "a listed name that does not match");
        require(name.find('\\') == std::string::npos, "a listed name holding \"\\\"");
        const auto entry = vh::fsys::resolve(folder + "\\" + name);
        require(entry && vh::text::fromUtf8(entry->filename().string()) == name,
                "a listed name that does not name its entry");
    }
}

// A file of the scratch folder replaced and removed again: no other file comes or stays.
void checkReplace(std::string_view name) {
    const std::string folder = fixture().game + "/scratch";
    try {
        vh::fsys::replaceFile(folder + "\\" + std::string(name), "bytes\r\n");
    } catch (const vh::CoreError&) {
        require(fs::is_empty(folder), "a failed replace left a file");
        return;
    }
    const std::vector<std::string> names =
        vh::fsys::list(folder, "*", vh::fsys::Entries::FilesAndFolders);
    require(names.size() == 1 && vh::text::equalFolded(names[0], name),
            "a replace made another file than the one named");
    vh::fsys::removeFile(folder + "\\" + names[0]);
    require(fs::is_empty(folder), "the replaced file stays after its removal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view relative = vh::fuzz::bytesOf(data, size);
    const std::vector<std::string_view> parts = componentsOf(relative);
    // The path as the editor makes one of a name it is given: joined to its folder, and refused
    // when it would climb out.
    std::string path;
    try {
        path = vh::fsys::inFolder(fixture().game, relative);
    } catch (const vh::PathOutsideFolder&) {
        return 0;
    }
    checkResolve(relative, path);
    try {
        const std::string bytes = vh::fsys::readFile(path);
        require(bytes == "x\r\n", "a file read that is not a file of the game folder");
    } catch (const vh::CoreError&) {
    }
    if (!parts.empty()) {
        const std::size_t cut = relative.rfind(parts.back());
        checkList(fixture().game + "\\" + std::string(relative.substr(0, cut)), parts.back());
        if (parts.size() == 1 && parts[0] != ".") {
            checkReplace(parts[0]);
        }
    }
    return 0;
}
