// Opening the entity screen on SCEN0026 of the full-size game (30 characters on Site001, a map
// of 500 cell groups): from a click on Edit on its row through a click on Entities until the
// screen has been drawn once, against the least work such a screen must do: the scenario and
// the map's cell-group file read and split into their fields, every bitmap the screen shows
// decoded from its file (once per file), and a window of plain toolkit controls, the same kinds
// and number as the controls the open screen shows, at the same places with the same texts,
// list items and pictures, built and drawn once. The toolkit's pixmap cache is emptied before
// each run of both. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/model.h"
#include "entities/frm_entities.h"
#include "floor.h"
#include "ratio.h"
#include "scenario/frm_kmv.h"
#include "ui/bitmap.h"
#include "ui/picture_button.h"
#include "ui/window_registry.h"
#include "window_bench.h"

namespace {

namespace fs = std::filesystem;
namespace plain = vh::bench::plain;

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
            if (main->rowFile(i) == std::string(kScenario) + ".kmv") {
                row = i;
            }
        }
    }

    // Back to the preview of the row, the screen hidden, and what the event loop would have
    // delivered since delivered: each shown control posts itself a late update, and the
    // toolkit looks through every event still waiting whenever it posts or drops one, so a pile
    // left undelivered slows every window shown after it (the floor's too). Nothing decoded
    // before stays in the toolkit's pixmap cache.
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
        QPixmapCache::clear();
    }

    // Edit, then Entities, clicked as the user clicks them; the screen drawn once.
    void openScreen() {
        vh::bench::click(*main->picEdit);
        vh::bench::click(*main->picEntities);
        benchmark::DoNotOptimize(forms.get<vh::FrmEntities>().grab());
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
    for (auto _ : state) {
        state.PauseTiming();
        editor->backToPreview();
        state.ResumeTiming();
        editor->openScreen();
    }
    editor->backToPreview();
}
BENCHMARK(BM_EntityScreenOpen)->Unit(benchmark::kMillisecond);

// --- The floor

// A control that the open screen shows, as plain toolkit controls show it.
struct ShownControl {
    enum class Kind { Picture, Label, List, ScrollBar, Line, Text, Other };
    Kind kind = Kind::Other;
    QRect box;  // in the window
    QFont font;
    QString text;
    Qt::Alignment alignment;
    bool wordWrap = false;
    QStringList items;
    int current = -1;
    Qt::Orientation orientation = Qt::Vertical;
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    std::string picture;  // the file on disk
};

// The screen as shown: every control of the editor's own that is visible, in the order the
// toolkit keeps them; the toolkit's own parts of a control (a list's button, a box's bars) are
// the control's.
struct ShownScreen {
    QSize size;
    std::vector<ShownControl> controls;
    std::vector<std::string> pictureFiles;  // each file once
};

