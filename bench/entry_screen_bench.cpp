// The entry screen built for entry 1 of the full-size game's campaign LONGWAR (the check, the one
// scan of the Scenarios folder, the rows, their lists and their data), against a plain read of the
// same scenario files: each read whole and cut into its lines. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/frm_cmpgn.h"
#include "campaign/frm_cmpgn1.h"
#include "data/catalogue.h"
#include "data/map_list.h"
#include "data/model.h"
#include "floor.h"
#include "ratio.h"
#include "ui/label.h"
#include "ui/picture_button.h"
#include "ui/window_registry.h"
#include "window_bench.h"

namespace {

// Compared exactly with each row caption of the campaign list; if no row carries it, `opened`
// stays false, and that is what the predicate given to keptGameWindows reads.
constexpr const char* kCampaign = "LONGWAR";

// The campaign list on the full-size game with LONGWAR opened by Edit.
class EditedCampaign {
  public:
    // The order matters: folders, start-up, character data and maps are loaded before the campaign
    // list is fetched. Rows run from 1 to ubound inclusive, and the loop does not stop at a match.
    explicit EditedCampaign(const std::string& folder) {
        model.setFolders(folder);
        model.startUp();
        vh::sReadCharDat(model);
        vh::sGetMaps(model);
        list = &forms.get<vh::FrmCmpgn>();
        for (int i = 1; i <= list->lblCampName.ubound(); ++i) {
            if (list->lblCampName[i].caption() == kCampaign) {
                list->lblCampName_Click(i);
                list->picEdit_Click();
                opened = true;
            }
        }
    }

    vh::Model model;
    vh::bench::SilentMessages messages;
    // Declared after `model` and `messages`, so both are constructed before the registry that
    // takes them.
    vh::ui::WindowRegistry forms{model, messages};
    vh::FrmCmpgn* list = nullptr;
    bool opened = false;
};

// Every benchmark here reads its window through this call, and a null result means there is
// nothing to run.
EditedCampaign* editedCampaign(benchmark::State& state) {
    return vh::bench::keptGameWindows<EditedCampaign>(
        state, [](const EditedCampaign& w) { return w.opened; },
        "the game has no campaign LONGWAR");
}

// Only fetching FrmCmpgn1 and opening entry 1 is timed. The paused part unloads the screen,
// enables the list again and settles events, so each iteration starts as the first did.
void BM_EntryScreenBuild(benchmark::State& state) {
    EditedCampaign* edited = editedCampaign(state);
    if (edited == nullptr) {
        return;
    }
    for (auto _ : state) {
        vh::FrmCmpgn1& screen = edited->forms.get<vh::FrmCmpgn1>();
        if (!screen.openFirstEntry()) {
            state.SkipWithError("entry 1 of LONGWAR did not open");
            return;
        }
        benchmark::DoNotOptimize(screen.lastRow());
        state.PauseTiming();
        edited->forms.unload(screen);
        edited->list->setEnabled(true);
        vh::bench::settleEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EntryScreenBuild)->Unit(benchmark::kMillisecond);

// The file list is built once, untimed. Each iteration then counts every line's length plus one
// for its line end. For "ab\r\ncd", forEachLine gives "ab" and "cd", so the count is 3 + 3 = 6.
void BM_EntryScreenBuildFloor(benchmark::State& state) {
    EditedCampaign* edited = editedCampaign(state);
    if (edited == nullptr) {
        return;
    }
    std::vector<std::filesystem::path> files;
    // Throws from nativePath when the Scenarios folder cannot be resolved.
    const auto folder = vh::bench::plain::nativePath(edited->model.gScenariosDir);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison is case-sensitive, so a file ending in ".KMV" is left out.
        if (entry.path().extension() == ".kmv") {
            files.push_back(entry.path());
        }
    }
    for (auto _ : state) {
        std::size_t lines = 0;
        for (const auto& file : files) {
            const std::string bytes = vh::bench::plain::readPlain(file);
            vh::bench::plain::forEachLine(bytes, [&lines](std::string_view line) {
                lines += line.size() + 1;
                return true;
            });
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_EntryScreenBuildFloor)->Unit(benchmark::kMillisecond);
// Pairs the build with its floor under the name entry_screen_build.
VH_BENCH_RATIO(entry_screen_build, "BM_EntryScreenBuild", "BM_EntryScreenBuildFloor");

}  // namespace
