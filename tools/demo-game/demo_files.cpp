/*
 * Produces the bytes of every data file in a demo game folder and writes them there. The plain
 * data files (characters, primary and secondary guns, map list and cell groups) are built directly
 * with FileText. Scenarios and campaigns go through the editor's own model and save functions, so
 * they match what the editor itself would save. writeGameData first creates the folder tree, then
 * asks a Model for the editor's folder paths. It always replaces the data files, but writes
 * scenarios and campaigns only when they are missing, counting the others as kept.
 */
#include "demo_files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "data/campaign_files.h"
#include "data/catalogue.h"
#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/model.h"
#include "data/objectives.h"
#include "data/scenario_file.h"
#include "data/text.h"

namespace vh::demo {
namespace {

using text::FileText;

// Layout: a comment line, the section name, an opening brace, one id TAB description line per gun,
// and a closing brace.
std::string gunListFile(const std::vector<Gun>& guns, std::string_view comment,
                        std::string_view section) {
    FileText f;
    f.line(comment).line(section).line("{");
    for (const Gun& g : guns) {
        f.line(g.id + "\t" + g.desc);
    }
    return std::move(f.line("}")).bytes();
}

}  // namespace

std::string catalogueFile(const World& world) {
    FileText f;
    f.line("Characters").line("{");
    f.line("// key, five ignored words, skin, one ignored word, display name");
    for (const Character& c : world.catalogue) {
        // The five fixed words after the key are filler, matching the header comment above; the
        // letter fills the one ignored word before the display name.
        f.line(c.key + "\t1\t0\t0\t100\t50\t" + c.skin + "\t" + c.letter + "\t" + c.name);
    }
    return std::move(f.line("}")).bytes();
}

std::string priGunFile(const World& world) {
    return gunListFile(world.priGuns, "// Primary guns offered to suspects", "PriGuns");
}

std::string secGunFile(const World& world) {
    return gunListFile(world.secGuns, "// Secondary guns offered to suspects", "SecGuns");
}

std::string mapListFile(const World& world) {
    FileText f;
    f.line("MapList").line("{").line("// maps without an entry in the Missions folder");
    for (const MapDef& m : world.maps) {
        // Only maps whose source is the map list are listed here; maps from the Missions folder or
        // from a zip are left out.
        if (m.source == MapSource::MapList) {
            f.line(m.name);
        }
    }
    return std::move(f.line("}")).bytes();
}

std::string cellGroupFile(const MapDef& map) {
    FileText f;
    f.line("// Cell groups of the map " + map.name + ": name, TAB, cells").line("{");
    for (const CellGroupDef& g : map.groups) {
        f.line(g.line());
    }
    return std::move(f.line("}")).bytes();
}

namespace {

bool contains(const std::vector<std::size_t>& groups, std::size_t g) {
    return std::find(groups.begin(), groups.end(), g) != groups.end();
}

// The model as the editor holds a scenario just before Save: the map's cell groups as read from
// its file, with the two start sets chosen, one slot per character, the objectives recounted.
void fillModel(Model& model, const World& world, const ScenarioDef& s) {
    const MapDef& map = world.mapOf(s);
    // Parses the same text that cellGroupFile writes, so the groups in the model are exactly what
    // the editor reads from that file.
    model.gCellGroups = parseCellGroups(cellGroupFile(map));
    // Cell groups are numbered from 1, and the scenario's group lists use the same 1-based
    // numbers.
    for (std::size_t g = 1; g <= model.gCellGroups.count(); ++g) {
        model.gCellGroups[g].VornStartSel = contains(s.vornGroups, g) ? 1 : 0;
        model.gCellGroups[g].E2StartSel = contains(s.terrGroups, g) ? 1 : 0;
    }
    for (std::size_t i = 0; i < s.characters.size(); ++i) {
        const ScenarioCharacter& c = s.characters[i];
        const Character& cat = world.catalogue.at(c.catalogueIndex);
        // Slots are 1-based as well: character i fills slot i + 1.
        CharacterSlot& slot = model.gSlots[i + 1];
        slot.Skin = cat.skin;
        slot.Key = cat.key;
        slot.Name = cat.name;
        slot.Class = sGetCharClass(cat.skin);
        slot.Objective = c.objective;
        slot.PriGun = c.priGun;
        slot.PriAmmo = c.priAmmo;
        slot.SecGun = c.secGun;
        slot.SecAmmo = c.secAmmo;
        slot.Health = c.health;
        // The flags are applied by position in this order, so c.flags may hold at most eight
        // values; any flags not given keep the slot's prior value.
        int* const flags[] = {&slot.ImmuneCS, &slot.Guard, &slot.Stay,   &slot.Wander,
                              &slot.Flee,     &slot.Hunt,  &slot.Attack, &slot.NoDrawGun};
        for (std::size_t f = 0; f < c.flags.size(); ++f) {
            *flags[f] = c.flags[f];
        }
        // A start group adds its name and also every one of its cells, so StartCells holds the
        // cells of all the chosen groups.
        for (const std::size_t g : c.startGroups) {
            const CellGroup& group = model.gCellGroups[g];
            slot.StartGroups.add(group.Name);
            for (const std::string_view cell : group.Cells()) {
                slot.StartCells.add(std::string(cell));
            }
        }
    }
    sRecountObjectives(model, kReaderLineBreak);
}

}  // namespace

// The description and loading text are passed to sCheckMissionTexts before the file is built.
std::string scenarioFile(const World& world, const ScenarioDef& s) {
    Model model;
    fillModel(model, world, s);
    const MissionTexts texts{world.mapOf(s).name, s.description, s.loadingText};
    sCheckMissionTexts(texts);
    return sBuildScenarioFile(model, texts);
}

namespace {

// The condition of outcome row r (1-based) of a scenario with these objective lines.
std::string condition(const std::vector<ObjectiveLine>& objectives, std::size_t r) {
    // Rows 1 and 2 are the whole scenario's success and failure. After that, each objective takes
    // two rows, success then failure: r = 3 and 4 use objective 0, r = 5 uses objective 1, as
    // "[verb count target SUCCESSFUL]".
    const std::string outcome = r % 2 == 1 ? "SUCCESSFUL" : "FAILED";
    if (r <= 2) {
        return "[SCENARIO " + outcome + "]";
    }
    const ObjectiveLine& o = objectives.at((r - 3) / 2);
    return "[" + o.verb + " " + std::to_string(o.count) + " " + o.target + " " + outcome + "]";
}

}  // namespace

// An empty campaign gives no rows at all. Otherwise, row (0, 0) is the start row, pointing at the
// first entry's map, scenario and entry number, and each entry then gets one row per outcome.
CampaignRows campaignRows(const World& world, const CampaignDef& c) {
    CampaignRows rows;
    if (c.empty) {
        return rows;
    }
    const CampaignEntryDef& first = c.entries.at(0);
    const ScenarioDef& firstScen = world.scenarios.at(first.scenarioIndex);
    CampaignRow& start = rows.row(0, 0);
    start.Media = c.media;
    start.NextMap = world.mapOf(firstScen).name;
    start.NextScen = firstScen.name;
    start.NextEntry = first.entry;
    for (const CampaignEntryDef& e : c.entries) {
        const ScenarioDef& s = world.scenarios.at(e.scenarioIndex);
        const auto objectives = objectiveLines(world, s);
        // Each entry needs exactly one route per outcome row: a scenario with 2 objectives needs 2
        // + 2 * 2 = 6 routes, or a logic_error is thrown.
        if (e.routes.size() != 2 + 2 * objectives.size()) {
            throw std::logic_error(std::string("campaign entry ") + std::to_string(e.entry) +
                                   " does not have one row per outcome of " + s.name);
        }
        for (std::size_t r = 1; r <= e.routes.size(); ++r) {
            const Route& route = e.routes[r - 1];
            CampaignRow& row = rows.row(e.entry, static_cast<int>(r));
            row.Map = world.mapOf(s).name;
            row.Scen = s.name;
            row.Condition = condition(objectives, r);
            row.Parent = e.parent;
            row.RowNo = static_cast<int>(r);
            row.Enabled = route.enabled;
            // Priority equals the row number, so earlier outcome rows come first.
            row.Priority = static_cast<int>(r);
            row.NextMap = route.nextMap;
            row.NextScen = route.nextScen;
            row.NextEntry = route.nextEntry;
        }
    }
    return rows;
}

std::string campaignTextFile(const World& world, const CampaignDef& c) {
    // An empty campaign gets an empty text file. The game file has no such check, and
    // writeGameData never asks for it for an empty campaign.
    return c.empty ? std::string() : sSaveCampText(campaignRows(world, c), c.name + ".txt");
}

std::string campaignGameFile(const World& world, const CampaignDef& c) {
    return sSaveCampDat(campaignRows(world, c), c.name + ".dat");
}

// 22 bytes: the ZIP end-of-central-directory signature followed by zero counts, sizes and offsets,
// which makes an archive with no entries.
std::string emptyZip() {
    std::string zip = "PK\x05\x06";
    zip.append(18, '\0');
    return zip;
}

const std::vector<std::string>& gameFolders() {
    static const std::vector<std::string> folders = {"ScenShell",
                                                     "ScenShell\\Missions",
                                                     "ScenShell\\Entities",
                                                     "ScenShell\\Ce",
                                                     "ScenShell\\Estab",
                                                     "ScenShell\\Chars",
                                                     "ScenShell\\Data",
                                                     "ScenShell\\Data\\Campaigns",
                                                     "Scenarios",
                                                     "Missions",
                                                     "Campaigns"};
    return folders;
}

// Joins the parts with a backslash; the relative parts in this file also use backslashes.
std::string gamePath(std::string_view gameDir, std::string_view relative) {
    return std::string(gameDir) + "\\" + std::string(relative);
}

// Walks the relative path one part at a time and creates each missing folder. For
// "ScenShell\\Missions", the first part is "ScenShell" (0 to 9), then "Missions" runs to the end,
// and start goes past the size, which ends the loop. Because the condition is start <= size, the
// last part, which has no backslash after it, is still handled.
void makeFolder(std::string_view gameDir, std::string_view relative) {
    std::string sofar(gameDir);
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('\\', start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        // Each level's parent must resolve, so gameDir itself has to exist already, or a
        // runtime_error names the folder.
        const auto parent = fsys::resolve(sofar);
        if (!parent) {
            throw std::runtime_error("folder not found: " + text::toUtf8(sofar));
        }
        sofar += '\\';
        sofar += part;
        if (!fsys::folderExists(sofar)) {
            std::filesystem::create_directory(*parent / text::toUtf8(part));
        }
        start = end + 1;
    }
}

WriteCount writeGameData(std::string_view gameDir, const World& world) {
    WriteCount count;
    // Every write, whether replaced or new, is counted in written.
    const auto writePath = [&](const std::string& path, const std::string& bytes) {
        fsys::replaceFile(path, bytes);
        ++count.written;
    };
    const auto write = [&](const std::string& relative, const std::string& bytes) {
        writePath(gamePath(gameDir, relative), bytes);
    };
    // The bytes are built only when the file is missing, so a kept scenario is never generated.
    const auto writeIfMissing = [&](const std::string& path, const auto& makeBytes) {
        if (fsys::fileExists(path)) {
            ++count.kept;
        } else {
            writePath(path, makeBytes());
        }
    };

    // All the fixed folders are created before any file goes into them.
    for (const std::string& folder : gameFolders()) {
        makeFolder(gameDir, folder);
    }
    // The editor's folders in this game, so that files are named as the editor names them.
    Model folders;
    folders.setFolders(std::string(gameDir));
    const std::string& data = folders.gDataDir;
    writePath(data + "characters.dat", catalogueFile(world));
    writePath(data + "guns.dat", priGunFile(world));
    writePath(data + "sec_guns.dat", secGunFile(world));
    writePath(data + "MapList.dat", mapListFile(world));
    for (const MapDef& m : world.maps) {
        writePath(cellGroupPath(folders, m.name), cellGroupFile(m));
        // Only Missions-folder and zip maps get something under Missions. A map from the map list
        // gets its cell groups and its MapList.dat line only.
        if (m.source == MapSource::MissionsFolder) {
            makeFolder(gameDir, "Missions\\" + m.name);
            write("Missions\\" + m.name + "\\readme.txt",
                  FileText().line("Map data of " + m.name + " (not read by the editor).").bytes());
        } else if (m.source == MapSource::MissionsZip) {
            write("Missions\\" + m.name + ".zip", emptyZip());
        }
    }
    for (const std::string& noise : world.missionsNoiseFolders) {
        makeFolder(gameDir, "Missions\\" + noise);
        write("Missions\\" + noise + "\\readme.txt",
              FileText().line("Shared game data: no map.").bytes());
    }
    for (const std::string& noise : world.missionsNoiseFiles) {
        // Only the upper-case ".ZIP" ending gets an empty archive; any other noise file gets a
        // line of text.
        write("Missions\\" + noise, noise.ends_with(".ZIP") ? emptyZip() : "Not a map.\r\n");
    }

    // Scenario and campaign files that already exist are left untouched, so a rerun keeps them.
    for (const ScenarioDef& s : world.scenarios) {
        writeIfMissing(folders.gScenariosDir + s.name + ".kmv",
                       [&] { return scenarioFile(world, s); });
    }
    for (const CampaignDef& c : world.campaigns) {
        writeIfMissing(campaignTextPath(folders, c.name),
                       [&] { return campaignTextFile(world, c); });
        // An empty campaign gets only its text file, never a game file.
        if (!c.empty) {
            writeIfMissing(campaignGamePath(folders, c.name),
                           [&] { return campaignGameFile(world, c); });
        }
    }
    return count;
}

}  // namespace vh::demo
