#include "data/scenario_scan.h"

#include <cstddef>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {

namespace {

constexpr std::string_view kMapKey = "MapName";

bool holdsMapKey(std::string_view line) {
    constexpr std::string_view key = "mapname";
    if (line.size() < key.size()) {
        return false;
    }
    for (std::size_t i = 0; i + key.size() <= line.size(); ++i) {
        std::size_t k = 0;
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
    const std::size_t drop = (exact == std::string_view::npos ? 0 : exact + 1) + kMapKey.size();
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
    return fileName.substr(0, fileName.find('.'));
}

std::string ScannedScenario::BaseName() const {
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

namespace {

// The line of the bytes that holds the byte at `at`, without its line end (as LineReader cuts
// it), and where the next line starts.
std::string_view lineAround(std::string_view bytes, std::size_t at, std::size_t& next) {
    const std::size_t lf = bytes.rfind('\n', at);
    const std::size_t start = lf == std::string_view::npos ? 0 : lf + 1;
    std::size_t end = bytes.find('\n', at);
    next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) {
        end = bytes.size();
    } else if (end > start && bytes[end - 1] == '\r') {
        --end;
    }
    return bytes.substr(start, end - start);
}

// The last line of the bytes, as LineReader gives it last; nothing for empty bytes.
std::optional<std::string_view> lastLine(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const bool ended = bytes.back() == '\n';  // the final line end gives no extra line
    const std::string_view body = ended ? bytes.substr(0, bytes.size() - 1) : bytes;
    const std::size_t lf = body.rfind('\n');
    std::string_view line = lf == std::string_view::npos ? body : body.substr(lf + 1);
    if (ended && !line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Finds "mapname" with letter case ignored. Folding bit 0x20 compares letters only, and the key
// is letters only. The bytes are looked at a block at a time for an "m" with a "p" two bytes on,
// a test the compiler makes on many bytes at once; only a block that holds one is looked into.
class MapKeySearch {
  public:
    // The position of the first find at or after `from`, or npos.
    static std::size_t find(std::string_view bytes, std::size_t from) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        const std::size_t n = bytes.size();
        std::size_t at = from;
        while (at + kBlock + kKey.size() <= n) {
            unsigned char hits = 0;
            for (std::size_t k = 0; k < kBlock; ++k) {
                hits |= static_cast<unsigned char>(((data[at + k] | 0x20u) == 'm') &
                                                   ((data[at + k + 2] | 0x20u) == 'p'));
            }
            if (hits != 0) {
                for (std::size_t k = 0; k < kBlock; ++k) {
                    if (keyAt(data + at + k)) {
                        return at + k;
                    }
                }
            }
            at += kBlock;
        }
        for (; at + kKey.size() <= n; ++at) {
            if (keyAt(data + at)) {
                return at;
            }
        }
        return std::string_view::npos;
    }

  private:
    static constexpr std::string_view kKey = "mapname";
    static constexpr std::size_t kBlock = 32;

    static bool keyAt(const unsigned char* p) {
        for (std::size_t k = 0; k < kKey.size(); ++k) {
            if ((p[k] | 0x20u) != static_cast<unsigned char>(kKey[k])) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

ScannedScenario sScanScenarioBytes(std::string fileName, std::string_view bytes) {
    ScannedScenario file;
    file.ListedName = sListedScenName(fileName);
    file.FileName = std::move(fileName);
    // Only the lines that hold the key matter, and a file has few of them: the key is searched
    // in the whole file, and only the lines around the finds are cut.
    std::size_t from = 0;
    for (std::size_t at = MapKeySearch::find(bytes, from); at != std::string_view::npos;
         at = MapKeySearch::find(bytes, from)) {
        const std::string_view line = lineAround(bytes, at, from);
        if (!CommentLine(line)) {
            if (const auto value = sScanMapName(line)) {
                file.MapValues.emplace_back(*value);
            }
        }
    }
    const auto last = lastLine(bytes);
    file.EndsInComment = last && CommentLine(*last);
    return file;
}

std::vector<ScannedScenario> sScanScenarios(std::string_view scenariosDir) {
    std::vector<KeptBytes> kept;
    return sScanScenarios(scenariosDir, {}, kept);
}

std::vector<ScannedScenario> sScanScenarios(std::string_view scenariosDir, const KeepBytes& keep,
                                            std::vector<KeptBytes>& kept) {
    kept.clear();
    std::optional<fsys::FolderFiles> files;
    try {
        files.emplace(scenariosDir, "*.kmv");
    } catch (const FileNotFound&) {
        return {};  // no folder: no files
    }
    std::vector<ScannedScenario> scan;
    scan.reserve(files->names().size());
    std::string bytes;  // one buffer for every file
    for (std::size_t i = 0; i < files->names().size(); ++i) {
        if (!files->readInto(i, bytes)) {
            continue;  // gone or unreadable since the listing
        }
        scan.push_back(sScanScenarioBytes(files->names()[i], bytes));
        if (keep && keep(scan.back())) {
            kept.push_back({scan.back().FileName, bytes});
        }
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
            files.push_back(&file);
        }
    }
    return files;
}

}  // namespace vh
