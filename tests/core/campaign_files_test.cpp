/*
 * Checks how the campaign tables are turned into the editor's comma-separated text file and the
 * game's block file, and read back from the text file. The golden cases fill a CampaignRows,
 * compare both writers' bytes with expected files, then read the text back and require the same
 * rows and the same bytes again. Other tests cover how the reader copes with odd or broken input,
 * which characters each writer refuses, and the folder-level calls sGetCampData, campaignNameTaken
 * and saveCampaign. Each failing folder call must leave the tables and any old files as they were.
 */
#include "data/campaign_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/model.h"
#include "support/file_lines.h"
#include "support/game_folder_test.h"
#include "support/unprivileged.h"

namespace vh {
namespace {

using vh::testing::fileOf;

// What the editor's file carries of the tables: the start record and every row in use.
using Written = std::vector<std::tuple<int, int, CampaignRow>>;
// Always starts with the start record at (0,0), even when it is not in use, then adds each in-use
// row except (0,0) in forEach order. Comparing these lists instead of whole tables ignores rows
// that are never written, such as the row in RowClearedByAStore that holds only a Condition.
Written writtenRows(const CampaignRows& rows) {
    Written written{{0, 0, rows.get(0, 0)}};
    rows.forEach([&written](int e, int r, const CampaignRow& row) {
        if (row.inUse() && (e != 0 || r != 0)) {
            written.emplace_back(e, r, row);
        }
    });
    return written;
}

// Priority, the seventh field, is set to rowNo and Media is left empty. The golden texts bear this
// out: each row's eighth written field (its priority) equals its sixth (its row number).
CampaignRow used(std::string map, std::string scen, std::string condition, int parent, int rowNo,
                 bool enabled, std::string nextMap, std::string nextScen, int nextEntry) {
    return {std::move(map),
            std::move(scen),
            std::move(condition),
            parent,
            rowNo,
            enabled,
            rowNo,
            "",
            std::move(nextMap),
            std::move(nextScen),
            nextEntry};
}

// The RAID campaign, its entries written in reverse order of their numbers.
void fillRaid(CampaignRows& rows) {
    // The expected files list these rows in ascending entry and row order, so the writers do not
    // follow the order of assignment.
    rows.row(4242, 2) =
        used("MAPB", "TWO", "[SCENARIO FAILED]", 1, 2, true, "Campaign--Failure", "", 77);
    rows.row(4242, 1) =
        used("MAPB", "TWO", "[SCENARIO SUCCESSFUL]", 1, 1, true, "Campaign--Success", "", 5531);
    rows.row(1, 4) =
        used("MAPA", "ONE", "[Rescue 2 Hostage FAILED]", 0, 4, false, "MAPA", "ONE", 2210);
    rows.row(1, 3) =
        used("MAPA", "ONE", "[Rescue 2 Hostage SUCCESSFUL]", 0, 3, false, "MAPA", "ONE", 905);
    rows.row(1, 2) =
        used("MAPA", "ONE", "[SCENARIO FAILED]", 0, 2, true, "Campaign--Failure", "", 117);
    rows.row(1, 1) = used("MAPA", "ONE", "[SCENARIO SUCCESSFUL]", 0, 1, true, "MAPB", "TWO", 4242);
    // The start record names the first entry to play: entry 1, which is written in the game file
    // as "[NONE] 1".
    CampaignRow& start = rows.row(0, 0);
    start.Media = "intro";
    start.NextMap = "MAPA";
    start.NextScen = "ONE";
    start.NextEntry = 1;
}

// gtest appends this to each instance's test name, so every case name must be unique and use only
// letters, digits or underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

struct GoldenCase {
    std::string name;
    std::function<void(CampaignRows&)> fill;
    std::string text;  // the editor's file
    std::string game;  // the game's file
    // gtest prints parameters in failure messages through PrintTo; printing only the name keeps
    // the long byte strings out of the output.
    friend void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }
};

// An empty table still writes its start record, with all texts empty, zeros and #FALSE#.
const std::string kEmptyStart = "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"\",\"\",\"\",0";
// Game-file block for a start record whose NextEntry is 1. Positive numbers get a space before and
// after them, while a negative one in NegativeNumbers gets only the trailing space.
const std::string kStartBlock1 = fileOf({" 0 ", "{", "[NONE] 1 ", "}"});

// In the expected game files an entry block holds its number, the scenario name, and one line per
// enabled row: priority, condition, [NONE], then the next entry. The next entry is written as
// [LOSE] when NextMap is Campaign--Failure and [WIN] when it is Campaign--Success. Disabled rows
// and Media appear only in the text file.
std::vector<GoldenCase> goldenCases() {
    return {
        {"EmptyTables", [](CampaignRows&) {}, fileOf({kEmptyStart}),
         fileOf({" 0 ", "{", "[NONE] 0 ", "}"})},
        {"Raid", fillRaid,
         fileOf({
             R"(0,"","","",0,0,#FALSE#,0,"intro","MAPA","ONE",1)",
             R"(1,"MAPA","ONE","[SCENARIO SUCCESSFUL]",0,1,#TRUE#,1,"","MAPB","TWO",4242)",
             R"(1,"MAPA","ONE","[SCENARIO FAILED]",0,2,#TRUE#,2,"","Campaign--Failure","",117)",
             R"(1,"MAPA","ONE","[Rescue 2 Hostage SUCCESSFUL]",0,3,#FALSE#,3,"","MAPA","ONE",905)",
             R"(1,"MAPA","ONE","[Rescue 2 Hostage FAILED]",0,4,#FALSE#,4,"","MAPA","ONE",2210)",
             R"(4242,"MAPB","TWO","[SCENARIO SUCCESSFUL]",1,1,#TRUE#,1,"","Campaign--Success","",5531)",
             R"(4242,"MAPB","TWO","[SCENARIO FAILED]",1,2,#TRUE#,2,"","Campaign--Failure","",77)",
         }),
         fileOf({" 0 ", "{", "[NONE] 1 ", "}", " 1 ", "{", "ONE",
                 "1\t[SCENARIO SUCCESSFUL]\t[NONE]\t4242", "2\t[SCENARIO FAILED]\t[NONE]\t[LOSE]",
                 "}", " 4242 ", "{", "TWO", "1\t[SCENARIO SUCCESSFUL]\t[NONE]\t[WIN]",
                 "2\t[SCENARIO FAILED]\t[NONE]\t[LOSE]", "}"})},
        {"DisabledRowWithAMap",
         [](CampaignRows& rows) {
             // The disabled row 3 still has a NextMap and a NextEntry, yet the expected game file
             // leaves it out and keeps only row 1.
             rows.row(0, 0).NextEntry = 1;
             rows.row(1, 1) = used("M", "S", "[SCENARIO SUCCESSFUL]", 0, 1, true, "M", "S", 12);
             rows.row(1, 3) =
                 used("M", "S", "[Arrest 1 K07 SUCCESSFUL]", 0, 3, false, "M", "S", 13);
         },
         fileOf({R"(0,"","","",0,0,#FALSE#,0,"","","",1)",
                 R"(1,"M","S","[SCENARIO SUCCESSFUL]",0,1,#TRUE#,1,"","M","S",12)",
                 R"(1,"M","S","[Arrest 1 K07 SUCCESSFUL]",0,3,#FALSE#,3,"","M","S",13)"}),
         kStartBlock1 + fileOf({" 1 ", "{", "S", "1\t[SCENARIO SUCCESSFUL]\t[NONE]\t12", "}"})},
        {"RowClearedByAStore",
         [](CampaignRows& rows) {
             // An empty NextMap makes the game file write NextEntry as a plain number, here 0.
             rows.row(0, 0).NextEntry = 1;
             rows.row(1, 1) = used("M", "S", "[SCENARIO SUCCESSFUL]", 0, 1, true, "", "", 0);
             // Cleared past the entry's last row: only its Condition stays.
             rows.row(1, 2).Condition = "[SCENARIO FAILED]";
         },
         fileOf({R"(0,"","","",0,0,#FALSE#,0,"","","",1)",
                 R"(1,"M","S","[SCENARIO SUCCESSFUL]",0,1,#TRUE#,1,"","","",0)"}),
         kStartBlock1 + fileOf({" 1 ", "{", "S", "1\t[SCENARIO SUCCESSFUL]\t[NONE]\t0", "}"})},
        {"MediaTextWithAComma",
         [](CampaignRows& rows) {
             // The comma inside "a,b" stays inside its quotes in the text file, and the game file
             // does not carry Media at all.
             CampaignRow& start = rows.row(0, 0);
             start = {.Media = "a,b", .NextMap = "MAPA", .NextScen = "ONE", .NextEntry = 1};
         },
         fileOf({R"(0,"","","",0,0,#FALSE#,0,"a,b","MAPA","ONE",1)"}), kStartBlock1},
        {"NegativeNumbers",
         [](CampaignRows& rows) {
             // Negative values go through both writers unchanged. The game file's priority column
             // takes Priority (-1), not the parent entry or the row number.
             rows.row(0, 0).NextEntry = -3;
             CampaignRow row = used("M", "S", "[SCENARIO SUCCESSFUL]", -1, 1, true, "", "", -7);
             row.Priority = -1;
             rows.row(2, 1) = row;
         },
         fileOf({R"(0,"","","",0,0,#FALSE#,0,"","","",-3)",
                 R"(2,"M","S","[SCENARIO SUCCESSFUL]",-1,1,#TRUE#,-1,"","","",-7)"}),
         fileOf({" 0 ", "{", "[NONE]-3 ", "}", " 2 ", "{", "S",
                 "-1\t[SCENARIO SUCCESSFUL]\t[NONE]\t-7", "}"})},
        {"EntryWhoseRow1IsNotEnabled",
         [](CampaignRows& rows) {
             // With row 1 disabled, the expected game file holds no " 5 " header, scenario line or
             // closing brace for entry 5; only the enabled row 2's line follows the start block.
             rows.row(0, 0).NextEntry = 1;
             rows.row(5, 1) = used("M", "S", "[SCENARIO SUCCESSFUL]", 0, 1, false, "", "", 6);
             rows.row(5, 2) = used("M", "S", "[SCENARIO FAILED]", 0, 2, true, "", "", 7);
         },
         fileOf({R"(0,"","","",0,0,#FALSE#,0,"","","",1)",
                 R"(5,"M","S","[SCENARIO SUCCESSFUL]",0,1,#FALSE#,1,"","","",6)",
                 R"(5,"M","S","[SCENARIO FAILED]",0,2,#TRUE#,2,"","","",7)"}),
         kStartBlock1 + fileOf({"2\t[SCENARIO FAILED]\t[NONE]\t7"})},
    };
}

class CampaignGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

// Writing a second time from the table that was read back must give identical bytes. This shows
// the text file alone carries everything the game file needs.
TEST_P(CampaignGoldenTest, WritesBothFilesReadsTheEditorsFileBackAndWritesItAgain) {
    const GoldenCase& c = GetParam();
    CampaignRows rows;
    c.fill(rows);
    EXPECT_EQ(sSaveCampText(rows, "C.txt"), c.text);
    EXPECT_EQ(sSaveCampDat(rows, "C.dat"), c.game);

    const CampaignRows readBack = readCampRows(c.text, "C.txt");
    EXPECT_EQ(writtenRows(readBack), writtenRows(rows));
    EXPECT_EQ(sSaveCampText(readBack, "C.txt"), c.text);
    EXPECT_EQ(sSaveCampDat(readBack, "C.dat"), c.game);
}

INSTANTIATE_TEST_SUITE_P(States, CampaignGoldenTest, ::testing::ValuesIn(goldenCases()),
                         caseName<GoldenCase>);

// Not even a start record is created for an empty file, unlike an empty table, which still writes
// one.
TEST(CampaignTextReadTest, AnEmptyFileReadsNoRecord) {
    EXPECT_TRUE(readCampRows("", "C.txt").empty());
}

// Both CR LF and a lone LF end a line, and lines that hold only whitespace are skipped. A second
// record with the same entry and row replaces the first one whole, and a last line with no line
// end is still read.
TEST(CampaignTextReadTest, SkipsBlankLinesTakesLoneLineFeedsAndLetsALaterRecordReplace) {
    const std::string bytes =
        "\r\n"
        "1,\"M\",\"S\",\"first\",0,1,#TRUE#,1,\"\",\"\",\"\",5\n"
        "   \r\n"
        "1,\"M\",\"S\",\"second\",0,1,#FALSE#,1,\"\",\"\",\"\",6";  // no final line end
    const CampaignRows rows = readCampRows(bytes, "C.txt");
    EXPECT_EQ(rows.get(1, 1).Condition, "second");
    EXPECT_FALSE(rows.get(1, 1).Enabled);
    EXPECT_EQ(rows.get(1, 1).NextEntry, 6);
}

// Spaces around fields are dropped, while the space inside the quoted "a, b" is kept. An unquoted
// text is taken as it stands, and an empty unquoted field reads as an empty text.
TEST(CampaignTextReadTest, TakesSpacesAroundFieldsAndTextsWithoutQuotes) {
    const CampaignRows rows =
        readCampRows(R"(2 , MAPA ,"S" , "a, b",0, 3,#TRUE#,1,,"M","",7)", "C.txt");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.get(2, 3).Map, "MAPA");
    EXPECT_EQ(rows.get(2, 3).Condition, "a, b");
    EXPECT_EQ(rows.get(2, 3).RowNo, 3);
    EXPECT_EQ(rows.get(2, 3).Media, "");
}

