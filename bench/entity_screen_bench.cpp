// Opening the entity screen on SCEN0026 of the full-size game (30 characters on Site001, a map
// of 500 cell groups): from Edit on its row through Entities until the screen has been drawn
// once, against the least work a screen must do: a bare window showing one 800 x 600 bitmap
// read from disk, drawn once. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "data/fsys.h"
#include "data/model.h"
#include "entities/frm_entities.h"
#include "full_size_game.h"
#include "ratio.h"
#include "scenario/frm_kmv.h"
#include "ui/label.h"
#include "ui/picture_button.h"
#include "ui/window_registry.h"
#include "window_bench.h"

namespace {

constexpr const char* kMap = "Site001";
constexpr const char* kScenario = "SCEN0026";

// The main window started on the full-size game, showing Site001 with SCEN0026's row.
class StartedEditor {
  public:
    explicit StartedEditor(const std::string& folder) {
        model.setFolders(folder);
        model.startUp();
        main = &forms.get<vh::FrmKMV>();
        main->show();
        for (std::size_t i = 0; i < model.gMapCount() && model.gSelMapName != kMap; ++i) {
            main->picMapNameR_Click();
        }
        for (int i = 1; i <= main->lblScenName.ubound(); ++i) {
            if (main->lblScenName.exists(i) && main->lblScenName[i].caption() == kScenario) {
                row = i;
            }
        }
    }

    // Back to the preview of the row, the screen hidden, and what the event loop would have
    // delivered since delivered: each shown control posts itself a late update, and the
    // toolkit looks through every event still waiting whenever it posts or drops one, so a pile
    // left undelivered slows every window shown after it (the floor's too).
    void backToPreview() {
        if (main->mode() == vh::FrmKMV::Mode::Edit) {
            main->picCancel_MouseDown();
        }
        if (auto* screen = forms.ifLoaded<vh::FrmEntities>()) {
            screen->hide();
        }
        vh::bench::settleEvents();
        main->lblScenName_Click(row);
        vh::bench::settleEvents();
        vh::bench::forgetKeptCellIndex();  // each open is the first on its map
    }

    vh::Model model;
    vh::bench::SilentMessages messages;
    vh::ui::WindowRegistry forms{model, messages};
    vh::FrmKMV* main = nullptr;
    int row = 0;
};

StartedEditor* startedEditor(benchmark::State& state) {
    return vh::bench::keptGameWindows<StartedEditor>(
        state, [](const StartedEditor& w) { return w.row != 0; },
        "the game has no scenario SCEN0026 on Site001");
}

void BM_EntityScreenOpen(benchmark::State& state) {
    StartedEditor* editor = startedEditor(state);
    if (editor == nullptr) {
        return;
    }
    vh::FrmKMV& main = *editor->main;
    for (auto _ : state) {
        state.PauseTiming();
        editor->backToPreview();
        state.ResumeTiming();
        // Edit's release, then its Click; then Entities, and the screen drawn once.
        main.picEdit->disable();
        main.picEdit_MouseUp();
        main.picEdit_Click();
        main.picEntities_Click();
        benchmark::DoNotOptimize(editor->forms.get<vh::FrmEntities>().grab());
    }
    editor->backToPreview();
}
BENCHMARK(BM_EntityScreenOpen)->Unit(benchmark::kMillisecond);

void BM_EntityScreenOpenFloor(benchmark::State& state) {
    StartedEditor* editor = startedEditor(state);
    if (editor == nullptr) {
        return;
    }
    const auto file =
        vh::fsys::resolve(editor->model.gEntitiesArtDir + "Scn_ENTITIES_background.bmp");
    if (!file) {
        state.SkipWithError("no entity screen background");
        return;
    }
    const QString path = QString::fromStdString(file->string());
    editor->backToPreview();  // the same state as the screen's open starts from
    for (auto _ : state) {
        QWidget window;
        auto* label = new QLabel(&window);
        label->setPixmap(QPixmap(path));
        label->resize(label->pixmap().size());
        window.resize(label->size());
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_EntityScreenOpenFloor)->Unit(benchmark::kMillisecond);
VH_BENCH_RATIO(entity_screen_open, "BM_EntityScreenOpen", "BM_EntityScreenOpenFloor");

}  // namespace
