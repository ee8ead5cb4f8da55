#include "data/fsys.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "data/errors.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace vh::fsys {
namespace {

using vh::testing::TempFolder;

class FsysTest : public ::testing::Test {
  protected:
    TempFolder game;
    std::string at(std::string_view relative) const {
        return game.str() + "\\" + std::string(relative);
    }
};

TEST_F(FsysTest, ResolvesEachComponentWithoutRegardToCase) {
    game.write("scenshell/DATA/MapList.dat", "maps\r\n");
    game.write("scenshell/Scn_EDIT_button1.bmp", "bmp");
    EXPECT_EQ(readFile(at("ScenShell\\Data\\maplist.dat")), "maps\r\n");
    EXPECT_EQ(readFile(at("ScenShell/data/MAPLIST.DAT")), "maps\r\n");
    EXPECT_TRUE(fileExists(at("ScenShell\\Scn_edit_button1.bmp")));
    EXPECT_TRUE(folderExists(at("SCENSHELL\\data\\")));
    EXPECT_FALSE(fileExists(at("ScenShell\\Data")));  // a folder is no file
    EXPECT_FALSE(folderExists(at("ScenShell\\Missing")));
    EXPECT_THROW(readFile(at("ScenShell\\Data\\nothing.dat")), FileNotFound);
    EXPECT_THROW(readFile(at("ScenShell\\Data")), FileNotFound);
}

TEST_F(FsysTest, ExactMatchWinsThenFirstInListingOrder) {
    game.write("dir/abc.txt", "lower");
    game.write("dir/ABC.txt", "upper");
    EXPECT_EQ(readFile(at("dir\\abc.txt")), "lower");
    EXPECT_EQ(readFile(at("dir\\ABC.txt")), "upper");
    EXPECT_EQ(readFile(at("dir\\Abc.txt")), "upper");  // "ABC.txt" sorts before "abc.txt"
}

TEST_F(FsysTest, ReplaceKeepsTheLetterCaseOnDisk) {
    game.write("Scenarios/abc.kmv", "old");
    replaceFile(at("SCENARIOS\\ABC.kmv"), "new\r\n");
    EXPECT_EQ(game.read("Scenarios/abc.kmv"), "new\r\n");
    EXPECT_EQ(list(at("scenarios"), "*", Entries::FilesAndFolders),
              (std::vector<std::string>{"abc.kmv"}));
}

TEST_F(FsysTest, ReplaceCreatesANewFileInAnExistingFolderOnly) {
    game.mkdir("Scenarios");
    replaceFile(at("scenarios\\New.kmv"), "x");
    EXPECT_EQ(game.read("Scenarios/New.kmv"), "x");
    EXPECT_THROW(replaceFile(at("Campaigns\\c.dat"), "x"), FileNotWritable);
    EXPECT_FALSE(game.exists("Campaigns"));
}

TEST_F(FsysTest, ReplaceOverAFolderFailsAndLeavesNoTemporaryFile) {
    game.mkdir("Scenarios/taken.kmv");
    EXPECT_THROW(replaceFile(at("Scenarios\\taken.kmv"), "x"), FileNotWritable);
    EXPECT_EQ(list(at("Scenarios"), "*", Entries::FilesAndFolders),
              (std::vector<std::string>{"taken.kmv"}));
}

// A write that fails half-way (the file size limit is hit) leaves the old file whole and no
// temporary file behind. Runs in a child process so that the limit does not touch the tests.
TEST_F(FsysTest, ReplaceThatFailsHalfWayLeavesTheOldFileWhole) {
    const std::string old = "the old scenario\r\n";
    game.write("Scenarios/a.kmv", old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            replaceFile(at("Scenarios\\a.kmv"), std::string(100000, 'x'));
        } catch (const FileNotWritable&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";
    EXPECT_EQ(game.read("Scenarios/a.kmv"), old);
    EXPECT_EQ(list(at("Scenarios"), "*", Entries::FilesAndFolders),
              (std::vector<std::string>{"a.kmv"}));
}

// A target the user may not write, or a folder where no temporary file can be made, is refused
// and the old file stays whole. Run as a user without root's rights, whom permissions bind.
TEST_F(FsysTest, ReplaceRefusesWhatTheUserMayNotWrite) {
    using std::filesystem::perms;
    struct Case {
        const char* name;
        perms file;
        perms folder;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"a read-only file in a folder the user may write", perms(0444), perms(0777), true},
        {"a file the user may write in a read-only folder", perms(0666), perms(0555), true},
        {"a file and a folder the user may write", perms(0666), perms(0777), false},
    };
    testing::setMode(game.path(), perms(0755));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::setMode(game.write("Scenarios/a.kmv", "old"), c.file);
        testing::setMode(game.path() / "Scenarios", c.folder);
        const auto result = testing::runUnprivileged([&] {
            try {
                replaceFile(at("scenarios\\A.kmv"), "new");
                return 0;
            } catch (const FileNotWritable& e) {
                return e.file() == at("scenarios\\A.kmv") ? 1 : 2;
            }
        });
        if (!result) {
            GTEST_SKIP() << "no user without root's rights over files can be had here";
        }
        EXPECT_EQ(*result, c.refused ? 1 : 0);
        EXPECT_EQ(game.read("Scenarios/a.kmv"), c.refused ? "old" : "new");
        testing::setMode(game.path() / "Scenarios", perms(0755));
        EXPECT_EQ(list(at("Scenarios"), "*", Entries::FilesAndFolders),
                  (std::vector<std::string>{"a.kmv"}));
    }
}

