// The demo game folder as the build writes it: every file the windows ask for is there, found
// the way the editor finds it; the files follow their formats; regenerating keeps what the
// user saved. The generator runs as the build runs it, into temporary folders.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/campaign_files.h"
#include "data/catalogue.h"
#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/gun_lists.h"
#include "data/map_list.h"
#include "data/model.h"
#include "data/scenario_file.h"
#include "data/text.h"
#include "demo_files.h"
#include "demo_generator.h"
#include "demo_world.h"
#include "support/temp_folder.h"
#include "ui/button_designs.h"
#include "ui/look.h"

namespace vh {
namespace {

using testing::runGenerator;
using testing::TempFolder;

// Turns a test folder into the QString that the generator takes as its one argument.
QString native(const TempFolder& folder) {
    return QString::fromStdString(folder.str());
}

// The demo game, generated once for the tests that only look at it.
class DemoGame : public ::testing::Test {
  protected:
    // Runs the generator once for the whole suite and only stores its exit code. Each test then
    // fails in its own SetUp with a clear message, instead of the suite stopping here. The folder
    // has to exist before runGenerator is given its path.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        exitCode_ = runGenerator({native(*folder_)});
    }
    // Releases the suite's folder after the last test of the suite has run.
    static void TearDownTestSuite() { folder_.reset(); }

    // A fatal assertion in SetUp skips the test body, so no test reads a half-written game. Each
    // test gets a fresh model_, with its folders set from the generated game's root.
    void SetUp() override {
        ASSERT_EQ(exitCode_, 0) << "demo-game failed";
        model_.setFolders(folder_->str());
    }

    // Reads the whole file as raw bytes, so comparisons see every CR, tab and padding byte.
    static std::string bytes(const std::string& path) { return fsys::readFile(path); }

