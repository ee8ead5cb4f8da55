// The scenario file's writer and reader on a scenario of 30 characters with long start-cell
// lists, in memory and through the file layer, and the opening of a scenario for editing on the
// full-size game's biggest map, each against its floor: every field visited and written, or the
// bytes cut into lines and fields and every field the reader keeps stored.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/scenario_file.h"
#include "floor.h"
#include "full_size_game.h"
#include "ratio.h"
#include "support/temp_folder.h"

namespace {

namespace plain = vh::bench::plain;

// Cell numbers are g * 1000 + c, so group 7 holds the cells 7000 to 7029; this keeps every group's
// cells apart only while kCellsPerGroup stays below 1000.
constexpr int kGroups = 100;
constexpr int kCellsPerGroup = 30;
constexpr int kCellsPerCharacter = 300;

// The model is built on every call, outside any timing loop, and is also reused by
// BM_ScenarioApply and the edit fixture.
vh::Model bigScenario() {
    vh::Model m;
    for (int g = 1; g <= kGroups; ++g) {
        vh::CellGroup group;
        group.Name = "Group" + std::to_string(g);
        group.GroupLine = group.Name + "\t";
        for (int c = 0; c < kCellsPerGroup; ++c) {
            group.GroupLine += (c ? " " : "") + std::to_string(g * 1000 + c);
        }
        // The multiples of 7 (14 groups, 7 to 98) are VORN start groups and the multiples of 11 (9
        // groups, 11 to 99) are Terr start groups; Group77 is both.
        group.VornStartSel = g % 7 == 0;
        group.E2StartSel = g % 11 == 0;
        m.gCellGroups.add(std::move(group));
    }
    for (std::size_t s = 1; s <= vh::kCharacterRows; ++s) {
        vh::CharacterSlot& c = m.gSlots[s];
        // Odd slots get the thug skin, class BG and the Arrest objective; even slots get the clerk
        // skin, class MH and Primary, so both objective loops of the writer have entries.
        c.Skin = s % 2 ? "BGa_thug" : "MHa_clerk";
        c.Key = "key" + std::to_string(s);
        c.Name = "Character number " + std::to_string(s);
        c.Class = s % 2 ? "BG" : "MH";
        c.Objective = s % 2 ? "Arrest" : "Primary";
        c.PriGun = "gun2";
        c.PriAmmo = "100";
        c.SecGun = "sgun1";
        c.SecAmmo = "50";
        c.Health = "90";
        c.Guard = 1;
        for (int k = 0; k < kCellsPerCharacter; ++k) {
            c.StartCells.add(std::to_string((1 + (s + k) % kGroups) * 1000 + k % kCellsPerGroup));
        }
    }
    m.gRescueCount = 3;
    m.gNeutralizeCount = 4;
    return m;
}

// The full description carries CR LF breaks, so both the writer's and the floor's escaping of line
// breaks is exercised.
const vh::MissionTexts kTexts{"MAP1", "Free the clerks.\r\nStop the gang.\r\nLeave nobody behind.",
                              "Night raid on the docks"};

// Members are built before the constructor body runs, so game and the filled model exist when
// setFolders sets the folders and the file is written under gScenariosDir.
struct Fixture {
    Fixture() {
        vh::testing::makeGameFolders(game);
        model.setFolders(game.str());
        model.gEditScenName = "BENCH";
        bytes = vh::sBuildScenarioFile(model, kTexts);
        path = model.gScenariosDir + "BENCH.kmv";
        vh::fsys::replaceFile(path, bytes);
        nativePath = plain::nativePath(path);
    }
    vh::testing::TempFolder game;
    vh::Model model = bigScenario();
    std::string bytes;
    std::string path;
    std::filesystem::path nativePath;
};

Fixture& fixture() {
    // A function-local static: built once, on the first benchmark that asks, and shared by all of
    // them until the program exits.
    static Fixture f;
    return f;
}

// --- Floor of writing: every field the writer writes, visited and appended with its TABs.

// A mission text on its one line: each line break written as "\n".
void appendMissionText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\\n";
            // A CR LF pair moves past its LF and gives one "\n"; a lone CR or LF gives one each,
            // so "a\r\nb" and "a\rb" both become "a\nb" written with a backslash.
            i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        } else {
            out += text[i];
        }
    }
}

void appendLine(std::string& out, std::string_view text) {
    out.append(text).append("\r\n");
}

