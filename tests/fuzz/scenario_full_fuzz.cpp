// The full read of a scenario file on any bytes, with a write-read-write oracle: what the reader
// accepts goes into the model as Edit puts it there; when the writer accepts that, the file it
// writes reads back in full and is written again byte for byte, and its preview reads the same
// mission and objectives.
//
// An input is the scenario file alone (on the cell groups of the example map), or a cell-group
// file, the line "#####" and the scenario file.
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "data/cell_groups.h"
#include "data/errors.h"
#include "data/model.h"
#include "data/scenario_file.h"
#include "fuzz_input.h"

using vh::fuzz::require;

namespace {

constexpr std::string_view kExampleGroups = "Lobby\t101 102 103\r\nRoof\t201 202\r\nYard\t301\r\n";

struct Edit {
    vh::Model model;
    vh::MissionTexts texts;
};

// A model after Edit on the map with these cell groups and the full read of the file, and the
// texts as the text boxes then hold them.
Edit edit(const vh::Table<vh::CellGroup>& groups, const vh::ScenarioRead& read) {
    Edit e;
    e.model.setFolders("/game");
    e.model.gCellGroups = groups;
    vh::applyScenarioRead(e.model, read);
    e.texts = {"MAP1", read.FullDesc.value_or(""), read.LoadingText.value_or("")};
    return e;
}

// The bytes the writer makes of the edit, or nothing when it refuses them.
std::optional<std::string> save(const Edit& e) {
    try {
        vh::sCheckMissionTexts(e.texts);
        return vh::sBuildScenarioFile(e.model, e.texts);
    } catch (const vh::TextRefused&) {
        return std::nullopt;
    } catch (const vh::BoundExceeded&) {
        return std::nullopt;
    }
}

bool duplicateNames(const vh::Table<vh::CellGroup>& groups) {
    std::set<std::string_view> names;
    for (const vh::CellGroup& group : groups) {
        if (!names.insert(group.Name).second) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = vh::fuzz::partsOf(vh::fuzz::bytesOf(data, size));
    if (parts.size() > 2) {
        return 0;
    }
    const auto groups = vh::parseCellGroups(parts.size() == 2 ? parts[0] : kExampleGroups);
    const std::string_view file = parts.back();

    vh::ScenarioRead read;
    try {
        read = vh::sReadScenarioDat(file, "Scenarios\\X.kmv", vh::ReadMode::Full);
    } catch (const vh::FormatError&) {
        return 0;
    } catch (const vh::BoundExceeded&) {
        return 0;
    }
    Edit first = edit(groups, read);
    // The name keeps the comma rule: a comma comes back as a space.
    for (vh::CharacterSlot& slot : first.model.gSlots) {
        std::replace(slot.Name.begin(), slot.Name.end(), ',', ' ');
    }
    const auto written = save(first);
    if (!written) {
        return 0;
    }

    const vh::ScenarioRead again =
        vh::sReadScenarioDat(*written, "Scenarios\\X.kmv", vh::ReadMode::Full);
    const vh::ScenarioRead preview =
        vh::sReadScenarioDat(*written, "Scenarios\\X.kmv", vh::ReadMode::Preview);
    require(preview.FullDesc == again.FullDesc && preview.LoadingText == again.LoadingText,
            "the preview reads other texts than the full read");
    require(preview.Objectives.size() == again.Objectives.size(),
            "the preview reads other objectives than the full read");
    const Edit second = edit(groups, again);
    const auto rewritten = save(second);
    if (duplicateNames(groups)) {
        // A start set names a group, and the writer writes every group of that name for each
        // selected one: on a map with two groups of one name a set read back can take in more
        // groups than were written (and one the writer refuses), once.
        if (rewritten && *rewritten != *written) {
            const auto third = save(edit(
                groups, vh::sReadScenarioDat(*rewritten, "Scenarios\\X.kmv", vh::ReadMode::Full)));
            require(third == rewritten, "a saved scenario does not come back byte for byte");
        }
        return 0;
    }
    require(rewritten.has_value(), "the writer refuses what it wrote");
    require(*rewritten == *written, "a saved scenario does not come back byte for byte");
    return 0;
}
