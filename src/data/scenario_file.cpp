// The scenario file's writer and the check of the mission texts. The reader is
// scenario_reader.cpp.
#include "data/scenario_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/game_file.h"
#include "data/objectives.h"
#include "data/text.h"
#include "data/tokens.h"
#include "data/ui_texts.h"

namespace vh {
namespace {

// Words that make the line of a mission text something else for the readers, upper case.
constexpr std::array<std::string_view, 4> kKeyWords = {"MAPNAME", "SHORTNAME", "LOADINGTEXT",
                                                       "[FULLDESC]"};
constexpr std::array<std::string_view, 2> kCommentMarks = {"{", "//"};
// What the readers take for a line break in a mission text: a backslash and "n", in either
// letter case. The writer makes one of each line break, so one typed would come back as a break.
constexpr std::array<std::string_view, 1> kLineBreakMark = {"\\N"};

std::string refusalText(MissionTextRefused::Which which, std::string_view word) {
    const char* text =
        which == MissionTextRefused::Which::FullDesc ? "the description" : "the loading text";
    return std::string(text) + " holds \"" + std::string(word) +
           "\", which the scenario file cannot carry";
}

// `folded`: the text in upper case, as typed or as its line in the file.
template <std::size_t N>
void refuseWords(MissionTextRefused::Which which, std::string_view folded,
                 const std::array<std::string_view, N>& words) {
    for (const std::string_view word : words) {
        if (folded.find(word) != std::string::npos) {
            throw MissionTextRefused(which, std::string(word));
        }
    }
}

// The mark that makes a line a comment line for the readers of the file: "{" or "//", the one
// that comes first; empty when there is none.
std::string_view commentMark(std::string_view line) {
    const std::size_t brace = line.find('{');
    const std::size_t slashes = line.find("//");
    if (brace == std::string_view::npos && slashes == std::string_view::npos) {
        return {};
    }
    return brace < slashes ? "{" : "//";
}

[[noreturn]] void refuseCellGroup(const Model& model, std::string_view map, std::string_view group,
                                  std::string_view mark) {
    throw CellGroupRefused(std::string(group), std::string(mark),
                           model.gameRelative(cellGroupPath(model, map)));
}

// An entry line: each field preceded by a TAB.
std::string entryLine(std::initializer_list<std::string_view> fields) {
    std::size_t size = 0;
    for (const std::string_view field : fields) {
        size += 1 + field.size();
    }
    std::string line;
    line.reserve(size);
    for (const std::string_view field : fields) {
        line += '\t';
        line += field;
    }
    return line;
}

// The bytes of a character line that ask for a closer look: a comma (a TAB in the file, refused
// in a start cell), a CR (a CR LF becomes one TAB), and the first byte of a comment mark.
enum LineMarks : unsigned { kCommaSeen = 1, kReturnSeen = 2, kCommentByteSeen = 4 };

constexpr std::array<unsigned char, 256> kMarksOf = [] {
    std::array<unsigned char, 256> marks{};
    marks[static_cast<unsigned char>(',')] = kCommaSeen;
    marks[static_cast<unsigned char>('\r')] = kReturnSeen;
    marks[static_cast<unsigned char>('{')] = kCommentByteSeen;
    marks[static_cast<unsigned char>('/')] = kCommentByteSeen;
    return marks;
}();

// Writes a character line into room made once for all of it: a line holds hundreds of short
// fields, and each byte is copied, turned and looked at in one step.
class CharLineWriter {
  public:
    // `room` must be at least the bytes the line will take.
    CharLineWriter(std::string& line, std::size_t room) : line_(line) {
        line_.resize(room);
        at_ = line_.data();
    }

