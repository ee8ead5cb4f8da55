/*
 * Builds the list of every bitmap the demo game folder holds and writes them out. Each entry pairs
 * a relative path with its family and a drawing function that runs only when called. bitmapFiles
 * appends entries in a fixed order: the four window backgrounds, the button faces from the caption
 * and symbol tables, the radio, lock and icon pictures, then an establishing picture per flagged
 * map plus the missionmod fallback, then two pictures per catalogue character. writeBitmaps then
 * draws each entry in turn, encodes it with bmpBytes and replaces the file below the game folder.
 */
#include "art_files.h"

#include "art_buttons.h"
#include "art_common.h"
#include "art_pictures.h"
#include "art_screens.h"
#include "data/fsys.h"
#include "demo_files.h"

namespace vh::demo::art {
namespace {

// Each prefix ends in a backslash, so prefix plus base name joins straight into a relative path.
constexpr const char* kMissionsArt = "ScenShell\\Missions\\";
constexpr const char* kEntitiesArt = "ScenShell\\Entities\\";
constexpr const char* kScenShell = "ScenShell\\";
constexpr const char* kCeArt = "ScenShell\\Ce\\";

// A family of picture-button faces: folder & base & suffix & ".bmp". Faces 1 to 3 are normal,
// hover and pressed; 4 is the disabled look of the families that are ever shown disabled.
struct CaptionFamily {
    const char* folder;
    const char* base;
    QSize size;
    const char* caption;
    // How many faces to write, 3 or 4; it bounds the index into kFaces and into the suffix table.
    int faces;
};
struct SymbolFamily {
    const char* folder;
    const char* base;
    QSize size;
    Symbol symbol;
    int faces;
};

const CaptionFamily kCaptionFamilies[] = {
    {kMissionsArt, "Scn_entity_button", {97, 29}, "ENTITIES", 4},
    {kMissionsArt, "CE_Cpn_button", {91, 29}, "CAMPAIGN", 3},
    {kMissionsArt, "Scn_new_button", {89, 29}, "NEW", 4},
    {kMissionsArt, "Scn_save_button", {89, 29}, "SAVE", 4},
    {kMissionsArt, "Scn_quit_button", {89, 29}, "QUIT", 3},
    {kMissionsArt, "Scn_EDIT_button", {47, 13}, "EDIT", 4},
    {kMissionsArt, "Scn_delete_button", {49, 13}, "DELETE", 4},
    {kMissionsArt, "Scn_CANCEL_button", {48, 14}, "CANCEL", 4},
    {kMissionsArt, "Scn_mission_button", {99, 27}, "MISSION", 3},
    {kScenShell, "Scn_OK_button", {59, 20}, "OK", 3},
    {kScenShell, "Scn_Cancel_button", {59, 20}, "CANCEL", 3},
};

// One size per family: the map arrows take the main window's box, the only one with a
// disabled look; the list arrows take the smallest box, which every use fits.
const SymbolFamily kSymbolFamilies[] = {
    {kMissionsArt, "Scn_left_arrow", {17, 17}, Symbol::Left, 4},
    {kMissionsArt, "Scn_right_arrow", {17, 17}, Symbol::Right, 4},
    {kEntitiesArt, "Scn_all_button", {13, 9}, Symbol::FilledBox, 3},
    {kEntitiesArt, "Scn_none_button", {13, 9}, Symbol::EmptyBox, 3},
    {kCeArt, "CE_Setup_button", {25, 21}, Symbol::Home, 3},
};
const SymbolFamily kListArrows[] = {
    {kEntitiesArt, "Up_Arrow_", {10, 11}, Symbol::Up, 3},
    {kEntitiesArt, "Down_Arrow_", {10, 11}, Symbol::Down, 3},
};

// Indexed by face number minus one, so a family with three faces gets Normal, Hover and Pressed
// but never Disabled.
constexpr Face kFaces[] = {Face::Normal, Face::Hover, Face::Pressed, Face::Disabled};

// Appends one entry per face, named stem plus suffix plus ".bmp". Ordinary families use the digits
// 1 to faces; list arrows use the three words below, so a list-arrow family must have at most
// three faces. Example: the QUIT family with three faces yields Scn_quit_button1.bmp,
// Scn_quit_button2.bmp and Scn_quit_button3.bmp.
template <typename DrawFace>
void addFaces(std::vector<BitmapFile>& files, const std::string& stem, int faces, bool listArrow,
              Family family, DrawFace draw) {
    static const char* const kArrowSuffixes[] = {"up", "flyby", "down"};
    for (int i = 0; i < faces; ++i) {
        const std::string suffix = listArrow ? kArrowSuffixes[i] : std::to_string(i + 1);
        const Face face = kFaces[i];
        // draw and face are captured by value, so each entry still draws its own face after this
        // loop and the caller's table lambda have returned.
        files.push_back({stem + suffix + ".bmp", family, [draw, face] { return draw(face); }});
    }
}

}  // namespace

std::vector<BitmapFile> bitmapFiles(const World& world) {
    std::vector<BitmapFile> files;
    const std::string missions = kMissionsArt;
    const std::string entities = kEntitiesArt;
    const std::string ce = kCeArt;
    files.push_back(
        {missions + "Scn_MISSION_background.bmp", Family::Backgrounds, missionBackground});
    files.push_back(
        {entities + "Scn_ENTITIES_background.bmp", Family::Backgrounds, entitiesBackground});
    files.push_back({ce + "CE_Main_background.bmp", Family::Backgrounds, campaignListBackground});
    files.push_back({ce + "CE_Setup_background.bmp", Family::Backgrounds, entryBackground});
    for (const CaptionFamily& f : kCaptionFamilies) {
        addFaces(
            files, std::string(f.folder) + f.base, f.faces, false, Family::Buttons,
            [f](Face face) { return captionFace(f.size, QString::fromLatin1(f.caption), face); });
    }
    for (const SymbolFamily& f : kSymbolFamilies) {
        addFaces(files, std::string(f.folder) + f.base, f.faces, false, Family::Symbols,
                 [f](Face face) { return symbolFace(f.size, f.symbol, face); });
    }
    for (const SymbolFamily& f : kListArrows) {
        addFaces(files, std::string(f.folder) + f.base, f.faces, true, Family::Symbols,
                 [f](Face face) { return symbolFace(f.size, f.symbol, face); });
    }
    files.push_back({entities + "Scn_radio_button1.bmp", Family::Symbols, [] {
                         return radioPicture({9, 9}, true);
                     }});
    files.push_back({entities + "Scn_radio_button2.bmp", Family::Symbols, [] {
                         return radioPicture({9, 9}, false);
                     }});
    files.push_back({entities + "lock.bmp", Family::Symbols, [] {
                         return lockPicture({13, 13}, true);
                     }});
    files.push_back({entities + "open.bmp", Family::Symbols, [] {
                         return lockPicture({13, 13}, false);
                     }});
    files.push_back({missions + "Scn_icon.bmp", Family::Symbols, [] {
                         return programIcon({32, 32});
                     }});

    // Only maps flagged establishing get a picture named after the map; every other map falls back
    // to missionmod.bmp, added just after the loop.
    for (const MapDef& m : world.maps) {
        if (m.establishing) {
            files.push_back({"ScenShell\\Estab\\" + m.name + ".bmp", Family::Establishing,
                             [m] { return establishing(m); }});
        }
    }
    files.push_back({"ScenShell\\Estab\\missionmod.bmp", Family::Establishing, missionFallback});
    // Two files per character, both keyed by skin; two characters with the same skin produce
    // entries with identical paths, so the later write replaces the earlier one.
    for (const Character& c : world.catalogue) {
        files.push_back({"ScenShell\\Chars\\" + c.skin + "_UI_S.bmp", Family::Thumbnails,
                         [c] { return thumbnail(c); }});
        files.push_back({"ScenShell\\Chars\\" + c.skin + "_UI.bmp", Family::Portraits,
                         [c] { return portrait(c); }});
    }
    return files;
}

// Builds the list afresh and draws each picture only here, one at a time, so no more than one
// image is alive at once.
int writeBitmaps(std::string_view gameDir, const World& world) {
    int written = 0;
    for (const BitmapFile& file : bitmapFiles(world)) {
        fsys::replaceFile(gamePath(gameDir, file.relative), bmpBytes(file.draw()));
        // Counted only after replaceFile returns, so the result is the number of files actually
        // handed to it.
        ++written;
    }
    return written;
}

}  // namespace vh::demo::art
