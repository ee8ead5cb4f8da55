// The two gun lists: ScenShell\Data\guns.dat for the primary guns and ScenShell\Data\sec_guns.dat
// for the secondary guns. A character slot stores a gun's id; the entity screen's lists show the
// descriptions, item k of a list being entry k + 1 of its table.
#pragma once

#include <string>
#include <string_view>

#include "data/model.h"
#include "data/table.h"

namespace vh {

enum class GunList { Primary, Secondary };

// The guns in the bytes of a gun list file. Comment lines may come first; then the section line
// must be exactly "PriGuns" (primary) or "SecGuns" (secondary), else there are no guns. Each gun
// line (TAB rule, then trim rule) is an id, its first word, and a description, the rest; a line
// of one word is both. The guns end at the first line holding "}" or at the end of the file;
// comment lines and lines that are empty after trimming are no guns.
Table<GunEntry> parseGunList(std::string_view bytes, GunList list);

// Read gDataDir & "guns.dat" (sec_guns.dat) and put its guns in place of gPriGuns (gSecGuns).
// They return that table: its descriptions, in file order, are the items of the entity screen's
// cmbGuns (cmbSecGuns). A missing or unreadable file throws FileNotFound or FileUnreadable and
// leaves the model as it was.
const Table<GunEntry>& sLoadPriGuns(Model& model);
const Table<GunEntry>& sLoadSecGuns(Model& model);

}  // namespace vh
