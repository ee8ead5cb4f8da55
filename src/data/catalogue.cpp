/*
 * Turns characters.dat into a table of entries with key, skin, class and name, and sorts each name
 * into the suspect or hostage list by its class.
 */
#include "data/catalogue.h"

#include "data/entry_lines.h"
#include "data/game_file.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {
namespace {

constexpr std::string_view kHeader = "Characters";

// Words 2 to 6 and word 8 of an entry line carry nothing the editor uses.
void dropWords(EntryWords& words, int count) {
    for (int i = 0; i < count; ++i) {
        words.next();
    }
}

}  // namespace

std::string sGetCharClass(std::string_view skin) {
    const std::size_t underscore = skin.find('_');
    // An underscore at position 0 would make underscore - 1 wrap around, so that case returns
    // empty here.
    if (underscore == std::string_view::npos || underscore == 0) {
        return {};
    }
    // Drops the character just before the underscore: "BGa_01" has its underscore at 3 and gives
    // "BG".
    return std::string(skin.substr(0, underscore - 1));
}

Catalogue parseCatalogue(std::string_view bytes) {
    Catalogue catalogue;
    text::LineReader reader(bytes);
    // An empty file gives no line, which also fails this test and yields an empty catalogue.
    if (reader.next() != kHeader) {
        return catalogue;
    }
    const std::vector<std::string_view> lines = listLines(reader);
    for (Table<std::string>* names : {&catalogue.suspectNames, &catalogue.hostageNames}) {
        names->reserve(lines.size());
    }
    catalogue.entries.reserve(lines.size());
    forEachEntry(lines, [&](EntryWords& words) {
        CatalogueEntry& entry = catalogue.entries.add({});
        entry.Key = words.next();
        dropWords(words, 5);
        entry.Skin = words.next();
        entry.Class = sGetCharClass(entry.Skin);
        dropWords(words, 1);
        entry.Name = words.rest();
        if (isSuspectClass(entry.Class)) {
            catalogue.suspectNames.add(entry.Name);
        } else if (isHostageClass(entry.Class)) {
            catalogue.hostageNames.add(entry.Name);
        }
    });
    return catalogue;
}

void sReadCharDat(Model& model) {
    // The file is parsed before any field of the model is replaced, so a read that throws leaves
    // all three tables as they were.
    Catalogue catalogue = parseCatalogue(readGameFile(model, model.gDataDir + "characters.dat"));
    model.gCatalogue = std::move(catalogue.entries);
    model.gSuspectNames = std::move(catalogue.suspectNames);
    model.gHostageNames = std::move(catalogue.hostageNames);
}

}  // namespace vh
