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

std::vector<std::string> loadGuns(Model& model, GunList list) {
    const std::string path =
        model.gDataDir + (list == GunList::Primary ? "guns.dat" : "sec_guns.dat");
    Table<GunEntry> guns = parseGunList(readGameFile(model, path), list);
    std::vector<std::string> descriptions;
    descriptions.reserve(guns.count());
    for (const GunEntry& gun : guns) {
        descriptions.push_back(gun.Desc);
    }
    (list == GunList::Primary ? model.gPriGuns : model.gSecGuns) = std::move(guns);
    return descriptions;
}

}  // namespace

Table<GunEntry> parseGunList(std::string_view bytes, GunList list) {
    Table<GunEntry> guns;
    text::LineReader reader(bytes);
    auto line = reader.next();
    while (line && CommentLine(*line)) {
        line = reader.next();
    }
    if (line != sectionLine(list)) {
        return guns;
    }
    forEachEntryLine(reader, [&](std::string_view rest) {
        GunEntry gun;
        gun.Id = sGetToken(rest);
        gun.Desc = rest;
        guns.add(std::move(gun));
    });
    return guns;
}

std::vector<std::string> sLoadPriGuns(Model& model) {
    return loadGuns(model, GunList::Primary);
}

std::vector<std::string> sLoadSecGuns(Model& model) {
    return loadGuns(model, GunList::Secondary);
}

}  // namespace vh
