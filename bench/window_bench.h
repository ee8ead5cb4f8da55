// What the window benchmarks share: the application, offscreen, and messages that nobody reads.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

#include "lifetime.h"
#include "ratio.h"
#include "ui/messages.h"

namespace vh::bench {

class SilentMessages : public ui::Messages {
  public:
    void ok(std::string_view /*text*/, std::string_view /*details*/) override {}
    bool yesNo(std::string_view /*text*/) override { return false; }
};

// The one application of the benchmark program, on the offscreen platform; it goes at the end of
// the benchmarks, after every window kept by keptWindows.
inline void startApplication() {
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        auto* app = new QApplication(argc, argv);
        atBenchmarksEnd([app] { delete app; });
    }
}

// What the event loop does between two user actions: the windows and controls unloaded are
// deleted, then every other posted event is delivered. A benchmark that never runs a loop calls it
// between its runs; left undelivered, the events pile up, and Qt's posting of each new one (which
// looks for an earlier one to merge with) slows every later run.
inline void settleEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

// A click of the left button in the middle of the control, given to its window as the platform
// gives it.
inline void click(const QWidget& control) {
    QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control.mapTo(window, control.rect().center()));
}

// Windows that the benchmarks sharing them keep across their runs: made once, on the first call,
// after the application; deleted at the end of the benchmarks, before the application.
template <class Windows, class... Args>
Windows& keptWindows(Args&&... args) {
    static Windows* kept = nullptr;
    if (kept == nullptr) {
        startApplication();
        kept = new Windows(std::forward<Args>(args)...);
        atBenchmarksEnd([] {
            delete kept;
            kept = nullptr;
        });
    }
    return *kept;
}

// The kept windows of a benchmark on the full-size game folder; none, and the benchmark skipped,
// when there is no such folder or the windows lack what it measures (`ready` false: `missing`
// says what).
template <class Windows, class Ready>
Windows* keptGameWindows(benchmark::State& state, Ready ready, const char* missing) {
    const std::string folder = fullSizeGameFolder();
    if (folder.empty()) {
        state.SkipWithError("no full-size game folder (bench/run makes one)");
        return nullptr;
    }
    Windows* windows = &keptWindows<Windows>(folder);
    if (!ready(*windows)) {
        state.SkipWithError(missing);
        return nullptr;
    }
    return windows;
}

}  // namespace vh::bench