// Sections come in the order Mission_Info, Objectives, VORN_Start, Terr_Start, Characters, each
// line ending in CR LF.
std::string buildFloor(const vh::Model& m, const vh::MissionTexts& t) {
    std::string out;
    appendLine(out, "Mission_Info");
    appendLine(out, "{");
    out.append("\tMapName\t").append(t.MapName).append("\r\n");
    appendLine(out, "\tShortName\tn");
    appendLine(out, "");
    appendLine(out, "\t[FullDesc]");
    out += '\t';
    appendMissionText(out, t.FullDesc);
    out.append("\r\n");
    appendLine(out, "\t[End]");
    appendLine(out, "");
    out.append("\tLoadingText\t");
    appendMissionText(out, t.LoadingText);
    out.append("\r\n");
    appendLine(out, "}");
    appendLine(out, "Objectives");
    appendLine(out, "{");
    out.append("\tHostage\tRescue\t").append(std::to_string(m.gRescueCount)).append("\r\n");
    out.append("\tSuspect\tNeutralize\t").append(std::to_string(m.gNeutralizeCount)).append("\r\n");
    // Characters with the Primary objective are listed before those with Arrest; the first letter
    // of the objective picks the verb.
    for (const char* objective : {"Primary", "Arrest"}) {
        for (const vh::CharacterSlot& c : m.gSlots) {
            if (c.inUse() && c.Objective == objective) {
                out.append("\t").append(c.Key).append(objective[0] == 'P' ? "\tRescue"
                                                                          : "\tArrest");
                out.append("\t1\r\n");
            }
        }
    }
    appendLine(out, "}");
    // A pointer to member picks which flag a group needs for each header; a group line is written
    // only where that flag equals 1.
    for (const auto& [header, flag] : {std::pair{"VORN_Start", &vh::CellGroup::VornStartSel},
                                       std::pair{"Terr_Start", &vh::CellGroup::E2StartSel}}) {
        appendLine(out, header);
        appendLine(out, "{");
        for (const vh::CellGroup& g : m.gCellGroups) {
            if (g.*flag == 1) {
                out.append("\t").append(g.GroupLine).append("\r\n");
            }
        }
        appendLine(out, "}");
    }
    appendLine(out, "Characters");
    appendLine(out, "{");
    // Stops at kWrittenSlots or at the table's count, whichever comes first; slots not in use are
    // skipped.
    for (std::size_t s = 1; s <= vh::kWrittenSlots && s <= m.gSlots.count(); ++s) {
        const vh::CharacterSlot& c = m.gSlots[s];
        if (!c.inUse()) {
            continue;
        }
        out += '\t';
        plain::appendField(out, c.Skin, 1);
        plain::appendField(out, c.Key, 1);
        out += '[';
        plain::appendField(out, c.Name, 0);
        out.append("]\t");
        for (const std::string* field :
             {&c.Objective, &c.PriGun, &c.PriAmmo, &c.SecGun, &c.SecAmmo, &c.Health}) {
            plain::appendField(out, *field, 1);
        }
        // Eight flags and a closing 0, nine words in all; the reader keeps the eight and skips the
        // ninth as field 18.
        for (const int flag :
             {c.ImmuneCS, c.Guard, c.Stay, c.Wander, c.Flee, c.Hunt, c.Attack, c.NoDrawGun, 0}) {
            out.append(flag ? " 1 \t" : " 0 \t");
        }
        for (const std::string& cell : c.StartCells) {
            plain::appendField(out, cell, 2);
        }
        out.append("\r\n");
    }
    appendLine(out, "}");
    return out;
}

// --- Floor of reading: the lines cut, each entry line cut at its TABs, every field the reader
// keeps stored.

struct FloorCharacter {
    std::string Skin, Class, Key, Name, Objective, PriGun, PriAmmo, SecGun, SecAmmo, Health;
    std::array<int, 8> flags{};
    std::vector<std::string> cells;
    // Left empty by parseFloor; BM_EditApplyFloor fills it with group names.
    std::vector<std::string> groups;  // filled by the floor of applying
};

struct FloorScenario {
    std::string fullDesc, loadingText;
    std::vector<std::pair<std::string, std::string>> objectives;  // verb, count
    std::vector<std::string> vornGroups, terrGroups;
    std::vector<FloorCharacter> characters;
};

