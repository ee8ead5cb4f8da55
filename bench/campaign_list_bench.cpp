// Edit of the full-size game's campaign LONGWAR (5,000 entries) on a loaded campaign list, from
// the click on Edit to edit mode, against the least work that opening the campaign takes: read
// LONGWAR.txt, cut its lines and their twelve fields, store the fields of every record. Runs
// offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/frm_cmpgn.h"
#include "data/campaign_files.h"
#include "data/map_list.h"
#include "data/model.h"
#include "floor.h"
#include "ratio.h"
#include "ui/label.h"
#include "ui/picture_button.h"
#include "ui/window_registry.h"
#include "window_bench.h"

namespace {

constexpr const char* kCampaign = "LONGWAR";

// The floor: the file read, its lines and fields cut by hand, every record's fields stored.
struct PlainRecord {
    int numbers[6] = {};  // entry, parent, row, flag, priority, next entry
    std::string texts[6];
};

std::vector<PlainRecord> plainRead(const std::filesystem::path& path) {
    const std::string bytes = vh::bench::plain::readPlain(path);
    std::vector<PlainRecord> records;
    records.reserve(bytes.size() / 64);
    vh::bench::plain::forEachLine(bytes, [&records](std::string_view line) {
        PlainRecord& record = records.emplace_back();
        int numbers = 0;
        int texts = 0;
        while (!line.empty()) {
            std::size_t cut;
            if (line.front() == '"') {
                const std::size_t close = line.find('"', 1);
                record.texts[texts++ % 6].assign(line.substr(1, close - 1));
                cut = close + 1;
            } else {
                cut = std::min(line.find(','), line.size());
                int value = 0;
                if (line.front() == '#') {
                    value = line.substr(0, cut) == "#TRUE#" ? 1 : 0;
                } else {
                    std::from_chars(line.data(), line.data() + cut, value);
                }
                record.numbers[numbers++ % 6] = value;
            }
            line.remove_prefix(std::min(cut + 1, line.size()));
        }
        return true;
    });
    return records;
}

// The campaign list loaded on the full-size game, with LONGWAR's row clicked.
class LoadedList {
  public:
    explicit LoadedList(const std::string& folder) {
        model.setFolders(folder);
        model.startUp();
        vh::sGetMaps(model);
        list = &forms.get<vh::FrmCmpgn>();
        for (int i = 1; i <= list->lblCampName.ubound(); ++i) {
            if (list->lblCampName[i].caption() == kCampaign) {
                row = i;
            }
        }
    }

    vh::Model model;
    vh::bench::SilentMessages messages;
    vh::ui::WindowRegistry forms{model, messages};
    vh::FrmCmpgn* list = nullptr;
    int row = 0;
};

LoadedList* loadedList(benchmark::State& state) {
    return vh::bench::keptGameWindows<LoadedList>(
        state, [](const LoadedList& w) { return w.row != 0; }, "the game has no campaign LONGWAR");
}

void BM_CampaignListOpen(benchmark::State& state) {
    LoadedList* loaded = loadedList(state);
    if (loaded == nullptr) {
        return;
    }
    vh::FrmCmpgn& list = *loaded->list;
    for (auto _ : state) {
        state.PauseTiming();
        list.picCancel_Click();  // back to the browse state, LONGWAR's row clicked
        vh::bench::settleEvents();
        list.lblCampName_Click(loaded->row);
        state.ResumeTiming();
        // Edit's release, then its Click.
        list.picEdit->disable();
        list.picDelete->disable();
        list.picEdit_Click();
        benchmark::DoNotOptimize(loaded->model.gCampRows.size());
    }
}
BENCHMARK(BM_CampaignListOpen)->Unit(benchmark::kMillisecond);

void BM_CampaignListOpenFloor(benchmark::State& state) {
    LoadedList* loaded = loadedList(state);
    if (loaded == nullptr) {
        return;
    }
    const std::filesystem::path path =
        vh::bench::plain::nativePath(vh::campaignTextPath(loaded->model, kCampaign));
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainRead(path).size());
    }
}
BENCHMARK(BM_CampaignListOpenFloor)->Unit(benchmark::kMillisecond);
VH_BENCH_RATIO(campaign_list_open, "BM_CampaignListOpen", "BM_CampaignListOpenFloor");

}  // namespace
