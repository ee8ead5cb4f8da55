#include "demo_files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "data/fsys.h"
#include "data/model.h"
#include "data/objectives.h"
#include "data/scenario_file.h"
#include "data/text.h"

namespace vh::demo {
namespace {

using text::FileText;

// " 0 ", " 1 ", "-1 ": a number on its own or as the last item of a line.
std::string printNumberForm(int n) {
    std::string form(1, n < 0 ? '-' : ' ');
    form += std::to_string(n < 0 ? -n : n);
    form += ' ';
    return form;
}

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

Table<std::string> cellsOf(const CellGroupDef& group) {
    Table<std::string> cells;
    std::string_view rest = group.cells;
    while (!rest.empty()) {
        const std::size_t space = std::min(rest.find(' '), rest.size());
        if (space > 0) {
            cells.add(std::string(rest.substr(0, space)));
        }
        rest.remove_prefix(std::min(space + 1, rest.size()));
    }
    return cells;
}

}  // namespace

Table<CellGroup> cellGroupsOf(const MapDef& map) {
    Table<CellGroup> groups;
    for (const CellGroupDef& def : map.groups) {
        CellGroup& group = groups.add({});
        group.Name = def.name;
        group.GroupLine = def.line();
        group.Cells = cellsOf(def);
    }
    return groups;
}

namespace {

bool contains(const std::vector<std::size_t>& groups, std::size_t g) {
    return std::find(groups.begin(), groups.end(), g) != groups.end();
}

// The model as the editor holds a scenario just before Save: the map's cell groups with the two
// start sets chosen, one slot per character, and the objectives recounted.
void fillModel(Model& model, const World& world, const ScenarioDef& s) {
    const MapDef& map = world.mapOf(s);
    model.gCellGroups = cellGroupsOf(map);
    for (std::size_t g = 1; g <= map.groups.size(); ++g) {
        model.gCellGroups[g].VornStartSel = contains(s.vornGroups, g) ? 1 : 0;
        model.gCellGroups[g].E2StartSel = contains(s.terrGroups, g) ? 1 : 0;
    }
    for (std::size_t i = 0; i < s.characters.size(); ++i) {
        const ScenarioCharacter& c = s.characters[i];
        const Character& cat = world.catalogue.at(c.catalogueIndex);
        CharacterSlot& slot = model.gSlots[i + 1];
        slot.Skin = cat.skin;
        slot.Key = cat.key;
        slot.Name = cat.name;
        slot.Class = skinClass(cat.skin);
        slot.Objective = c.objective;
        slot.PriGun = c.priGun;
        slot.PriAmmo = c.priAmmo;
        slot.SecGun = c.secGun;
        slot.SecAmmo = c.secAmmo;
        slot.Health = c.health;
        int* const flags[] = {&slot.ImmuneCS, &slot.Guard, &slot.Stay,   &slot.Wander,
                              &slot.Flee,     &slot.Hunt,  &slot.Attack, &slot.NoDrawGun};
        for (std::size_t f = 0; f < c.flags.size(); ++f) {
            *flags[f] = c.flags[f];
        }
        for (const std::size_t g : c.startGroups) {
            slot.StartGroups.add(map.groups.at(g - 1).name);
            for (const std::string& cell : cellsOf(map.groups.at(g - 1))) {
                slot.StartCells.add(cell);
            }
        }
    }
    sRecountObjectives(model, kReaderLineBreak);
}

}  // namespace

std::string scenarioFile(const World& world, const ScenarioDef& s) {
    Model model;
    fillModel(model, world, s);
    const MissionTexts texts{world.mapOf(s).name, s.description, s.loadingText};
    sCheckMissionTexts(texts);
    return sBuildScenarioFile(model, texts);
}

namespace {

std::string inQuotes(std::string_view s) {
    std::string text(1, '"');
    text += s;
    text += '"';
    return text;
}

// The condition of outcome row r (1-based) of a scenario with these objective lines.
std::string condition(const std::vector<ObjectiveLine>& objectives, std::size_t r) {
    const std::string outcome = r % 2 == 1 ? "SUCCESSFUL" : "FAILED";
    if (r <= 2) {
        return "[SCENARIO " + outcome + "]";
    }
    const ObjectiveLine& o = objectives.at((r - 3) / 2);
    return "[" + o.verb + " " + std::to_string(o.count) + " " + o.target + " " + outcome + "]";
}

struct CampaignRecord {
    int entry, row;
    std::string map, scen, condition;
    int parent;
    bool enabled;
    int priority;
    std::string media, nextMap, nextScen;
    int nextEntry;
};

// The start record (0, 0), then every row of every entry, in ascending (entry, row).
std::vector<CampaignRecord> campaignRecords(const World& world, const CampaignDef& c) {
    std::vector<CampaignRecord> records;
    const CampaignEntryDef& first = c.entries.at(0);
    const ScenarioDef& firstScen = world.scenarios.at(first.scenarioIndex);
    records.push_back({0, 0, "", "", "", 0, false, 0, c.media, world.mapOf(firstScen).name,
                       firstScen.name, first.entry});
    std::vector<const CampaignEntryDef*> sorted;
    for (const auto& e : c.entries) {
        sorted.push_back(&e);
    }
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->entry < b->entry; });
    for (const CampaignEntryDef* e : sorted) {
        const ScenarioDef& s = world.scenarios.at(e->scenarioIndex);
        const auto objectives = objectiveLines(world, s);
        if (e->routes.size() != 2 + 2 * objectives.size()) {
            throw std::logic_error(std::string("campaign entry ") + std::to_string(e->entry) +
                                   " does not have one row per outcome of " + s.name);
        }
        for (std::size_t r = 1; r <= e->routes.size(); ++r) {
            const Route& route = e->routes[r - 1];
            const int row = static_cast<int>(r);
            records.push_back({e->entry, row, world.mapOf(s).name, s.name, condition(objectives, r),
                               e->parent, route.enabled, row, "", route.nextMap, route.nextScen,
                               route.nextEntry});
        }
    }
    return records;
}

}  // namespace

