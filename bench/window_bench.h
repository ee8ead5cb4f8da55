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

}  // namespace vh::bench
