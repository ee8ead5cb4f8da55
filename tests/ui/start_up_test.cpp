#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <string>
#include <vector>

#include "data/campaign_files.h"
#include "data/fsys.h"
#include "data/model.h"
#include "demo_game_copy.h"
#include "scenario/single_copy.h"
#include "support/unprivileged.h"

namespace vh {
namespace {

TEST(SingleCopy, OneLockPerGameFolder) {
    QTemporaryDir first;
    QTemporaryDir second;
    auto held = takeSingleCopyLock(first.path());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(takeSingleCopyLock(first.path()), nullptr);
    EXPECT_EQ(takeSingleCopyLock(first.path() + QStringLiteral("/.")), nullptr)
        << "one folder spelled two ways is one folder";
    EXPECT_NE(takeSingleCopyLock(second.path()), nullptr);
    held.reset();
    EXPECT_NE(takeSingleCopyLock(first.path()), nullptr) << "a released lock can be taken again";
}

// Starts the editor copied into a folder; waits until it runs.
bool startCopy(QProcess& process, const QString& folder) {
    const QString exe = folder + QStringLiteral("/vornhold-editor");
    QFile::copy(QStringLiteral(VORNHOLD_EDITOR_EXE), exe);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(exe, {});
    return process.waitForStarted(10000);
}

TEST(SingleCopy, ASecondCopyFromTheSameFolderExitsAtOnce) {
    QTemporaryDir game;
    QTemporaryDir other;
    QProcess first;
    ASSERT_TRUE(startCopy(first, game.path()));
    // The first copy runs until it is killed; wait until it holds its lock. Only look at the
    // lock: taking it here, even for a moment, would turn the first copy away.
    const QLockFile probe(singleCopyLockPath(game.path()));
    qint64 holder = 0;
    QString host;
    QString app;
    for (int i = 0;
         i < 600 && !(probe.getLockInfo(&holder, &host, &app) && holder == first.processId());
         ++i) {
        QThread::msleep(50);
    }
    ASSERT_EQ(holder, first.processId()) << "the first copy never took its lock";
    QProcess second;
    second.setProgram(game.path() + QStringLiteral("/vornhold-editor"));
    second.setProcessEnvironment(first.processEnvironment());
    second.start();
    EXPECT_TRUE(second.waitForFinished(30000)) << "the second copy did not exit";
    EXPECT_EQ(second.exitCode(), 0);

    QProcess elsewhere;
    ASSERT_TRUE(startCopy(elsewhere, other.path()));
    EXPECT_FALSE(elsewhere.waitForFinished(1000)) << "a copy in another folder must run";
    for (QProcess* p : {&first, &elsewhere}) {
        EXPECT_EQ(p->state(), QProcess::Running);
        p->kill();
        p->waitForFinished();
    }
}

// Started where the session names no runtime folder (a bare terminal, a virtual screen), the
// editor starts without the toolkit's warning about it.
TEST(StartUp, NoToolkitWarningWithoutARuntimeFolder) {
    QTemporaryDir game;
    QTemporaryDir temp;
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(env);
    const QString exe = game.path() + QStringLiteral("/vornhold-editor");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNHOLD_EDITOR_EXE), exe));
    editor.start(exe, {});
    ASSERT_TRUE(editor.waitForStarted(10000));
    // The lock is taken after the toolkit has started, so by then its warnings are written.
    const QString lockPath =
        QDir(temp.path()).filePath(QFileInfo(singleCopyLockPath(game.path())).fileName());
    for (int i = 0; i < 600 && !QFile::exists(lockPath); ++i) {
        QThread::msleep(50);
    }
    EXPECT_TRUE(QFile::exists(lockPath)) << "the editor never started";
    editor.kill();
    editor.waitForFinished();
    const QString errors = QString::fromLocal8Bit(editor.readAllStandardError());
    EXPECT_FALSE(errors.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << errors.toStdString();
    // The folder the toolkit would fall back to, private to the user.
    const QStringList made = QDir(temp.path()).entryList({QStringLiteral("runtime-*")}, QDir::Dirs);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(QFileInfo(temp.path() + QStringLiteral("/") + made[0]).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                  QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// A campaign save cut off between putting its two files in place (its process killed there) is
// finished when the editor starts next, and the temporary files that cut-off saves left in the
// game's folders go.
TEST(StartUp, FinishesACutOffCampaignSaveAndRemovesLeftoverTemporaryFiles) {
    testing::TempFolder game;
    testing::copyDemoGame(game);
    const std::string text = "ScenShell/Data/Campaigns/NIGHTFALL.txt";
    const std::string dat = "Campaigns/NIGHTFALL.dat";
    const std::string oldDat = "the game's old file\r\n";
    game.write(dat, oldDat);
    Model model;
    model.setFolders(game.str());
    sGetCampData(model, "NIGHTFALL");
    model.gCampRows.row(0, 0).Media = "cut off";
    model.gCampaign.gCampaignName = "NIGHTFALL";
    const CampaignFileBytes saved = buildCampaignFiles(model.gCampRows, "", "");
    const auto result = testing::runInChild([&] {
        fsys::setSaveSeam([](fsys::SaveStep step, std::size_t file) {
            if (step == fsys::SaveStep::Rename && file == 1) {
                ::raise(SIGKILL);
            }
            return 0;
        });
        saveCampaign(model);
        return 0;
    });
    ASSERT_EQ(result, 128 + SIGKILL);
    ASSERT_EQ(game.read(text), saved.text);
    ASSERT_EQ(game.read(dat), oldDat) << "the pair is split";
    const std::vector<std::string> leftovers = {"Scenarios/.ALARM.kmv.tmp999-0",
                                                "ScenShell/Data/Campaigns/.DRAFT.txt.tmp999-1",
                                                "Campaigns/.DRAFT.dat.tmp999-2"};
    for (const std::string& file : leftovers) {
        game.write(file, "cut off");
    }
    // Everything of the game's folders that a listing leaves out: the names with a leading dot.
    const auto hidden = [&game] {
        QStringList names;
        for (const char* folder : {"Scenarios", "ScenShell/Data/Campaigns", "Campaigns"}) {
            names += QDir(QString::fromStdString((game.path() / folder).string()))
                         .entryList(QDir::Files | QDir::Hidden | QDir::System)
                         .filter(QRegularExpression(QStringLiteral("^\\.")));
        }
        return names;
    };
    ASSERT_FALSE(hidden().isEmpty());

    QProcess editor;
    ASSERT_TRUE(startCopy(editor, QString::fromStdString(game.str())));
    for (int i = 0; i < 600 && !hidden().isEmpty(); ++i) {
        QThread::msleep(50);
    }
    EXPECT_EQ(editor.state(), QProcess::Running);
    editor.kill();
    editor.waitForFinished();
    EXPECT_EQ(hidden(), QStringList());
    EXPECT_EQ(game.read(text), saved.text);
    EXPECT_EQ(game.read(dat), saved.game) << "the save was finished";
}

}  // namespace
}  // namespace vh