    // One field and the TABs after it. Every comma and every CR LF of the value becomes a TAB.
    void field(std::string_view value, std::size_t tabs) {
        unsigned marks = 0;
        for (const char c : value) {
            marks |= kMarksOf[static_cast<unsigned char>(c)];
            *at_++ = c == ',' ? '\t' : c;
        }
        if (marks & kReturnSeen) {
            at_ -= value.size();
            for (std::size_t i = 0; i < value.size(); ++i) {
                const bool lineEnd =
                    value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n';
                i += lineEnd;
                *at_++ = lineEnd || value[i] == ',' ? '\t' : value[i];
            }
        }
        marks_ |= marks;
        for (std::size_t t = 0; t < tabs; ++t) {
            *at_++ = '\t';
        }
    }

    void text(std::string_view bytes) {
        for (const char c : bytes) {
            *at_++ = c;
        }
    }

    // The number form of a flag: a space (a "-" for a negative number), the digits, a space.
    void numberForm(long long number) {
        const auto magnitude = static_cast<unsigned long long>(number < 0 ? -number : number);
        *at_++ = number < 0 ? '-' : ' ';
        at_ = std::to_chars(at_, at_ + kNumberRoom, magnitude).ptr;
        *at_++ = ' ';
    }

    // The marks seen in the fields written so far.
    unsigned marks() const { return marks_; }

    // Cuts the line to what was written.
    void finish() { line_.resize(static_cast<std::size_t>(at_ - line_.data())); }

    // The most a number form takes: sign, twenty digits, space.
    static constexpr std::size_t kNumberRoom = 22;