    // Shared by every test of the suite: created in SetUpTestSuite and reset in TearDownTestSuite.
    static std::unique_ptr<TempFolder> folder_;
    // Starts at -1, so a suite whose generator never ran still fails every test in SetUp.
    static int exitCode_;
    Model model_;
    // The content the generator is expected to have written, rebuilt for each test from
    // demoWorld().
    const demo::World world_ = demo::demoWorld();
};
std::unique_ptr<TempFolder> DemoGame::folder_;
int DemoGame::exitCode_ = -1;

// --- Every name the windows ask for ----------------------------------------------------------

TEST_F(DemoGame, HoldsEveryPictureTheWindowsLoadByName) {
    // The art directories end in a separator, so subfolder names are appended directly. The
    // doubled-separator cases below rely on this.
    const std::string ce = model_.gScenShellDir + "Ce\\";
    const std::vector<std::string> four = {"1", "2", "3", "4"};
    std::vector<std::string> paths = {
        model_.gMissionsArtDir + "Scn_MISSION_background.bmp",
        model_.gEntitiesArtDir + "Scn_ENTITIES_background.bmp",
        ce + "CE_Main_background.bmp",
        ce + "CE_Setup_background.bmp",
        // Names that the windows spell in another letter case than the files.
        model_.gMissionsArtDir + "Scn_edit_button1.bmp",
        model_.gMissionsArtDir + "Scn_cancel_button4.bmp",
        model_.gEntitiesArtDir + "up_Arrow_down.bmp",
        // Paths built with a doubled separator.
        model_.gEntitiesArtDir + "\\lock.bmp",
        model_.gEntitiesArtDir + "\\open.bmp",
        model_.gEntitiesArtDir + "Scn_radio_button1.bmp",
        model_.gEntitiesArtDir + "Scn_radio_button2.bmp",
        model_.gScenShellDir + "Estab\\missionmod.bmp",
        ui::programIconPath(model_),
    };
    // Adds one path for every base and suffix pair in folder. For example, {"Up_Arrow_",
    // "Down_Arrow_"} with {"up", "flyby", "down"} adds six paths, from Up_Arrow_up.bmp to
    // Down_Arrow_down.bmp.
    const auto addFaces = [&](const std::string& folder, const std::vector<std::string>& bases,
                              const std::vector<std::string>& suffixes) {
        for (const auto& base : bases) {
            for (const auto& suffix : suffixes) {
                paths.push_back(folder + base + suffix + ".bmp");
            }
        }
    };
    // These eight families have four numbered faces, so this call adds 32 paths.
    addFaces(model_.gMissionsArtDir,
             {"Scn_entity_button", "Scn_new_button", "Scn_save_button", "Scn_EDIT_button",
              "Scn_delete_button", "Scn_CANCEL_button", "Scn_left_arrow", "Scn_right_arrow"},
             four);
    // Families with three numbered faces and no fourth file.
    addFaces(model_.gMissionsArtDir, {"CE_Cpn_button", "Scn_quit_button", "Scn_mission_button"},
             {"1", "2", "3"});
    addFaces(model_.gEntitiesArtDir, {"Up_Arrow_", "Down_Arrow_"}, {"up", "flyby", "down"});
    addFaces(model_.gEntitiesArtDir, {"Scn_all_button", "Scn_none_button"}, {"1", "2", "3"});
    addFaces(model_.gScenShellDir, {"Scn_OK_button", "Scn_Cancel_button"}, {"1", "2", "3"});
    addFaces(ce, {"CE_Setup_button"}, {"1", "2", "3"});
    // Checks every path and reports each missing one relative to the game folder, so one run lists
    // all the gaps.
    for (const std::string& path : paths) {
        EXPECT_TRUE(fsys::fileExists(path)) << model_.gameRelative(path);
    }
    // The dialogs' Cancel is its own file, not the main window's.
    EXPECT_NE(bytes(model_.gScenShellDir + "Scn_Cancel_button1.bmp"),
              bytes(model_.gMissionsArtDir + "Scn_CANCEL_button1.bmp"));
}

// Every face of the 39 picture buttons, as the buttons build their paths.
TEST_F(DemoGame, HoldsEveryFaceOfEveryPictureButton) {
    // Builds each button's Family exactly as the buttons do, so the path tested is the path the
    // button will load.
    for (const ui::ButtonDesign* design : ui::buttons::kAll) {
        const ui::Family family{ui::artFolder(model_, design->folder), std::string(design->base),
                                design->kind, design->hasDisabledFace,
                                std::string(design->pressedBase)};
        for (const ui::Face face :
             {ui::Face::Normal, ui::Face::Hover, ui::Face::Pressed, ui::Face::Disabled}) {
            // facePath gives an empty path for a face the family has no file for. The check
            // accepts that, so only named files must exist.
            const std::string path = ui::facePath(family, face);
            EXPECT_TRUE(path.empty() || fsys::fileExists(path))
                << design->window << "." << design->name << ": " << model_.gameRelative(path);
        }
    }
}

TEST_F(DemoGame, HoldsEveryDataFileAndFolder) {
    // The four data files that the readers below open from the data folder.
    for (const char* name : {"characters.dat", "guns.dat", "sec_guns.dat", "MapList.dat"}) {
        EXPECT_TRUE(fsys::fileExists(model_.gDataDir + name)) << name;
    }
    for (const demo::MapDef& map : world_.maps) {
        // The cell-group reader spells the data folder "data".
        EXPECT_TRUE(
            fsys::fileExists(model_.gScenShellDir + "data\\cellgroups_" + map.name + ".dat"))
            << map.name;
    }
    // Every folder the demo lists under its game folders must exist under the program folder,
    // which has no trailing separator.
    for (const std::string& folder : demo::gameFolders()) {
        EXPECT_TRUE(fsys::folderExists(model_.gProgramDir + "\\" + folder)) << folder;
    }
    // The generator must leave no sTemp.txt behind in the ScenShell folder.
    EXPECT_FALSE(fsys::fileExists(model_.gScenShellDir + "sTemp.txt"));
}

// The readers take the demo world back: the catalogue with its two name lists, the guns, the
// four maps (each once, Bank first) and every map's cell groups.
TEST_F(DemoGame, DataFilesReadBackThroughTheReaders) {
    // Fills model_.gCatalogue and both name lists from characters.dat.
    sReadCharDat(model_);
    ASSERT_EQ(model_.gCatalogue.count(), world_.catalogue.size());
    // The catalogue table is indexed from 1 and the world's vector from 0, hence i - 1. Key, skin
    // and name are compared as one tuple, so a mismatch shows all three.
    for (std::size_t i = 1; i <= world_.catalogue.size(); ++i) {
        const demo::Character& c = world_.catalogue[i - 1];
        const CatalogueEntry& e = model_.gCatalogue[i];
        EXPECT_EQ(std::tie(e.Key, e.Skin, e.Name), std::tie(c.key, c.skin, c.name));
    }
    EXPECT_EQ(model_.gSuspectNames.count(), 32u);
    EXPECT_EQ(model_.gHostageNames.count(), 32u);
    EXPECT_EQ(model_.gSuspectNames[2], "Jonah Pike");  // an untyped row 1 opens on item 1
    EXPECT_EQ(model_.gHostageNames[2], "Tom Ashby");   // a new scenario's row 1

    // The loaders return the tables they read and also fill model_.gPriGuns and model_.gSecGuns,
    // which the next two lines index from 1.
    EXPECT_EQ(sLoadPriGuns(model_).count(), world_.priGuns.size());
    EXPECT_EQ(sLoadSecGuns(model_).count(), world_.secGuns.size());
    EXPECT_EQ(model_.gPriGuns[2].Id, "smg01");
    EXPECT_EQ(model_.gSecGuns[2].Desc, "Pocket Pistol .32");

    // mapListError is the reader's own failure flag. The names must come back in this order, and
    // each name only once.
    const MapListRead maps = sGetMaps(model_);
    EXPECT_FALSE(maps.mapListError);
    EXPECT_EQ(maps.names.items(),
              (std::vector<std::string>{"Bank", "Embassy", "Harbor", "Warehouse"}));
    for (const demo::MapDef& map : world_.maps) {
        // Row g of each map's table must hold the line of the world's group g - 1.
        const Table<CellGroup>& groups = sLoadCellGroups(model_, map.name);
        ASSERT_EQ(groups.count(), map.groups.size()) << map.name;
        for (std::size_t g = 1; g <= groups.count(); ++g) {
            EXPECT_EQ(groups[g].GroupLine, map.groups[g - 1].line());
        }
    }
}

// The establishing picture of a map is the first name of the Estab folder equal to <map>.bmp,
// letter case ignored, else missionmod.bmp.
TEST_F(DemoGame, ShowsAPictureForEveryMap) {
    // Lists only the file names in Estab, without their folder.
    const auto estab = fsys::list(model_.gScenShellDir + "Estab", "*", fsys::Entries::Files);
    for (const auto& [map, picture] : {std::pair{"Bank", "Bank.bmp"},
                                       {"Embassy", "Embassy.bmp"},
                                       {"Harbor", "Harbor.bmp"},
                                       {"Warehouse", ""}}) {
        // Takes the first name that matches the map name plus .bmp with letter case ignored.
        // Warehouse expects no match, so the window falls back to missionmod.bmp.
        const auto found = std::find_if(estab.begin(), estab.end(), [&](const std::string& n) {
            return text::equalFolded(n, std::string(map) + ".bmp");
        });
        EXPECT_EQ(found == estab.end() ? std::string() : *found, picture) << map;
    }
}

// Thumbnails are listed by "*_S.bmp"; each names its skin (the name less "_UI_S.bmp") and no
// other catalogue skin occurs in it. Portraits are found by the exact name <skin>_UI.bmp.
TEST_F(DemoGame, GivesEverySkinOneThumbnailAndOnePortrait) {
    // The catalogue has to be read first, because the skins below come from model_.gCatalogue.
    sReadCharDat(model_);
    // The first list is the thumbnails only; the second is every bitmap, portraits included.
    const auto thumbnails = fsys::list(model_.gCharsDir, "*_S.bmp", fsys::Entries::Files);
    const auto pictures = fsys::list(model_.gCharsDir, "*.bmp", fsys::Entries::Files);
    ASSERT_EQ(thumbnails.size(), model_.gCatalogue.count());
    for (const std::string& thumb : thumbnails) {
        std::vector<std::string> skinsInName;
        for (const CatalogueEntry& c : model_.gCatalogue) {
            // A plain substring search. A skin "thug0" would be found inside "thug01_UI_S.bmp", so
            // this catches a skin whose name is contained in another skin's name.
            if (thumb.find(c.Skin) != std::string::npos) {
                skinsInName.push_back(c.Skin);
            }
        }
        // Dropping the last nine characters removes "_UI_S.bmp": "thug01_UI_S.bmp" becomes
        // "thug01". That skin must be the only one found in the name.
        EXPECT_EQ(skinsInName, std::vector<std::string>{thumb.substr(0, thumb.size() - 9)});
    }
    for (const CatalogueEntry& c : model_.gCatalogue) {
        // The portrait name is matched exactly, so each skin must have exactly one.
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), c.Skin + "_UI.bmp"), 1) << c.Skin;
    }
}