// The record is stored at (entry field, row-number field). 9999 and 100 are the largest numbers
// the defect cases allow.
TEST(CampaignTextReadTest, PlacesARecordByItsRowNumberField) {
    const CampaignRows rows =
        readCampRows(R"(9999,"M","S","c",0,100,#TRUE#,1,"","","",0)", "C.txt");
    EXPECT_EQ(rows.get(9999, 100).RowNo, 100);
    EXPECT_TRUE(rows.inUse(9999, 100));
}

TEST(CampaignTextWriteTest, RefusesTextsThatTheFilesCannotCarry) {
    // A double quote, CR or LF is refused both in the start record's Media and in a row's
    // scenario, even when that row is disabled.
    for (const std::string text : {"say \"hi\"", "two\r\nlines", "line\nfeed"}) {
        CampaignRows rows;
        rows.row(0, 0).Media = text;
        EXPECT_THROW(sSaveCampText(rows, "C.txt"), TextRefused) << text;
        rows.row(0, 0).Media.clear();
        rows.row(3, 1) = used("M", text, "c", 0, 1, false, "", "", 0);
        EXPECT_THROW(sSaveCampText(rows, "C.txt"), TextRefused) << text;
    }
    // A TAB is fine in the editor's file, and in the game's file only where it is not written.
    CampaignRows rows;
    // The row is disabled, so the game file does not write it and a TAB in its scenario or
    // condition passes both writers.
    rows.row(3, 1) = used("M", "S\tT", "c\td", 0, 1, false, "", "", 0);
    EXPECT_NO_THROW(sSaveCampText(rows, "C.txt"));
    EXPECT_NO_THROW(sSaveCampDat(rows, "C.dat"));
    rows.row(3, 1).Enabled = true;
    try {
        // Enabling the row puts it into the game file. The exception carries the file name exactly
        // as it was passed in.
        sSaveCampDat(rows, "Campaigns\\C.dat");
        ADD_FAILURE() << "a TAB in a written scenario was accepted";
    } catch (const TextRefused& e) {
        EXPECT_EQ(e.file(), "Campaigns\\C.dat");
    }
    rows.row(3, 1).Scen = "S";
    // With the scenario fixed, the TAB left in the condition still gets the row refused.
    EXPECT_THROW(sSaveCampDat(rows, "C.dat"), TextRefused);  // the condition
}

