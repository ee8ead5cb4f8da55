/*
 * Builds the two game worlds as plain values: a small hand-written demo and a large generated one
 * whose sizes come from the constants further down. Each world is filled in a fixed order:
 * catalogue, gun lists, maps, scenarios, campaigns. Scenarios point into the catalogue and the
 * maps by position. Campaigns look scenarios up by name or index and read their objective lines. A
 * map, catalogue or scenario list that changes order, or is built later, silently shifts what the
 * later parts refer to. sideOf and objectiveLines derive a character's side and a scenario's
 * objective lines from these values.
 */
#include "demo_world.h"

#include <algorithm>
#include <stdexcept>

#include "data/catalogue.h"
#include "data/model.h"

namespace vh::demo {

// Linear search by exact, case-sensitive name; the first match wins if names repeat, and an
// unknown name throws std::logic_error.
std::size_t World::scenarioIndex(const std::string& name) const {
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        if (scenarios[i].name == name) {
            return i;
        }
    }
    throw std::logic_error("no scenario " + name);
}

// The class that sGetCharClass gives for the skin is tested for suspect before hostage, so a class
// that passed both tests would count as Suspect; any other class is Neither.
Side sideOf(const std::string& skin) {
    const std::string cls = sGetCharClass(skin);
    return isSuspectClass(cls)   ? Side::Suspect
           : isHostageClass(cls) ? Side::Hostage
                                 : Side::Neither;
}

// Lines come in a fixed order: one counted Hostage/Rescue line, one counted Suspect/Neutralize
// line, then one line per Primary character and then one per Arrest character, each named by its
// catalogue key. Objective None adds nothing. VAULT gives Hostage Rescue 1, Suspect Neutralize 2,
// tell01 Rescue 1, boss01 Arrest 1: four lines, hence 10 campaign rows.
std::vector<ObjectiveLine> objectiveLines(const World& world, const ScenarioDef& scenario) {
    int rescue = 0;
    int neutralize = 0;
    for (const auto& c : scenario.characters) {
        rescue += c.objective == "Rescue" ? 1 : 0;
        neutralize += c.objective == "Neutralize" ? 1 : 0;
    }
    std::vector<ObjectiveLine> lines;
    // A counted line is left out when no character has that objective, so a scenario may have
    // fewer lines.
    if (rescue != 0) {
        lines.push_back({"Hostage", "Rescue", rescue});
    }
    if (neutralize != 0) {
        lines.push_back({"Suspect", "Neutralize", neutralize});
    }
    // All Primary lines come before all Arrest lines, whatever the order of the characters;
    // catalogue.at throws on an index past the catalogue.
    for (const char* objective : {"Primary", "Arrest"}) {
        for (const auto& c : scenario.characters) {
            if (c.objective == objective) {
                lines.push_back({world.catalogue.at(c.catalogueIndex).key,
                                 c.objective == "Primary" ? "Rescue" : "Arrest", 1});
            }
        }
    }
    return lines;
}