// --- Formats ---------------------------------------------------------------------------------

struct BitmapHeader {
    // These defaults fail every check below. In particular, compression -1 can never pass the
    // check for 0 (uncompressed).
    int width = 0, height = 0, bits = 0, compression = -1;
};

// Reads a BMP's width, height, bit count and compression from the 14-byte file header plus the
// 40-byte info header, 54 bytes in all. Anything shorter, or not starting with "BM", gives the
// failing defaults.
BitmapHeader headerOf(const std::string& bmp) {
    // Assembles a little-endian 32-bit field from four bytes, each cast to unsigned char first so
    // that no byte is sign-extended.
    const auto u32 = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bmp[at]) |
                                static_cast<unsigned char>(bmp[at + 1]) << 8 |
                                static_cast<unsigned char>(bmp[at + 2]) << 16 |
                                static_cast<unsigned char>(bmp[at + 3]) << 24);
    };
    if (bmp.size() < 54 || bmp.compare(0, 2, "BM") != 0) {
        return {};
    }
    // Width is at 18, height at 22, bit count at 28 and compression at 30. Only the low byte of
    // the 16-bit bit count is read, which is enough to check for 24.
    return {u32(18), u32(22), static_cast<unsigned char>(bmp[28]), u32(30)};
}

TEST_F(DemoGame, DrawsEveryBitmapAtItsSizeAs24BitBottomUp) {
    struct Expect {
        std::string path;
        int width, height;
    };
    std::vector<Expect> expected = {
        {model_.gMissionsArtDir + "Scn_MISSION_background.bmp", 800, 600},
        {model_.gEntitiesArtDir + "Scn_ENTITIES_background.bmp", 800, 600},
        {model_.gScenShellDir + "Ce\\CE_Main_background.bmp", 800, 600},
        {model_.gScenShellDir + "Ce\\CE_Setup_background.bmp", 800, 600},
        {model_.gMissionsArtDir + "Scn_entity_button4.bmp", 97, 29},
        {model_.gMissionsArtDir + "CE_Cpn_button3.bmp", 91, 29},
        {model_.gMissionsArtDir + "Scn_new_button2.bmp", 89, 29},
        {model_.gMissionsArtDir + "Scn_save_button1.bmp", 89, 29},
        {model_.gMissionsArtDir + "Scn_quit_button1.bmp", 89, 29},
        {model_.gMissionsArtDir + "Scn_EDIT_button4.bmp", 47, 13},
        {model_.gMissionsArtDir + "Scn_delete_button3.bmp", 49, 13},
        {model_.gMissionsArtDir + "Scn_CANCEL_button4.bmp", 48, 14},
        {model_.gMissionsArtDir + "Scn_left_arrow4.bmp", 17, 17},
        {model_.gMissionsArtDir + "Scn_right_arrow1.bmp", 17, 17},
        {model_.gMissionsArtDir + "Scn_mission_button1.bmp", 99, 27},
        {model_.gEntitiesArtDir + "Up_Arrow_flyby.bmp", 10, 11},
        {model_.gEntitiesArtDir + "Down_Arrow_down.bmp", 10, 11},
        {model_.gEntitiesArtDir + "Scn_all_button1.bmp", 13, 9},
        {model_.gEntitiesArtDir + "Scn_none_button2.bmp", 13, 9},
        {model_.gEntitiesArtDir + "Scn_radio_button1.bmp", 9, 9},
        {model_.gEntitiesArtDir + "lock.bmp", 13, 13},
        {model_.gEntitiesArtDir + "open.bmp", 13, 13},
        {model_.gScenShellDir + "Scn_OK_button1.bmp", 59, 20},
        {model_.gScenShellDir + "Scn_Cancel_button3.bmp", 59, 20},
        {model_.gScenShellDir + "Ce\\CE_Setup_button2.bmp", 25, 21},
        {model_.gScenShellDir + "Estab\\Bank.bmp", 247, 183},
        {model_.gScenShellDir + "Estab\\missionmod.bmp", 247, 183},
        {ui::programIconPath(model_), 32, 32},
    };
    // Every catalogue skin has a 52x82 thumbnail and a 158x245 portrait.
    for (const demo::Character& c : world_.catalogue) {
        expected.push_back({model_.gCharsDir + c.skin + "_UI_S.bmp", 52, 82});
        expected.push_back({model_.gCharsDir + c.skin + "_UI.bmp", 158, 245});
    }
    for (const Expect& e : expected) {
        const std::string bmp = bytes(e.path);
        const BitmapHeader h = headerOf(bmp);
        EXPECT_EQ(h.width, e.width) << e.path;
        // A negative height would mean rows stored top-down, so the expected positive height pins
        // the bottom-up layout.
        EXPECT_EQ(h.height, e.height) << e.path << ": bottom-up rows have a positive height";
        EXPECT_EQ(h.bits, 24) << e.path;
        EXPECT_EQ(h.compression, 0) << e.path;
        // Each row is padded up to a multiple of four bytes. A 97x29 button has 291-byte rows
        // padded to 292, so the file is 54 + 292 * 29 = 8522 bytes. This also rules out a palette
        // or trailing data.
        EXPECT_EQ(bmp.size(), 54u + static_cast<std::size_t>((e.width * 3 + 3) / 4 * 4 * e.height))
            << e.path;
    }
}

