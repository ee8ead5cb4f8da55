/*
 * Checks how gun list files are parsed and loaded. gunsOf reduces a Table<GunEntry> to pairs of id
 * and description for comparison. The Cases table runs parseGunList over byte strings for the
 * primary or the secondary list, covering the rules for section lines, comments and the end of the
 * list. The load tests write guns.dat and sec_guns.dat in differing letter case under a temporary
 * game folder. They check that sLoadPriGuns and sLoadSecGuns replace and return the model's
 * tables, and that a missing file leaves its table as it was.
 */
#include "data/gun_lists.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/errors.h"
#include "data/fsys.h"
#include "support/file_lines.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using testing::fileOf;

using Gun = std::pair<std::string, std::string>;  // id, description

std::vector<Gun> gunsOf(const Table<GunEntry>& guns) {
    std::vector<Gun> out;
    for (const auto& g : guns) {
        out.emplace_back(g.Id, g.Desc);
    }
    return out;
}

// The last four cases give no guns, so guns stays an empty vector and those cases expect nothing
// parsed.
struct GunCase {
    std::string what;
    GunList list;
    std::string bytes;
    std::vector<Gun> guns;
};

// Here "  m4\tColt \tM4 carbine \t" gives id m4 and description "Colt  M4 carbine". The ends are
// trimmed, and the inner TAB becomes a space next to the one already there.
TEST(parseGunList, Cases) {
    const std::vector<GunCase> cases = {
        {"two guns",
         GunList::Primary,
         fileOf({"PriGuns", "{", "m4 Assault rifle", "p90 SMG", "}"}),
         {{"m4", "Assault rifle"}, {"p90", "SMG"}}},
        {"the secondary section line",
         GunList::Secondary,
         fileOf({"SecGuns", "{", "glock Pistol", "}"}),
         {{"glock", "Pistol"}}},
        {"a line of one word is both id and description",
         GunList::Primary,
         fileOf({"PriGuns", "X", "}"}),
         {{"X", "X"}}},
        {"an id, a TAB and a description of several words",
         GunList::Primary,
         fileOf({"PriGuns", "  m4\tColt \tM4 carbine \t"}),
         {{"m4", "Colt  M4 carbine"}}},
        {"a comment right before } makes no gun }",
         GunList::Primary,
         fileOf({"PriGuns", "{", "a A", "// last", "}", "b B"}),
         {{"a", "A"}}},
        {"a comment line holding } ends the list too",
         GunList::Primary,
         fileOf({"PriGuns", "{", "a A", "{ b } // old", "c C"}),
         {{"a", "A"}}},
        {"a description holding } ends the list at its line",
         GunList::Primary,
         fileOf({"PriGuns", "a A", "b Curly}", "c C"}),
         {{"a", "A"}}},
        {"lines holding { or // are comments",
         GunList::Primary,
         fileOf({"PriGuns", "{", "a x{y", "b see //here", "c C", "}"}),
         {{"c", "C"}}},
        {"comments before the section line are skipped",
         GunList::Secondary,
         fileOf({"// secondary guns", "{ not yet", "SecGuns", "{", "s S", "}"}),
         {{"s", "S"}}},
        {"lines empty after trimming are no guns",
         GunList::Primary,
         fileOf({"PriGuns", "", "  \t ", "a A", "   "}),
         {{"a", "A"}}},
        {"without } the file is read to its end, trailing comments too",
         GunList::Primary,
         "PriGuns\na A\nb B\n// end\n{",
         {{"a", "A"}, {"b", "B"}}},
        {"a section line with a trailing space", GunList::Primary, fileOf({"PriGuns ", "a A"})},
        {"the other list's section line", GunList::Primary, fileOf({"SecGuns", "a A"})},
        {"the section line after other text", GunList::Primary, fileOf({"guns", "PriGuns", "a A"})},
        {"only comments", GunList::Primary, fileOf({"{", "//"})},
        {"an empty file", GunList::Secondary, ""},
    };
    // Each case's what is printed when its guns differ.
    for (const auto& c : cases) {
        EXPECT_EQ(gunsOf(parseGunList(c.bytes, c.list)), c.guns) << c.what;
    }
}

using GunListLoad = testing::GameFolderTest;

TEST_F(GunListLoad, EachListReplacesItsTableAndReturnsIt) {
    game.write("scenshell/DATA/GUNS.DAT", fileOf({"PriGuns", "{", "m4 Rifle", "mp5 SMG", "}"}));
    game.write("scenshell/DATA/sec_guns.dat", fileOf({"SecGuns", "{", "usp Pistol", "}"}));
    // Three stale entries outnumber the two guns in the file, so any old row left after the load
    // would show.
    model.gPriGuns.add({"stale", "Stale"});
    model.gPriGuns.add({"stale2", "Stale"});
    model.gPriGuns.add({"stale3", "Stale"});

    // Each load returns a reference to the model's own table for its list.
    EXPECT_EQ(&sLoadPriGuns(model), &model.gPriGuns);
    EXPECT_EQ(&sLoadSecGuns(model), &model.gSecGuns);
    EXPECT_EQ(gunsOf(model.gPriGuns), (std::vector<Gun>{{"m4", "Rifle"}, {"mp5", "SMG"}}));
    EXPECT_EQ(gunsOf(model.gSecGuns), (std::vector<Gun>{{"usp", "Pistol"}}));
}

TEST_F(GunListLoad, MissingFileIsNamedFromTheGameFolderAndChangesNothing) {
    // The file is in lower case and has no braces; as the Cases table shows, the list then runs to
    // the end of the file.
    game.write("scenshell/DATA/guns.dat", fileOf({"PriGuns", "m4 Rifle"}));
    model.gSecGuns.add({"old", "Old"});
    EXPECT_EQ(gunsOf(sLoadPriGuns(model)), (std::vector<Gun>{{"m4", "Rifle"}}));
    // The missing file is named relative to the game folder, with the letter case the code asks
    // for.
    testing::expectFileNotFound([&] { sLoadSecGuns(model); }, "ScenShell\\Data\\sec_guns.dat");
    // Unlike a failed cell group load, which empties its table, the failed secondary load keeps
    // the old entry.
    EXPECT_EQ(gunsOf(model.gSecGuns), (std::vector<Gun>{{"old", "Old"}}));
}

}  // namespace
}  // namespace vh