namespace {

// stem followed by n with leading zeros to the width: numbered("thug", 7, 2) is "thug07".
std::string numbered(const std::string& stem, std::size_t n, std::size_t width) {
    // No digits are cut when n is wider than width: numbered("Site", 1000, 3) is "Site1000".
    const std::string digits = std::to_string(n);
    return stem + std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// A family of catalogue entries: key <family>NN, skin <cls>a_<family>NN.
void addFamily(std::vector<Character>& catalogue, const std::string& cls, const std::string& family,
               const std::string& letter, const std::vector<std::string>& names) {
    // Keys start at 01. For cls "BG" and family "thug", the first entry is key thug01 with skin
    // BGa_thug01. Entries are appended, so their indices depend on the order of the calls.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string key = numbered(family, i + 1, 2);
        catalogue.push_back({key, cls + "a_" + key, letter, names[i]});
    }
}

// All eight flags off.
constexpr Flags kNoFlags{};
// at() throws std::out_of_range for a position of 8 or more.
Flags oneFlag(std::size_t which) {
    Flags f{};
    f.at(which) = 1;
    return f;
}
// Positions in Flags, in the file order the header lists.
enum FlagIndex : std::size_t { ImmuneCS, Guard, Stay, Wander, Flee, Hunt, Attack, NoDrawGun };

// Aggregate initialisation by position: the arguments must stay in the field order of
// ScenarioCharacter.
ScenarioCharacter suspect(std::size_t catalogueIndex, std::string objective, std::string priGun,
                          std::string priAmmo, std::string secGun, std::string secAmmo,
                          std::string health, Flags flags, std::vector<std::size_t> groups) {
    return {catalogueIndex,    std::move(objective), std::move(priGun), std::move(priAmmo),
            std::move(secGun), std::move(secAmmo),   std::move(health), flags,
            std::move(groups)};
}

// Hostage-side characters carry no guns: the detail panel forces None / 0.
ScenarioCharacter hostage(std::size_t catalogueIndex, std::string objective, std::string health,
                          Flags flags, std::vector<std::size_t> groups) {
    // Both guns become None with ammo 0.
    return suspect(catalogueIndex, std::move(objective), "None", "0", "None", "0",
                   std::move(health), flags, std::move(groups));
}

// Catalogue indices of the demo's families (the order of characters.dat).
constexpr std::size_t kThug = 0, kGunm = 12, kBoss = 24, kClrk = 32, kTell = 44, kGuar = 56;

// Family sizes 12, 12, 8, 12, 12, 8 and 2 give 66 entries at indices 0, 12, 24, 32, 44, 56 and 64.
// The k-constants above depend on this order and on these counts.
std::vector<Character> demoCatalogue() {
    std::vector<Character> c;
    addFamily(c, "BG", "thug", "M",
              {"Vic Sorell", "Jonah Pike", "Dex Marlow", "Rudy Kessler", "Cal Brandt", "Nico Vale",
               "Hugo Stark", "Lenny Cobb", "Rex Tolland", "Gus Varga", "Milo Fenn", "Abe Doran"});
    addFamily(c, "BF", "gunm", "F",
              {"Mara Quell", "Tess Rourke", "Nadia Volk", "Lena Haas", "Rita Crane", "Zoe Malik",
               "Vera Stone", "Kit Lassen", "Jade Orton", "Fay Mercer", "Una Blake", "Bea Holt"});
    addFamily(c, "TA", "boss", "M",
              {"Otto Krane", "Silas Mott", "Boris Ehrl", "Leon Sabre", "Max Dorn", "Ivan Pratt",
               "Carl Wendt", "Roy Galen"});
    addFamily(
        c, "MH", "clrk", "M",
        {"Ed Farrow", "Tom Ashby", "Ben Corliss", "Dan Petrie", "Ray Lindell", "Phil Ames",
         "Neil Barrow", "Tim Hadley", "Joe Kirwan", "Sid Moreau", "Lou Pennell", "Art Riddle"});
    addFamily(c, "FH", "tell", "F",
              {"Ivy Lund", "Ann Becker", "Joy Carver", "May Ellis", "Eve Garner", "Amy Hollis",
               "Kay Ingram", "Liz Jarvis", "Meg Keller", "Sue Lawson", "Pam Nolan", "Gwen Parr"});
    addFamily(c, "PR", "guar", "M",
              {"Sam Okoro", "Hal Quint", "Wes Rayner", "Jim Sutter", "Ned Tobin", "Ike Upton",
               "Vin Walsh", "Lew Yates"});
    addFamily(c, "VO", "lead", "X", {"Ada Vance", "Kurt Linde"});
    return c;
}

// The list order fixes the map indices: Bank 0, Embassy 1, Harbor 2, Warehouse 3. Scenario start
// groups are 1-based positions into each map's group list.
std::vector<MapDef> demoMaps() {
    return {
        {"Bank",
         MapSource::MissionsFolder,
         true,
         {{"Street Front", "101 102 103"},
          {"Main Lobby", "111 112 113 114"},
          {"Teller Line", "121 122 123"},
          {"Manager Office", "131 132"},
          {"Vault Antechamber", "141 142"},
          {"Vault", "151 152 153"},
          {"Security Room", "161 162"},
          {"Staff Kitchen", "171 172"},
          {"Loading Dock", "181 182 183"},
          {"Alley", "191 192"},
          {"Stairwell", "201 202"},
          {"Upper Hall", "211 212 213"},
          {"Records Room", "221 222"},
          {"Server Room", "231 232"},
          {"Roof Access", "241 242"},
          {"Rooftop", "251 252 253 254"}}},
        {"Embassy",
         MapSource::MissionsFolder,
         true,
         {{"Gate House", "501 502"},
          {"Courtyard", "511 512 513"},
          {"Reception", "521 522"},
          {"Ambassador Suite", "531 532"},
          {"Archive", "541"},
          {"Roof Garden", "551 552"}}},
        {"Harbor",
         MapSource::MapList,
         true,
         {{"Gate", "301 302"},
          {"Quay", "311 312 313"},
          {"Shed Two", "321 322"},
          {"Crane Cab", "331"},
          {"Container Stack", "341 342 343"},
          {"Harbor Office", "351 352"},
          {"Pier Head", "361 362"},
          {"Tug Berth", "371 372"}}},
        {"Warehouse",
         MapSource::MissionsZip,
         false,
         {{"Yard", "401 402 403"},
          {"Office", "411 412"},
          {"Floor", "421 422 423 424"},
          {"Mezzanine", "431 432"},
          {"Cold Store", "441"}}},
    };
}

// Must match the positions in demoMaps.
constexpr std::size_t kBank = 0, kHarbor = 2, kWarehouse = 3;

// Fields by position: name, map index, description, loading text, VORN groups, TERR groups,
// characters. Every group number must lie within its map's group count (Bank 16, Harbor 8,
// Warehouse 5).
std::vector<ScenarioDef> demoScenarios() {
    std::vector<ScenarioDef> s;
    s.push_back(
        {"VAULT",
         kBank,
         "Robbers hold the vault staff after closing.\r\n"
         "Rescue the hostages and arrest the crew chief.",
         "Downtown branch, 02:10",
         {1, 10},
         {6},
         {suspect(kThug, "Neutralize", "smg01", "100", "pkp01", "100", "100", oneFlag(Guard), {6}),
          suspect(kGunm, "Neutralize", "asr01", "80", "pkp01", "100", "90", oneFlag(Attack), {3}),
          suspect(kBoss, "Arrest", "smg01", "100", "hvp01", "50", "80",
                  Flags{0, 0, 1, 0, 0, 0, 0, 1}, {4}),
          hostage(kClrk, "Rescue", "100", kNoFlags, {6}),
          hostage(kTell, "Primary", "100", kNoFlags, {5}),
          hostage(kGuar, "None", "75", oneFlag(Flee), {7})}});
    // The drill names are taken in order by the loop below.
    const char* drills[] = {"TELLERS",     "ROOFTOP",     "LOBBY",        "BACKDOOR",
                            "NIGHT SHIFT", "ARMORED CAR", "SAFE DEPOSIT", "MANAGER",
                            "ALARM",       "GETAWAY",     "DOUBLE CROSS"};
    // Drill i uses thug and teller i+1 (thug02 to thug12, tell02 to tell12) and start group i+2 (3
    // to 13). The bound 11 therefore depends on the 11 names above, the 12 entries of each family
    // and Bank's 16 groups.
    for (std::size_t i = 1; i <= 11; ++i) {
        const std::string n = std::to_string(i);
        s.push_back({drills[i - 1],
                     kBank,
                     "Bank drill " + n + ": a gunman holds a teller.\r\n" +
                         "Neutralize the gunman and rescue the teller.",
                     "Bank, drill " + n,
                     {1},
                     {9},
                     {suspect(kThug + i, "Neutralize", "smg01", "100", "pkp01", "100", "100",
                              kNoFlags, {i + 2}),
                      hostage(kTell + i, "Rescue", "100", kNoFlags, {2})}});
    }
    // Harbor's 8 groups cover groups 4, 5 and 7.
    s.push_back({"DOCKSIDE",
                 kHarbor,
                 "A gunman holds a crane driver at the container stack.",
                 "Harbor, east quay",
                 {1},
                 {7},
                 {suspect(kThug + 1, "Neutralize", "shg01", "100", "rev01", "100", "100",
                          oneFlag(Wander), {5}),
                  hostage(kClrk + 1, "Rescue", "60", kNoFlags, {4})}});
    // All group numbers fall within Warehouse's 5 groups.
    s.push_back(
        {"STOCKROOM",
         kWarehouse,
         "A fence and his guard are moving stolen goods.\r\nArrest the fence.",
         "Riverside warehouse",
         {1},
         {4},
         {suspect(kBoss + 1, "Arrest", "asr01", "100", "hvp01", "100", "100", oneFlag(Hunt), {2}),
          suspect(kGunm + 1, "Neutralize", "smg01", "100", "pkp01", "100", "100", oneFlag(ImmuneCS),
                  {3}),
          hostage(kGuar + 1, "None", "100", kNoFlags, {5})}});
    return s;
}

// Routes are disabled unless asked otherwise; the argument order differs from the field order of
// Route.
Route to(std::string map, std::string scen, int entry, bool enabled = false) {
    return {enabled, std::move(map), std::move(scen), entry};
}

// The scenarios must already be in w, or scenarioIndex throws. Each entry has one route per
// outcome row. VAULT's four objective lines give 10 routes and DOCKSIDE's two lines give 6. Only
// the first two routes of each entry are enabled.
std::vector<CampaignDef> demoCampaigns(const World& w) {
    const std::size_t vault = w.scenarioIndex("VAULT");
    const std::size_t dockside = w.scenarioIndex("DOCKSIDE");
    CampaignDef nightfall{"NIGHTFALL", false, "intro", {}};
    nightfall.entries.push_back(
        {1,
         0,
         vault,
         {to("Harbor", "DOCKSIDE", 3137, true), to("Campaign--Failure", "", 5820, true),
          to("Bank", "VAULT", 911), to("Bank", "VAULT", 7402), to("Bank", "VAULT", 2266),
          to("Bank", "VAULT", 8735), to("Bank", "VAULT", 1590), to("Bank", "VAULT", 6048),
          to("Bank", "VAULT", 4473), to("Bank", "VAULT", 9126)}});
    // Entry 3137 is the target of entry 1's first route, and entry 1 is its parent.
    nightfall.entries.push_back(
        {3137,
         1,
         dockside,
         {to("Campaign--Success", "", 2871, true), to("Campaign--Failure", "", 604, true),
          to("Bank", "VAULT", 7719), to("Bank", "VAULT", 3358), to("Bank", "VAULT", 5142),
          to("Bank", "VAULT", 1207)}});
    // DRAFT comes first, marked empty and without entries.
    return {{"DRAFT", true, "", {}}, nightfall};
}

}  // namespace