// Every text file is ASCII without a byte-order mark, and every line ends in CR LF.
TEST_F(DemoGame, EndsEveryLineOfEveryTextFileInCrLf) {
    std::vector<std::string> paths;
    // Each pair is a folder and the name pattern listed in it. The Campaigns subfolder of the data
    // folder is listed with "*", so every file in it is checked.
    for (const auto& [folder, pattern] : {std::pair{model_.gDataDir, "*.dat"},
                                          {model_.gDataDir + "Campaigns", "*"},
                                          {model_.gScenariosDir, "*.kmv"},
                                          {model_.gProgramDir + "\\Campaigns", "*.dat"}}) {
        for (const std::string& name : fsys::list(folder, pattern, fsys::Entries::Files)) {
            paths.push_back(folder + "\\" + name);
        }
    }
    // The total is written as one term per folder pair, in the loop's order. A missing or extra
    // file fails here, before any content is checked.
    ASSERT_EQ(paths.size(), 8u + 2u + 14u + 1u);
    for (const std::string& path : paths) {
        const std::string text = bytes(path);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            // ASSERT ends the test at the first bad byte rather than repeating for every byte of a
            // broken file.
            ASSERT_LT(c, 128) << path << " holds a byte outside ASCII at " << i;
            // An LF must follow a CR, and a CR must precede an LF, so both lone forms are caught.
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << path << ": a lone LF at " << i;
            }
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << path << ": a lone CR";
            }
        }
        // An empty file passes; DRAFT.txt is written with no bytes at all.
        EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << path;
    }
}