// A mission text from its line: each "\n" a CR LF.
std::string missionTextOf(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

FloorCharacter characterFloor(std::string_view line) {
    plain::TabFields fields(line);
    FloorCharacter c;
    c.Skin = fields.next();
    // The class is the skin up to the character before its first '_': "BGa_thug" has '_' at 3 and
    // gives "BG"; a skin with no '_' gives an empty class.
    c.Class = c.Skin.substr(0, c.Skin.find('_') == std::string::npos ? 0 : c.Skin.find('_') - 1);
    c.Key = fields.next();
    const std::string_view name = fields.next();
    // Drops the first and last character, the brackets the writer puts around the name.
    c.Name = name.substr(1, name.size() - 2);
    for (std::string* field :
         {&c.Objective, &c.PriGun, &c.PriAmmo, &c.SecGun, &c.SecAmmo, &c.Health}) {
        *field = fields.next();
    }
    for (int& flag : c.flags) {
        const std::string_view word = fields.next();
        // The words look like " 1 ": leading spaces are skipped, and from_chars stops at the
        // trailing space.
        const std::size_t digit = word.find_first_not_of(' ');
        std::from_chars(word.data() + digit, word.data() + word.size(), flag);
    }
    fields.next();  // field 18
    // Every further field up to the first empty one is a start cell.
    for (std::string_view cell = fields.next(); !cell.empty(); cell = fields.next()) {
        c.cells.emplace_back(cell);
    }
    return c;
}

// Lines are handled as a small state machine: "{" and empty lines are skipped, "}" closes the
// section, and the first line outside a section names the next one.
FloorScenario parseFloor(std::string_view bytes) {
    FloorScenario out;
    std::string_view section;
    bool descNext = false;
    plain::forEachLine(bytes, [&](std::string_view line) {
        if (line == "{" || line.empty()) {
            return true;
        }
        if (line == "}") {
            section = {};
        } else if (section.empty()) {
            section = line;
        } else if (descNext) {
            out.fullDesc = missionTextOf(line.substr(1));
            descNext = false;
        } else if (section == "Mission_Info") {
            descNext = line == "\t[FullDesc]";
            if (line.starts_with("\tLoadingText\t")) {
                // 13 is the length of "\tLoadingText\t".
                out.loadingText = missionTextOf(line.substr(13));
            }
        } else if (section == "Objectives") {
            plain::TabFields fields(line);
            // The first field is skipped; the next two are kept as verb and count.
            fields.next();
            const std::string_view verb = fields.next();
            out.objectives.emplace_back(verb, fields.next());
        } else if (section == "Characters") {
            out.characters.push_back(characterFloor(line));
        } else {
            // Any other section is taken as Terr_Start; the group name runs from after the leading
            // TAB to the next TAB, so "\tGroup7\t7000 7001" gives "Group7".
            const std::size_t tab = line.find('\t', 1);
            (section == "VORN_Start" ? out.vornGroups : out.terrGroups)
                .emplace_back(line.substr(1, tab - 1));
        }
        return true;
    });
    return out;
}

void BM_ScenarioBuild(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::sBuildScenarioFile(f.model, kTexts));
    }
}
BENCHMARK(BM_ScenarioBuild);

void BM_ScenarioBuildFloor(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildFloor(f.model, kTexts));
    }
}
BENCHMARK(BM_ScenarioBuildFloor);

// Goes through the program's save on every iteration, writing into the fixture's game folder.
void BM_ScenarioWrite(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        vh::sSaveScenario(f.model, kTexts);
    }
}
BENCHMARK(BM_ScenarioWrite);

void BM_ScenarioWriteFloor(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        // The floor writes the same bytes that buildFloor gives, straight to the file's native
        // path.
        plain::replacePlain(f.nativePath, buildFloor(f.model, kTexts));
    }
}
BENCHMARK(BM_ScenarioWriteFloor);

void BM_ScenarioParse(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        // Parses bytes already in memory, so unlike BM_ScenarioRead no file is opened.
        benchmark::DoNotOptimize(vh::sReadScenarioDat(f.bytes, "BENCH.kmv", vh::ReadMode::Full));
    }
}
BENCHMARK(BM_ScenarioParse);

void BM_ScenarioParseFloor(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        // Only the character count is kept alive, so the parse is not optimised away.
        benchmark::DoNotOptimize(parseFloor(f.bytes).characters.size());
    }
}
BENCHMARK(BM_ScenarioParseFloor);

void BM_ScenarioRead(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::sReadScenarioFile(f.model, f.path, vh::ReadMode::Full));
    }
}
BENCHMARK(BM_ScenarioRead);

void BM_ScenarioReadFloor(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseFloor(plain::readPlain(f.nativePath)).characters.size());
    }
}
BENCHMARK(BM_ScenarioReadFloor);

// Putting a read into the model: the start groups of every character against the cell groups.
void BM_ScenarioApply(benchmark::State& state) {
    const Fixture& f = fixture();
    // The read is made once, outside the loop, so only applying is timed; m is a model separate
    // from the fixture's, and the same read is applied to it again on every iteration.
    const vh::ScenarioRead read = vh::sReadScenarioDat(f.bytes, "BENCH.kmv", vh::ReadMode::Full);
    vh::Model m = bigScenario();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::applyScenarioRead(m, read));
    }
}
BENCHMARK(BM_ScenarioApply);

