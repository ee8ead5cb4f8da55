/*
 * Tests for reading the characters catalogue. sGetCharClass takes a skin's class from its text
 * before the first underscore. parseCatalogue splits the file into entries and into suspect and
 * hostage name lists by class: BG, TA and BF go to suspects; PR, FH and MH go to hostages. It also
 * fixes how words, comment lines, } and the mandatory first line are handled. sReadCharDat loads
 * the game folder's file into the model, replacing earlier contents, and reports a missing file by
 * its path.
 */
#include "data/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/errors.h"
#include "data/fsys.h"
#include "support/file_lines.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using testing::fileOf;

using Row = std::array<std::string, 4>;  // key, skin, class, name

// Flattens entries into key, skin, class, name arrays, so a whole table can be compared in one
// expectation.
std::vector<Row> rowsOf(const Table<CatalogueEntry>& entries) {
    std::vector<Row> rows;
    for (const auto& e : entries) {
        rows.push_back({e.Key, e.Skin, e.Class, e.Name});
    }
    return rows;
}

std::vector<std::string> namesOf(const Table<std::string>& names) {
    return names.items();
}

TEST(sGetCharClass, TextBeforeTheFirstUnderscoreLessItsLastCharacter) {
    // "ABCD_E_F" keeps "ABCD" before the first underscore and drops its last character, giving
    // "ABC". "B_x" leaves "" after the drop, as do a leading underscore, a skin with no underscore
    // and an empty skin.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"BGa_01", "BG"}, {"MHx_", "MH"}, {"ABCD_E_F", "ABC"},  {"PRq_a_b", "PR"},
        {"B_x", ""},      {"_BGa", ""},   {"NoUnderscore", ""}, {"", ""},
        {"bga_01", "bg"},  // classes are compared exactly, so this one is on neither side
    };
    for (const auto& [skin, cls] : cases) {
        EXPECT_EQ(sGetCharClass(skin), cls) << skin;
    }
}

struct CatalogueCase {
    std::string what;
    std::string bytes;
    std::vector<Row> entries;
    std::vector<std::string> suspects;
    std::vector<std::string> hostages;
};

TEST(parseCatalogue, Cases) {
    // The last five cases give no entries or name lists: the first line must be exactly
    // "Characters", with no trailing space, no other letter case and no line before it.
    const std::vector<CatalogueCase> cases = {
        {"a suspect, a hostage and one of neither side",
         fileOf({"Characters", "{", "k1 a b c d e BGa_1 x Big Tony", "k2 a b c d e MHb_1 x Mary",
                 "k3 a b c d e XYz_1 x Nobody", "}"}),
         {{"k1", "BGa_1", "BG", "Big Tony"},
          {"k2", "MHb_1", "MH", "Mary"},
          {"k3", "XYz_1", "XY", "Nobody"}},
         {"Big Tony"},
         {"Mary"}},
        {"every side class; the name lists keep file order and duplicates",
         fileOf({"Characters", "{", "a 2 3 4 5 6 BGx_1 8 One", "b 2 3 4 5 6 PRx_1 8 Two",
                 "c 2 3 4 5 6 TAx_1 8 One", "d 2 3 4 5 6 FHx_1 8 Four", "e 2 3 4 5 6 BFx_1 8 Five",
                 "f 2 3 4 5 6 MHx_1 8 Two", "}"}),
         {{"a", "BGx_1", "BG", "One"},
          {"b", "PRx_1", "PR", "Two"},
          {"c", "TAx_1", "TA", "One"},
          {"d", "FHx_1", "FH", "Four"},
          {"e", "BFx_1", "BF", "Five"},
          {"f", "MHx_1", "MH", "Two"}},
         {"One", "One", "Five"},
         {"Two", "Four", "Two"}},
        {"ten words: the name keeps the spaces between words 9 and 10",
         fileOf({"Characters", "k 2 3 4 5 6 BGa_1 8 John   Smith  "}),
         {{"k", "BGa_1", "BG", "John   Smith"}},
         {"John   Smith"},
         {}},
        {"eight words: word 8 is the name",
         fileOf({"Characters", "k 2 3 4 5 6 MHa_1 Eight"}),
         {{"k", "MHa_1", "MH", "Eight"}},
         {},
         {"Eight"}},
        {"five words: word 5 stands for words 6 to 8, the skin and the name",
         fileOf({"Characters", "k 2 3 4 BGq_5"}),
         {{"k", "BGq_5", "BG", "BGq_5"}},
         {"BGq_5"},
         {}},
        {"TABs separate words like spaces; spaces around the line go",
         fileOf({"Characters", "  k\t2\t3 4 5\t\t6 BGa_1\t8\tTab \tMan\t "}),
         {{"k", "BGa_1", "BG", "Tab  Man"}},
         {"Tab  Man"},
         {}},
        {"comment lines are skipped; one right before } does not keep } from ending the list",
         fileOf({"Characters", "{", "// first", "k1 2 3 4 5 6 BGa_1 8 A", "x{y", "not // here",
                 "k2 2 3 4 5 6 BGa_1 8 B", "//", "}", "k3 2 3 4 5 6 BGa_1 8 After"}),
         {{"k1", "BGa_1", "BG", "A"}, {"k2", "BGa_1", "BG", "B"}},
         {"A", "B"},
         {}},
        {"a comment line holding } ends the catalogue too",
         fileOf({"Characters", "{", "k1 2 3 4 5 6 BGa_1 8 A", "// end of list }",
                 "k2 2 3 4 5 6 BGa_1 8 After"}),
         {{"k1", "BGa_1", "BG", "A"}},
         {"A"},
         {}},
        {"a name holding } ends the catalogue at its line",
         fileOf({"Characters", "k1 2 3 4 5 6 BGa_1 8 A", "k2 2 3 4 5 6 BGa_1 8 Curly}",
                 "k3 2 3 4 5 6 BGa_1 8 C"}),
         {{"k1", "BGa_1", "BG", "A"}},
         {"A"},
         {}},
        {"lines empty after trimming are no entries and end nothing",
         fileOf({"Characters", "", "   ", "\t \t", "k 2 3 4 5 6 MHa_1 8 Late", ""}),
         {{"k", "MHa_1", "MH", "Late"}},
         {},
         {"Late"}},
        {"without a } line the file is read to its end, lone LF line ends too",
         "Characters\nk1 2 3 4 5 6 BGa_1 8 A\r\nk2 2 3 4 5 6 MHa_1 8 B",
         {{"k1", "BGa_1", "BG", "A"}, {"k2", "MHa_1", "MH", "B"}},
         {"A"},
         {"B"}},
        {"a first line with a trailing space", fileOf({"Characters ", "k 2 3 4 5 6 BGa_1 8 A"})},
        {"a comment before the first line", fileOf({"{", "Characters", "k 2 3 4 5 6 BGa_1 8 A"})},
        {"another letter case", fileOf({"characters", "k 2 3 4 5 6 BGa_1 8 A"})},
        {"an empty file", ""},
        {"only the first line", "Characters"},
    };
    // Each case is checked on all three outputs, with its description as the failure message.
    for (const auto& c : cases) {
        const Catalogue catalogue = parseCatalogue(c.bytes);
        EXPECT_EQ(rowsOf(catalogue.entries), c.entries) << c.what;
        EXPECT_EQ(namesOf(catalogue.suspectNames), c.suspects) << c.what;
        EXPECT_EQ(namesOf(catalogue.hostageNames), c.hostages) << c.what;
    }
}

