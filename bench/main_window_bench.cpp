// The main window on the full-size game, offscreen.
//   map_switch: one step of the right map arrow (the new map's list from every scenario file,
//               its establishing picture) and the preview of its first scenario, against a
//               plain read of the same files: every scenario file read and cut into lines, the
//               establishing picture decoded, the previewed file read and cut again.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/model.h"
#include "data/scenario_scan.h"
#include "ratio.h"
#include "scenario/frm_kmv.h"
#include "ui/window_registry.h"
#include "window_bench.h"

namespace {

namespace fs = std::filesystem;

// A file's bytes, read whole into a string of its size.
std::string plainBytes(const fs::path& file) {
    std::string bytes;
    if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
        std::error_code ec;
        bytes.resize(static_cast<std::size_t>(fs::file_size(file, ec)));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    return bytes;
}

// The lines of the bytes, as views, by a plain loop.
std::size_t plainLines(std::string_view bytes, std::vector<std::string_view>& lines) {
    lines.clear();
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        const char* lf = found ? static_cast<const char*>(found) : end;
        std::string_view line(at, static_cast<std::size_t>(lf - at));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        at = lf + 1;
    }
    return lines.size();
}

// A folder of the game spelled as the generator spells it.
fs::path gamePath(const std::string& folder, const char* relative) {
    return fs::path(folder) / relative;
}

bool haveGame(benchmark::State& state, std::string& folder) {
    folder = vh::bench::fullSizeGameFolder();
    if (folder.empty()) {
        state.SkipWithError("no full-size game folder (bench/run makes one)");
        return false;
    }
    vh::bench::startApplication();
    return true;
}

// The editor on the game folder: its model, registry and windows. Between two runs the events
// left are delivered, as the program starts with none: undelivered, they would pile up run after
// run, and Qt looks through them all whenever a control posts an event of a kind it merges (a
// layout request) while it has one waiting.
struct Editor {
    explicit Editor(const std::string& folder) { model.setFolders(folder); }
    vh::Model model;
    vh::bench::SilentMessages messages;
    vh::ui::WindowRegistry forms{model, messages};
};

// ---------------------------------------------------------------------------------------------
// map_switch

// The main window loaded once, and for each map the file its list shows first.
struct LoadedWindow {
    explicit LoadedWindow(const std::string& folder) : editor(folder) {
        window = &editor.forms.get<vh::FrmKMV>();
        window->show();
        for (const auto& file : vh::sScanScenarios(editor.model.gScenariosDir)) {
            for (const auto& map : file.MapValues) {
                firstFile.try_emplace(map, file.FileName);
            }
        }
    }
    Editor editor;
    vh::FrmKMV* window = nullptr;
    std::map<std::string, std::string> firstFile;
};

LoadedWindow& loadedWindow(const std::string& folder) {
    return vh::bench::keptWindows<LoadedWindow>(folder);
}

void BM_MapSwitch(benchmark::State& state) {
    std::string folder;
    if (!haveGame(state, folder)) {
        return;
    }
    vh::FrmKMV& window = *loadedWindow(folder).window;
    for (auto _ : state) {
        window.picMapNameR_Click();
        if (window.lblScenName.ubound() >= 1) {
            window.lblScenName_Click(1);
        }
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MapSwitch)->Unit(benchmark::kMillisecond);

void BM_MapSwitchFloor(benchmark::State& state) {
    std::string folder;
    if (!haveGame(state, folder)) {
        return;
    }
    const LoadedWindow& loaded = loadedWindow(folder);
    const vh::Model& model = loaded.editor.model;
    const fs::path scenarios = gamePath(folder, "Scenarios");
    const fs::path estab = gamePath(folder, "ScenShell/Estab");
    std::size_t mapIdx = 1;
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        mapIdx = mapIdx >= model.gMapCount() ? 1 : mapIdx + 1;
        const std::string& map = model.gMapNames[mapIdx];
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(scenarios)) {
            if (entry.path().extension() == ".kmv") {
                count += plainLines(plainBytes(entry.path()), lines);
            }
        }
        fs::path picture = estab / (map + ".bmp");
        if (!fs::exists(picture)) {
            picture = estab / "missionmod.bmp";
        }
        QImage shown(QString::fromStdString(picture.string()));
        benchmark::DoNotOptimize(shown.constBits());
        if (const auto first = loaded.firstFile.find(map); first != loaded.firstFile.end()) {
            count += plainLines(plainBytes(scenarios / first->second), lines);
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_MapSwitchFloor)->Unit(benchmark::kMillisecond);
VH_BENCH_RATIO(map_switch, "BM_MapSwitch", "BM_MapSwitchFloor");

}  // namespace
