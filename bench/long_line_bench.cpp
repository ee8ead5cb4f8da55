// The preview of a scenario whose description is one line of 60,000 characters without a space
// (a row click on the main window, then the window drawn), against the preview of a scenario
// whose description has the same length in words. Both files are copies of SCEN0026 of the
// full-size game with only the description changed, written into its Scenarios folder for the
// benchmark and removed at its end. Between two runs the row of SCEN0026 itself is clicked, so
// that each run shows a new text. Runs offscreen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/fsys.h"
#include "data/model.h"
#include "floor.h"
#include "lifetime.h"
#include "ratio.h"
#include "scenario/frm_kmv.h"
#include "ui/window_registry.h"
#include "window_bench.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMap = "Site001";
constexpr const char* kScenario = "SCEN0026.kmv";
constexpr const char* kUnbroken = "LONGLINE_UNBROKEN.kmv";
constexpr const char* kWords = "LONGLINE_WORDS.kmv";
constexpr std::size_t kLength = 60000;

// 60,000 letters; in words, every tenth character but the last a space.
std::string description(bool words) {
    std::string text(kLength, 'a');
    for (std::size_t i = 0; i < kLength; ++i) {
        text[i] = words && i % 10 == 9 && i + 1 < kLength ? ' ' : static_cast<char>('a' + i % 10);
    }
    return text;
}

// The scenario's bytes with the line after "[FullDesc]" holding the description instead.
std::string withDescription(std::string bytes, const std::string& text) {
    const std::size_t key = bytes.find("[FullDesc]");
    const std::size_t start = bytes.find('\n', key) + 1;
    std::size_t stop = bytes.find('\n', start);
    if (key == std::string::npos || start == 0 || stop == std::string::npos) {
        return {};
    }
    stop -= bytes[stop - 1] == '\r' ? 1 : 0;
    return bytes.replace(start, stop - start, "\t" + text);
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The two files written, then the main window started showing Site001, with the rows of
// SCEN0026 and of the two files found.
class PreviewWindow {
  public:
    explicit PreviewWindow(const std::string& folder) {
        model.setFolders(folder);
        const auto scenarios = vh::fsys::resolve(model.gScenariosDir);
        const auto source = vh::fsys::resolve(model.gScenariosDir + kScenario);
        if (!scenarios || !source) {
            return;
        }
        const std::string bytes = vh::bench::plain::readPlain(*source);
        for (const bool words : {false, true}) {
            const fs::path file = *scenarios / (words ? kWords : kUnbroken);
            writeFile(file, withDescription(bytes, description(words)));
            vh::bench::atBenchmarksEnd([file] { fs::remove(file); });
        }
        main = &forms.get<vh::FrmKMV>();
        main->show();
        for (std::size_t i = 0; i < model.gMapCount() && model.gSelMapName != kMap; ++i) {
            main->picMapNameR_Click();
        }
        for (int i = 1; i <= main->lblScenName.ubound(); ++i) {
            const std::string& file = main->rowFile(i);
            if (file == kScenario) {
                shortRow = i;
            } else if (file == kUnbroken) {
                unbrokenRow = i;
            } else if (file == kWords) {
                wordsRow = i;
            }
        }
    }
    bool ready() const { return shortRow != 0 && unbrokenRow != 0 && wordsRow != 0; }

    vh::Model model;
    vh::bench::SilentMessages messages;
    vh::ui::WindowRegistry forms{model, messages};
    vh::FrmKMV* main = nullptr;
    int shortRow = 0;
    int unbrokenRow = 0;
    int wordsRow = 0;
};

void previewRuns(benchmark::State& state, bool words) {
    auto* window = vh::bench::keptGameWindows<PreviewWindow>(
        state, [](const PreviewWindow& w) { return w.ready(); },
        "the game has no scenario SCEN0026 on Site001");
    if (window == nullptr) {
        return;
    }
    vh::FrmKMV& main = *window->main;
    const int row = words ? window->wordsRow : window->unbrokenRow;
    for (auto _ : state) {
        state.PauseTiming();
        main.lblScenName_Click(window->shortRow);
        main.repaint();
        vh::bench::settleEvents();
        state.ResumeTiming();
        main.lblScenName_Click(row);
        main.repaint();
    }
}

void BM_LongLinePreview(benchmark::State& state) {
    previewRuns(state, false);
}
BENCHMARK(BM_LongLinePreview)->Unit(benchmark::kMillisecond);

void BM_LongLinePreviewWords(benchmark::State& state) {
    previewRuns(state, true);
}
BENCHMARK(BM_LongLinePreviewWords)->Unit(benchmark::kMillisecond);
VH_BENCH_RATIO(long_line_preview, "BM_LongLinePreview", "BM_LongLinePreviewWords");

}  // namespace