// The demo's files, byte for byte where the world's main scenario and campaign are concerned,
// and by size for the rest.
TEST_F(DemoGame, WritesTheDemoWorldsFiles) {
    // The "\\n" in the full description is a literal backslash followed by n in the file, not a
    // line break, so the description stays on one line.
    const std::string vault =
        "Mission_Info\r\n{\r\n\tMapName\tBank\r\n\tShortName\tn\r\n\r\n\t[FullDesc]\r\n"
        "\tRobbers hold the vault staff after closing.\\nRescue the hostages and arrest the crew "
        "chief.\r\n\t[End]\r\n\r\n\tLoadingText\tDowntown branch, 02:10\r\n}\r\n"
        "Objectives\r\n{\r\n\tHostage\tRescue\t1\r\n\tSuspect\tNeutralize\t2\r\n"
        "\ttell01\tRescue\t1\r\n\tboss01\tArrest\t1\r\n}\r\n"
        "VORN_Start\r\n{\r\n\tStreet Front\t101 102 103\r\n\tAlley\t191 192\r\n}\r\n"
        "Terr_Start\r\n{\r\n\tVault\t151 152 153\r\n}\r\n"
        "Characters\r\n{\r\n"
        "\tBGa_thug01\tthug01\t[Vic Sorell]\tNeutralize\tsmg01\t100\tpkp01\t100\t100\t 0 \t 1 \t 0 "
        "\t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t151\t\t152\t\t153\t\t\r\n"
        "\tBFa_gunm01\tgunm01\t[Mara Quell]\tNeutralize\tasr01\t80\tpkp01\t100\t90\t 0 \t 0 \t 0 "
        "\t 0 \t 0 \t 0 \t 1 \t 0 \t 0 \t121\t\t122\t\t123\t\t\r\n"
        "\tTAa_boss01\tboss01\t[Otto Krane]\tArrest\tsmg01\t100\thvp01\t50\t80\t 0 \t 0 \t 1 \t 0 "
        "\t 0 \t 0 \t 0 \t 1 \t 0 \t131\t\t132\t\t\r\n"
        "\tMHa_clrk01\tclrk01\t[Ed Farrow]\tRescue\tNone\t0\tNone\t0\t100\t 0 \t 0 \t 0 \t 0 \t 0 "
        "\t 0 \t 0 \t 0 \t 0 \t151\t\t152\t\t153\t\t\r\n"
        "\tFHa_tell01\ttell01\t[Ivy Lund]\tPrimary\tNone\t0\tNone\t0\t100\t 0 \t 0 \t 0 \t 0 \t 0 "
        "\t 0 \t 0 \t 0 \t 0 \t141\t\t142\t\t\r\n"
        "\tPRa_guar01\tguar01\t[Sam Okoro]\tNone\tNone\t0\tNone\t0\t75\t 0 \t 0 \t 0 \t 0 \t 1 \t "
        "0 "
        "\t 0 \t 0 \t 0 \t161\t\t162\t\t\r\n"
        "}\r\n";
    EXPECT_EQ(bytes(model_.gScenariosDir + "VAULT.kmv"), vault);
    // The game's own campaign file for NIGHTFALL, compared whole.
    EXPECT_EQ(bytes(model_.gProgramDir + "\\Campaigns\\NIGHTFALL.dat"),
              " 0 \r\n{\r\n[NONE] 1 \r\n}\r\n"
              " 1 \r\n{\r\nVAULT\r\n1\t[SCENARIO SUCCESSFUL]\t[NONE]\t3137\r\n"
              "2\t[SCENARIO FAILED]\t[NONE]\t[LOSE]\r\n}\r\n"
              " 3137 \r\n{\r\nDOCKSIDE\r\n1\t[SCENARIO SUCCESSFUL]\t[NONE]\t[WIN]\r\n"
              "2\t[SCENARIO FAILED]\t[NONE]\t[LOSE]\r\n}\r\n");
    // Only the first two rows and the last row of the editor's campaign text are compared here;
    // its total size is checked in the table below.
    const std::string nightfall = bytes(model_.gDataDir + "Campaigns\\NIGHTFALL.txt");
    EXPECT_TRUE(nightfall.starts_with(
        "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"intro\",\"Bank\",\"VAULT\",1\r\n"
        "1,\"Bank\",\"VAULT\",\"[SCENARIO SUCCESSFUL]\",0,1,#TRUE#,1,\"\",\"Harbor\",\"DOCKSIDE\","
        "3137\r\n"));
    EXPECT_TRUE(nightfall.ends_with(
        "3137,\"Harbor\",\"DOCKSIDE\",\"[Neutralize 1 Suspect FAILED]\",1,6,#FALSE#,6,\"\","
        "\"Bank\",\"VAULT\",1207\r\n"));

    // Files compared only by their size in bytes; paths are relative to the program folder.
    // DRAFT.txt must be empty.
    for (const auto& [relative, size] : std::vector<std::pair<std::string, std::size_t>>{
             {"ScenShell\\Data\\characters.dat", 3035},
             {"ScenShell\\Data\\cellgroups_Bank.dat", 424},
             {"ScenShell\\Data\\cellgroups_Embassy.dat", 181},
             {"ScenShell\\Data\\cellgroups_Harbor.dat", 213},
             {"ScenShell\\Data\\cellgroups_Warehouse.dat", 153},
             {"Scenarios\\DOCKSIDE.kmv", 531},
             {"Scenarios\\STOCKROOM.kmv", 667},
             {"ScenShell\\Data\\Campaigns\\NIGHTFALL.txt", 1464},
             {"ScenShell\\Data\\Campaigns\\DRAFT.txt", 0},
             {"Missions\\Warehouse.zip", 22}}) {
        EXPECT_EQ(bytes(model_.gProgramDir + "\\" + relative).size(), size) << relative;
    }
    // The empty DRAFT campaign gets no game file.
    EXPECT_FALSE(fsys::fileExists(model_.gProgramDir + "\\Campaigns\\DRAFT.dat"));
}