// Opening a scenario for editing: the full read of a 30-character scenario on the full-size
// game's biggest map, and putting it into the model with every character's start groups.
struct EditFixture {
    // The cell groups come from the full-size game's biggest map; groups 1 to 3 get start flags,
    // so the map needs at least three groups.
    EditFixture() {
        vh::Model full = vh::bench::benchModel();
        vh::sLoadCellGroups(full, vh::bench::biggestCellGroupMap());
        vh::testing::makeGameFolders(game);
        model.setFolders(game.str());
        model.gCellGroups = full.gCellGroups;
        const std::size_t groups = model.gCellGroups.count();
        model.gCellGroups[1].VornStartSel = 1;
        model.gCellGroups[2].E2StartSel = 1;
        model.gCellGroups[3].E2StartSel = 1;
        for (std::size_t s = 1; s <= vh::kCharacterRows; ++s) {
            vh::CharacterSlot& c = model.gSlots[s];
            // The character fields are copied from bigScenario, which is rebuilt for each slot;
            // this happens in setup, outside the timing.
            c = bigScenario().gSlots[s];
            c.StartCells.clear();
            // Each character gets every cell of two groups: with 50 groups, slot 1 takes groups 1
            // + 7 = 8 and 1 + 16 = 17.
            for (const std::size_t g : {1 + s * 7 % groups, 1 + (s * 13 + 3) % groups}) {
                for (const std::string_view cell : model.gCellGroups[g].Cells()) {
                    c.StartCells.add(std::string(cell));
                }
            }
        }
        model.gEditScenName = "EDIT";
        // The file is written once here, and both edit benchmarks read it back on every iteration.
        vh::sSaveScenario(model, kTexts);
        path = model.gScenariosDir + "EDIT.kmv";
        nativePath = plain::nativePath(path);
    }
    vh::testing::TempFolder game;
    vh::Model model;
    std::string path;
    std::filesystem::path nativePath;
};

EditFixture& editFixture() {
    static EditFixture f;
    return f;
}

void BM_EditApply(benchmark::State& state) {
    EditFixture& f = editFixture();
    for (auto _ : state) {
        // Read and apply are both inside the loop, and the result goes into the fixture's own
        // model on every iteration.
        const vh::ScenarioRead read = vh::sReadScenarioFile(f.model, f.path, vh::ReadMode::Full);
        benchmark::DoNotOptimize(vh::applyScenarioRead(f.model, read));
    }
}
BENCHMARK(BM_EditApply);

// The floor: the file read and its fields stored, the map's cells indexed once, and each
// character's cells looked up there for the names of its groups.
void BM_EditApplyFloor(benchmark::State& state) {
    const EditFixture& f = editFixture();
    const vh::Table<vh::CellGroup>& groups = f.model.gCellGroups;
    for (auto _ : state) {
        FloorScenario read = parseFloor(plain::readPlain(f.nativePath));
        // The index is rebuilt on every iteration, so its cost counts in the floor's time, as the
        // lookups against the cell groups do in the measured side.
        std::unordered_map<std::string_view, std::size_t> groupOfCell;
        for (std::size_t g = 1; g <= groups.count(); ++g) {
            const std::string_view line = groups[g].GroupLine;
            // The cells follow the first TAB of the group line; a line without a TAB gives an
            // empty text and so no cells.
            plain::Words cells(line.substr(std::min(line.find('\t'), line.size())));
            for (std::string_view cell = cells.next(); !cell.empty(); cell = cells.next()) {
                // emplace keeps the first group for a cell that several groups list.
                groupOfCell.emplace(cell, g);
            }
        }
        std::vector<std::size_t> found;
        for (FloorCharacter& c : read.characters) {
            found.clear();
            for (const std::string& cell : c.cells) {
                if (const auto hit = groupOfCell.find(cell); hit != groupOfCell.end()) {
                    found.push_back(hit->second);
                }
            }
            // Sorting and then removing repeats gives each group once, in index order: found {17,
            // 8, 8} becomes {8, 17}.
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
            for (const std::size_t g : found) {
                c.groups.push_back(groups[g].Name);
            }
        }
        benchmark::DoNotOptimize(read.characters.data());
    }
}
BENCHMARK(BM_EditApplyFloor);

// All five ratios use wall-clock time, each pairing a benchmark with its floor by their registered
// names.
VH_BENCH_RATIO(edit_apply, "BM_EditApply", "BM_EditApplyFloor");
VH_BENCH_RATIO(scenario_build, "BM_ScenarioBuild", "BM_ScenarioBuildFloor");
VH_BENCH_RATIO(scenario_write, "BM_ScenarioWrite", "BM_ScenarioWriteFloor");
VH_BENCH_RATIO(scenario_parse, "BM_ScenarioParse", "BM_ScenarioParseFloor");
VH_BENCH_RATIO(scenario_read, "BM_ScenarioRead", "BM_ScenarioReadFloor");

}  // namespace
