#include "data/scenario_scan.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/fsys.h"
#include "data/shared_task.h"
#include "support/file_lines.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using testing::fileOf;
using Names = std::vector<std::string>;

TEST(sScanMapName, KeyLinesAndTheirValues) {
    struct Case {
        std::string line;
        std::optional<std::string> value;
    };
    const std::vector<Case> cases = {
        {"\tMapName\tDock", "Dock"},
        {"\tMAPNAME\tDock", "Dock"},  // the first 7 characters go: "\tMAPNAM"
        {" MAPNAME Dock", "E Dock"},  // hence the E when there is no TAB
        {"\tmapname\tDock Yard  ", "Dock Yard"},
        {"MapName=Dock", "Dock"},           // the key and one character
        {"  MapName\t\t  Dock  ", "Dock"},  // only the text after the last TAB
        {"x\tMapName\ta\tb", "b"},
        {"\tMapName", ""},  // ends with the key
        {"\tMapName\t", ""},
        {"MapNameX", ""},
        {"\tMap Name\tDock", std::nullopt},
        {"\tShortName\tDock", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = sScanMapName(c.line);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.line;
        if (value) {
            EXPECT_EQ(*value, *c.value) << c.line;
        }
    }
}

TEST(sListedScenName, TextAfterTheFirstUnderscoreUpToTheNextDot) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"X.kmv", "X"},     {"X_Y.kmv", "Y"},   {"A.B_C.kmv", "C"}, {"A_B_C.kmv", "B_C"},
        {"A_B.C.kmv", "B"}, {"NODOT", "NODOT"}, {"_.kmv", ""},      {"low.KMV", "low"},
    };
    for (const auto& [file, listed] : cases) {
        EXPECT_EQ(sListedScenName(file), listed) << file;
    }
}

TEST(sScanScenarioBytes, KeyLinesOutsideCommentsAndTheLastLine) {
    struct Case {
        std::string what;
        std::string bytes;
        Names values;
        bool endsInComment;
    };
    const std::vector<Case> cases = {
        {"the writer's line",
         fileOf({"Mission_Info", "{", "\tMapName\tDock", "}"}),
         {"Dock"},
         false},
        {"a key in a comment line", fileOf({"// MapName Roof", "x { mapname Roof"}), {}, true},
        {"two key lines, one in capitals",
         fileOf({"\tMAPNAME\tA", "\tMapName\tB"}),
         {"A", "B"},
         false},
        {"a key at the end of the file without a line end", "x\n\tMapName\tEnd", {"End"}, false},
        {"a key at the line end", "\tMapName\r\n", {""}, false},
        {"a lone LF ends a line; a lone CR does not", "\tMapName\tA\rB\n", {"A\rB"}, false},
        {"a last line that is a comment, without a line end", "\tMapName\tA\n{", {"A"}, true},
        {"a comment before the last line only", "{\r\n}\r\n", {}, false},
        {"mixed case after near misses", "mapnam mapnamx\n\tMaPnAmE\tA\nmapnam", {"A"}, false},
        {"only a line end", "\r\n", {}, false},
        {"empty", "", {}, false},
    };
    for (const Case& c : cases) {
        const ScannedScenario file = sScanScenarioBytes("A_B.kmv", c.bytes);
        EXPECT_EQ(file.MapValues, c.values) << c.what;
        EXPECT_EQ(file.EndsInComment, c.endsInComment) << c.what;
        EXPECT_EQ(file.ListedName, "B");
    }
}

TEST(sScanScenarioBytes, AKeyIsFoundWhereverItStandsInALongFile) {
    // Long files are searched in blocks: the key at every place across a few blocks, after
    // filler full of near misses ("m" with "p" two bytes on), and the file ending right after
    // the key's value or at a distance from it.
    const std::string filler = "mop mapnamx MAP nam mXp ";
    const Names endings = {"", "\n", "\nmapnam\n" + filler + filler + filler};
    for (std::size_t before = 0; before <= 100; ++before) {
        for (const std::string& after : endings) {
            std::string bytes;
            while (bytes.size() < before) {
                bytes += filler;
            }
            bytes.resize(before);
            bytes += "\n\tmApNaMe\tA" + after;
            const ScannedScenario file = sScanScenarioBytes("A_B.kmv", bytes);
            EXPECT_EQ(file.MapValues, Names{"A"})
                << before << " bytes before, " << after.size() << " after";
        }
    }
}