// Each file refuses its own characters wherever they stand in a text, and no other byte.
TEST(CampaignTextWriteTest, FindsARefusedCharacterAnywhereAndOnlyThose) {
    // Reports which writer threw. The row is enabled so that it appears in both files, and the
    // test text goes into both NextMap and Condition.
    const auto refused = [](const std::string& nextMap, const std::string& condition) {
        CampaignRows rows;
        rows.row(3, 1) = used("M", "S", condition, 0, 1, true, nextMap, "", 0);
        bool text = false;
        bool game = false;
        try {
            sSaveCampText(rows, "C.txt");
        } catch (const TextRefused&) {
            text = true;
        }
        try {
            sSaveCampDat(rows, "C.dat");
        } catch (const TextRefused&) {
            game = true;
        }
        return std::pair{text, game};
    };
    // Each character is tried at the start, at the end and in the middle of texts of lengths 1 to
    // 21. Expected: the text file refuses all but TAB, and the game file refuses all but the
    // double quote.
    for (const std::string around : {"", "a", "abcdefghij"}) {
        for (const char c : {'"', '\r', '\n', '\t'}) {
            for (const std::string& text : {c + around, around + c, around + c + around}) {
                const auto [inText, inGame] = refused(text, text);
                EXPECT_EQ(inText, c != '\t') << text.size() << " " << int(c);
                EXPECT_EQ(inGame, c != '"') << text.size() << " " << int(c);
            }
        }
    }
    // Every other byte value from 1 to 255 is packed into one text, which both writers must
    // accept.
    std::string others;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '"' && byte != '\r' && byte != '\n' && byte != '\t') {
            others += static_cast<char>(byte);
        }
    }
    EXPECT_EQ(refused(others, others), (std::pair{false, false}));
}