// Two files are replaced together: when the second cannot be written, the first keeps its old
// bytes too, and no temporary file stays.
TEST_F(FsysTest, ReplacingTwoFilesWritesBothOrNeither) {
    game.write("a/one.txt", "old one");
    game.mkdir("b/two.dat");  // a folder in the second file's place
    EXPECT_THROW(replaceFiles({{at("a\\one.txt"), "new one"}, {at("b\\two.dat"), "new two"}},
                              at("a\\.save")),
                 FileNotWritable);
    EXPECT_THROW(replaceFiles({{at("a\\one.txt"), "new one"}, {at("missing\\two.dat"), "x"}},
                              at("a\\.save")),
                 FileNotWritable);
    EXPECT_EQ(game.read("a/one.txt"), "old one");
    EXPECT_EQ(list(at("a"), "*", Entries::FilesAndFolders), (std::vector<std::string>{"one.txt"}));

    std::filesystem::remove(game.path() / "b/two.dat");
    replaceFiles({{at("a\\ONE.txt"), "new one"}, {at("B\\two.dat"), "new two"}}, at("a\\.save"));
    EXPECT_EQ(game.read("a/one.txt"), "new one");
    EXPECT_EQ(game.read("b/two.dat"), "new two");
}

// Two files replaced as one, with a seam on the steps that put them in place.
class PairTest : public FsysTest {
  protected:
    ~PairTest() override { setSaveSeam({}); }

    void writeOld(bool oldTwo) {
        game.write("a/one.txt", "old one");
        std::filesystem::remove(game.path() / "b/two.dat");
        if (oldTwo) {
            game.write("b/two.dat", "old two");
        } else {
            game.mkdir("b");
        }
    }
    void save() {
        replaceFiles({{at("a\\one.txt"), "new one"}, {at("b\\two.dat"), "new two"}}, journal());
    }
    std::string journal() const { return at("a\\.save"); }
    bool settle() { return settleReplacement(journal(), {at("a"), at("b")}); }

    // Both files hold their old bytes (or the second is still missing), or both the new ones; and
    // nothing else is in their folders.
    void expectPair(bool isNew, bool oldTwo) {
        EXPECT_EQ(game.read("a/one.txt"), isNew ? "new one" : "old one");
        if (isNew || oldTwo) {
            EXPECT_EQ(game.read("b/two.dat"), isNew ? "new two" : "old two");
        } else {
            EXPECT_FALSE(game.exists("b/two.dat"));
        }
        EXPECT_EQ(list(at("a"), "*", Entries::FilesAndFolders),
                  std::vector<std::string>{"one.txt"});
        EXPECT_EQ(
            list(at("b"), "*", Entries::FilesAndFolders),
            (isNew || oldTwo) ? std::vector<std::string>{"two.dat"} : std::vector<std::string>{});
    }
};