class ScenarioScanTest : public testing::GameFolderTest {
  protected:
    void scenario(const std::string& name, const std::string& bytes) {
        game.write("SCENARIOS/" + name, bytes);
    }
    std::vector<ScannedScenario> scan() const { return sScanScenarios(model.gScenariosDir); }
    static Names namesOf(const std::vector<const ScannedScenario*>& files) {
        Names names;
        for (const auto* file : files) {
            names.push_back(file->FileName);
        }
        return names;
    }
};

TEST_F(ScenarioScanTest, EachFileOnceInListingOrderWithItsKeyLines) {
    scenario("b.kmv", fileOf({"Mission_Info", "{", "\tMapName\tDock", "}"}));
    scenario("A_B.kmv", fileOf({"{ MapName Roof", "\tMAPNAME\tDock", "\tMapName\tRoof"}));
    scenario("c.kmv", fileOf({"\tMapName\tdock", "// c"}));
    scenario("d.kmv", "");
    scenario("notes.txt", fileOf({"\tMapName\tDock"}));
    game.mkdir("SCENARIOS/dir.kmv");

    const auto files = scan();
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].FileName, "A_B.kmv");
    EXPECT_EQ(files[0].ListedName, "B");
    EXPECT_EQ(files[0].BaseName(), "A_B");
    EXPECT_EQ(files[0].MapValues, (Names{"Dock", "Roof"}));  // the comment line is skipped
    EXPECT_FALSE(files[0].EndsInComment);
    EXPECT_EQ(files[1].FileName, "b.kmv");
    EXPECT_EQ(files[1].MapValues, (Names{"Dock"}));
    EXPECT_EQ(files[2].MapValues, (Names{"dock"}));
    EXPECT_TRUE(files[2].EndsInComment);
    EXPECT_EQ(files[3].FileName, "d.kmv");
    EXPECT_TRUE(files[3].MapValues.empty());
}

TEST_F(ScenarioScanTest, AFolderScannedByManyThreadsKeepsTheListingOrder) {
    // More files than one thread takes: the batches must join in the listing order, none lost,
    // whichever thread scanned them.
    constexpr int kFiles = 700;
    for (int i = 0; i < kFiles; ++i) {
        const std::string n = std::to_string(i);
        scenario((i % 2 == 0 ? "s" : "S") + n + ".kmv", fileOf({"\tMapName\tMap" + n}));
    }
    const std::vector<std::string> listed =
        fsys::list(model.gScenariosDir, "*.kmv", fsys::Entries::Files);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kFiles));

    struct Case {
        const char* what;
        std::function<std::vector<ScannedScenario>()> scan;
    };
    const std::vector<Case> cases = {
        {"the plain scan", [&] { return scan(); }},
        {"a shared scan taken at once", [&] { return SharedScan(model.gScenariosDir).take(); }},
        {"a shared scan begun, then taken",
         [&] {
             SharedScan shared(model.gScenariosDir);
             shared.begin();
             return shared.take();
         }},
        {"a shared scan helped by a thread waiting for other work, then taken",
         [&] {
             SharedScan shared(model.gScenariosDir);
             shared.begin();
             // The other work, on a thread of its own, ends once the waiting thread has found
             // nothing more to help with.
             std::atomic<bool> begun{false};
             std::atomic<bool> helped{false};
             SharedTask<int> other([&] {
                 begun = true;
                 while (!helped) {
                     std::this_thread::yield();
                 }
                 return 1;
             });
             std::thread worker([&] { other.run(); });
             while (!begun) {
                 std::this_thread::yield();
             }
             EXPECT_EQ(other.take([&] {
                 helped = !shared.helpOnce();
                 return !helped;
             }),
                       1);
             worker.join();
             return shared.take();
         }},
    };
    for (const Case& c : cases) {
        const auto files = c.scan();
        ASSERT_EQ(files.size(), listed.size()) << c.what;
        for (std::size_t i = 0; i < files.size(); ++i) {
            ASSERT_EQ(files[i].FileName, listed[i]) << c.what << " " << i;
            const std::string n = files[i].FileName.substr(1, files[i].FileName.size() - 5);
            ASSERT_EQ(files[i].MapValues, (Names{"Map" + n})) << c.what << " " << i;
        }
    }
    // The bytes of the files picked, in the same order, each file's own.
    std::vector<KeptBytes> kept;
    const auto files = sScanScenarios(
        model.gScenariosDir,
        [](const ScannedScenario& file) { return file.ListedName.back() == '7'; }, kept);
    ASSERT_EQ(files.size(), listed.size());
    Names picked;
    for (const ScannedScenario& file : files) {
        if (file.ListedName.back() == '7') {
            picked.push_back(file.FileName);
        }
    }
    ASSERT_EQ(kept.size(), picked.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(kept[i].FileName, picked[i]) << i;
        ASSERT_EQ(kept[i].Bytes, game.read("SCENARIOS/" + picked[i])) << i;
    }

    // A scan begun and never taken ends with its threads when it goes.
    SharedScan(model.gScenariosDir).begin();
}

