// The scenario file's writer and reader on a scenario of 30 characters with long start-cell
// lists, in memory and through the file layer, against plain loops over the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../tests/support/temp_folder.h"
#include "data/fsys.h"
#include "data/scenario_file.h"
#include "data/text.h"
#include "ratio.h"

namespace {

constexpr int kGroups = 100;
constexpr int kCellsPerGroup = 30;
constexpr int kCellsPerCharacter = 300;

vh::Model bigScenario() {
    vh::Model m;
    for (int g = 1; g <= kGroups; ++g) {
        vh::CellGroup group;
        group.Name = "Group" + std::to_string(g);
        group.GroupLine = group.Name + "\t";
        for (int c = 0; c < kCellsPerGroup; ++c) {
            group.GroupLine += (c ? " " : "") + std::to_string(g * 1000 + c);
        }
        group.VornStartSel = g % 7 == 0;
        group.E2StartSel = g % 11 == 0;
        m.gCellGroups.add(std::move(group));
    }
    for (std::size_t s = 1; s <= vh::kCharacterRows; ++s) {
        vh::CharacterSlot& c = m.gSlots[s];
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

const vh::MissionTexts kTexts{"MAP1", "Free the clerks.\r\nStop the gang.\r\nLeave nobody behind.",
                              "Night raid on the docks"};

struct Fixture {
    Fixture() {
        vh::testing::makeGameFolders(game);
        model.setFolders(game.str());
        model.gEditScenName = "BENCH";
        bytes = vh::sBuildScenarioFile(model, kTexts);
        lines = vh::text::splitLines(bytes);
        path = model.gScenariosDir + "BENCH.kmv";
        nativePath = (game.path() / "SCENARIOS" / "BENCH.kmv").string();
        vh::fsys::replaceFile(path, bytes);
    }
    vh::testing::TempFolder game;
    vh::Model model = bigScenario();
    std::string bytes;
    std::vector<std::string> lines;
    std::string path;
    std::string nativePath;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The floor of writing: the same lines appended with their CR LF.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out.append(line).append("\r\n");
    }
    return out;
}

// The floor of reading: every line of the bytes split into its TAB-separated fields.
std::size_t countFields(std::string_view bytes) {
    std::size_t fields = 0;
    vh::text::LineReader reader(bytes);
    while (const auto line = reader.next()) {
        std::string copy(*line);
        for (std::size_t start = 0, tab; (tab = copy.find('\t', start)) != copy.npos;
             start = tab + 1) {
            fields += tab > start;
        }
    }
    return fields;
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
        benchmark::DoNotOptimize(joinLines(f.lines));
    }
}
BENCHMARK(BM_ScenarioBuildFloor);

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
        std::FILE* out = std::fopen(f.nativePath.c_str(), "wb");
        for (const std::string& line : f.lines) {
            std::fwrite(line.data(), 1, line.size(), out);
            std::fwrite("\r\n", 1, 2, out);
        }
        std::fclose(out);
    }
}
BENCHMARK(BM_ScenarioWriteFloor);

void BM_ScenarioParse(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::sReadScenarioDat(f.bytes, "BENCH.kmv", vh::ReadMode::Full));
    }
}
BENCHMARK(BM_ScenarioParse);

void BM_ScenarioParseFloor(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(countFields(f.bytes));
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
        std::ifstream in(f.nativePath, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        benchmark::DoNotOptimize(countFields(bytes));
    }
}
BENCHMARK(BM_ScenarioReadFloor);

// Putting a read into the model: the start groups of every character against the cell groups.
void BM_ScenarioApply(benchmark::State& state) {
    const Fixture& f = fixture();
    const vh::ScenarioRead read = vh::sReadScenarioDat(f.bytes, "BENCH.kmv", vh::ReadMode::Full);
    vh::Model m = bigScenario();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::applyScenarioRead(m, read));
    }
}
BENCHMARK(BM_ScenarioApply);

VH_BENCH_RATIO(scenario_build, "BM_ScenarioBuild", "BM_ScenarioBuildFloor");
VH_BENCH_RATIO(scenario_write, "BM_ScenarioWrite", "BM_ScenarioWriteFloor");
VH_BENCH_RATIO(scenario_parse, "BM_ScenarioParse", "BM_ScenarioParseFloor");
VH_BENCH_RATIO(scenario_read, "BM_ScenarioRead", "BM_ScenarioReadFloor");

}  // namespace