// --- Reading a campaign from the game folder, and saving it

using CampaignFolderTest = vh::testing::GameFolderTest;

struct DefectCase {
    std::string name;
    std::string bytes;
    // The one-based line number that the FormatError must report.
    int line;
    std::string reason;  // a part of the error's text
    friend void PrintTo(const DefectCase& c, std::ostream* out) { *out << c.name; }
};

class CampaignDefectTest : public CampaignFolderTest,
                           public ::testing::WithParamInterface<DefectCase> {};

// The tables hold the Raid campaign before the read, so a read that writes part of the data and
// then fails would be caught. The error names the file in the game's spelling,
// ScenShell\Data\Campaigns, even though the disk spells it scenshell/DATA/campaigns.
TEST_P(CampaignDefectTest, GivesAFormatErrorAtItsLineAndLeavesTheTablesAsTheyWere) {
    const DefectCase& c = GetParam();
    game.write("scenshell/DATA/campaigns/BAD.txt", c.bytes);
    fillRaid(model.gCampRows);
    const CampaignRows before = model.gCampRows;
    try {
        sGetCampData(model, "BAD");
        ADD_FAILURE() << "the defective file was read";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.file(), "ScenShell\\Data\\Campaigns\\BAD.txt");
        EXPECT_EQ(e.line(), c.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(model.gCampRows, before);
}

const std::string kGood = R"(1,"M","S","c",0,1,#TRUE#,1,"","","",5)";
std::string after2Good(std::string_view bad) {
    return fileOf({kGood, R"(1,"M","S","c",0,2,#TRUE#,2,"","","",6)"}) + std::string(bad) + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Files, CampaignDefectTest,
    ::testing::Values(
        DefectCase{"ElevenFields", fileOf({R"(1,"M","S","c",0,1,#TRUE#,1,"","","")"}), 1,
                   "11 fields"},
        DefectCase{"ThirteenFields", fileOf({kGood + ","}), 1, "13 fields"},
        DefectCase{"UnterminatedQuote", after2Good(R"(1,"M","S","c",0,1,#TRUE#,1,"","","no end,5)"),
                   3, "no closing double quote"},
        DefectCase{"TextAfterClosingQuote", fileOf({R"(1,"M"x,"S","c",0,1,#TRUE#,1,"","","",5)"}),
                   1, "followed by"},
        DefectCase{"QuoteInsideText", fileOf({R"(1,"M","say "hi"","c",0,1,#TRUE#,1,"","","",5)"}),
                   1, "followed by"},
        DefectCase{"NumberNotAnInteger", fileOf({R"(1,"M","S","c",0,1,#TRUE#,1.5,"","","",5)"}), 1,
                   "priority \"1.5\""},
        DefectCase{"NumberIsText", fileOf({R"(x,"M","S","c",0,1,#TRUE#,1,"","","",5)"}), 1,
                   "entry number \"x\""},
        DefectCase{"NumberQuoted", fileOf({R"(1,"M","S","c",0,1,#TRUE#,"1","","","",5)"}), 1,
                   "priority \"1\""},
        DefectCase{"EmptyNumber", fileOf({R"(1,"M","S","c",,1,#TRUE#,1,"","","",5)"}), 1,
                   "parent entry \"\""},
        DefectCase{"NumberAbove32767", fileOf({R"(1,"M","S","c",0,1,#TRUE#,1,"","","",32768)"}), 1,
                   "next entry \"32768\""},
        DefectCase{"NumberBelowMinus32768",
                   fileOf({R"(1,"M","S","c",-32769,1,#TRUE#,1,"","","",5)"}), 1,
                   "parent entry \"-32769\""},
        DefectCase{"FlagNeitherTrueNorFalse", fileOf({R"(1,"M","S","c",0,1,TRUE,1,"","","",5)"}), 1,
                   "flag \"TRUE\""},
        DefectCase{"EntryAbove9999", after2Good(R"(10000,"M","S","c",0,1,#TRUE#,1,"","","",5)"), 3,
                   "entry number 10000"},
        DefectCase{"EntryBelow0", fileOf({R"(-1,"M","S","c",0,1,#TRUE#,1,"","","",5)"}), 1,
                   "entry number -1"},
        DefectCase{"RowAbove100", fileOf({R"(1,"M","S","c",0,101,#TRUE#,1,"","","",5)"}), 1,
                   "row number 101"},
        DefectCase{"RowBelow0", fileOf({R"(1,"M","S","c",0,-1,#TRUE#,1,"","","",5)"}), 1,
                   "row number -1"},
        DefectCase{"EndsInsideARecord", fileOf({kGood, ""}) + R"(1,"M","S","c",0,2)", 3,
                   "line 3, a campaign record, stops after 6 of its 12 fields"},
        DefectCase{"EndsInsideAText", fileOf({kGood}) + R"(1,"M","S)", 2,
                   "line 2, a campaign record, stops inside a text"}),
    caseName<DefectCase>);

