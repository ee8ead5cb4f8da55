// The character catalogue ScenShell\Data\characters.dat: every character a scenario can place,
// with the key that objective lines use, the skin that names its pictures and gives its class,
// and its display name.
#pragma once

#include <string>
#include <string_view>

#include "data/model.h"
#include "data/table.h"

namespace vh {

// The class of a skin: the text before its first "_", less that text's last character, so
// "BGa_01" gives "BG". A skin without "_", or whose first "_" is its first or second character,
// has the empty class, which belongs to neither side.
std::string sGetCharClass(std::string_view skin);

// The catalogue as a file holds it.
struct Catalogue {
    Table<CatalogueEntry> entries;    // in file order
    Table<std::string> suspectNames;  // names of the entries of the classes "BG", "BF", "TA"
    Table<std::string> hostageNames;  // names of the entries of the classes "MH", "FH", "PR"
};

// The catalogue in the bytes of characters.dat. The first line must be exactly "Characters",
// else the catalogue is empty. Each entry line (TAB rule, then trim rule) is cut into eight
// words and a rest: word 1 is the key, word 7 the skin, the rest the display name; a shorter
// line repeats its last word for the missing ones. The entries end at the first line holding
// "}" or at the end of the file; comment lines and lines that are empty after trimming are no
// entries.
Catalogue parseCatalogue(std::string_view bytes);

// Reads gDataDir & "characters.dat" and puts the catalogue and its two name lists in place of
// what the model held. A missing or unreadable file throws FileNotFound or FileUnreadable and
// leaves the model as it was.
void sReadCharDat(Model& model);

}  // namespace vh
