// What the user reads when an action fails on a file: the message itself names the cause, the
// file as the game folder spells it and the line, without a look at the details.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/campaign_files.h"
#include "data/scenario_file.h"
#include "support/unprivileged.h"
#include "ui/guard.h"
#include "window_fixture.h"

namespace vh::testing {
namespace {

constexpr const char* kCampaign = "scenshell/DATA/campaigns/NIGHTFALL.txt";
constexpr const char* kRecord = R"(0,"Bank","VAULT","",0,0,#FALSE#,0,"","","",1)";

// A character line of a scenario, and the same line cut off after its secondary gun.
constexpr const char* kCharacter =
    "\tBGa_thug\tthug1\t[Thug]\tNeutralize\tgun2\t100\tsgun2\t100\t100\t 0 \t 1 \t 0 \t 0 \t 0 "
    "\t 0 \t 0 \t 0 \t 0 \t101\t\t";
constexpr const char* kCutCharacter = "\tBGa_thug\tthug1\t[Thug]\tNeutralize\tgun2\t100\tsgun2";

class FailureMessageTest : public WindowTest {
  protected:
    // The text of the one message that the action, run through the guard, shows. Run
    // unprivileged, the action runs in a child process as a user without root's rights (root
    // reads any file), which hands the text back through a pipe; nothing when no such user can
    // be had.
    std::optional<std::string> messageOf(const std::function<void()>& action, bool unprivileged) {
        if (!unprivileged) {
            messages.shown.clear();
            ui::guarded(model, messages, action);
            return messages.shown.size() == 1 ? messages.shown[0].text : "no one message";
        }
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0) {
            return std::nullopt;
        }
        const auto code = runUnprivileged([&] {
            FakeMessages child;
            ui::guarded(model, child, action);
            const std::string text = child.shown.size() == 1 ? child.shown[0].text : "";
            return ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size())
                       ? 0
                       : 1;
        });
        ::close(pipe[1]);
        std::string text;
        std::array<char, 512> buffer{};
        for (ssize_t n = 0; (n = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
            text.append(buffer.data(), static_cast<std::size_t>(n));
        }
        ::close(pipe[0]);
        if (!code) {
            return std::nullopt;
        }
        EXPECT_EQ(*code, 0);
        return text;
    }
};

TEST_F(FailureMessageTest, NamesTheCauseTheFileAndTheLine) {
    const auto openCampaign = [this] { sGetCampData(model, "NIGHTFALL"); };
    const auto readScenario = [this] {
        sReadScenarioFile(model, model.gScenariosDir + "ALARM.kmv", ReadMode::Full);
    };
    struct Case {
        const char* name;
        std::function<void()> fault;  // done to the game folder
        std::function<void()> action;
        std::string message;
        bool unprivileged = false;  // the last case: a skip ends the test
    };
    const std::vector<Case> cases = {
        {"a missing file", [] {}, openCampaign,
         "The file ScenShell\\Data\\Campaigns\\NIGHTFALL.txt could not be found. Nothing has been "
         "changed."},
        {"a malformed line",
         [this] {
             game.write(kCampaign, std::string(kRecord) + "\r\n" + kRecord + "\r\n" +
                                       R"(1,"Bank","VAULT","",0,1,#TRUE#,0,"","","")" + "\r\n");
         },
         openCampaign,
         "Line 3 of ScenShell\\Data\\Campaigns\\NIGHTFALL.txt cannot be read: a campaign record "
         "has 11 fields instead of 12. Nothing has been changed."},
        {"a file that ends inside a record",
         [this] {
             game.write("SCENARIOS/ALARM.kmv",
                        std::string("Characters\r\n{\r\n") + kCharacter + "\r\n" + kCutCharacter);
         },
         readScenario,
         "The file Scenarios\\ALARM.kmv ends too soon: line 4, a character line, stops before its "
         "health. Nothing has been changed."},
        {"a line that stops before its fields",
         [this] {
             game.write("SCENARIOS/ALARM.kmv", std::string("Characters\r\n{\r\n") + kCutCharacter +
                                                   "\r\n" + kCharacter + "\r\n}\r\n");
         },
         readScenario,
         "Line 3 of Scenarios\\ALARM.kmv cannot be read: the character line stops before its "
         "health. Nothing has been changed."},
        {"an unreadable file",
         [this] {
             game.write(kCampaign, std::string(kRecord) + "\r\n");
             // The game folder open to the other user, the file closed to everyone.
             for (const auto* folder : {"", "scenshell", "scenshell/DATA"}) {
                 setMode(game.path() / folder, std::filesystem::perms(0755));
             }
             setMode(game.path() / kCampaign, std::filesystem::perms::none);
         },
         openCampaign,
         "The file ScenShell\\Data\\Campaigns\\NIGHTFALL.txt could not be read: permission denied. "
         "Nothing has been changed.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(game.path() / kCampaign);
        std::filesystem::remove(game.path() / "SCENARIOS/ALARM.kmv");
        c.fault();
        const std::optional<std::string> shown = messageOf(c.action, c.unprivileged);
        if (!shown) {
            GTEST_SKIP() << "no user without root's rights over files can be had here";
        }
        EXPECT_EQ(*shown, c.message);
    }
}

}  // namespace
}  // namespace vh::testing