  private:
    std::string& line_;
    char* at_ = nullptr;
    unsigned marks_ = 0;
};

// The number of cell groups before the first one without a name: the groups the lists name.
std::size_t listedGroups(const Model& model) {
    const auto& groups = model.gCellGroups;
    const auto end = std::find_if(groups.begin(), groups.end(),
                                  [](const CellGroup& g) { return g.Name.empty(); });
    return static_cast<std::size_t>(end - groups.begin());
}

// The cell that a slot without start cells is written with: the first cell of cell group 1.
std::string_view fallbackStartCell(const Model& model) {
    if (model.gCellGroups.empty()) {
        return {};
    }
    const CellList cells = model.gCellGroups[1].Cells();
    return cells.empty() ? std::string_view() : *cells.begin();
}

// The names of the cell rows selected in a start set, in row order, up to the first empty one.
std::vector<std::string> selectedGroupNames(const Model& model, int CellGroup::*flag) {
    std::vector<std::string> names;
    for (const CellGroup& group : model.gCellGroups) {
        if (group.*flag != 1) {
            continue;
        }
        if (group.Name.empty()) {
            break;
        }
        names.push_back(group.Name);
    }
    return names;
}

// A start set: for each selected name the line of every group of that name; the line of group 1
// when no group is selected. A group line that the readers would take for a comment is refused.
void writeStartSet(text::FileText& out, std::string_view header, const Model& model,
                   std::string_view map, const std::vector<std::string>& names) {
    auto groupLine = [&](const CellGroup& group) {
        if (const std::string_view mark = commentMark(group.GroupLine); !mark.empty()) {
            refuseCellGroup(model, map, group.Name, mark);
        }
        out.tabbedLine(group.GroupLine);
    };
    out.line(header).line("{");
    const std::size_t listed = listedGroups(model);
    for (const std::string& name : names) {
        for (std::size_t g = 1; g <= listed; ++g) {
            if (model.gCellGroups[g].Name == name) {
                groupLine(model.gCellGroups[g]);
            }
        }
    }
    if (names.empty()) {
        if (model.gCellGroups.empty()) {
            out.line(entryLine({std::string_view()}));
        } else {
            groupLine(model.gCellGroups[1]);
        }
    }
    out.line("}");
}

// The start cells a slot is written with: its own up to the first empty one, else the first cell
// of cell group 1.
std::vector<std::string_view> writtenStartCells(const Model& model, std::size_t slot) {
    std::vector<std::string_view> cells;
    for (const std::string& cell : model.gSlots[slot].StartCells) {
        if (cell.empty()) {
            break;
        }
        cells.push_back(cell);
    }
    if (cells.empty()) {
        cells.push_back(fallbackStartCell(model));
    }
    return cells;
}

// A start cell that holds the mark is refused, naming the first cell group that holds the cell:
// the user can only mend it there.
void refuseGroupOfCell(const Model& model, std::string_view map, std::string_view cell,
                       std::string_view mark) {
    const std::size_t listed = listedGroups(model);
    for (std::size_t g = 1; g <= listed; ++g) {
        const CellList groupCells = model.gCellGroups[g].Cells();
        if (std::find(groupCells.begin(), groupCells.end(), cell) != groupCells.end()) {
            refuseCellGroup(model, map, model.gCellGroups[g].Name, mark);
        }
    }
}

// A start cell holding a comma is refused: the comma would be written as a TAB, and the reader
// would take the cell for two.
void checkStartCells(const Model& model, std::string_view map, std::size_t slot) {
    for (const std::string_view cell : writtenStartCells(model, slot)) {
        if (cell.find(',') != std::string_view::npos) {
            refuseGroupOfCell(model, map, cell, ",");
            throw CommaFieldRefused(slot, "StartCells");
        }
    }
}

// A character line that the readers would take for a comment line is refused: a start cell with
// "{" or "//" names the cell group it comes from, any other field itself.
void checkCharLine(const Model& model, std::string_view map, std::size_t slot,
                   std::string_view charLine) {
    if (commentMark(charLine).empty()) {
        return;
    }
    const CharacterSlot& c = model.gSlots[slot];
    for (const std::string_view cell : writtenStartCells(model, slot)) {
        const std::string_view mark = commentMark(cell);
        if (mark.empty()) {
            continue;
        }
        refuseGroupOfCell(model, map, cell, mark);
        throw CharacterFieldRefused(slot, "StartCells",
                                    "a start cell holding \"" + std::string(mark) + "\"");
    }
    const std::pair<const char*, const std::string*> fields[] = {
        {"Skin", &c.Skin},           {"Key", &c.Key},         {"Name", &c.Name},
        {"Objective", &c.Objective}, {"PriGun", &c.PriGun},   {"PriAmmo", &c.PriAmmo},
        {"SecGun", &c.SecGun},       {"SecAmmo", &c.SecAmmo}, {"Health", &c.Health}};
    for (const auto& [field, value] : fields) {
        if (const std::string_view mark = commentMark(*value); !mark.empty()) {
            throw CharacterFieldRefused(
                slot, field, "a " + std::string(field) + " holding \"" + std::string(mark) + "\"");
        }
    }
    throw CharacterFieldRefused(slot, "CharLine", "a line that reads as a comment");
}

void writeObjectiveLines(text::FileText& out, const Model& model, std::string_view objective,
                         std::string_view verb) {
    const std::size_t last = std::min(kClearedSlots, model.gSlots.count());
    for (std::size_t s = 1; s <= last; ++s) {
        const CharacterSlot& slot = model.gSlots[s];
        if (slot.inUse() && slot.Objective == objective) {
            out.line(entryLine({slot.Key, verb, "1"}));
        }
    }
}

void writeCountLine(text::FileText& out, std::string_view target, std::string_view verb,
                    int count) {
    if (count != 0) {
        out.line(entryLine({target, verb, std::to_string(count)}));
    }
}

// The character line of a slot, and the marks its fields held.
std::string buildCharLine(const Model& model, std::size_t slot, unsigned& marks) {
    const CharacterSlot& c = model.gSlots[slot];
    const std::pair<const char*, const std::string*> textFields[] = {
        {"Skin", &c.Skin},       {"Key", &c.Key},         {"Objective", &c.Objective},
        {"PriGun", &c.PriGun},   {"PriAmmo", &c.PriAmmo}, {"SecGun", &c.SecGun},
        {"SecAmmo", &c.SecAmmo}, {"Health", &c.Health}};
    for (const auto& [field, value] : textFields) {
        if (value->empty()) {
            throw EmptyFieldRefused(slot, field);
        }
        if (value->find(',') != std::string::npos) {
            throw CommaFieldRefused(slot, field);
        }
    }

    // The start cells up to the first empty one, each followed by two TABs.
    const std::span<const std::string> cells(
        c.StartCells.begin(), std::find_if(c.StartCells.begin(), c.StartCells.end(),
                                           [](const std::string& cell) { return cell.empty(); }));
    const std::string_view fallback = cells.empty() ? fallbackStartCell(model) : "";

    constexpr std::array flags = {&CharacterSlot::ImmuneCS, &CharacterSlot::Guard,
                                  &CharacterSlot::Stay,     &CharacterSlot::Wander,
                                  &CharacterSlot::Flee,     &CharacterSlot::Hunt,
                                  &CharacterSlot::Attack,   &CharacterSlot::NoDrawGun};
    std::size_t room = c.Name.size() + 3 + fallback.size() + 2 +
                       (flags.size() + 1) * (CharLineWriter::kNumberRoom + 1);
    for (const auto& [field, value] : textFields) {
        room += value->size() + 1;
    }
    for (const std::string& cell : cells) {
        room += cell.size() + 2;
    }
    std::string line;
    CharLineWriter out(line, room);
    out.field(c.Skin, 1);
    out.field(c.Key, 1);
    out.text("[");
    out.field(c.Name, 0);
    out.text("]\t");
    for (const std::string* text :
         {&c.Objective, &c.PriGun, &c.PriAmmo, &c.SecGun, &c.SecAmmo, &c.Health}) {
        out.field(*text, 1);
    }
    for (const auto flag : flags) {
        out.numberForm(c.*flag);
        out.text("\t");
    }
    out.numberForm(0);
    out.text("\t");
    for (const std::string& cell : cells) {
        out.field(cell, 2);
    }
    if (cells.empty()) {
        out.field(fallback, 2);
    }
    out.finish();
    marks = out.marks();
    return line;
}

// What a save leaves in the model besides the file.
struct SaveEffects {
    std::vector<std::string> vornStartGroups;
    std::vector<std::string> e2StartGroups;
    std::vector<std::pair<std::size_t, std::string>> charLines;  // slot, line
};

std::string buildFile(const Model& model, const MissionTexts& texts, SaveEffects& effects) {
    text::FileText out;
    out.line("Mission_Info")
        .line("{")
        .line(entryLine({"MapName", texts.MapName}))
        .line(entryLine({"ShortName", "n"}))
        .line()
        .line(entryLine({"[FullDesc]"}))
        .line(entryLine({missionTextLine(texts.FullDesc)}))
        .line(entryLine({"[End]"}))
        .line()
        .line(entryLine({"LoadingText", missionTextLine(texts.LoadingText)}))
        .line("}");

    // The counts of the slots written, never those a recount showed last.
    const ObjectiveRecount counts = countObjectives(model, kReaderLineBreak);
    out.line("Objectives").line("{");
    writeCountLine(out, "Hostage", "Rescue", counts.RescueCount);
    writeCountLine(out, "Suspect", "Neutralize", counts.NeutralizeCount);
    writeObjectiveLines(out, model, "Primary", "Rescue");
    writeObjectiveLines(out, model, "Arrest", "Arrest");
    out.line("}");

    effects.vornStartGroups = selectedGroupNames(model, &CellGroup::VornStartSel);
    effects.e2StartGroups = selectedGroupNames(model, &CellGroup::E2StartSel);
    writeStartSet(out, "VORN_Start", model, texts.MapName, effects.vornStartGroups);
    writeStartSet(out, "Terr_Start", model, texts.MapName, effects.e2StartGroups);

    out.line("Characters").line("{");
    const std::size_t last = std::min(kWrittenSlots, model.gSlots.count());
    for (std::size_t s = 1; s <= last; ++s) {
        if (!model.gSlots[s].inUse()) {
            continue;
        }
        if (effects.charLines.size() == kCharacterRows) {
            throw BoundExceeded("a scenario holds at most " + std::to_string(kCharacterRows) +
                                " characters");
        }
        unsigned marks = 0;
        std::string charLine = buildCharLine(model, s, marks);
        // The checks look again only at a line whose bytes may hold what they refuse.
        if (marks & kCommaSeen) {
            checkStartCells(model, texts.MapName, s);
        }
        if (marks & kCommentByteSeen) {
            checkCharLine(model, texts.MapName, s, charLine);
        }
        out.tabbedLine(charLine);
        effects.charLines.emplace_back(s, std::move(charLine));
    }
    out.line("}");
    return std::move(out).bytes();
}

}  // namespace

MissionTextRefused::MissionTextRefused(Which which, std::string word)
    : TextRefused(refusalText(which, word)), which_(which), word_(std::move(word)) {}

CharacterFieldRefused::CharacterFieldRefused(std::size_t slot, std::string field,
                                             const std::string& why)
    : TextRefused("character " + std::to_string(slot) + " has " + why +
                  ", which the scenario file cannot carry"),
      slot_(slot),
      field_(std::move(field)) {}

EmptyFieldRefused::EmptyFieldRefused(std::size_t slot, std::string field)
    : CharacterFieldRefused(slot, field, "an empty " + field) {}

CommaFieldRefused::CommaFieldRefused(std::size_t slot, std::string field)
    : CharacterFieldRefused(slot, field, "a comma in its " + field) {}

CellGroupRefused::CellGroupRefused(std::string group, std::string mark, std::string file)
    : TextRefused("the cell group \"" + group + "\" holds \"" + mark +
                      "\", which the scenario file cannot carry",
                  std::move(file)),
      group_(std::move(group)),
      mark_(std::move(mark)) {}

void sCheckMissionTexts(const MissionTexts& texts) {
    using Which = MissionTextRefused::Which;
    refuseWords(Which::FullDesc, text::upper(texts.FullDesc), kLineBreakMark);
    refuseWords(Which::LoadingText, text::upper(texts.LoadingText), kLineBreakMark);
    const std::string desc = text::upper(missionTextLine(texts.FullDesc));
    const std::string loading = text::upper(missionTextLine(texts.LoadingText));
    refuseWords(Which::FullDesc, desc, kKeyWords);
    refuseWords(Which::LoadingText, loading, kCommentMarks);
    refuseWords(Which::LoadingText, loading, kKeyWords);
}

std::string missionTextLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            line += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c == '\t' ? ' ' : c;
        }
    }
    const std::string_view trimmed = trimSpaces(line);
    return std::string(trimmed.empty() ? gStrCustomScenario : trimmed);
}