// demoCampaigns reads w.scenarios, so the scenarios must be assigned before it runs.
World demoWorld() {
    World w;
    w.catalogue = demoCatalogue();
    // Every gun id that demoScenarios names must appear in these lists.
    w.priGuns = {{"pis01", "Service Pistol 9mm"},
                 {"smg01", "Compact SMG 9mm"},
                 {"shg01", "Pump Shotgun 12ga"},
                 {"asr01", "Assault Rifle 5.56mm"},
                 {"rif01", "Bolt Rifle .308"}};
    w.secGuns = {{"rev01", "Revolver .38"},
                 {"pkp01", "Pocket Pistol .32"},
                 {"mpi01", "Machine Pistol 9mm"},
                 {"hvp01", "Heavy Pistol .45"}};
    w.maps = demoMaps();
    w.scenarios = demoScenarios();
    w.campaigns = demoCampaigns(w);
    w.missionsNoiseFolders = {"Common"};
    return w;
}

// --- The full-size world -------------------------------------------------------------------

namespace {

// Sizes of the full-size world.
constexpr std::size_t kFullCharacters = 500;
constexpr std::size_t kFullGuns = 500;
constexpr std::size_t kFullMaps = 500;
// Maps 451 to 500 have source MapList.
constexpr std::size_t kFullMapListMaps = 50;  // the last maps come from MapList.dat only
constexpr std::size_t kBigMapGroups = 500;
constexpr std::size_t kBigMapCells = 50;
// Every map but the first has 10 groups of 5 cells.
constexpr std::size_t kSmallMapGroups = 10;
constexpr std::size_t kFullScenarios = 1000;
// Scenarios 1 to 100 use the first map.
constexpr std::size_t kBigMapScenarios = 100;
constexpr std::size_t kCampaignEntries = 5000;

// Classes in a fixed cycle; every 25th entry is a squad member of neither side.
struct FullFamily {
    const char* cls;
    const char* family;
    const char* letter;
};
// Families in cycle order; 480 non-squad entries give each family 80, keyed 001 to 080.
constexpr FullFamily kFullFamilies[] = {{"BG", "thug", "M"}, {"MH", "clrk", "M"},
                                        {"BF", "gunm", "F"}, {"FH", "tell", "F"},
                                        {"TA", "boss", "M"}, {"PR", "guar", "M"}};

// Name i combines first[i % 25] with last[i / 25]. For i up to 499 the last index stays within its
// 20 names, and each pair occurs once, so names are unique.
std::vector<Character> fullCatalogue() {
    const char* first[] = {"Abel", "Bruno", "Cora", "Dina", "Emil", "Faye", "Gil", "Hana",  "Ines",
                           "Jon",  "Kira",  "Lars", "Mona", "Nils", "Olga", "Per", "Quinn", "Rosa",
                           "Sven", "Tara",  "Ugo",  "Vala", "Wim",  "Xena", "Yuri"};
    const char* last[] = {"Aston",  "Birch", "Carrow", "Dunmore", "Ellery", "Fairley", "Gorse",
                          "Hollin", "Irwin", "Jessop", "Kenning", "Lowell", "Marsh",   "Norrey",
                          "Orme",   "Pryor", "Quarry", "Renwick", "Selby",  "Thorne"};
    std::vector<Character> c;
    std::size_t perFamily[std::size(kFullFamilies)] = {};
    std::size_t squad = 0;
    for (std::size_t i = 0; i < kFullCharacters; ++i) {
        const std::string name = std::string(first[i % 25]) + " " + last[i / 25];
        // Positions 24, 49 and so on hold the 20 squad entries, lead001 to lead020.
        if (i % 25 == 24) {
            const std::string key = numbered("lead", ++squad, 3);
            c.push_back({key, "VOa_" + key, "X", name});
            continue;
        }
        // Subtracting i / 25 skips the squad slots, so the family cycle continues unbroken. At i =
        // 23 the family is guar (index 5), i = 24 is a squad member, and at i = 25 the value (25 -
        // 1) % 6 = 0 gives thug again.
        const std::size_t f = (i - i / 25) % std::size(kFullFamilies);
        const std::string key = numbered(kFullFamilies[f].family, ++perFamily[f], 3);
        c.push_back(
            {key, std::string(kFullFamilies[f].cls) + "a_" + key, kFullFamilies[f].letter, name});
    }
    return c;
}

// Ids run from stem001 to stem500. The calibre is i % 8, so gun 1 is "Primary Model 1 .45".
std::vector<Gun> fullGuns(const char* stem, const char* kind) {
    const char* calibres[] = {"9mm", ".45", "5.56mm", "7.62mm", "12ga", ".38", ".308", "10mm"};
    std::vector<Gun> guns;
    for (std::size_t i = 1; i <= kFullGuns; ++i) {
        guns.push_back({numbered(stem, i, 3),
                        std::string(kind) + " Model " + std::to_string(i) + " " + calibres[i % 8]});
    }
    return guns;
}

// One counter numbers the cells across all maps, so no cell repeats. Site001 takes 10000 to 34999,
// and each later map takes 50 more, ending at 59949.
std::vector<MapDef> fullMaps() {
    std::vector<MapDef> maps;
    int cell = 10000;
    for (std::size_t m = 1; m <= kFullMaps; ++m) {
        MapDef map;
        map.name = numbered("Site", m, 3);
        // Site451 to Site500 come from MapList. Of the others, odd numbers are folders and even
        // numbers zips.
        map.source = m > kFullMaps - kFullMapListMaps ? MapSource::MapList
                     : m % 2 == 1                     ? MapSource::MissionsFolder
                                                      : MapSource::MissionsZip;
        // Site001, Site011, Site021 and so on have an establishing bitmap.
        map.establishing = m % 10 == 1;
        const std::size_t groups = m == 1 ? kBigMapGroups : kSmallMapGroups;
        const std::size_t cells = m == 1 ? kBigMapCells : 5;
        for (std::size_t g = 1; g <= groups; ++g) {
            std::string list;
            for (std::size_t k = 0; k < cells; ++k) {
                if (k > 0) {
                    list += ' ';
                }
                list += std::to_string(cell++);
            }
            map.groups.push_back({numbered("Sector ", g, 3), list});
        }
        maps.push_back(std::move(map));
    }
    return maps;
}

// Catalogue indices of one side, in catalogue order.
std::vector<std::size_t> sideIndices(const std::vector<Character>& catalogue, Side side) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (sideOf(catalogue[i].skin) == side) {
            out.push_back(i);
        }
    }
    return out;
}