ShownScreen describe(const QWidget& screen) {
    ShownScreen shown{screen.size(), {}, {}};
    for (const QWidget* control : screen.findChildren<QWidget*>()) {
        if (!control->isVisible() ||
            !std::string_view(control->metaObject()->className()).starts_with("vh::")) {
            continue;
        }
        ShownControl c;
        c.box = QRect(control->mapTo(&screen, QPoint(0, 0)), control->size());
        c.font = control->font();
        if (const auto* bitmap = qobject_cast<const vh::ui::BitmapControl*>(control)) {
            c.kind = ShownControl::Kind::Picture;
            if (!bitmap->picture().isNull()) {
                c.picture = plain::nativePath(bitmap->picturePath()).string();
                if (std::find(shown.pictureFiles.begin(), shown.pictureFiles.end(), c.picture) ==
                    shown.pictureFiles.end()) {
                    shown.pictureFiles.push_back(c.picture);
                }
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            c.kind = ShownControl::Kind::Label;
            c.text = label->text();
            c.alignment = label->alignment();
            c.wordWrap = label->wordWrap();
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            c.kind = ShownControl::Kind::List;
            for (int i = 0; i < list->count(); ++i) {
                c.items.push_back(list->itemText(i));
            }
            c.current = list->currentIndex();
        } else if (const auto* bar = qobject_cast<const QScrollBar*>(control)) {
            c.kind = ShownControl::Kind::ScrollBar;
            c.orientation = bar->orientation();
            c.minimum = bar->minimum();
            c.maximum = bar->maximum();
            c.value = bar->value();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
            c.kind = ShownControl::Kind::Line;
            c.text = line->text();
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
            c.kind = ShownControl::Kind::Text;
            c.text = text->toPlainText();
        }
        shown.controls.push_back(std::move(c));
    }
    return shown;
}

// The screen as the editor shows it once opened, described once.
const ShownScreen& shownScreen(StartedEditor& editor) {
    static const ShownScreen shown = [&editor] {
        editor.backToPreview();
        editor.openScreen();
        ShownScreen described = describe(editor.forms.get<vh::FrmEntities>());
        editor.backToPreview();
        return described;
    }();
    return shown;
}

// A window of plain toolkit controls showing what the screen shows, the pictures those decoded.
std::unique_ptr<QWidget> plainScreen(const ShownScreen& shown,
                                     const std::map<std::string, QPixmap>& pictures) {
    auto window = std::make_unique<QWidget>();
    window->resize(shown.size);
    for (const ShownControl& c : shown.controls) {
        QWidget* control = nullptr;
        switch (c.kind) {
            case ShownControl::Kind::Picture: {
                auto* picture = new QLabel(window.get());
                if (!c.picture.empty()) {
                    picture->setPixmap(pictures.at(c.picture));
                }
                control = picture;
                break;
            }
            case ShownControl::Kind::Label: {
                auto* label = new QLabel(c.text, window.get());
                label->setAlignment(c.alignment);
                label->setWordWrap(c.wordWrap);
                control = label;
                break;
            }
            case ShownControl::Kind::List: {
                auto* list = new QComboBox(window.get());
                list->addItems(c.items);
                list->setCurrentIndex(c.current);
                control = list;
                break;
            }
            case ShownControl::Kind::ScrollBar: {
                auto* bar = new QScrollBar(c.orientation, window.get());
                bar->setRange(c.minimum, c.maximum);
                bar->setValue(c.value);
                control = bar;
                break;
            }
            case ShownControl::Kind::Line:
                control = new QLineEdit(c.text, window.get());
                break;
            case ShownControl::Kind::Text:
                control = new QPlainTextEdit(c.text, window.get());
                break;
            case ShownControl::Kind::Other:
                control = new QWidget(window.get());
                break;
        }
        control->setFont(c.font);
        control->setGeometry(c.box);
    }
    return window;
}

// The file's lines cut into their TAB-separated fields, each field kept.
void splitPlain(const fs::path& file, std::string& bytes, std::vector<std::string_view>& fields) {
    bytes = plain::readPlain(file);
    fields.clear();
    plain::forEachLine(bytes, [&fields](std::string_view line) {
        plain::TabFields split(line);
        for (std::string_view field = split.next(); !field.empty(); field = split.next()) {
            fields.push_back(field);
        }
        return true;
    });
}

void BM_EntityScreenOpenFloor(benchmark::State& state) {
    StartedEditor* editor = startedEditor(state);
    if (editor == nullptr) {
        return;
    }
    const ShownScreen& shown = shownScreen(*editor);
    const fs::path scenario = plain::nativePath(editor->model.gScenariosDir + kScenario + ".kmv");
    const fs::path cellGroups = plain::nativePath(vh::cellGroupPath(editor->model, kMap));
    std::string scenarioBytes;
    std::string cellGroupBytes;
    std::vector<std::string_view> scenarioFields;
    std::vector<std::string_view> cellGroupFields;
    QPixmapCache::clear();
    for (auto _ : state) {
        std::map<std::string, QPixmap> pictures;
        splitPlain(scenario, scenarioBytes, scenarioFields);
        splitPlain(cellGroups, cellGroupBytes, cellGroupFields);
        for (const std::string& file : shown.pictureFiles) {
            pictures.emplace(file,
                             QPixmap::fromImage(QImageReader(QString::fromStdString(file)).read()));
        }
        std::unique_ptr<QWidget> window = plainScreen(shown, pictures);
        window->show();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window.reset();
        vh::bench::settleEvents();
        QPixmapCache::clear();
        state.ResumeTiming();
    }
    state.counters["controls"] = static_cast<double>(shown.controls.size());
    state.counters["pictures"] = static_cast<double>(shown.pictureFiles.size());
}
BENCHMARK(BM_EntityScreenOpenFloor)->Unit(benchmark::kMillisecond);
VH_BENCH_RATIO(entity_screen_open, "BM_EntityScreenOpen", "BM_EntityScreenOpenFloor");

}  // namespace
