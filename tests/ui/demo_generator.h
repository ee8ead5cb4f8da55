// The demo game generator, run as the build runs it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vh::testing {

// Runs demo-game with the arguments; returns its exit code (-1 when it did not end normally).
inline int runGenerator(const QStringList& arguments) {
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(VORNHOLD_DEMO_GAME_EXE), arguments);
    if (!generator.waitForFinished(120000)) {
        return -1;
    }
    return generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
}

}  // namespace vh::testing
