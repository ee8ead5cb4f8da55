/*
 * Reads a scenario file's Objectives section into an entry's outcome rows, and plans and performs
 * moves between entries. planEntryMove runs every check that can throw while the model is only
 * read: the entry number, the listed scenario, its objectives and the entry numbers left.
 * enterEntry then writes the current entry, carries the route into the rows, sets their
 * conditions, and fills unused rows with defaults, returning what the rows show. RouteLists,
 * sSaveEntries and swapPriority serve the screen's lists, its stored rows and its priority
 * choices.
 */
#include "data/campaign_entry.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "data/game_file.h"
#include "data/text.h"
#include "data/tokens.h"
#include "data/ui_texts.h"

namespace vh {
namespace {

constexpr std::string_view kSectionName = "Objectives";
constexpr std::string_view kSectionEnd = "}";
constexpr std::string_view kScenarioSuccessful = "[SCENARIO SUCCESSFUL]";
constexpr std::string_view kScenarioFailed = "[SCENARIO FAILED]";
// The outcome words of an objective row's Condition, as the game's file knows them.
constexpr std::string_view kConditionSuccessful = "SUCCESSFUL";
constexpr std::string_view kConditionFailed = "FAILED";

// A count: an optional sign and at least one digit, from -32768 to 32767.
std::optional<int> countOf(std::string_view word) {
    // A lone leading plus is stripped because from_chars rejects it; "+-5" is refused so that the
    // sign is not taken twice.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && word.front() == '-') {
            return std::nullopt;
        }
    }
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // Reading into long long lets 99999 fail the range test instead of overflowing; an empty word,
    // a lone "+", or "12a" with its trailing letter also fails.
    if (word.empty() || ec != std::errc() || ptr != end || value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// One line of the section (TAB and trim rules applied, not empty) as an objective.
EntryObjective objectiveOf(std::string_view line, std::string_view file, int lineNo,
                           const Table<CatalogueEntry>& catalogue) {
    // Every failure throws FormatError with the file and line number, so one bad objective stops
    // the whole read.
    const auto fail = [&](const std::string& what) {
        throw FormatError(what, std::string(file), lineNo);
    };
    const std::string quoted = "\"" + std::string(line) + "\"";
    EntryObjective objective;
    std::string_view rest = line;
    // A space must remain before the verb is taken and again before the count, so a line of fewer
    // than three words is refused with a message naming what is missing.
    if (rest.find(' ') == std::string_view::npos) {
        fail("the objective line " + quoted + " has no verb and no count");
    }
    objective.Target = sGetToken(rest);
    if (rest.find(' ') == std::string_view::npos) {
        fail("the objective line " + quoted + " has no count");
    }
    objective.Verb = sGetToken(rest);
    const std::string_view count = sGetToken(rest);  // a fourth word is not used
    const auto value = countOf(count);
    if (!value) {
        fail("the count \"" + std::string(count) + "\" of the objective line " + quoted +
             " is not a whole number from -32768 to 32767");
    }
    objective.Count = *value;
    // A target that is not in the catalogue gets an empty name.
    objective.TargetName = catalogueNameOf(catalogue, objective.Target);
    return objective;
}

// The objective part of a Condition or a caption: verb, count and target joined by spaces.
std::string objectiveWords(const EntryObjective& objective, std::string_view target) {
    // Verb "Destroy", Count 3 and target "Tower" give "Destroy 3 Tower".
    std::string words = objective.Verb;
    words += ' ';
    words += std::to_string(objective.Count);
    words += ' ';
    words += target;
    return words;
}

// The row caption: the scenario name or the objective words, three dashes, then the outcome word.
std::string caption(std::string_view what, std::string_view outcome) {
    std::string text(what);
    text += "---";
    text += outcome;
    return text;
}

// A listed name holding a slash or a backslash is never matched by findListedScenario.
bool holdsPathSeparator(std::string_view name) {
    return name.find_first_of("\\/") != std::string_view::npos;
}

}  // namespace

// Searches from the back, so the last entry with the key wins when keys repeat; no match gives an
// empty name.
std::string catalogueNameOf(const Table<CatalogueEntry>& catalogue, std::string_view key) {
    const auto& items = catalogue.items();
    const auto last = std::find_if(items.rbegin(), items.rend(),
                                   [key](const CatalogueEntry& entry) { return entry.Key == key; });
    return last == items.rend() ? std::string() : last->Name;
}

EntryObjectives sReadEntryObjectives(std::string_view bytes, std::string_view file,
                                     const Table<CatalogueEntry>& catalogue) {
    // Each line equal to the section name opens a section, which is read until a "}" line or the
    // end of the bytes.
    text::LineReader reader(bytes);
    EntryObjectives objectives;
    std::string buffer;
    while (const auto header = reader.next()) {
        if (*header != kSectionName) {
            continue;
        }
        objectives = EntryObjectives{};  // a later section replaces an earlier one
        while (const auto line = reader.next()) {
            if (*line == kSectionEnd) {
                break;
            }
            // Comment lines are tested on the raw line, before the TAB rule and the trim.
            if (CommentLine(*line)) {
                continue;
            }
            buffer.assign(*line);
            applyTabRule(buffer);
            const std::string_view words = trimSpaces(buffer);
            if (words.empty()) {
                continue;
            }
            // Lines past kMaxObjectiveLines are still parsed, so a bad count there still throws,
            // but they only set TooMany.
            EntryObjective objective = objectiveOf(words, file, reader.lineNumber(), catalogue);
            if (objectives.Lines.size() < static_cast<std::size_t>(kMaxObjectiveLines)) {
                objectives.Lines.push_back(std::move(objective));
            } else {
                objectives.TooMany = true;
            }
        }
    }
    return objectives;
}

std::vector<OutcomeRowText> outcomeRowTexts(std::string_view scenName,
                                            const EntryObjectives& objectives) {
    // The order fixes the row numbers: row 1 is the scenario's success and row 2 its failure;
    // objective line k gives row 2k+1 for its success and row 2k+2 for its failure.
    std::vector<OutcomeRowText> rows;
    rows.reserve(static_cast<std::size_t>(objectives.lastRow()));
    rows.push_back({std::string(kScenarioSuccessful), caption(scenName, gStrSuccessful)});
    rows.push_back({std::string(kScenarioFailed), caption(scenName, gStrFailed)});
    for (const EntryObjective& objective : objectives.Lines) {
        // The condition keeps the raw target key, while the caption uses shownTarget; Verb
        // Destroy, Count 3 and target Tower give the success condition "[Destroy 3 Tower
        // SUCCESSFUL]".
        const std::string condition = "[" + objectiveWords(objective, objective.Target) + " ";
        const std::string shown = objectiveWords(objective, objective.shownTarget());
        rows.push_back(
            {condition + std::string(kConditionSuccessful) + "]", caption(shown, gStrSuccessful)});
        rows.push_back(
            {condition + std::string(kConditionFailed) + "]", caption(shown, gStrFailed)});
    }
    return rows;
}

// Writes each row's Condition, enables the two scenario rows, and stores each objective's data at
// the index of its success row.
void applyEntryBuild(Model& model, const EntryObjectives& objectives) {
    CampaignEntry& entry = model.gCampEntry;
    const int e = entry.gCurEntry;
    const std::vector<OutcomeRowText> texts = outcomeRowTexts(entry.gCurScenName, objectives);
    const int lastRow = objectives.lastRow();
    for (int r = 1; r <= lastRow; ++r) {
        model.gCampRows.row(e, r).Condition = texts[static_cast<std::size_t>(r - 1)].Condition;
    }
    model.gCampRows.row(e, 1).Enabled = true;
    model.gCampRows.row(e, 2).Enabled = true;
    // Objective k's data sits at index 2k+1, so the first objective fills index 3 and the second
    // fills index 5.
    int success = 3;
    for (const EntryObjective& objective : objectives.Lines) {
        const auto at = static_cast<std::size_t>(success);
        entry.gObjTarget[at] = objective.Target;
        entry.gObjTargetName[at] = objective.TargetName;
        entry.gObjVerb[at] = objective.Verb;
        entry.gObjCount[at] = objective.Count;
        success += 2;
    }
    // Priorities start as the row numbers for rows 1 to lastRow and as 0 past them; sLoadCampData
    // then renumbers rows 1 to lastRow.
    for (int k = 1; k <= kLastCampRow; ++k) {
        entry.gRowPrioTab[static_cast<std::size_t>(k)] = k <= lastRow ? k : 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Moves

void checkEntryNumber(int entry) {
    // Throws BoundExceeded for zero, negative numbers and numbers past kLastCampEntry.
    if (entry < 1 || entry > kLastCampEntry) {
        throw BoundExceeded("the entry number " + std::to_string(entry) +
                            " lies outside the entries 1 to " + std::to_string(kLastCampEntry));
    }
}

ScenarioNotListed::ScenarioNotListed(std::string_view listedName, const std::string& folder)
    : CoreError("no scenario file is listed as \"" + std::string(listedName) + "\"", folder),
      listedName_(listedName) {}

const ScannedScenario* findListedScenario(const std::vector<ScannedScenario>& scan,
                                          std::string_view listedName, std::string_view map) {
    if (listedName.empty() || holdsPathSeparator(listedName)) {
        return nullptr;
    }
    std::vector<const ScannedScenario*> exact;
    std::vector<const ScannedScenario*> folded;
    for (const ScannedScenario& file : scan) {
        if (file.EndsInComment) {
            continue;  // listed on no screen
        }
        if (file.ListedName == listedName) {
            exact.push_back(&file);
        } else if (text::equalFolded(file.ListedName, listedName)) {
            folded.push_back(&file);
        }
    }
    // Exact matches come first, then case-folded ones; the first of these that names the map wins,
    // and with none on the map the first of them is returned.
    exact.insert(exact.end(), folded.begin(), folded.end());
    const auto onMap = std::find_if(exact.begin(), exact.end(), [map](const ScannedScenario* file) {
        return file->namesMap(map);
    });
    if (onMap != exact.end()) {
        return *onMap;
    }
    return exact.empty() ? nullptr : exact.front();
}

// ---------------------------------------------------------------------------------------------
// The route lists of the rows

bool isEndChoice(std::string_view mapItem) {
    // The two end items, which routeMapItems places after every map.
    return mapItem == gStrCampSuccess || mapItem == gStrCampFailure;
}

std::vector<std::string> routeMapItems(const Table<std::string>& mapNames,
                                       const std::vector<ScannedScenario>& scan) {
    // Only maps named by at least one listed scenario are offered, in mapNames order; the two ends
    // always close the list, so it is never empty.
    std::unordered_set<std::string_view> named;
    for (const ScannedScenario& file : scan) {
        if (!file.EndsInComment) {
            named.insert(file.MapValues.begin(), file.MapValues.end());
        }
    }
    std::vector<std::string> items;
    for (const std::string& map : mapNames) {
        if (named.count(map) != 0) {
            items.push_back(map);
        }
    }
    items.emplace_back(gStrCampSuccess);
    items.emplace_back(gStrCampFailure);
    return items;
}

std::vector<std::string> routeScenarios(const std::vector<ScannedScenario>& scan,
                                        std::string_view map) {
    std::vector<std::string> names;
    // An end choice has no scenarios, so an empty list is returned.
    if (isEndChoice(map)) {
        return names;
    }
    for (const ScannedScenario* file : scenariosOfMap(scan, map)) {
        names.push_back(file->ListedName);
    }
    return names;
}

RouteLists::RouteLists(const std::vector<std::string>& mapItems,
                       const std::vector<ScannedScenario>& scan)
    : mapItems_(mapItems), scan_(scan) {}

std::vector<std::string> RouteLists::scenarios(std::size_t mapItem) const {
    return routeScenarios(scan_, mapItems_.at(mapItem));
}

RouteChoice RouteLists::choice(std::string_view nextMap, std::string_view nextScen) const {
    // Searches from the back and turns the reverse iterator into an index: for the last of four
    // items rend - at is 4, giving index 3.
    const auto lastEqual = [](const std::vector<std::string>& items,
                              std::string_view text) -> std::optional<std::size_t> {
        const auto at = std::find(items.rbegin(), items.rend(), text);
        if (at == items.rend()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(items.rend() - at) - 1;
    };
    RouteChoice choice;
    // A map that is not offered falls back to item 0; the size test keeps an empty map list from
    // being read.
    choice.MapItem = lastEqual(mapItems_, nextMap).value_or(0);
    if (choice.MapItem < mapItems_.size()) {
        choice.Scenarios = scenarios(choice.MapItem);
    }
    // A scenario that is not offered selects the map's first scenario; an end choice has no
    // scenarios, so ScenItem stays empty.
    choice.ScenItem = lastEqual(choice.Scenarios, nextScen);
    if (!choice.ScenItem && !choice.Scenarios.empty()) {
        choice.ScenItem = 0;
    }
    return choice;
}

// Unlike choice, this looks up the first equal map and needs the scenario listed under it exactly;
// an end choice is offered with any scenario.
bool RouteLists::offers(std::string_view nextMap, std::string_view nextScen) const {
    if (isEndChoice(nextMap)) {
        return true;
    }
    const auto map = std::find(mapItems_.begin(), mapItems_.end(), nextMap);
    if (map == mapItems_.end()) {
        return false;
    }
    const std::vector<std::string> names =
        scenarios(static_cast<std::size_t>(map - mapItems_.begin()));
    return std::find(names.begin(), names.end(), nextScen) != names.end();
}

// When the entry is reached by a map or scenario other than its row 1 records, every in-use row is
// rewritten to the new pair. An unused row 1 or an unchanged pair returns false and changes
// nothing.
bool followRoute(CampaignRows& rows, int entry, std::string_view map, std::string_view scen) {
    const CampaignRow& first = rows.get(entry, 1);
    if (!first.inUse() || (first.Map == map && first.Scen == scen)) {
        return false;
    }
    for (int r = 1; r <= kLastCampRow; ++r) {
        if (rows.inUse(entry, r)) {
            CampaignRow& row = rows.row(entry, r);
            row.Map = map;
            row.Scen = scen;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The rows' data

std::vector<StoredScenario> unlistedScenarios(const RouteLists& lists,
                                              const std::vector<ShownRow>& rows) {
    // A row with neither a next map nor a next scenario is not counted; each missing pair is
    // listed once, in the order it is first met.
    std::vector<StoredScenario> gone;
    for (const ShownRow& row : rows) {
        if ((row.NextMap.empty() && row.NextScen.empty()) ||
            lists.offers(row.NextMap, row.NextScen)) {
            continue;
        }
        StoredScenario scenario{row.NextMap, row.NextScen};
        if (std::find(gone.begin(), gone.end(), scenario) == gone.end()) {
            gone.push_back(std::move(scenario));
        }
    }
    return gone;
}

// Ranks the stored priorities 1 to n, keeping ties in row order: stored 5, 0, 5 give 2, 1, 3.
std::vector<int> normalisedPriorities(const std::vector<int>& stored) {
    std::vector<std::size_t> order(stored.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&stored](std::size_t a, std::size_t b) { return stored[a] < stored[b]; });
    std::vector<int> shown(stored.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        shown[order[rank]] = static_cast<int>(rank) + 1;
    }
    return shown;
}

// Each unused row among rows 1 to lastRow will draw a new entry number for its Next, so that many
// numbers must be free.
void checkEntryNumbersLeft(const CampaignRows& rows, int entry, int lastRow) {
    int needed = 0;
    for (int r = 1; r <= lastRow; ++r) {
        needed += rows.inUse(entry, r) ? 0 : 1;
    }
    if (needed == 0) {
        return;
    }
    // The entry's own number is taken once its first row is in use.
    const int ownNumber = rows.entryInUse(entry) ? 0 : 1;
    // For example, with 3 free numbers, 2 needed and an unused entry, 3 - 1 leaves 2, which is
    // enough.
    if (freeEntryNumbers(rows) - ownNumber < needed) {
        throw BoundExceeded("entry " + std::to_string(entry) + " needs " + std::to_string(needed) +
                            " new entry numbers, and fewer are left of 1 to " +
                            std::to_string(kDrawnEntryNumbers));
    }
}

std::vector<ShownRow> sLoadCampData(Model& model, int lastRow, std::string_view firstMap,
                                    std::string_view firstScen) {
    CampaignEntry& entry = model.gCampEntry;
    CampaignRows& rows = model.gCampRows;
    const int e = entry.gCurEntry;
    // Checked again here, so no row is filled when the numbers would run out.
    checkEntryNumbersLeft(rows, e, lastRow);
    std::vector<int> stored;
    stored.reserve(static_cast<std::size_t>(lastRow));
    for (int i = 1; i <= lastRow; ++i) {
        CampaignRow& row = rows.row(e, i);
        // An unused row gets defaults: the current map and scenario, a route to the first map item
        // and that item's first scenario, and an enabled state only for the two scenario rows.
        if (!row.inUse()) {
            row.Map = entry.gCurMapName;
            row.Scen = entry.gCurScenName;
            row.Parent = entry.gPrevEntry;
            row.RowNo = i;
            row.Priority = i;
            row.Media.clear();
            row.NextMap = firstMap;
            row.NextScen = firstScen;
            row.Enabled = i <= 2;
            // The row is in use now, so its own entry is never drawn for it.
            row.NextEntry = newEntryNumber(model.gEntryNumbers, rows);
        }
        // Priorities of rows already in use are kept and then renumbered, so gaps and ties in them
        // become 1 to lastRow.
        stored.push_back(row.Priority);
    }
    const std::vector<int> priorities = normalisedPriorities(stored);
    std::vector<ShownRow> shown;
    shown.reserve(priorities.size());
    for (int i = 1; i <= lastRow; ++i) {
        const int priority = priorities[static_cast<std::size_t>(i - 1)];
        entry.gRowPrioTab[static_cast<std::size_t>(i)] = priority;
        const CampaignRow& row = rows.get(e, i);
        shown.push_back({priority, row.Media, row.NextMap, row.NextScen});
    }
    return shown;
}

void sSaveEntries(CampaignRows& rows, int entry, const std::vector<ShownRow>& shown) {
    // Only the priority, media and route of the shown rows are written back; their Map, Scen,
    // Parent and NextEntry stay as they are.
    const int lastRow = static_cast<int>(shown.size());
    for (int i = 1; i <= lastRow; ++i) {
        const ShownRow& from = shown[static_cast<std::size_t>(i - 1)];
        CampaignRow& row = rows.row(entry, i);
        row.Priority = from.Priority;
        row.Media = from.Media;
        row.NextMap = from.NextMap;
        row.NextScen = from.NextScen;
    }
    bool anyPast = false;
    // Rows past the shown ones are cleared only when one of them is in use; each one that differs
    // from an empty row is reset but keeps its Condition.
    for (int r = lastRow + 1; r <= kLastCampRow && !anyPast; ++r) {
        anyPast = rows.inUse(entry, r);
    }
    if (!anyPast) {
        return;
    }
    for (int r = lastRow + 1; r <= kLastCampRow; ++r) {
        if (rows.get(entry, r) != CampaignRow{}) {
            CampaignRow& row = rows.row(entry, r);
            std::string condition = std::move(row.Condition);
            row = CampaignRow{};
            row.Condition = std::move(condition);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A move, checked before anything changes

EntryPlan planEntryMove(const Model& model, int entry, int prev, std::string map,
                        std::string scen) {
    // The model is taken const, so every check here throws before anything changes: a bad number,
    // an unlisted scenario, a bad objectives line, or too few entry numbers.
    checkEntryNumber(entry);
    EntryPlan plan;
    plan.Entry = entry;
    plan.Prev = prev;
    plan.Map = std::move(map);
    plan.Scen = std::move(scen);
    plan.Scan = sScanScenarios(model.gScenariosDir);
    // The scan is kept in the plan, so that enterEntry and the route lists work from the same
    // files.
    const ScannedScenario* file = findListedScenario(plan.Scan, plan.Scen, plan.Map);
    if (file == nullptr) {
        throw ScenarioNotListed(plan.Scen, model.gScenariosDir);
    }
    plan.FileName = file->FileName;
    const std::string path = model.gScenariosDir + plan.FileName;
    // The objectives decide lastRow, which the entry-number check needs.
    plan.Objectives = sReadEntryObjectives(readGameFile(model, path), path, model.gCatalogue);
    checkEntryNumbersLeft(model.gCampRows, entry, plan.Objectives.lastRow());
    plan.MapItems = routeMapItems(model.gMapNames, plan.Scan);
    return plan;
}

std::vector<ShownRow> enterEntry(Model& model, const EntryPlan& plan) {
    // Repeated against the model as it stands at entry; a throw here still comes before any write.
    checkEntryNumbersLeft(model.gCampRows, plan.Entry, plan.Objectives.lastRow());
    CampaignEntry& entry = model.gCampEntry;
    // The current entry is set first, because applyEntryBuild and sLoadCampData read gCurEntry and
    // the current names.
    entry.gCurEntry = plan.Entry;
    entry.gPrevEntry = plan.Prev;
    entry.gCurMapName = plan.Map;
    entry.gCurScenName = plan.Scen;
    followRoute(model.gCampRows, plan.Entry, plan.Map, plan.Scen);
    applyEntryBuild(model, plan.Objectives);
    // MapItems always ends with the two end choices, so front() exists; when no map is offered,
    // front() is the success end, and new rows get an empty scenario.
    const std::string& firstMap = plan.MapItems.front();
    const std::vector<std::string> firstScens = routeScenarios(plan.Scan, firstMap);
    return sLoadCampData(model, plan.Objectives.lastRow(), firstMap,
                         firstScens.empty() ? std::string_view() : firstScens.front());
}

// Gives row index the chosen priority and gives the row that held it the old one: priorities 1, 2,
// 3 with 3 chosen for row 1 become 3, 2, 1. An index out of range, or a priority that no other row
// holds, returns false and changes nothing.
bool swapPriority(CampaignEntry& entry, int lastRow, int index, int chosen) {
    auto& tab = entry.gRowPrioTab;
    if (index < 1 || index > lastRow || lastRow > kLastCampRow) {
        return false;
    }
    for (int k = 1; k <= lastRow; ++k) {
        if (k != index && tab[static_cast<std::size_t>(k)] == chosen) {
            tab[static_cast<std::size_t>(k)] = tab[static_cast<std::size_t>(index)];
            tab[static_cast<std::size_t>(index)] = chosen;
            return true;
        }
    }
    return false;
}

}  // namespace vh
