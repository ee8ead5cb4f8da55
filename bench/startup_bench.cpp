// The cold start on the full-size game: a fresh process from its first line to the main window's
// first paint, against a fresh process that makes the application, reads plainly every file a
// start must read (the data files, the map list with the two folders it lists, the first map's
// cell groups, every scenario file), decodes every bitmap that the first paint shows and paints
// them, with the texts it shows, in one 800 x 600 window. Each side is the median of kRuns
// processes; beside it the median launch (the parent's spawn to the first paint), processor time
// by the first paint (the loading of the program included, as in the launch), and the least and
// most time of the runs.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "child.h"
#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/game_file.h"
#include "data/model.h"
#include "data/text.h"
#include "floor.h"
#include "ratio.h"
#include "scenario/frm_kmv.h"
#include "scenario/runtime_folder.h"
#include "scenario/single_copy.h"
#include "support/temp_folder.h"
#include "ui/bitmap.h"
#include "ui/look.h"
#include "ui/window_registry.h"
#include "window_bench.h"

namespace {

using vh::bench::Monotonic;

constexpr int kRuns = 15;

// The end of a window's first paint: every paint of the window and its controls is done within
// one delivery of the event that asks for it (the platform's expose), so the first paint is over
// when the delivery that held a paint of the window returns.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(const QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaint() override { QCoreApplication::instance()->removeEventFilter(this); }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    // Delivers events until the window has been painted; false after a minute without.
    bool wait() {
        QTimer::singleShot(60000, this, [this] { late_ = true; });
        while (!painted_ && !late_) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return painted_;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == &window_) {
            painted_ = true;
        }
        return false;
    }

  private:
    const QWidget& window_;
    bool painted_ = false;
    bool late_ = false;
};

// What a child tells its parent: its first line and its first paint, on the monotonic clock, and
// the processor time it had used by then (every thread of it, from the process's beginning), which
// a busy machine does not stretch as it stretches the wall-clock time.
void writeTimes(Monotonic::time_point firstLine, Monotonic::time_point painted) {
    timespec cpu{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("first_line %lld\npainted %lld\ncpu %lld\n",
                static_cast<long long>(vh::bench::nanoseconds(firstLine)),
                static_cast<long long>(vh::bench::nanoseconds(painted)),
                static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    std::fflush(stdout);
}

std::string encoded(const QString& text) {
    return text.toUtf8().toPercentEncoding().toStdString();
}
QString decoded(const std::string& text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(text)));
}

std::string native(const std::string& modelPath) {
    const auto path = vh::fsys::resolve(modelPath);
    return path ? path->string() : std::string();
}

// What the floor must do to show what the editor's first paint showed, one step a line:
//   read <file>                     a file read
//   list <folder>                   a folder listed
//   scenarios <folder>              every scenario file (*.kmv) of the folder read
//   picture <x> <y> <file>          a bitmap decoded and painted there
//   text <x> <y> <w> <h> <flags> <rgb> <font> <text>   a text painted (font and text encoded)
void writeFirstPaint(const vh::Model& m, const QWidget& window, const std::string& file) {
    std::ofstream out(file);
    for (const char* data : {"characters.dat", "guns.dat", "sec_guns.dat", "MapList.dat"}) {
        out << "read " << native(m.gDataDir + data) << '\n';
    }
    if (const std::string groups = native(vh::cellGroupPath(m, m.gSelMapName)); !groups.empty()) {
        out << "read " << groups << '\n';
    }
    out << "list " << native(m.gDataDir) << '\n';
    out << "list " << native(m.gProgramDir + "\\Missions\\") << '\n';
    out << "scenarios " << native(m.gScenariosDir) << '\n';
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        const auto* bitmap = qobject_cast<const vh::ui::BitmapControl*>(control);
        const auto* label = qobject_cast<const QLabel*>(control);
        if (bitmap != nullptr && !bitmap->picture().isNull()) {
            out << "picture " << at.x() << ' ' << at.y() << ' ' << native(bitmap->picturePath())
                << '\n';
        } else if (label != nullptr && !label->text().isEmpty()) {
            const int flags =
                static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            out << "text " << at.x() << ' ' << at.y() << ' ' << label->width() << ' '
                << label->height() << ' ' << flags << ' '
                << label->palette().color(label->foregroundRole()).rgb() << ' '
                << encoded(label->font().toString()) << ' ' << encoded(label->text()) << '\n';
        }
    }
}