// Whether another process finds a write lock on the whole file.
bool lockedForOthers(const std::filesystem::path& file) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(file.c_str(), O_RDWR);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        const bool locked = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        ::_exit(locked ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The number of descriptors open in the process.
std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

TEST_F(ScenarioScanTest, AScanByManyThreadsLeavesTheProcesssFilesAndLocksAsTheyWere) {
    // The helpers that open the files take file tables of their own: a lock the process holds
    // (one copy of the program keeps one) must outlive them, and nothing may stay open.
    for (int i = 0; i < 700; ++i) {
        scenario("s" + std::to_string(i) + ".kmv", fileOf({"\tMapName\tDock"}));
    }
    const std::filesystem::path lockFile = std::filesystem::path(game.str()) / "held.lock";
    const int held = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(held, F_SETLK, &lock), 0);
    ASSERT_TRUE(lockedForOthers(lockFile));
    const std::size_t before = openDescriptors();

    for (int round = 0; round < 3; ++round) {
        SharedScan shared(model.gScenariosDir);
        shared.begin();
        ASSERT_EQ(shared.take().size(), 700u);
    }
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_TRUE(lockedForOthers(lockFile));
    ::close(held);
}

TEST_F(ScenarioScanTest, AMapListsEachFileNamingItOnceWithItsExactSpelling) {
    scenario("one.kmv", fileOf({"\tMapName\tDock", "\tMapName\tDock"}));  // two key lines
    scenario("two.kmv", fileOf({"\tMapName\tDOCK"}));                     // another case
    scenario("three.kmv", fileOf({"\tMapName\tRoof", "}", "\tMapName\tDock", "}"}));
    scenario("four.kmv", fileOf({"\tMapName\tDock", "{"}));  // the skip runs into the end
    scenario("five.kmv", fileOf({"\tMapName"}));             // an empty value
    const auto files = scan();

    struct Case {
        std::string map;
        Names listed;
    };
    const std::vector<Case> cases = {
        {"Dock", {"one.kmv", "three.kmv"}},
        {"DOCK", {"two.kmv"}},
        {"Roof", {"three.kmv"}},
        {"Nowhere", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(namesOf(scenariosOfMap(files, c.map)), c.listed) << c.map;
    }
}

TEST_F(ScenarioScanTest, AMissingFolderOrAnUnreadableFileListsNothing) {
    scenario("locked.kmv", fileOf({"\tMapName\tDock"}));
    scenario("open.kmv", fileOf({"\tMapName\tDock"}));
    std::filesystem::permissions(game.path() / "SCENARIOS/locked.kmv",
                                 std::filesystem::perms::none);
    const bool rootReadsAnyway = !game.read("SCENARIOS/locked.kmv").empty();
    const auto files = scan();
    ASSERT_EQ(files.size(), rootReadsAnyway ? 2u : 1u);
    EXPECT_EQ(files.back().FileName, "open.kmv");

    std::filesystem::remove_all(game.path() / "SCENARIOS");
    EXPECT_TRUE(scan().empty());
}

}  // namespace
}  // namespace vh
