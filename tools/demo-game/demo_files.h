// The text files of a generated game folder and the writing of the folder itself. Every file
// is built whole in memory (every line ends in CR LF) and written through the core's file layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/campaign_tables.h"
#include "demo_world.h"

namespace vh::demo {

// --- The bytes of each file
std::string catalogueFile(const World& world);  // ScenShell\Data\characters.dat
std::string priGunFile(const World& world);     // ScenShell\Data\guns.dat
std::string secGunFile(const World& world);     // ScenShell\Data\sec_guns.dat
std::string mapListFile(const World& world);    // ScenShell\Data\MapList.dat
std::string cellGroupFile(const MapDef& map);   // ScenShell\Data\cellgroups_<map>.dat
std::string scenarioFile(const World& world, const ScenarioDef& scenario);  // Scenarios\<NAME>.kmv
// The rows of a campaign as the editor's tables hold them: the start record and every outcome
// row of every entry, their conditions taken from the entry's scenario.
CampaignRows campaignRows(const World& world, const CampaignDef& campaign);
std::string campaignTextFile(const World& world, const CampaignDef& campaign);  // <NAME>.txt
std::string campaignGameFile(const World& world, const CampaignDef& campaign);  // <NAME>.dat
std::string emptyZip();  // a valid zip archive without entries (22 bytes)

// The folders of a game, relative to the game folder, spelled as the editor spells them.
const std::vector<std::string>& gameFolders();

// A path below the game folder: gameDir & "\" & relative.
std::string gamePath(std::string_view gameDir, std::string_view relative);

// Creates the folder below the game folder, with every missing folder on the way. A folder that
// exists in another letter case is used as it is.
void makeFolder(std::string_view gameDir, std::string_view relative);

struct WriteCount {
    int written = 0;
    int kept = 0;  // files of the user's that were there already and stay as they are
};

// Writes the game's folders and every text file of the world below gameDir: the data files and
// the entries of the Missions folder are (re)written; scenarios and campaigns are written only
// where no file of that name exists, so that what the user saved is never overwritten.
WriteCount writeGameData(std::string_view gameDir, const World& world);

}  // namespace vh::demo