// A rename or a folder's sync that fails while the files are put in place puts every old file
// back, so that the error's "nothing changed" holds.
TEST_F(PairTest, AFailedStepPutsEveryOldFileBack) {
    struct Case {
        SaveStep step;
        std::size_t file;
        bool oldTwo;
    };
    for (const Case& c : {Case{SaveStep::Rename, 1, true}, Case{SaveStep::Rename, 1, false},
                          Case{SaveStep::Rename, 0, true}, Case{SaveStep::SyncFolder, 0, true},
                          Case{SaveStep::SyncFolder, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(c.step) << " of file "
                                          << c.file << (c.oldTwo ? "" : ", no old second file"));
        writeOld(c.oldTwo);
        setSaveSeam([&c](SaveStep step, std::size_t file) {
            return step == c.step && file == c.file ? EIO : 0;
        });
        try {
            save();
            ADD_FAILURE() << "the failed step was not reported";
        } catch (const FileNotWritable& e) {
            EXPECT_EQ(e.file(), c.file == 0 ? at("a\\one.txt") : at("b\\two.dat"));
            EXPECT_NE(std::string(e.what()).find(std::strerror(EIO)), std::string::npos)
                << e.what();
        }
        expectPair(false, c.oldTwo);
        EXPECT_FALSE(settle()) << "nothing left to settle";
    }
}

// A save cut off (its process killed) while it puts the files in place is finished when the
// first file was in place and undone when it was not, a rollback that was cut off too included;
// nothing of the save is left over.
TEST_F(PairTest, ACutOffSaveIsFinishedOrUndone) {
    struct Case {
        const char* name;
        SaveStep failAt;  // fails with EIO; the process is killed at the next step
        std::size_t failFile;
        SaveStep killAt;
        std::size_t killFile;
        bool oldTwo;
        bool finished;
    };
    constexpr std::size_t kNever = 9;
    const std::vector<Case> cases = {
        {"before the first rename", SaveStep::Rename, kNever, SaveStep::Rename, 0, true, false},
        {"between the renames", SaveStep::Rename, kNever, SaveStep::Rename, 1, true, true},
        {"between the renames, no old second file", SaveStep::Rename, kNever, SaveStep::Rename, 1,
         false, true},
        {"before the folders' sync", SaveStep::Rename, kNever, SaveStep::SyncFolder, 0, true, true},
        {"while the old files are put back", SaveStep::Rename, 1, SaveStep::PutBack, 1, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeOld(c.oldTwo);
        const auto result = testing::runInChild([&] {
            setSaveSeam([&c](SaveStep step, std::size_t file) {
                if (step == c.killAt && file == c.killFile) {
                    ::raise(SIGKILL);
                }
                return step == c.failAt && file == c.failFile ? EIO : 0;
            });
            save();
            return 0;
        });
        ASSERT_EQ(result, 128 + SIGKILL);
        EXPECT_TRUE(game.exists("a/.save"));
        EXPECT_THROW(save(), FileNotWritable) << "a new save waits for the old one to settle";
        EXPECT_TRUE(settle());
        expectPair(c.finished, c.oldTwo);
    }
}

TEST_F(FsysTest, RemovesOnlyTheTemporaryFilesOfSaves) {
    const std::vector<std::string> kept = {
        ".campaign-save", ".txt",           ".A.kmv",   ".A.kmv.tmp",   ".A.kmv.tmp12-",
        ".A.kmv.tmpx-1",  ".A.kmv.tmp1-2x", "..tmp1-2", "A.kmv.tmp1-2", "A.kmv"};
    for (const std::string& name : kept) {
        game.write("Scenarios/" + name, "x");
    }
    for (const char* name : {".A.kmv.tmp12-0", ".a.b.txt.tmp4242-17", "..save.tmp1-2"}) {
        game.write(std::string("Scenarios/") + name, "x");
    }
    game.mkdir("Scenarios/.B.kmv.tmp1-1");  // a folder is no file of a save
    removeLeftoverTemporaries(at("scenarios"));
    std::vector<std::string> left = kept;
    left.push_back(".B.kmv.tmp1-1");
    std::sort(left.begin(), left.end(), listOrderLess);
    EXPECT_EQ(list(at("Scenarios"), "*", Entries::FilesAndFolders), left);
    EXPECT_THROW(removeLeftoverTemporaries(at("missing")), FileNotFound);
}

// A file on disk may hold "\" in its name; no game path can name it, and a path built from it
// would climb out of its folder: the listing leaves it out.
TEST_F(FsysTest, ListingLeavesOutNamesHoldingABackslash) {
    game.write("Scenarios/..\\..\\ESCAPE.kmv", "x");
    game.write("Scenarios/a\\b.kmv", "x");
    game.write("Scenarios/A.kmv", "x");
    game.mkdir("Scenarios/sub\\folder");
    EXPECT_EQ(list(at("Scenarios"), "*", Entries::FilesAndFolders),
              (std::vector<std::string>{"A.kmv"}));
}

// No path leaves the folder it starts from: a ".." may only undo a name of the same path.
TEST(FsysPaths, RefuseAPathWhoseDotDotLeavesItsFolder) {
    struct Case {
        std::string folder;
        std::string name;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"/g\\Scenarios\\", "A.kmv", true},
        {"/g\\Scenarios\\", "x\\..\\A.kmv", true},
        {"/g\\Scenarios\\", ".\\A.kmv", true},
        {"/g\\Scenarios\\", "...kmv", true},
        {"/g\\Scenarios\\", "..A.kmv", true},
        {"/g\\Scenarios\\", "..\\..\\ESCAPE.kmv", false},
        {"/g\\Scenarios\\", "..", false},
        {"/g\\Scenarios\\", "a/../../b.kmv", false},
        {"/g\\Scenarios\\", "a\\.\\..\\..\\b.kmv", false},
        {"/g\\Campaigns", "..\\Scenarios\\A.kmv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " + " + c.name);
        if (c.inside) {
            EXPECT_EQ(inFolder(c.folder, c.name),
                      c.folder + (c.folder.back() == '\\' ? "" : "\\") + c.name);
        } else {
            EXPECT_THROW(inFolder(c.folder, c.name), PathOutsideFolder);
        }
    }
    // A path on its own starts from the working folder.
    for (const char* path : {"..\\x.dat", "a\\..\\..\\x.dat", "../x", ".."}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(fileExists(path), PathOutsideFolder);
        EXPECT_THROW(readFile(path), PathOutsideFolder);
        EXPECT_THROW(replaceFile(path, "x"), PathOutsideFolder);
        EXPECT_THROW(list(path, "*", Entries::Files), PathOutsideFolder);
    }
}

TEST_F(FsysTest, RemoveFindsTheFileInAnyCase) {
    game.write("Campaigns/Raid.dat", "x");
    removeFile(at("campaigns\\RAID.DAT"));
    EXPECT_FALSE(game.exists("Campaigns/Raid.dat"));
    EXPECT_THROW(removeFile(at("campaigns\\RAID.DAT")), FileNotFound);
}

TEST_F(FsysTest, ListsByPatternInTheFixedOrder) {
    for (const char* name : {"b.kmv", "A.kmv", "a.kmv", "_x.kmv", "Z.txt", "c.KMV", "ab.kmv"}) {
        game.write(std::string("s/") + name, "");
    }
    game.mkdir("s/folder.kmv");
    EXPECT_EQ(list(at("s"), "*.kmv", Entries::Files),
              (std::vector<std::string>{"A.kmv", "a.kmv", "ab.kmv", "b.kmv", "c.KMV", "_x.kmv"}));
    EXPECT_EQ(list(at("S"), "?.KMV", Entries::FilesAndFolders),
              (std::vector<std::string>{"A.kmv", "a.kmv", "b.kmv", "c.KMV"}));
    EXPECT_EQ(list(at("s"), "f*", Entries::FilesAndFolders),
              (std::vector<std::string>{"folder.kmv"}));
    EXPECT_EQ(list(at("s"), "f*", Entries::Files), (std::vector<std::string>{}));
    EXPECT_THROW(list(at("missing"), "*", Entries::Files), FileNotFound);
}

// The listing takes each entry's type from the listing itself: a link counts as what it names.
// Windows-1252 letters fold with their pairs and sort after the ASCII letters.
TEST_F(FsysTest, ListsLinksAsWhatTheyNameAndFoldsWindows1252Letters) {
    for (const char* name :
         {"s/\xC3\xA9t\xC3\xA9.kmv", "s/\xC3\x89T\xC3\x89.kmv", "s/zed.kmv", "s/Eta.kmv"}) {
        game.write(name, "");
    }
    game.mkdir("s/real");
    const auto s = game.path() / "s";
    std::filesystem::create_symlink("zed.kmv", s / "link.kmv");
    std::filesystem::create_directory_symlink("real", s / "dir.kmv");
    std::filesystem::create_symlink("nowhere", s / "dangling.kmv");
    EXPECT_EQ(list(at("s"), "*.kmv", Entries::Files),
              (std::vector<std::string>{"Eta.kmv", "link.kmv", "zed.kmv", "\xC9T\xC9.kmv",
                                        "\xE9t\xE9.kmv"}));
    EXPECT_EQ(list(at("s"), "*.kmv", Entries::FilesAndFolders),
              (std::vector<std::string>{"dir.kmv", "Eta.kmv", "link.kmv", "zed.kmv",
                                        "\xC9T\xC9.kmv", "\xE9t\xE9.kmv"}));
}

TEST_F(FsysTest, NamesTravelAsWindows1252) {
    game.write("s/caf\xC3\xA9.kmv", "");   // UTF-8 on disk
    game.write("s/\xE4\xB8\xAD.kmv", "");  // a name Windows-1252 cannot hold
    EXPECT_EQ(list(at("s"), "*", Entries::Files), (std::vector<std::string>{"caf\xE9.kmv"}));
    EXPECT_TRUE(fileExists(at("s\\CAF\xC9.KMV")));
}

// No name on disk holds a NUL byte: a path that holds one names nothing, where the system calls
// would stop the name at the NUL and find or write another file.
TEST_F(FsysTest, APathHoldingANulByteNamesNothing) {
    using namespace std::string_literals;
    game.write("s/a", "a");
    game.write("s/b.kmv", "b");
    for (const std::string& path : {"s\\a\0.kmv"s, "s\\b.kmv\0"s, "s\0\\b.kmv"s}) {
        SCOPED_TRACE(::testing::PrintToString(path));
        EXPECT_FALSE(resolve(at(path)));
        EXPECT_FALSE(fileExists(at(path)) || folderExists(at(path)));
        EXPECT_THROW(readFile(at(path)), FileNotFound);
        EXPECT_THROW(removeFile(at(path)), FileNotFound);
        EXPECT_THROW(replaceFile(at(path), "new"), FileNotWritable);
        EXPECT_THROW(list(at(path), "*", Entries::Files), FileNotFound);
        EXPECT_EQ(list(at("s"), "*", Entries::FilesAndFolders),
                  (std::vector<std::string>{"a", "b.kmv"}));
        EXPECT_EQ(game.read("s/a"), "a");
        EXPECT_EQ(game.read("s/b.kmv"), "b");
    }
}

TEST(FsysPattern, StarsAndQuestionMarks) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"*", "", true},
        {"*", "anything", true},
        {"*.kmv", "a.kmv", true},
        {"*.kmv", "a.kmvx", false},
        {"*.kmv", "A.KMV", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"*_*.bmp", "x_y.bmp", true},
        {"*_*.bmp", "xy.bmp", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"", "", true},
        {"", "a", false},
    };
    for (const auto& [pattern, name, match] : cases) {
        EXPECT_EQ(matchesPattern(pattern, name), match) << pattern << " / " << name;
    }
}

}  // namespace
}  // namespace vh::fsys