std::string sBuildCharLine(const Model& model, std::size_t slot) {
    unsigned marks = 0;
    return buildCharLine(model, slot, marks);
}

std::string sBuildScenarioFile(const Model& model, const MissionTexts& texts) {
    SaveEffects effects;
    return buildFile(model, texts, effects);
}

std::string scenarioPath(const Model& model, std::string_view name) {
    return fsys::inFolder(model.gScenariosDir, std::string(name) + ".kmv");
}

void sSaveScenario(Model& model, const MissionTexts& texts) {
    sCheckMissionTexts(texts);
    SaveEffects effects;
    const std::string bytes = buildFile(model, texts, effects);
    inGameFolder(model,
                 [&] { fsys::replaceFile(scenarioPath(model, model.gEditScenName), bytes); });

    auto refill = [](Table<std::string>& table, std::vector<std::string>& names) {
        table.clear();
        for (std::string& name : names) {
            table.add(std::move(name));
        }
    };
    refill(model.gVornStartGroups, effects.vornStartGroups);
    refill(model.gE2StartGroups, effects.e2StartGroups);
    const std::string_view fallback = fallbackStartCell(model);
    for (auto& [slot, line] : effects.charLines) {
        CharacterSlot& c = model.gSlots[slot];
        c.CharLine = std::move(line);
        if ((c.StartCells.empty() || c.StartCells[1].empty()) && !fallback.empty()) {
            c.StartCells.clear();
            c.StartCells.add(std::string(fallback));
        }
    }
}

}  // namespace vh