// --- Reading back through the editor's readers ---------------------------------------------

// Reads a scenario in full, puts it into a model that holds its map's cell groups (as Edit
// does) and writes it again; also checks that the objective lines read are those of the world.
std::string writtenBack(const demo::World& w, const demo::ScenarioDef& s, std::string_view bytes,
                        const Table<CellGroup>& groups) {
    // Reads every section of the scenario; the name passed in is the file name the reader is
    // given.
    const ScenarioRead read = sReadScenarioDat(bytes, s.name + ".kmv", ReadMode::Full);
    std::vector<std::pair<std::string, std::string>> objectives;
    // The world holds counts as integers and the reader holds them as text, so the world's counts
    // go through to_string before comparing, for example 2 becomes "2".
    for (const ObjectiveLine& o : read.Objectives) {
        objectives.emplace_back(o.Verb, o.Count);
    }
    std::vector<std::pair<std::string, std::string>> expected;
    for (const demo::ObjectiveLine& o : demo::objectiveLines(w, s)) {
        expected.emplace_back(o.verb, std::to_string(o.count));
    }
    EXPECT_EQ(objectives, expected) << s.name;
    EXPECT_EQ(read.Characters.size(), s.characters.size()) << s.name;
    // A fresh model holding only the map's cell groups, so applyScenarioRead has the groups to
    // look up and nothing left over from another scenario.
    Model model;
    model.gCellGroups = groups;
    applyScenarioRead(model, read);
    // The map name comes from the world. A description or loading text that the file lacks is
    // written back as empty.
    return sBuildScenarioFile(
        model, {w.mapOf(s).name, read.FullDesc.value_or(""), read.LoadingText.value_or("")});
}

TEST_F(DemoGame, ScenariosReadBackAndWriteBackByteForByte) {
    for (const demo::ScenarioDef& s : world_.scenarios) {
        const std::string file = bytes(model_.gScenariosDir + s.name + ".kmv");
        // Each scenario is written back against the cell groups of its own map.
        const Table<CellGroup> groups = sLoadCellGroups(model_, world_.mapOf(s).name);
        EXPECT_EQ(writtenBack(world_, s, file, groups), file) << s.name;
    }
}

// Reads a campaign's editor file into the tables, checks them against the world, and writes both
// files again.
CampaignFileBytes writtenBack(const demo::World& w, const demo::CampaignDef& c,
                              std::string_view text) {
    // Rows must equal the world's rows before they are saved again. The same rows then produce
    // both the editor's text and the game's .dat file.
    const CampaignRows rows = readCampRows(text, c.name + ".txt");
    EXPECT_TRUE(rows == demo::campaignRows(w, c)) << c.name;
    return {sSaveCampText(rows, c.name + ".txt"), sSaveCampDat(rows, c.name + ".dat")};
}

TEST_F(DemoGame, CampaignsReadBackAndWriteBackByteForByte) {
    // A campaign that was just created reads as no rows at all.
    const std::string draft = bytes(model_.gDataDir + "Campaigns\\DRAFT.txt");
    EXPECT_TRUE(readCampRows(draft, "DRAFT.txt").empty()) << "a campaign just created";
    // Loads NIGHTFALL into model_.gCampRows through the same call the campaign list makes.
    sGetCampData(model_, "NIGHTFALL");  // Edit on the campaign list
    EXPECT_TRUE(model_.gCampRows.inUse(3137, 6));

    // at(1) is the second campaign, the one whose files are NIGHTFALL. at throws if the world has
    // fewer campaigns.
    const demo::CampaignDef& nightfall = world_.campaigns.at(1);
    const std::string text = bytes(model_.gDataDir + "Campaigns\\NIGHTFALL.txt");
    const std::string game = bytes(model_.gProgramDir + "\\Campaigns\\NIGHTFALL.dat");
    const CampaignFileBytes again = writtenBack(world_, nightfall, text);
    EXPECT_EQ(again.text, text);
    EXPECT_EQ(again.game, game);
}

// --- The full-size world, in memory ----------------------------------------------------------

TEST(DemoWorlds, FullSizeDataFilesReadBackThroughTheReaders) {
    // The full-size world is built and parsed in memory; no files are written.
    const demo::World w = demo::fullSizeWorld();
    const Catalogue catalogue = parseCatalogue(demo::catalogueFile(w));
    EXPECT_EQ(catalogue.entries.count(), 500u);
    // Both name lists together hold 480 names.
    EXPECT_EQ(catalogue.suspectNames.count() + catalogue.hostageNames.count(), 480u);
    EXPECT_EQ(parseGunList(demo::priGunFile(w), GunList::Primary).count(), 500u);
    EXPECT_EQ(parseGunList(demo::secGunFile(w), GunList::Secondary).count(), 500u);
    EXPECT_EQ(parseMapList(demo::mapListFile(w)).count(), 50u);
    const Table<CellGroup> big = parseCellGroups(demo::cellGroupFile(w.maps.front()));
    ASSERT_EQ(big.count(), 500u);
    // The last group of the first, largest map has 50 cells.
    EXPECT_EQ(std::ranges::distance(big[500].Cells()), 50);
}

