/*
 * Loads a gun list file from the data folder, parses it and replaces the model's primary or
 * secondary table. The list kind picks the file, the expected section line and the target table
 * together.
 */
#include "data/gun_lists.h"

#include "data/entry_lines.h"
#include "data/game_file.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {
namespace {

std::string_view sectionLine(GunList list) {
    return list == GunList::Primary ? "PriGuns" : "SecGuns";
}

const Table<GunEntry>& loadGuns(Model& model, GunList list) {
    const std::string path =
        model.gDataDir + (list == GunList::Primary ? "guns.dat" : "sec_guns.dat");
    Table<GunEntry>& guns = list == GunList::Primary ? model.gPriGuns : model.gSecGuns;
    // The file is read and parsed before the assignment, so a throw from readGameFile leaves the
    // old table in place.
    guns = parseGunList(readGameFile(model, path), list);
    return guns;
}

}  // namespace

Table<GunEntry> parseGunList(std::string_view bytes, GunList list) {
    Table<GunEntry> guns;
    text::LineReader reader(bytes);
    const auto line = nextNonComment(reader);
    // Any first non-comment line other than the expected section word yields an empty table.
    if (line != sectionLine(list)) {
        return guns;
    }
    const std::vector<std::string_view> lines = listLines(reader);
    guns.reserve(lines.size());
    forEachEntry(lines, [&](EntryWords& words) {
        GunEntry& gun = guns.add({});
        gun.Id = words.next();
        gun.Desc = words.rest();
    });
    return guns;
}

const Table<GunEntry>& sLoadPriGuns(Model& model) {
    return loadGuns(model, GunList::Primary);
}

const Table<GunEntry>& sLoadSecGuns(Model& model) {
    return loadGuns(model, GunList::Secondary);
}

}  // namespace vh