TEST_F(CampaignFolderTest, EditReadsTheCampaignIntoTheTables) {
    CampaignRows raid;
    fillRaid(raid);
    // The file is made by the writer itself, so this test checks the folder lookup and the reset
    // of the tables, not the text format.
    game.write("scenshell/DATA/campaigns/RAID.txt", sSaveCampText(raid, "RAID.txt"));
    // What an earlier campaign, opened and cancelled, left in the tables.
    model.gCampRows.row(7, 5).Map = "OLD";
    model.gCampEntry.gObjVerb[3] = "Rescue";
    model.gCampEntry.gCurEntry = 7;
    // Reading replaces the whole table and clears the gCampEntry state left from earlier, such as
    // gObjVerb and gCurEntry.
    sGetCampData(model, "raid");  // the file is found whatever its letter case
    EXPECT_EQ(model.gCampRows, raid) << "nothing of the earlier campaign stays";
    EXPECT_EQ(model.gCampEntry.gObjVerb[3], "");
    EXPECT_EQ(model.gCampEntry.gCurEntry, 0);

    model.gCampEntry.gCurEntry = 7;
    // A missing file raises FileNotFound before anything in the model is changed.
    EXPECT_THROW(sGetCampData(model, "NONE"), FileNotFound);
    EXPECT_EQ(model.gCampRows, raid);
    EXPECT_EQ(model.gCampEntry.gCurEntry, 7) << "a file that is not read changes nothing";
}