// Sorts ascending so groups appear in row order; duplicates are kept.
std::vector<std::size_t> inRowOrder(std::vector<std::size_t> groups) {
    std::sort(groups.begin(), groups.end());
    return groups;
}

// Scenario i has 4 to 30 characters and always the four objective lines (a counted rescue, a
// counted neutralization, a named rescue and a named arrest), so each of its campaign entries
// has 10 outcome rows.
ScenarioDef fullScenario(const World& w, std::size_t i, const std::vector<std::size_t>& suspects,
                         const std::vector<std::size_t>& hostages) {
    // Scenario names run SCEN0001 to SCEN1000 and sit at vector index i - 1.
    ScenarioDef s;
    s.name = numbered("SCEN", i, 4);
    // Scenarios after 100 cycle through map indices 1 to 450: i = 101 gives Site002 and i = 550
    // gives Site451.
    s.mapIndex = i <= kBigMapScenarios ? 0 : 1 + (i - kBigMapScenarios - 1) % 450;
    // Every group number below is taken modulo this count plus one, so it stays within 1 to
    // groups.
    const std::size_t groups = w.maps[s.mapIndex].groups.size();
    s.description = "Generated scenario ";
    s.description += std::to_string(i) + ".\r\nClear the site.";
    s.loadingText = "Site briefing ";
    s.loadingText += std::to_string(i);
    s.vornGroups = {1 + i % groups};
    s.terrGroups = inRowOrder({1 + (i * 7) % groups, 1 + (i * 7 + 1) % groups});
    // The count runs from 4 to 30: i = 1000 gives 4 + 1000 % 27 = 5.
    const std::size_t count = 4 + i % 27;
    for (std::size_t c = 0; c < count; ++c) {
        // Even positions are suspects and odd positions hostages. Positions 0 to 3 always give
        // Neutralize, Primary, Arrest and Rescue, so four characters already yield all four
        // objective lines.
        const bool isSuspect = c % 2 == 0;
        const auto& pool = isSuspect ? suspects : hostages;
        // Both pools must be non-empty, since the modulo divides by their size.
        const std::size_t pick = pool[(i * 3 + c / 2) % pool.size()];
        const auto start = inRowOrder({1 + (i + c) % groups, 1 + (i + c + 3) % groups});
        // Health runs from 21 to 100: i = 1 and c = 0 give 22.
        const std::string health = std::to_string(21 + (i + c * 13) % 80);
        if (isSuspect) {
            // Primary ammo is a multiple of 5 from 5 to 100. The secondary gun is s001 whenever c
            // is 0.
            s.characters.push_back(suspect(
                pick, c == 2 ? "Arrest" : "Neutralize", numbered("p", 1 + (i + c) % kFullGuns, 3),
                std::to_string(5 * (1 + (i + c) % 20)), numbered("s", 1 + (i * c) % kFullGuns, 3),
                "100", health, oneFlag((i + c) % 8), start));
        } else {
            // Positions 5, 11, 17 and so on get None; position 1 alone is Primary.
            s.characters.push_back(hostage(pick,
                                           c == 1       ? "Primary"
                                           : c % 6 == 5 ? "None"
                                                        : "Rescue",
                                           health, kNoFlags, start));
        }
    }
    return s;
}

