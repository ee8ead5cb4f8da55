// The scenario file's reader: the parse into a ScenarioRead, one reader per section, and the step
// that puts a read into the model.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/catalogue.h"
#include "data/cell_list.h"
#include "data/game_file.h"
#include "data/scenario_file.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {
namespace {

// Entry i (from 0) of a list that a section fills from its first entry: a section that occurs
// twice writes over the entries of the first one.
template <class T>
void putAt(std::vector<T>& list, std::size_t i, T value) {
    if (i < list.size()) {
        list[i] = std::move(value);
    } else {
        list.push_back(std::move(value));
    }
}

// The value of a key line: the text after the key (found with letter case ignored in `folded`,
// the line in upper case) and one more character, then after the last TAB that is left.
std::string keyValue(std::string_view line, std::string_view folded, std::string_view key) {
    const std::size_t at = folded.find(key) + key.size() + 1;
    std::string_view value = line.substr(std::min(at, line.size()));
    const std::size_t tab = value.rfind('\t');
    if (tab != std::string_view::npos) {
        value.remove_prefix(tab + 1);
    }
    return std::string(value);
}

// A mission text as its text box shows it: every "\n" (or "\N") a CR LF, the ends without spaces.
std::string missionText(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == 'n' || line[i + 1] == 'N')) {
            out += "\r\n";
            ++i;
        } else {
            out += line[i];
        }
    }
    return std::string(trimSpaces(out));
}

// Key lines whose value is not used (the scenario list gives the map), in the order tested.
constexpr std::array<std::string_view, 2> kValueKeys = {"MAPNAME", "SHORTNAME"};

bool contains(std::string_view folded, std::string_view key) {
    return folded.find(key) != std::string_view::npos;
}

// The group name of a start-set line: the first TAB becomes a space, the name is the text before
// the next TAB (or the whole line), without spaces at its ends.
std::string groupNameOf(std::string_view line) {
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    std::string name(line.substr(0, second));
    if (first != std::string_view::npos) {
        name[first] = ' ';
    }
    return std::string(trimSpaces(name));
}

// The words of a line whose TABs are spaces and whose ends are trimmed.
std::size_t wordCount(std::string_view line) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char c : line) {
        words += !inWord && c != ' ' ? 1 : 0;
        inWord = c != ' ';
    }
    return words;
}

// The place of the health among the words after a character's name.
constexpr std::size_t kHealthWord = 6;

class ScenarioParser {
  public:
    ScenarioParser(std::string_view bytes, std::string_view fileName, ReadMode mode)
        : reader_(bytes), fileName_(fileName) {
        read_.Mode = mode;
    }

    ScenarioRead run() && {
        while (const auto line = reader_.next()) {
            line_ = *line;
            section_ = line_;
            sectionLine_ = reader_.lineNumber();
            if (line_ == "Mission_Info") {
                sMissionInfo();
            } else if (line_ == "Objectives") {
                sMissionObjectives();
            } else if (read_.Mode == ReadMode::Preview) {
                continue;
            } else if (line_ == "VORN_Start") {
                sMissionStartSet(read_.VornStartGroups);
            } else if (line_ == "Terr_Start") {
                sMissionStartSet(read_.E2StartGroups);
            } else if (line_ == "Characters") {
                sMissionCharStarts();
            }
        }
        return std::move(read_);
    }

  private:
    // The next line of the section. At the end of the file a full read fails; a preview ends.
    bool next() {
        if (const auto line = reader_.next()) {
            line_ = *line;
            return true;
        }
        if (read_.Mode == ReadMode::Full) {
            throw FileEndsTooSoon("the section " + std::string(section_) + " from line " +
                                      std::to_string(sectionLine_) + " has no closing \"}\" line",
                                  std::string(fileName_), sectionLine_);
        }
        return false;
    }

    // Passes over comment lines; false at the end of a preview.
    bool skipComments() {
        while (CommentLine(line_)) {
            if (!next()) {
                return false;
            }
        }
        return true;
    }

    [[noreturn]] void formatError(const std::string& what) const {
        throw FormatError(what, std::string(fileName_), reader_.lineNumber());
    }

    // A character line that ran out of words before the field: the tokenizer gave its last word
    // again, which is no number. On the last line of the file, the file ends too soon.
    [[noreturn]] void cutShort(std::string_view field) const {
        const int line = reader_.lineNumber();
        if (reader_.atEnd()) {
            throw FileEndsTooSoon("line " + std::to_string(line) +
                                      ", a character line, stops before its " + std::string(field),
                                  std::string(fileName_), line);
        }
        formatError("the character line stops before its " + std::string(field));
    }