TEST(DemoWorlds, FullSizeScenariosReadBackAndWriteBackByteForByte) {
    const demo::World w = demo::fullSizeWorld();
    // Tables are stored in map order, so s.mapIndex picks the scenario's own map.
    std::vector<Table<CellGroup>> groups;
    for (const demo::MapDef& map : w.maps) {
        groups.push_back(parseCellGroups(demo::cellGroupFile(map)));
    }
    for (const demo::ScenarioDef& s : w.scenarios) {
        const std::string file = demo::scenarioFile(w, s);
        // ASSERT stops at the first of the 1000 scenarios that differs, instead of reporting every
        // one.
        ASSERT_EQ(writtenBack(w, s, file, groups[s.mapIndex]), file) << s.name;
    }
}

TEST(DemoWorlds, FullSizeCampaignReadsBackAndWritesBackByteForByte) {
    const demo::World w = demo::fullSizeWorld();
    const demo::CampaignDef& longWar = w.campaigns.at(1);
    const std::string text = demo::campaignTextFile(w, longWar);
    // The text must hold exactly 1 + 5000 * 10 = 50001 newlines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 5000 * 10);
    const CampaignFileBytes again = writtenBack(w, longWar, text);
    EXPECT_EQ(again.text, text);
    EXPECT_EQ(again.game, demo::campaignGameFile(w, longWar));
}

// --- Regenerating ----------------------------------------------------------------------------

TEST(DemoGameRegeneration, KeepsWhatTheUserSavedAndRestoresTheRest) {
    TempFolder game;
    // A first run creates the game that the user then edits.
    ASSERT_EQ(runGenerator({native(game)}), 0);
    // Simulates the user: a scenario and a campaign text of their own (one emptied), a damaged
    // characters.dat, and two deleted files.
    game.write("Scenarios/VAULT.kmv", "the user's own vault\r\n");
    game.write("ScenShell/Data/Campaigns/NIGHTFALL.txt", "");
    game.write("ScenShell/Data/characters.dat", "broken\r\n");
    std::filesystem::remove(game.path() / "Scenarios" / "DOCKSIDE.kmv");
    std::filesystem::remove(game.path() / "ScenShell" / "Entities" / "lock.bmp");

    // The second run keeps the saved scenario and campaign text, including the empty one. It
    // writes characters.dat back at its generated size of 3035 bytes and restores both deleted
    // files.
    ASSERT_EQ(runGenerator({native(game)}), 0);
    EXPECT_EQ(game.read("Scenarios/VAULT.kmv"), "the user's own vault\r\n");
    EXPECT_EQ(game.read("ScenShell/Data/Campaigns/NIGHTFALL.txt"), "");
    EXPECT_EQ(game.read("ScenShell/Data/characters.dat").size(), 3035u);
    EXPECT_EQ(game.read("Scenarios/DOCKSIDE.kmv").size(), 531u);
    EXPECT_TRUE(game.exists("ScenShell/Entities/lock.bmp"));
}

// A game whose folders are spelled in other letter cases gets its files in those folders, and
// no second folder of the same name.
TEST(DemoGameRegeneration, UsesFoldersOfAnyLetterCase) {
    TempFolder game;
    // Creates the game folders spelled in other letter cases before the generator runs.
    testing::makeGameFolders(game);
    ASSERT_EQ(runGenerator({native(game)}), 0);
    std::set<std::string> top;
    for (const auto& entry : std::filesystem::directory_iterator(game.path())) {
        top.insert(entry.path().filename().string());
    }
    // Exactly these four top-level entries, so the generator wrote into the existing folders and
    // created none in its own spelling.
    EXPECT_EQ(top, (std::set<std::string>{"SCENARIOS", "campaigns", "missions", "scenshell"}));
    EXPECT_TRUE(game.exists("scenshell/DATA/campaigns/NIGHTFALL.txt"));
    EXPECT_TRUE(game.exists("scenshell/ENTITIES/lock.bmp"));
    EXPECT_TRUE(game.exists("SCENARIOS/VAULT.kmv"));
}

TEST(DemoGameRegeneration, RefusesAWrongCommandLine) {
    // Exit code 2 is returned with no argument, and with only one of these options and no folder.
    EXPECT_EQ(runGenerator({}), 2);
    EXPECT_EQ(runGenerator({QStringLiteral("--full")}), 2);
    EXPECT_EQ(runGenerator({QStringLiteral("--full-size")}), 2);
}

// --- The worlds ------------------------------------------------------------------------------