// The campaign runs in a single chain: each entry's parent is the one before it. Entry k plays
// scenario k % 1000, so every scenario is played five times.
CampaignDef fullCampaign(const World& w) {
    CampaignDef camp{"LONGWAR", false, "prologue", {}};
    // Entry numbers drawn without repeats from 1 to 9998 (7919 is prime to 9998).
    const auto entryNumber = [](std::size_t k) { return static_cast<int>((k * 7919) % 9998 + 1); };
    for (std::size_t k = 0; k < kCampaignEntries; ++k) {
        CampaignEntryDef e;
        e.entry = entryNumber(k);
        e.parent = k == 0 ? 0 : entryNumber(k - 1);
        e.scenarioIndex = k % kFullScenarios;
        const ScenarioDef& own = w.scenarios[e.scenarioIndex];
        const std::string ownMap = w.mapOf(own).name;
        // The last entry routes to Success; every other entry's first route leads to the next
        // entry's map, scenario and number.
        Route onward = to("Campaign--Success", "", 1, true);
        if (k + 1 < kCampaignEntries) {
            const ScenarioDef& next = w.scenarios[(k + 1) % kFullScenarios];
            onward = to(w.mapOf(next).name, next.name, entryNumber(k + 1), true);
        }
        e.routes.push_back(onward);
        e.routes.push_back(to("Campaign--Failure", "", 2, true));
        // Every fifth entry also routes its objective rows onward; the others leave them
        // disabled, pointing back at their own scenario.
        const std::size_t rows = 2 + 2 * objectiveLines(w, own).size();
        for (std::size_t r = 3; r <= rows; ++r) {
            e.routes.push_back(
                k % 5 == 0 ? onward
                           : to(ownMap, own.name, 1 + static_cast<int>((k * 31 + r * 977) % 9998)));
        }
        camp.entries.push_back(std::move(e));
    }
    return camp;
}

}  // namespace

// The order matters: sideIndices needs the catalogue, fullScenario reads w.maps, and fullCampaign
// reads w.scenarios and their maps.
World fullSizeWorld() {
    World w;
    w.catalogue = fullCatalogue();
    w.priGuns = fullGuns("p", "Primary");
    w.secGuns = fullGuns("s", "Sidearm");
    w.maps = fullMaps();
    const auto suspects = sideIndices(w.catalogue, Side::Suspect);
    const auto hostages = sideIndices(w.catalogue, Side::Hostage);
    for (std::size_t i = 1; i <= kFullScenarios; ++i) {
        w.scenarios.push_back(fullScenario(w, i, suspects, hostages));
    }
    w.campaigns = {{"DRAFT", true, "", {}}, fullCampaign(w)};
    w.missionsNoiseFolders = {"Common", "Shared"};
    // Missions entries that make no map.
    w.missionsNoiseFiles = {"Patch.ZIP", "readme.txt"};
    return w;
}

}  // namespace vh::demo
