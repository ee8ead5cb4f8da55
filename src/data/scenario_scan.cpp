/*
 * Scans scenario files for their map key lines and listed names. sScanScenarios lists the folder's
 * "*.kmv" files, reads each one and hands its bytes to sScanScenarioBytes. That function runs
 * every non-comment line through sScanMapName and records whether the last line was a comment.
 * scenariosOfMap then filters the finished scan for one map and returns pointers into it.
 */
#include "data/scenario_scan.h"

#include <cstddef>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {

namespace {

// The exact spelling, used only to find where the value starts; matching a line uses the lowercase
// key below.
constexpr std::string_view kMapKey = "MapName";

bool holdsMapKey(std::string_view line) {
    constexpr std::string_view key = "mapname";
    if (line.size() < key.size()) {
        return false;
    }
    // The bound `i + key.size() <= line.size()` keeps every `line[i + k]` inside the line.
    for (std::size_t i = 0; i + key.size() <= line.size(); ++i) {
        std::size_t k = 0;
        // OR-ing 0x20 turns an uppercase ASCII letter into its lowercase form, so 'M' (0x4D)
        // becomes 'm' (0x6D) and "MAPNAME" matches.
        while (k < key.size() && (static_cast<unsigned char>(line[i + k]) | 0x20) == key[k]) {
            ++k;
        }
        if (k == key.size()) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string_view> sScanMapName(std::string_view line) {
    if (!holdsMapKey(line)) {
        return std::nullopt;
    }
    // The key and one character after it; where "MapName" is not spelled exactly, the first 7.
    const std::size_t exact = line.find(kMapKey);
    // For "\tMapName\tIsland", exact is 1 and drop is 1 + 1 + 7 = 9, which is the 'I'. For the
    // loose line "mapname x", drop is 7, which gives " x" and trims to "x".
    const std::size_t drop = (exact == std::string_view::npos ? 0 : exact + 1) + kMapKey.size();
    // Dropping past the end gives an empty value instead of calling substr past the size, which
    // would throw.
    std::string_view value = drop >= line.size() ? std::string_view{} : line.substr(drop);
    if (const std::size_t tab = value.rfind('\t'); tab != std::string_view::npos) {
        value.remove_prefix(tab + 1);
    }
    return trimSpaces(value);
}

std::string_view sListedScenName(std::string_view fileName) {
    if (const std::size_t underscore = fileName.find('_'); underscore != std::string_view::npos) {
        fileName.remove_prefix(underscore + 1);
    }
    // For "A.B_C.kmv", the first "_" is at 3, which leaves "C.kmv", and the cut at the next "."
    // gives "C". Without a "." the whole rest is kept.
    return fileName.substr(0, fileName.find('.'));
}

std::string ScannedScenario::BaseName() const {
    // With no "." at all, rfind gives npos and the whole name is kept.
    return FileName.substr(0, FileName.rfind('.'));
}

bool ScannedScenario::namesMap(std::string_view map) const {
    for (const auto& value : MapValues) {
        if (value == map) {
            return true;
        }
    }
    return false;
}

ScannedScenario sScanScenarioBytes(std::string fileName, std::string_view bytes) {
    ScannedScenario file;
    // This must run before the move below, because it reads fileName.
    file.ListedName = sListedScenName(fileName);
    file.FileName = std::move(fileName);
    bool lastIsComment = false;
    text::LineReader lines(bytes);
    while (const auto line = lines.next()) {
        // The flag is overwritten on every line, so after the loop it holds the last line's state.
        // Empty bytes leave it false.
        lastIsComment = CommentLine(*line);
        if (!lastIsComment) {
            if (const auto value = sScanMapName(*line)) {
                file.MapValues.emplace_back(*value);
            }
        }
    }
    file.EndsInComment = lastIsComment;
    return file;
}

std::vector<ScannedScenario> sScanScenarios(std::string_view scenariosDir) {
    std::vector<std::string> names;
    try {
        names = fsys::list(scenariosDir, "*.kmv", fsys::Entries::Files);
    } catch (const FolderNotFound&) {
        return {};  // no folder: no files
    }
    std::vector<ScannedScenario> scan;
    scan.reserve(names.size());
    for (std::string& name : names) {
        std::string bytes;
        try {
            bytes = fsys::readFile(fsys::inFolder(scenariosDir, name));
        } catch (const CoreError&) {
            continue;  // gone or unreadable since the listing
        }
        // The name is moved out because the names list is not read again.
        scan.push_back(sScanScenarioBytes(std::move(name), bytes));
    }
    return scan;
}

std::vector<const ScannedScenario*> scenariosOfMap(const std::vector<ScannedScenario>& scan,
                                                   std::string_view map) {
    std::vector<const ScannedScenario*> files;
    if (map.empty()) {
        return files;
    }
    for (const auto& file : scan) {
        if (!file.EndsInComment && file.namesMap(map)) {
            // These pointers point into `scan` and stay valid only while that vector is not
            // changed or destroyed.
            files.push_back(&file);
        }
    }
    return files;
}

}  // namespace vh
