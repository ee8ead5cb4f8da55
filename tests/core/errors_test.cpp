/*
 * Checks the editor's file errors. FileNotFound, FileUnreadable and FileNotWritable keep the file
 * name in file() and out of what(). The loaders and savers tested here name their file relative to
 * the game folder, with backslashes. A file that exists but may not be read is reported as
 * unreadable, not as missing. Each case builds a fresh game folder and example model, points the
 * model at the folder with setFolders, and then catches CoreError or the specific error type.
 */
#include "data/errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "data/campaign_files.h"
#include "data/cell_groups.h"
#include "data/scenario_file.h"
#include "scenario_example.h"
#include "support/game_folder_test.h"
#include "support/unprivileged.h"

namespace vh {
namespace {

// The file is named once: by file(), never again in the description.
TEST(FileErrors, NameTheirFileOnce) {
    const FileNotFound notFound("Scenarios\\A.kmv");
    EXPECT_STREQ(notFound.what(), "file not found");
    EXPECT_EQ(notFound.file(), "Scenarios\\A.kmv");
    const FileUnreadable unreadable("x.dat");
    EXPECT_STREQ(unreadable.what(), "file cannot be read");
    EXPECT_EQ(unreadable.file(), "x.dat");
    // Only FileNotWritable adds a reason after a colon. The other two errors keep a fixed text.
    const FileNotWritable notWritable("y.txt", "disk full");
    EXPECT_STREQ(notWritable.what(), "file cannot be written: disk full");
    EXPECT_EQ(notWritable.file(), "y.txt");
}

// Every file operation of the editor names its file one way: relative to the game folder, with
// "\" between the names, and only in file().
TEST(FileErrors, NameTheFileRelativeToTheGameFolder) {
    struct Case {
        const char* name;
        // The action also receives the temporary folder, so a case can write files or make folders
        // before it runs.
        std::function<void(Model&, const vh::testing::TempFolder&)> action;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"a data file that is missing",
         [](Model& m, const auto&) { sLoadCellGroups(m, "NOWHERE"); },
         "ScenShell\\Data\\cellgroups_NOWHERE.dat"},
        {"a scenario file that is missing",
         [](Model& m, const auto&) {
             sReadScenarioFile(m, m.gScenariosDir + "NONE.kmv", ReadMode::Full);
         },
         "Scenarios\\NONE.kmv"},
        {"a scenario file that is damaged",
         [](Model& m, const auto& game) {
             game.write("SCENARIOS/BAD.kmv", "Characters\r\n{\r\n");
             sReadScenarioFile(m, m.gScenariosDir + "BAD.kmv", ReadMode::Full);
         },
         "Scenarios\\BAD.kmv"},
        {"a scenario saved into a missing folder",
         [](Model& m, const auto&) {
             // makeGameFolders never makes a Gone folder, so the save fails and its file is named
             // from the game folder as Gone\NIGHT RAID.kmv.
             m.gScenariosDir = m.gProgramDir + "\\Gone\\";
             sSaveScenario(m, vh::testing::exampleTexts());
         },
         "Gone\\NIGHT RAID.kmv"},
        {"a campaign file that is missing", [](Model& m, const auto&) { sGetCampData(m, "NONE"); },
         "ScenShell\\Data\\Campaigns\\NONE.txt"},
        {"a campaign saved over a folder",
         [](Model& m, const auto& game) {
             // A folder stands where the campaign's .dat file would be written, so the save cannot
             // write it.
             game.mkdir("campaigns/RAID.dat");
             m.gCampaign.gCampaignName = "RAID";
             saveCampaign(m);
         },
         "Campaigns\\RAID.dat"},
        {"a campaign text that its file cannot carry",
         [](Model& m, const auto&) {
             m.gCampaign.gCampaignName = "RAID";
             // The expected error names the campaign's .txt file in the editor's data folder, not
             // the .dat file.
             m.gCampRows.row(0, 0).Media = "\"";
             saveCampaign(m);
         },
         "ScenShell\\Data\\Campaigns\\RAID.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and model, so files and changes from one case cannot reach
        // the next.
        vh::testing::TempFolder game;
        vh::testing::makeGameFolders(game);
        Model model = vh::testing::exampleModel();
        model.setFolders(game.str());
        try {
            c.action(model, game);
            // This is reached only when the action threw nothing.
            ADD_FAILURE() << "no error";
        } catch (const CoreError& e) {
            EXPECT_EQ(e.file(), c.file);
            // The file name must not appear anywhere in the what() text, since it belongs only in
            // file().
            EXPECT_EQ(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

// A file that is there but may not be read is not reported as missing: the error says that it
// cannot be read and why, in the system's words. Run as a user without root's rights, whom
// permissions bind.
TEST(FileErrors, AFileThatMayNotBeReadIsNotMissing) {
    using std::filesystem::perms;
    struct Case {
        const char* name;
        std::string file;  // on disk, below the game folder
        std::function<void(Model&)> read;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"the editor's campaign file", "scenshell/DATA/campaigns/SECRET.txt",
         [](Model& m) { sGetCampData(m, "SECRET"); }, "ScenShell\\Data\\Campaigns\\SECRET.txt"},
        {"a scenario file", "SCENARIOS/SECRET.kmv",
         [](Model& m) { sReadScenarioFile(m, m.gScenariosDir + "SECRET.kmv", ReadMode::Full); },
         "Scenarios\\SECRET.kmv"},
        {"a data file", "scenshell/DATA/cellgroups_SECRET.dat",
         [](Model& m) { sLoadCellGroups(m, "SECRET"); }, "ScenShell\\Data\\cellgroups_SECRET.dat"},
    };
    vh::testing::TempFolder game;
    vh::testing::makeGameFolders(game);
    // 0755 lets the unprivileged user enter the game folder, so only the file's own mode denies
    // the read.
    vh::testing::setMode(game.path(), perms(0755));
    const std::string reason = std::strerror(EACCES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0200 lets the owner write the file but lets no one read it.
        vh::testing::setMode(game.write(c.file, "secret"), perms(0200));
        // runUnprivileged yields an empty result when no such user can be had, which leads to the
        // skip below. The returned codes 0 to 3 carry the outcome back.
        const auto result = vh::testing::runUnprivileged([&] {
            Model model = vh::testing::exampleModel();
            model.setFolders(game.str());
            try {
                c.read(model);
                return 1;
            } catch (const FileUnreadable& e) {
                // Code 0 needs both the expected file name and the fixed text followed by
                // strerror(EACCES).
                return e.file() == c.named && e.what() == "file cannot be read: " + reason ? 0 : 2;
            } catch (const FileNotFound&) {
                return 3;
            }
        });
        if (!result) {
            GTEST_SKIP() << "no user without root's rights over files can be had here";
        }
        EXPECT_EQ(*result, 0) << "1: read, 2: another text or file, 3: reported as missing";
    }
}

}  // namespace
}  // namespace vh