// The editor as its main function (src/scenario/main.cpp) starts it, step by step, until the main
// window's first paint; messages are not shown. Arguments: the game folder, then optionally the
// file to describe the first paint in (for the floor).
int editorChild(Monotonic::time_point firstLine, int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    vh::provideRuntimeFolder();
    QApplication app(argc, argv);
    vh::ui::useDesignFont();
    const auto lock = vh::takeSingleCopyLock(QString::fromLocal8Bit(argv[1]));
    const auto folder = vh::fsys::fromNative(argv[1]);
    if (!lock || !folder) {
        return 3;
    }
    vh::Model model;
    model.setFolders(*folder);
    vh::ui::setProgramIcon(model);
    vh::settleCutOffSaves(model);
    QApplication::setQuitOnLastWindowClosed(false);
    vh::bench::SilentMessages messages;
    vh::ui::WindowRegistry forms(model, messages);
    vh::FrmKMV& window = forms.get<vh::FrmKMV>();
    FirstPaint paint(window);
    window.show();
    if (!paint.wait()) {
        return 4;
    }
    writeTimes(firstLine, Monotonic::now());
    if (argc > 2) {
        writeFirstPaint(model, window, argv[2]);
    }
    forms.unloadAll();
    vh::bench::settleEvents();
    return 0;
}
VH_BENCH_CHILD(startup_editor, editorChild);

// One 800 x 600 window that paints the pictures, then the texts.
class FloorWindow : public QWidget {
  public:
    struct Picture {
        QPoint at;
        QImage image;
    };
    struct Text {
        QRect box;
        int flags;
        QColor color;
        QFont font;
        QString text;
    };
    std::vector<Picture> pictures;
    std::vector<Text> texts;

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        for (const Picture& p : pictures) {
            painter.drawImage(p.at, p.image);
        }
        for (const Text& t : texts) {
            painter.setFont(t.font);
            painter.setPen(t.color);
            painter.drawText(t.box, t.flags, t.text);
        }
    }
};

// The names in a folder, by readdir; calls onName for each.
template <class OnName>
void listFolder(const std::string& folder, OnName&& onName) {
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            onName(std::string_view(entry->d_name));
        }
        ::closedir(dir);
    }
}

// The floor, from the description that the editor's child wrote (argument 1).
int floorChild(Monotonic::time_point firstLine, int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    QApplication app(argc, argv);
    std::size_t work = 0;
    FloorWindow window;
    window.setFixedSize(800, 600);
    std::istringstream steps(vh::bench::plain::readPlain(argv[1]));
    std::string step;
    while (steps >> step) {
        std::string path;
        if (step == "read") {
            std::getline(steps >> std::ws, path);
            work += vh::bench::plain::readPlain(path).size();
        } else if (step == "list") {
            std::getline(steps >> std::ws, path);
            listFolder(path, [&](std::string_view name) { work += name.size(); });
        } else if (step == "scenarios") {
            std::getline(steps >> std::ws, path);
            listFolder(path, [&](std::string_view name) {
                if (name.size() > 4 &&
                    vh::text::equalFolded(name.substr(name.size() - 4), ".kmv")) {
                    work += vh::bench::plain::readPlain(path + "/" + std::string(name)).size();
                }
            });
        } else if (step == "picture") {
            FloorWindow::Picture picture;
            int x = 0;
            int y = 0;
            steps >> x >> y;
            std::getline(steps >> std::ws, path);
            picture.at = {x, y};
            picture.image = QImageReader(QString::fromStdString(path)).read();
            window.pictures.push_back(std::move(picture));
        } else if (step == "text") {
            int x = 0;
            int y = 0;
            int w = 0;
            int h = 0;
            QRgb rgb = 0;
            std::string font;
            std::string text;
            FloorWindow::Text shown;
            steps >> x >> y >> w >> h >> shown.flags >> rgb >> font >> text;
            shown.box = {x, y, w, h};
            shown.color = QColor::fromRgb(rgb);
            shown.font.fromString(decoded(font));
            shown.text = decoded(text);
            window.texts.push_back(std::move(shown));
        }
    }
    FirstPaint paint(window);
    window.show();
    if (!paint.wait()) {
        return 4;
    }
    writeTimes(firstLine, Monotonic::now());
    benchmark::DoNotOptimize(work);
    return 0;
}
VH_BENCH_CHILD(startup_floor, floorChild);