// A name is taken when a file in the editor's campaign folder, with only its last extension
// removed, matches it ignoring letter case, whatever that extension is. A .DAT file in the game's
// Campaigns folder also takes its name. "A" is free next to "A.B.txt", and the empty name is free
// even next to ".txt".
TEST_F(CampaignFolderTest, ANameIsTakenByAnyFileOfTheFolderOrByTheGamesCampaignFile) {
    for (const char* file : {"ALPHA.txt", "NOTES.doc", "A.B.txt", ".txt", "LONG.NAME.txt"}) {
        game.write(std::string("scenshell/DATA/campaigns/") + file, "");
    }
    game.write("campaigns/Legacy.DAT", " 0 \r\n");
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ALPHA", true},  {"alpha", true},  {"ALPHA2", false}, {"NOTES", true},
        {"A.B", true},    {"A", false},     {"", false},       {"LONG.NAME", true},
        {"LEGACY", true}, {"legacy", true}, {"NEW ONE", false}};
    for (const auto& [name, taken] : cases) {
        EXPECT_EQ(campaignNameTaken(model, name), taken) << '"' << name << '"';
    }
    // Without the editor's folder the check raises FileNotFound naming that folder's full path.
    std::filesystem::remove_all(game.path() / "scenshell/DATA/campaigns");
    testing::expectFileNotFound([&] { campaignNameTaken(model, "ALPHA"); },
                                game.str() + "\\ScenShell\\Data\\Campaigns");
}

