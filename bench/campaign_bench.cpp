// The campaign save (both files built from the tables and written through fsys, then the
// campaign erased) against its floor, for a campaign of 5,000 entries with 10 rows each: the
// same rows visited, every field checked and written, the same two files saved safely. Both
// the wall-clock and the CPU ratio are printed: the syncs of a save make its wall time.
#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/campaign_files.h"
#include "data/fsys.h"
#include "data/model.h"
#include "data/ui_texts.h"
#include "floor.h"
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

// The whole Save: both files built and written, then the campaign erased. Each run starts from
// a fresh copy of the tables, made outside the timing.
void BM_CampaignSave(benchmark::State& state) {
    BenchGame& g = game();
    const vh::CampaignRows rows = g.model.gCampRows;
    for (auto _ : state) {
        state.PauseTiming();
        g.model.gCampRows = rows;
        g.model.gCampaign.gCampaignName = "BIG";
        state.ResumeTiming();
        vh::saveCampaign(g.model);
    }
    g.model.gCampRows = rows;
    g.model.gCampaign.gCampaignName = "BIG";
}
BENCHMARK(BM_CampaignSave)->Unit(benchmark::kMillisecond);

// --- The floor: every row visited and every field that a file takes checked and appended, both
// files written as a safe save writes them, then the rows dropped. The rows are kept in a plain
// vector of the floor's own, in (entry, row) order.

namespace plain = vh::bench::plain;

struct PlainRow {
    int entry = 0;
    int row = 0;
    vh::CampaignRow fields;
};

bool holdsAny(std::string_view text, char a, char b, char c) {
    bool found = false;
    for (const char ch : text) {
        found |= (ch == a) | (ch == b) | (ch == c);
    }
    return found;
}

void appendNumber(std::string& out, int number) {
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void appendQuoted(std::string& out, std::string_view text) {
    if (holdsAny(text, '"', '\r', '\n')) {
        throw std::runtime_error("refused");
    }
    out.append(",\"").append(text).append("\"");
}

void textRecord(std::string& out, int e, const vh::CampaignRow& row) {
    appendNumber(out, e);
    appendQuoted(out, row.Map);
    appendQuoted(out, row.Scen);
    appendQuoted(out, row.Condition);
    out += ',';
    appendNumber(out, row.Parent);
    out += ',';
    appendNumber(out, row.RowNo);
    out.append(row.Enabled ? ",#TRUE#," : ",#FALSE#,");
    appendNumber(out, row.Priority);
    appendQuoted(out, row.Media);
    appendQuoted(out, row.NextMap);
    appendQuoted(out, row.NextScen);
    out += ',';
    appendNumber(out, row.NextEntry);
    out.append("\r\n");
}

void gameRow(std::string& out, int e, int r, const vh::CampaignRow& row, bool& open) {
    if (r <= 1) {
        out += ' ';
        appendNumber(out, e);
        out.append(" \r\n{\r\n");
        open = true;
        if (r == 1) {
            if (holdsAny(row.Scen, '\t', '\r', '\n')) {
                throw std::runtime_error("refused");
            }
            out.append(row.Scen).append("\r\n");
        }
    }
    if (e == 0) {
        out.append("[NONE] ");
        appendNumber(out, row.NextEntry);
        out.append(" \r\n");
        return;
    }
    if (holdsAny(row.Condition, '\t', '\r', '\n')) {
        throw std::runtime_error("refused");
    }
    appendNumber(out, row.Priority);
    out.append("\t").append(row.Condition).append("\t[NONE]\t");
    if (row.NextMap == vh::gStrCampSuccess) {
        out.append("[WIN]");
    } else if (row.NextMap == vh::gStrCampFailure) {
        out.append("[LOSE]");
    } else {
        appendNumber(out, row.NextEntry);
    }
    out.append("\r\n");
}

void BM_CampaignSaveFloor(benchmark::State& state) {
    BenchGame& g = game();
    const std::filesystem::path text = g.nativeText();
    const std::filesystem::path dat = g.nativeGame();
    std::vector<PlainRow> kept;
    g.model.gCampRows.forEach([&kept](int e, int r, const vh::CampaignRow& row) {
        kept.push_back({e, r, row});
    });
    std::vector<PlainRow> rows;
    for (auto _ : state) {
        state.PauseTiming();
        rows = kept;
        state.ResumeTiming();
        std::string textBytes;
        std::string gameBytes;
        int entry = -1;
        bool open = false;
        for (const auto& [e, r, row] : rows) {
            if (e != entry) {
                if (open) {
                    gameBytes.append("}\r\n");
                    open = false;
                }
                entry = e;
            }
            if (!row.Map.empty() || e == 0) {
                textRecord(textBytes, e, row);
            }
            if (row.Enabled || e == 0) {
                gameRow(gameBytes, e, r, row, open);
            }
        }
        if (open) {
            gameBytes.append("}\r\n");
        }
        plain::replacePlain(text, textBytes);
        plain::replacePlain(dat, gameBytes);
        rows.clear();
    }
}
BENCHMARK(BM_CampaignSaveFloor)->Unit(benchmark::kMillisecond);

VH_BENCH_RATIO(campaign_save, "BM_CampaignSave", "BM_CampaignSaveFloor");
VH_BENCH_RATIO_CPU(campaign_save_cpu, "BM_CampaignSave", "BM_CampaignSaveFloor");

}  // namespace