std::string campaignTextFile(const World& world, const CampaignDef& c) {
    if (c.empty) {
        return {};
    }
    FileText f;
    for (const CampaignRecord& r : campaignRecords(world, c)) {
        f.line(std::to_string(r.entry) + "," + inQuotes(r.map) + "," + inQuotes(r.scen) + "," +
               inQuotes(r.condition) + "," + std::to_string(r.parent) + "," +
               std::to_string(r.row) + "," + (r.enabled ? "#TRUE#" : "#FALSE#") + "," +
               std::to_string(r.priority) + "," + inQuotes(r.media) + "," + inQuotes(r.nextMap) +
               "," + inQuotes(r.nextScen) + "," + std::to_string(r.nextEntry));
    }
    return std::move(f).bytes();
}

std::string campaignGameFile(const World& world, const CampaignDef& c) {
    FileText f;
    bool open = false;
    const auto close = [&] {
        if (open) {
            f.line("}");
            open = false;
        }
    };
    int entry = -1;
    for (const CampaignRecord& r : campaignRecords(world, c)) {
        if (r.entry != entry) {
            close();
            entry = r.entry;
        }
        if (r.entry == 0) {
            f.line(printNumberForm(0))
                .line("{")
                .line(std::string("[NONE]") + printNumberForm(r.nextEntry));
            open = true;
            continue;
        }
        if (!r.enabled) {
            continue;
        }
        if (r.row == 1) {
            f.line(printNumberForm(r.entry)).line("{").line(r.scen);
            open = true;
        }
        const std::string target = r.nextMap == "Campaign--Success"   ? "[WIN]"
                                   : r.nextMap == "Campaign--Failure" ? "[LOSE]"
                                                                      : std::to_string(r.nextEntry);
        f.line(std::to_string(r.priority) + "\t" + r.condition + "\t[NONE]\t" + target);
    }
    close();
    return std::move(f).bytes();
}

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

std::string gamePath(std::string_view gameDir, std::string_view relative) {
    return std::string(gameDir) + "\\" + std::string(relative);
}

void makeFolder(std::string_view gameDir, std::string_view relative) {
    std::string sofar(gameDir);
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('\\', start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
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
    const auto write = [&](const std::string& relative, const std::string& bytes) {
        fsys::replaceFile(gamePath(gameDir, relative), bytes);
        ++count.written;
    };
    const auto writeIfMissing = [&](const std::string& relative, const auto& makeBytes) {
        if (fsys::fileExists(gamePath(gameDir, relative))) {
            ++count.kept;
        } else {
            write(relative, makeBytes());
        }
    };

    for (const std::string& folder : gameFolders()) {
        makeFolder(gameDir, folder);
    }
    const std::string data = "ScenShell\\Data\\";
    write(data + "characters.dat", catalogueFile(world));
    write(data + "guns.dat", priGunFile(world));
    write(data + "sec_guns.dat", secGunFile(world));
    write(data + "MapList.dat", mapListFile(world));
    for (const MapDef& m : world.maps) {
        write(data + "cellgroups_" + m.name + ".dat", cellGroupFile(m));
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
        write("Missions\\" + noise, noise.ends_with(".ZIP") ? emptyZip() : "Not a map.\r\n");
    }

    for (const ScenarioDef& s : world.scenarios) {
        writeIfMissing("Scenarios\\" + s.name + ".kmv", [&] { return scenarioFile(world, s); });
    }
    for (const CampaignDef& c : world.campaigns) {
        writeIfMissing(data + "Campaigns\\" + c.name + ".txt",
                       [&] { return campaignTextFile(world, c); });
        if (!c.empty) {
            writeIfMissing("Campaigns\\" + c.name + ".dat",
                           [&] { return campaignGameFile(world, c); });
        }
    }
    return count;
}

}  // namespace vh::demo