// What every screen relies on in a world's content (the rules the editor's readers and lists
// put on the files), checked for the demo and the full-size world alike.
void expectConsistent(const demo::World& w) {
    // Display names, keys and skins must each be unique across the catalogue.
    std::set<std::string> names, keys, skins;
    std::size_t suspects = 0, hostages = 0;
    for (const demo::Character& c : w.catalogue) {
        EXPECT_TRUE(names.insert(c.name).second) << "display name twice: " << c.name;
        EXPECT_TRUE(keys.insert(c.key).second) << "key twice: " << c.key;
        EXPECT_TRUE(skins.insert(c.skin).second) << "skin twice: " << c.skin;
        // Names are written between brackets in scenario lines, for example [Vic Sorell], so a ']'
        // inside one would end the name early.
        EXPECT_EQ(c.name.find_first_of("],{}/"), std::string::npos) << c.name;
        EXPECT_EQ(c.skin.find_first_of(" ,"), std::string::npos) << c.skin;
        // Each comparison adds 1 or 0, counting the suspects and hostages by the side their skin
        // gives.
        suspects += demo::sideOf(c.skin) == demo::Side::Suspect;
        hostages += demo::sideOf(c.skin) == demo::Side::Hostage;
    }
    EXPECT_GE(suspects, 31u);
    EXPECT_GE(hostages, 31u);
    EXPECT_GE(w.priGuns.size(), 2u);
    EXPECT_GE(w.secGuns.size(), 2u);

    std::set<std::string> scenarioNames;
    for (const demo::ScenarioDef& s : w.scenarios) {
        EXPECT_TRUE(scenarioNames.insert(s.name).second) << s.name;
        // Scenario names are limited to 15 characters and may contain neither '_' nor '.'.
        EXPECT_LE(s.name.size(), 15u);
        EXPECT_EQ(s.name.find_first_of("_."), std::string::npos) << s.name;
        EXPECT_LE(s.characters.size(), 30u) << s.name;
        EXPECT_LE(demo::objectiveLines(w, s).size(), 49u) << s.name;
        const std::size_t groups = w.mapOf(s).groups.size();
        std::set<std::string> inFile;
        for (const demo::ScenarioCharacter& c : s.characters) {
            // at throws on a catalogue index out of range, which ends the test.
            const demo::Character& cat = w.catalogue.at(c.catalogueIndex);
            EXPECT_TRUE(inFile.insert(cat.name).second) << s.name << ": " << cat.name;
            const bool suspect = demo::sideOf(cat.skin) == demo::Side::Suspect;
            // Suspects may only be neutralized or arrested; every other character may only be
            // rescued, primary or none.
            const std::set<std::string> allowed =
                suspect ? std::set<std::string>{"Neutralize", "Arrest"}
                        : std::set<std::string>{"Rescue", "Primary", "None"};
            EXPECT_TRUE(allowed.contains(c.objective)) << s.name << ": " << cat.name;
            // stoi throws on text that is not a number; health must lie from 21 to 100.
            const int health = std::stoi(c.health);
            EXPECT_TRUE(health >= 21 && health <= 100) << s.name;
            EXPECT_FALSE(c.startGroups.empty()) << s.name;
            EXPECT_TRUE(std::is_sorted(c.startGroups.begin(), c.startGroups.end())) << s.name;
            // Start groups are sorted and numbered from 1 up to the number of groups of the
            // scenario's map.
            for (const std::size_t g : c.startGroups) {
                EXPECT_TRUE(g >= 1 && g <= groups) << s.name;
            }
        }
    }
    for (const demo::CampaignDef& c : w.campaigns) {
        std::set<int> entries;
        for (const auto& e : c.entries) {
            // Entry numbers lie from 1 to 9999 and appear only once in a campaign, with at most
            // 100 routes each.
            EXPECT_TRUE(e.entry >= 1 && e.entry <= 9999 && entries.insert(e.entry).second);
            EXPECT_LE(e.routes.size(), 100u);
        }
        // A second pass is needed because a route may lead to an entry that is listed later.
        for (const auto& e : c.entries) {
            for (const demo::Route& r : e.routes) {
                // A route to a map starting with "Campaign--" ends the campaign and needs no
                // target entry. Disabled routes are also exempt, but every route's number must
                // still lie from 1 to 9998.
                const bool toEnd = r.nextMap.starts_with("Campaign--");
                EXPECT_TRUE(!r.enabled || toEnd || entries.contains(r.nextEntry))
                    << c.name << " entry " << e.entry << " leads to " << r.nextEntry;
                EXPECT_TRUE(r.nextEntry >= 1 && r.nextEntry <= 9998);
            }
        }
    }
}

TEST(DemoWorlds, KeepTheRulesOfTheirFiles) {
    // The same rules hold for the small demo world and for the full-size world.
    expectConsistent(demo::demoWorld());
    expectConsistent(demo::fullSizeWorld());
}

TEST(DemoWorlds, FullSizeHasTheBenchmarksSizes) {
    const demo::World w = demo::fullSizeWorld();
    EXPECT_EQ(w.catalogue.size(), 500u);
    EXPECT_EQ(w.priGuns.size(), 500u);
    EXPECT_EQ(w.secGuns.size(), 500u);
    EXPECT_EQ(w.maps.size(), 500u);
    // The first map is the big one, with 500 cell groups, that the parsing tests read.
    EXPECT_EQ(w.maps.front().name, demo::kFullSizeBigMap);
    EXPECT_EQ(w.maps.front().groups.size(), 500u);
    EXPECT_EQ(w.scenarios.size(), 1000u);
    ASSERT_EQ(w.campaigns.size(), 2u);
    // The second campaign holds the 5000 entries.
    EXPECT_EQ(w.campaigns[1].entries.size(), 5000u);
}

}  // namespace
}  // namespace vh