    // Runs `entry` on each entry line of the section: the lines after its header up to its "}"
    // line, comment lines passed over.
    template <class Entry>
    void forEachEntry(Entry&& entry) {
        if (!next()) {
            return;
        }
        while (line_ != "}") {
            if (!skipComments() || line_ == "}") {
                return;
            }
            entry();
            if (!next()) {
                return;
            }
        }
    }

    void sMissionInfo() {
        forEachEntry([this] {
            std::string line(line_);
            std::string folded = text::upper(line);
            for (const std::string_view key : kValueKeys) {
                if (contains(folded, key)) {  // the value is not used: the list gives the map
                    line = keyValue(line, folded, key);
                    folded = text::upper(line);
                }
            }
            if (contains(folded, "[FULLDESC]")) {
                // The next line, whatever it holds, is the description; none at the end of file.
                const auto desc = reader_.next();
                line = desc ? std::string(*desc) : std::string();
                applyTabRule(line);
                folded = text::upper(line);
                read_.FullDesc = missionText(line);
            }
            if (contains(folded, "LOADINGTEXT")) {
                read_.LoadingText = missionText(keyValue(line, folded, "LOADINGTEXT"));
            }
        });
    }

    void sMissionObjectives() {
        std::size_t i = 0;
        forEachEntry([&] {
            if (i < kObjectiveLines) {
                std::string line(line_);
                applyTabRule(line);
                applyTrimRule(line);
                sGetToken(line);  // the target is not kept
                ObjectiveLine objective;
                objective.Verb = sGetToken(line);
                objective.Count = sGetToken(line);
                putAt(read_.Objectives, i, std::move(objective));
            }
            ++i;
        });
    }

    // VORN_Start and Terr_Start. A line without a group name (an empty line) is passed over. A
    // set whose section occurs twice holds the groups of both: its flags only ever go to 1.
    void sMissionStartSet(std::vector<std::string>& names) {
        forEachEntry([&] {
            std::string name = groupNameOf(line_);
            if (!name.empty()) {
                names.push_back(std::move(name));
            }
        });
    }

    void sMissionCharStarts() {
        std::size_t c = 0;
        forEachEntry([&] {
            if (c == kCharacterRows) {
                throw BoundExceeded(
                    "a scenario holds at most " + std::to_string(kCharacterRows) + " characters",
                    std::string(fileName_), reader_.lineNumber());
            }
            putAt(read_.Characters, c++, characterOf(line_));
        });
    }

    // A character line: the TAB rule and the trim rule, then the word tokenizer, with the name
    // between its brackets and the start cells after field 18.
    CharacterSlot characterOf(std::string_view text) {
        charLine_.assign(text);
        applyTabRule(charLine_);
        std::string_view line = trimSpaces(charLine_);
        CharacterSlot c;
        c.Skin = sGetToken(line);
        c.Class = sGetCharClass(c.Skin);
        c.Key = sGetToken(line);
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos) {
            formatError("a character line without \"]\"");
        }
        c.Name = close == 0 ? std::string_view() : line.substr(1, close - 1);
        line = trimSpaces(line.substr(close + 1));
        // The words after the name: the health is the sixth, the flags follow.
        const std::size_t words = wordCount(line);
        for (std::string* field :
             {&c.Objective, &c.PriGun, &c.PriAmmo, &c.SecGun, &c.SecAmmo, &c.Health}) {
            *field = sGetToken(line);
        }
        if (c.Health.empty() || c.Health.find_first_not_of("0123456789") != std::string::npos) {
            if (words < kHealthWord) {
                cutShort("health");
            }
            formatError("a health that is not a whole number: \"" + c.Health + "\"");
        }
        std::size_t word = kHealthWord;
        for (int* flag : {&c.ImmuneCS, &c.Guard, &c.Stay, &c.Wander, &c.Flee, &c.Hunt, &c.Attack,
                          &c.NoDrawGun}) {
            const std::string_view flagWord = sGetToken(line);
            if (++word > words && !isFlag(flagWord)) {
                cutShort("behaviour flags");
            }
            *flag = flagOf(flagWord);
        }
        // Field 18 is not kept. With nothing after it the character has no start cell (the word
        // tokenizer would give field 18 once more).
        const bool cellsFollow = line.find(' ') != std::string_view::npos;
        sGetToken(line);
        for (const std::string_view cell : CellList(cellsFollow ? line : std::string_view())) {
            c.StartCells.add(std::string(cell));
        }
        return c;
    }

    // The flag's value: a number that 16 bits hold.
    static std::optional<std::int16_t> flagValue(std::string_view word) {
        std::int16_t value = 0;
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, value);
        if (word.empty() || ec != std::errc() || ptr != end) {
            return std::nullopt;
        }
        return value;
    }
    static bool isFlag(std::string_view word) { return flagValue(word).has_value(); }

    int flagOf(std::string_view word) const {
        const auto value = flagValue(word);
        if (!value) {
            formatError("a behaviour flag that is not a number: \"" + std::string(word) + "\"");
        }
        return *value;
    }

    text::LineReader reader_;
    std::string_view fileName_;
    ScenarioRead read_;
    std::string_view line_;
    std::string charLine_;      // the character line being read, TABs made spaces
    std::string_view section_;  // the section being read and the number of its header line
    int sectionLine_ = 0;
};

