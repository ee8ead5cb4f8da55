// The demo game as the build writes it, for window tests that walk the user's paths: generated
// once per test program by the demo-game tool, then copied whole into each test's own folder.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <filesystem>
#include <memory>

#include "support/temp_folder.h"

namespace vh::testing {

// The generated demo game; nothing when the generator failed.
inline const TempFolder* generatedDemoGame() {
    static const std::unique_ptr<TempFolder> folder = [] {
        auto generated = std::make_unique<TempFolder>();
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral(VORNHOLD_DEMO_GAME_EXE),
                        {QString::fromStdString(generated->str())});
        const bool ok = generator.waitForFinished(120000) &&
                        generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
        return ok ? std::move(generated) : nullptr;
    }();
    return folder.get();
}

// Replaces everything in the test's game folder with a copy of the demo game.
inline void copyDemoGame(const TempFolder& game) {
    const TempFolder* demo = generatedDemoGame();
    ASSERT_NE(demo, nullptr) << "demo-game failed";
    for (const auto& entry : std::filesystem::directory_iterator(game.path())) {
        std::filesystem::remove_all(entry.path());
    }
    std::filesystem::copy(demo->path(), game.path(), std::filesystem::copy_options::recursive);
}

}  // namespace vh::testing