// A campaign name that would climb out of the campaign folders is refused before any file is
// touched.
TEST_F(CampaignFolderTest, ANameThatLeavesItsFolderIsRefused) {
    game.write("scenshell/x.txt", "not a campaign");
    // This read fails before the campaign tables are filled, so the fillRaid below starts from
    // untouched tables.
    EXPECT_THROW(sGetCampData(model, "..\\..\\x"), PathOutsideFolder);
    fillRaid(model.gCampRows);
    model.gCampaign.gCampaignName = "..\\..\\x";
    try {
        saveCampaign(model);
        ADD_FAILURE() << "saved outside the campaign folders";
    } catch (const PathOutsideFolder& e) {
        // The error reports the path as it was built, with the ".." parts not resolved.
        EXPECT_EQ(e.file(), "ScenShell\\Data\\Campaigns\\..\\..\\x.txt");
    }
    EXPECT_EQ(game.read("scenshell/x.txt"), "not a campaign");
    EXPECT_FALSE(game.exists("x.dat"));
    EXPECT_FALSE(model.gCampRows.empty());
}

TEST_F(CampaignFolderTest, SaveWritesBothFilesThenErasesTheCampaign) {
    fillRaid(model.gCampRows);
    model.gCampaign.gCampaignName = "RAID";
    model.gCampaign.gEditingCampaign = true;
    model.gCampEntry.gCurEntry = 4242;
    CampaignRows raid;
    fillRaid(raid);
    game.write("scenshell/DATA/campaigns/RAID.txt", "old");

    // The old "RAID.txt" bytes are replaced. The file-name argument passed to the writers below
    // only matters in error messages.
    saveCampaign(model);

    EXPECT_EQ(game.read("scenshell/DATA/campaigns/RAID.txt"), sSaveCampText(raid, ""));
    EXPECT_EQ(game.read("campaigns/RAID.dat"), sSaveCampDat(raid, ""));
    // A good save erases the tables, the campaign name, the editing flag and the current entry.
    EXPECT_TRUE(model.gCampRows.empty());
    EXPECT_EQ(model.gCampaign.gCampaignName, "");
    EXPECT_FALSE(model.gCampaign.gEditingCampaign);
    EXPECT_EQ(model.gCampEntry.gCurEntry, 0);
}

// Every case starts from the Raid tables and old bytes in both files, so any partial write or
// erase shows up.
class CampaignSaveFailureTest : public CampaignFolderTest {
  protected:
    CampaignSaveFailureTest() {
        fillRaid(model.gCampRows);
        model.gCampaign.gCampaignName = "RAID";
        writeOldFiles();
    }
    void writeOldFiles() {
        game.write("scenshell/DATA/campaigns/RAID.txt", "old text");
        game.write("campaigns/RAID.dat", "old game");
    }
    // The save failed and erased nothing.
    void expectTablesKept() {
        CampaignRows raid;
        fillRaid(raid);
        EXPECT_EQ(model.gCampRows, raid);
        EXPECT_EQ(model.gCampaign.gCampaignName, "RAID");
    }
    void expectFilesKept() {
        EXPECT_EQ(game.read("scenshell/DATA/campaigns/RAID.txt"), "old text");
        EXPECT_EQ(game.read("campaigns/RAID.dat"), "old game");
    }
};

