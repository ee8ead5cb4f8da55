// The content of a generated game folder, as plain values: the catalogue, the gun lists, the
// maps with their cell groups, the scenarios and the campaigns. Two worlds exist: the small demo
// that build/game/ holds, and the full-size world that the benchmarks run on. Everything that a
// file of one world names (a skin, a key, a map, a group, a scenario) is taken from these values,
// so the files of a world agree with each other.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vh::demo {

// One line of characters.dat.
struct Character {
    std::string key;
    std::string skin;    // <2-letter class><letter>_<rest>; names <skin>_UI.bmp and <skin>_UI_S.bmp
    std::string letter;  // word 8: M, F or X
    std::string name;    // display name, unique in the catalogue
};

// One line of guns.dat or sec_guns.dat.
struct Gun {
    std::string id;
    std::string desc;
};

struct CellGroupDef {
    std::string name;
    std::string cells;  // space-separated cells, as the file holds them
    std::string line() const { return name + "\t" + cells; }
};

// How the editor finds a map: an entry of the game's Missions folder, or a name in MapList.dat.
enum class MapSource { MissionsFolder, MissionsZip, MapList };

struct MapDef {
    std::string name;
    MapSource source = MapSource::MissionsFolder;
    bool establishing = true;  // has ScenShell\Estab\<name>.bmp; otherwise missionmod.bmp shows
    std::vector<CellGroupDef> groups;
};

// The eight behaviour flags in file order: ImmuneCS, Guard, Stay, Wander, Flee, Hunt, Attack,
// NoDrawGun.
using Flags = std::array<int, 8>;

// One character of a scenario: a catalogue entry and what the entity screen sets for it.
struct ScenarioCharacter {
    std::size_t catalogueIndex = 0;  // index into World::catalogue
    std::string objective;           // Arrest, Neutralize, Rescue, None or Primary
    std::string priGun, priAmmo, secGun, secAmmo, health;
    Flags flags{};
    std::vector<std::size_t> startGroups;  // 1-based indices into the map's groups, in row order
};

struct ScenarioDef {
    std::string name;  // file name without ".kmv"
    std::size_t mapIndex = 0;
    std::string description;  // as typed: lines separated by CR LF
    std::string loadingText;
    std::vector<std::size_t> vornGroups;  // 1-based group indices, in row order
    std::vector<std::size_t> terrGroups;
    std::vector<ScenarioCharacter> characters;
};

// One objective line of a scenario file: target, verb, count.
struct ObjectiveLine {
    std::string target;
    std::string verb;
    int count = 0;
};

// Where an outcome row of a campaign entry leads, and whether it is enabled.
struct Route {
    bool enabled = false;
    std::string nextMap;  // a map, "Campaign--Success" or "Campaign--Failure"
    std::string nextScen;
    int nextEntry = 0;
};

// One entry of a campaign: the scenario it plays and one route per outcome row (rows 1 to R,
// R = 2 + 2 x the scenario's objective lines). Conditions follow from the scenario.
struct CampaignEntryDef {
    int entry = 0;
    int parent = 0;
    std::size_t scenarioIndex = 0;
    std::vector<Route> routes;
};

struct CampaignDef {
    std::string name;
    bool empty = false;  // created by the new-campaign dialog and never saved: a 0-byte .txt
    std::string media;   // the start record's media text
    std::vector<CampaignEntryDef> entries;  // the first one is where the campaign starts
};

struct World {
    std::vector<Character> catalogue;
    std::vector<Gun> priGuns;
    std::vector<Gun> secGuns;
    std::vector<MapDef> maps;
    std::vector<ScenarioDef> scenarios;
    std::vector<CampaignDef> campaigns;
    // Entries of the game's Missions folder that make no map: folders and files.
    std::vector<std::string> missionsNoiseFolders;
    std::vector<std::string> missionsNoiseFiles;

    const MapDef& mapOf(const ScenarioDef& s) const { return maps.at(s.mapIndex); }
    std::size_t scenarioIndex(const std::string& name) const;
};

// The demo of build/game/: four maps (Bank first, with 16 groups and 12 scenarios), 66
// characters, two campaigns.
World demoWorld();

// The benchmarks' world: 500 characters, 500 guns per list, 500 maps (one of 500 groups of 50
// cells), 1,000 scenarios and a campaign of 5,000 entries.
World fullSizeWorld();

// The map of the full-size world with 500 cell groups of 50 cells each.
inline constexpr const char* kFullSizeBigMap = "Site001";

// The side of a character, by the class of its skin (the editor's rule).
enum class Side { Suspect, Hostage, Neither };
Side sideOf(const std::string& skin);

// The objective lines that the scenario's characters give, in the file's order.
std::vector<ObjectiveLine> objectiveLines(const World& world, const ScenarioDef& scenario);

}  // namespace vh::demo