// The times of one child in seconds: from its first line, and from the parent's spawn, to its
// first paint; its processor time until then.
struct ChildTimes {
    double fromFirstLine;
    double fromSpawn;
    double cpu;
};

ChildTimes timeChild(const std::string& name, const std::vector<std::string>& args) {
    const auto spawned = Monotonic::now();
    std::istringstream out(vh::bench::runChild(name, args));
    std::map<std::string, long long> told;
    std::string key;
    while (out >> key) {
        out >> told[key];
    }
    const long long painted = told["painted"];
    return {static_cast<double>(painted - told["first_line"]) * 1e-9,
            static_cast<double>(painted - vh::bench::nanoseconds(spawned)) * 1e-9,
            static_cast<double>(told["cpu"]) * 1e-9};
}

// Runs the child kRuns times; the iteration's time is the median from the first line. A child
// that fails skips the benchmark.
void timeRuns(benchmark::State& state, const std::string& name,
              const std::vector<std::string>& args) {
    for (auto _ : state) {
        std::vector<double> fromFirstLine;
        std::vector<double> fromSpawn;
        std::vector<double> cpu;
        try {
            for (int i = 0; i < kRuns; ++i) {
                const ChildTimes t = timeChild(name, args);
                fromFirstLine.push_back(t.fromFirstLine);
                fromSpawn.push_back(t.fromSpawn);
                cpu.push_back(t.cpu);
            }
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
            break;
        }
        const auto [least, most] = std::minmax_element(fromFirstLine.begin(), fromFirstLine.end());
        state.counters["min_ms"] = *least * 1e3;
        state.counters["max_ms"] = *most * 1e3;
        state.counters["launch_ms"] = vh::bench::median(fromSpawn) * 1e3;
        state.counters["cpu_ms"] = vh::bench::median(cpu) * 1e3;
        state.SetIterationTime(vh::bench::median(fromFirstLine));
    }
}

// The full-size game folder, the children set to run offscreen with the runtime folder that the
// toolkit wants named; none, and the benchmark skipped, when there is no such folder.
std::string childrensGame(benchmark::State& state) {
    const std::string folder = vh::bench::fullSizeGameFolder();
    if (folder.empty()) {
        state.SkipWithError("no full-size game folder (bench/run makes one)");
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    vh::provideRuntimeFolder();
    return folder;
}

void BM_ColdStart(benchmark::State& state) {
    if (const std::string folder = childrensGame(state); !folder.empty()) {
        timeRuns(state, "startup_editor", {folder});
    }
}
BENCHMARK(BM_ColdStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ColdStartFloor(benchmark::State& state) {
    const std::string folder = childrensGame(state);
    if (folder.empty()) {
        return;
    }
    // What the first paint shows, described by one start of the editor outside the timing.
    const vh::testing::TempFolder scratch;
    const std::string description = scratch.str() + "/first_paint.txt";
    try {
        vh::bench::runChild("startup_editor", {folder, description});
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    timeRuns(state, "startup_floor", {description});
}
BENCHMARK(BM_ColdStartFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
VH_BENCH_RATIO(startup, "BM_ColdStart/iterations:1/manual_time",
               "BM_ColdStartFloor/iterations:1/manual_time");

}  // namespace