TEST(parseCatalogue, SkinWithoutClassStaysInTheCatalogueOnNeitherSide) {
    const Catalogue catalogue =
        parseCatalogue(fsys::readFile(VORNHOLD_FIXTURES "/catalogue_skin_without_underscore.dat"));
    // Skins whose class comes out empty keep their entries, with an empty class, but their names
    // join neither list.
    EXPECT_EQ(rowsOf(catalogue.entries), (std::vector<Row>{{"plain", "Skinless", "", "Plain Jane"},
                                                           {"lead", "_BGa", "", "Lead Score"},
                                                           {"ok", "BGa_1", "BG", "Okay"}}));
    EXPECT_EQ(namesOf(catalogue.suspectNames), std::vector<std::string>{"Okay"});
    EXPECT_TRUE(catalogue.hostageNames.empty());
}

using CatalogueLoad = testing::GameFolderTest;

TEST_F(CatalogueLoad, FillsTheCatalogueAndReplacesWhatAnEarlierReadLeft) {
    model.gCatalogue.add({"old", "BGa_1", "BG", "Old"});
    model.gSuspectNames.add("Old");
    model.gHostageNames.add("Old");
    game.write("scenshell/DATA/characters.dat",
               fileOf({"Characters", "{", "k 2 3 4 5 6 MHa_1 8 New", "}"}));
    // Reading again replaces the earlier entries and both name lists rather than adding to them.
    // The suspect list ends up empty because the only new class is MH.
    sReadCharDat(model);
    EXPECT_EQ(rowsOf(model.gCatalogue), (std::vector<Row>{{"k", "MHa_1", "MH", "New"}}));
    EXPECT_TRUE(model.gSuspectNames.empty());
    EXPECT_EQ(namesOf(model.gHostageNames), std::vector<std::string>{"New"});
}

TEST_F(CatalogueLoad, MissingFileIsNamedFromTheGameFolderAndChangesNothing) {
    model.gCatalogue.add({"old", "BGa_1", "BG", "Old"});
    // The failure must name the file by its path inside the game folder, and the catalogue keeps
    // its single earlier entry.
    testing::expectFileNotFound([&] { sReadCharDat(model); }, "ScenShell\\Data\\characters.dat");
    EXPECT_EQ(model.gCatalogue.count(), 1u);
}

}  // namespace
}  // namespace vh