// Each cell of a map's listed groups (up to the first without a name) with the number of every
// group that holds it. The cells are views into the groups' lines.
using GroupsOfCells = std::unordered_multimap<std::string_view, std::size_t>;

GroupsOfCells groupsOfCells(const Table<CellGroup>& groups) {
    GroupsOfCells index;
    for (std::size_t g = 1; g <= groups.count() && !groups[g].Name.empty(); ++g) {
        for (const std::string_view cell : groups[g].Cells()) {
            index.emplace(cell, g);
        }
    }
    return index;
}

// The names of the groups that share a cell with the start cells (up to the first empty one), in
// group order, each group once.
Table<std::string> groupsOf(const Table<CellGroup>& groups, const GroupsOfCells& index,
                            const Table<std::string>& startCells) {
    std::vector<std::size_t> found;
    for (const std::string& cell : startCells) {
        if (cell.empty()) {
            break;
        }
        const auto [first, last] = index.equal_range(cell);
        for (auto at = first; at != last; ++at) {
            found.push_back(at->second);
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    Table<std::string> names;
    names.reserve(found.size());
    for (const std::size_t g : found) {
        names.add(groups[g].Name);
    }
    return names;
}

// The group names of a start set and the flag of every group that one of them names.
void applyStartSet(Model& model, Table<std::string>& table, int CellGroup::*flag,
                   const std::vector<std::string>& names) {
    table.clear();
    for (const std::string& name : names) {
        table.add(name);
        for (CellGroup& group : model.gCellGroups) {
            if (group.Name.empty()) {
                break;
            }
            if (group.Name == name) {
                group.*flag = 1;
            }
        }
    }
}

}  // namespace

ScenarioRead sReadScenarioDat(std::string_view bytes, std::string_view fileName, ReadMode mode) {
    return ScenarioParser(bytes, fileName, mode).run();
}

ScenarioRead sReadScenarioFile(const Model& model, std::string_view path, ReadMode mode) {
    const std::string bytes = readGameFile(model, path);
    return sReadScenarioDat(bytes, model.gameRelative(path), mode);
}

Table<std::string> sRoom(const Table<CellGroup>& groups, const Table<std::string>& startCells) {
    return groupsOf(groups, groupsOfCells(groups), startCells);
}

ObjectiveRecount applyScenarioRead(Model& model, const ScenarioRead& read) {
    if (read.Mode == ReadMode::Full) {
        model.clearNamesAndStartLists();
        applyStartSet(model, model.gVornStartGroups, &CellGroup::VornStartSel,
                      read.VornStartGroups);
        applyStartSet(model, model.gE2StartGroups, &CellGroup::E2StartSel, read.E2StartGroups);
        const GroupsOfCells cells = groupsOfCells(model.gCellGroups);
        for (std::size_t c = 1; c <= read.Characters.size(); ++c) {
            CharacterSlot& slot = model.gSlots[c];
            std::string charLine = std::move(slot.CharLine);
            slot = read.Characters[c - 1];
            slot.CharLine = std::move(charLine);
            slot.StartGroups = groupsOf(model.gCellGroups, cells, slot.StartCells);
        }
    }
    model.gScnObjVerb.clear();
    model.gScnObjCount.clear();
    for (const ObjectiveLine& objective : read.Objectives) {
        model.gScnObjVerb.add(objective.Verb);
        model.gScnObjCount.add(objective.Count);
    }
    return sRecountObjectives(model, kReaderLineBreak);
}

}  // namespace vh
