// The campaign save (both files built from the tables and written through fsys) against a plain
// loop writing the same bytes, for a campaign of 5,000 entries with 10 rows each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "campaign/campaign_files.h"
#include "data/fsys.h"
#include "data/model.h"
#include "data/ui_texts.h"
#include "ratio.h"
#include "support/temp_folder.h"

namespace {

constexpr int kEntries = 5000;
constexpr int kRowsPerEntry = 10;

// A game folder with the two campaign folders and a campaign BIG in the model.
class BenchGame {
  public:
    BenchGame() {
        folder_.mkdir("ScenShell/Data/Campaigns");
        folder_.mkdir("Campaigns");
        model.setFolders(folder_.str());
        model.gCampaign.gCampaignName = "BIG";
        fill(model.gCampRows);
    }

    std::string textPath() const { return vh::campaignTextPath(model, "BIG"); }
    std::string gamePath() const { return vh::campaignGamePath(model, "BIG"); }
    std::filesystem::path nativeText() const {
        return folder_.path() / "ScenShell/Data/Campaigns/BIG.txt";
    }
    std::filesystem::path nativeGame() const { return folder_.path() / "Campaigns/BIG.dat"; }

    vh::Model model;

  private:
    static void fill(vh::CampaignRows& rows) {
        vh::CampaignRow& start = rows.row(0, 0);
        start.Media = "intro";
        start.NextMap = "MAP_01";
        start.NextScen = "FIRST";
        start.NextEntry = 1;
        for (int i = 0; i < kEntries; ++i) {
            const int e = 1 + 2 * i;
            const std::string map = "MAP_" + std::to_string(i % 40);
            const std::string scen = "SCENARIO_" + std::to_string(i);
            for (int r = 1; r <= kRowsPerEntry; ++r) {
                vh::CampaignRow& row = rows.row(e, r);
                row.Map = map;
                row.Scen = scen;
                row.Condition = r == 1   ? "[SCENARIO SUCCESSFUL]"
                                : r == 2 ? "[SCENARIO FAILED]"
                                         : "[Rescue " + std::to_string(r) + " Hostage " +
                                               (r % 2 ? "SUCCESSFUL]" : "FAILED]");
                row.Parent = e > 1 ? e - 2 : 0;
                row.RowNo = r;
                row.Enabled = r <= 2 || r % 3 == 0;
                row.Priority = r;
                row.Media = r % 4 == 0 ? "media_" + std::to_string(r) : "";
                row.NextMap = r == 2 ? std::string(vh::gStrCampFailure) : map;
                row.NextScen = r == 2 ? "" : scen;
                row.NextEntry = e + 2 <= vh::kLastCampEntry ? e + 2 : 1;
            }
        }
    }

    vh::testing::TempFolder folder_;
};

BenchGame& game() {
    static BenchGame instance;
    return instance;
}

void BM_CampaignSave(benchmark::State& state) {
    BenchGame& g = game();
    const std::string textPath = g.textPath();
    const std::string gamePath = g.gamePath();
    for (auto _ : state) {
        const vh::CampaignFileBytes bytes =
            vh::buildCampaignFiles(g.model.gCampRows, textPath, gamePath);
        vh::fsys::replaceFile(textPath, bytes.text);
        vh::fsys::replaceFile(gamePath, bytes.game);
    }
}
BENCHMARK(BM_CampaignSave)->Unit(benchmark::kMillisecond);

void writePlain(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void BM_CampaignSaveFloor(benchmark::State& state) {
    BenchGame& g = game();
    const std::string text = vh::sSaveCampText(g.model.gCampRows, "");
    const std::string dat = vh::sSaveCampDat(g.model.gCampRows, "");
    for (auto _ : state) {
        writePlain(g.nativeText(), text);
        writePlain(g.nativeGame(), dat);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(text.size() + dat.size()));
}
BENCHMARK(BM_CampaignSaveFloor)->Unit(benchmark::kMillisecond);

VH_BENCH_RATIO(campaign_save, "BM_CampaignSave", "BM_CampaignSaveFloor");

}  // namespace