TEST_F(CampaignSaveFailureTest, AMissingFolderIsNamedAndNeitherFileIsWritten) {
    struct MissingFolder {
        std::string onDisk;  // as the disk spells it
        std::string named;   // as the error names it
        std::string otherFile;
        std::string otherBytes;
    };
    // Each folder is removed in turn. The other file keeping its old bytes shows neither file is
    // written until both folders are found.
    for (const MissingFolder& m : {
             MissingFolder{"campaigns", "Campaigns", "scenshell/DATA/campaigns/RAID.txt",
                           "old text"},
             MissingFolder{"scenshell/DATA/campaigns", "ScenShell\\Data\\Campaigns",
                           "campaigns/RAID.dat", "old game"},
         }) {
        SCOPED_TRACE(m.onDisk);
        std::filesystem::remove_all(game.path() / m.onDisk);
        try {
            saveCampaign(model);
            ADD_FAILURE() << "saved without the folder";
        } catch (const FileNotFound& e) {
            EXPECT_EQ(e.file(), m.named);
        }
        expectTablesKept();
        EXPECT_EQ(game.read(m.otherFile), m.otherBytes);
        EXPECT_FALSE(game.exists(m.onDisk));  // the program creates no folder
        // Puts the old files back for the next case.
        writeOldFiles();
    }
}

// The game's file cannot be written (its folder or the file itself is read-only): the editor's
// file, which would have been replaced first, keeps its old bytes too. Run as a user without
// root's rights, whom permissions bind.
TEST_F(CampaignSaveFailureTest, AGameFileTheUserMayNotWriteLeavesBothOldFilesWhole) {
    using std::filesystem::perms;
    struct Case {
        const char* name;
        perms gameFile;
        perms gameFolder;
    };
    const std::vector<Case> cases = {
        {"a read-only Campaigns folder", perms(0666), perms(0555)},
        {"a read-only game file", perms(0444), perms(0777)},
    };
    // The parents are made traversable and the editor's folder writable, so only the game file or
    // its folder can make the save fail.
    for (const char* folder : {"", "scenshell", "scenshell/DATA"}) {
        testing::setMode(game.path() / folder, perms(0755));
    }
    testing::setMode(game.path() / "scenshell/DATA/campaigns", perms(0777));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeOldFiles();
        testing::setMode(game.path() / "scenshell/DATA/campaigns/RAID.txt", perms(0666));
        testing::setMode(game.path() / "campaigns/RAID.dat", c.gameFile);
        testing::setMode(game.path() / "campaigns", c.gameFolder);
        // The returned value is empty when no unprivileged user can be had. Otherwise 0 means
        // FileNotWritable named the game file, 1 means the save went through, and 2 means another
        // file was named.
        const auto result = testing::runUnprivileged([&] {
            try {
                saveCampaign(model);
                return 1;
            } catch (const FileNotWritable& e) {
                return e.file() == "Campaigns\\RAID.dat" ? 0 : 2;
            }
        });
        // Restored before any check or skip so that the fixture can still read and clean up the
        // folder.
        testing::setMode(game.path() / "campaigns", perms(0755));
        if (!result) {
            GTEST_SKIP() << "no user without root's rights over files can be had here";
        }
        EXPECT_EQ(*result, 0);
        expectFilesKept();
        // Nothing but RAID.txt is left in the editor's folder after the failed save.
        EXPECT_EQ(fsys::list(game.str() + "\\ScenShell\\Data\\Campaigns", "*",
                             fsys::Entries::FilesAndFolders),
                  std::vector<std::string>{"RAID.txt"});
    }
}

TEST_F(CampaignSaveFailureTest, ARefusedTextWritesNeitherFile) {
    model.gCampRows.row(0, 0).Media = "say \"hi\"";
    EXPECT_THROW(saveCampaign(model), TextRefused);
    // Undoes the test's own change so the tables can be compared with a fresh Raid table.
    model.gCampRows.row(0, 0).Media = "intro";
    expectTablesKept();
    expectFilesKept();
}

TEST_F(CampaignSaveFailureTest, AGameFileThatCannotBeWrittenErasesNothing) {
    std::filesystem::remove(game.path() / "campaigns/RAID.dat");
    // A folder at the .dat path cannot be opened as a file, so the save fails with FileNotWritable
    // after the text is accepted.
    game.mkdir("campaigns/RAID.dat");  // a folder in the file's place
    try {
        saveCampaign(model);
        ADD_FAILURE() << "saved over a folder";
    } catch (const FileNotWritable& e) {
        EXPECT_EQ(e.file(), "Campaigns\\RAID.dat");
    }
    expectTablesKept();
}

}  // namespace
}  // namespace vh
