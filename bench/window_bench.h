// What the window benchmarks share: the application, offscreen, and messages that nobody reads.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <string_view>

#include "ui/messages.h"

namespace vh::bench {

class SilentMessages : public ui::Messages {
  public:
    void ok(std::string_view /*text*/, std::string_view /*details*/) override {}
    bool yesNo(std::string_view /*text*/) override { return false; }
};

// The one application of the benchmark program, on the offscreen platform.
inline void startApplication() {
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        static QApplication app(argc, argv);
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

}  // namespace vh::bench
