/*
 * Counts the objectives of the character slots and builds the objective text from them.
 * sRecountObjectives also copies the counts and the arrest list into the model.
 */
#include "data/objectives.h"

#include <algorithm>

#include "data/ui_texts.h"

namespace vh {
namespace {

void appendNamedLine(std::string& text, std::string_view word, std::string_view name,
                     std::string_view lineBreak) {
    text.append(word).append(" ").append(name).append(lineBreak);
}

}  // namespace

ObjectiveRecount countObjectives(const Model& model, std::string_view lineBreak) {
    ObjectiveRecount r;
    std::string rescueList;
    // Slots beyond the table's count are never read, so a table shorter than 40 slots is walked
    // only to its end.
    const std::size_t last = std::min(kWrittenSlots, model.gSlots.count());
    for (std::size_t s = 1; s <= last; ++s) {
        const CharacterSlot& slot = model.gSlots[s];
        if (!slot.inUse()) {
            continue;
        }
        // Arrest raises only SuspectCount, and Primary raises HostageCount but not RescueCount.
        // Objectives outside these five, empty included, are counted nowhere.
        if (slot.Objective == "Arrest") {
            ++r.SuspectCount;
            appendNamedLine(r.ArrestList, gStrArrest, slot.Name, lineBreak);
        } else if (slot.Objective == "Neutralize") {
            ++r.NeutralizeCount;
            ++r.SuspectCount;
        } else if (slot.Objective == "Rescue") {
            ++r.RescueCount;
            ++r.HostageCount;
        } else if (slot.Objective == "None") {
            ++r.CivilianCount;
        } else if (slot.Objective == "Primary") {
            ++r.HostageCount;
            appendNamedLine(rescueList, gStrRescue, slot.Name, lineBreak);
        }
    }

    if (r.NeutralizeCount > 0) {
        r.ObjStrings.append(gStrNeutralize)
            .append(" ")
            .append(std::to_string(r.NeutralizeCount))
            .append(gStrKnownSuspects)
            .append("\r\n");
    }
    if (r.RescueCount > 0) {
        r.ObjStrings.append(gStrRescueEvac)
            .append(std::to_string(r.RescueCount))
            .append(gStrKnownHostages)
            .append(lineBreak);
    }
    // Example: one Neutralize slot and two Arrest slots give NeutralizeCount 1 and SuspectCount 3.
    // The text is then the neutralize line followed by two arrest lines.
    r.ObjStrings.append(rescueList).append(r.ArrestList);
    return r;
}

ObjectiveRecount sRecountObjectives(Model& model, std::string_view lineBreak) {
    ObjectiveRecount r = countObjectives(model, lineBreak);
    // ArrestCount is copied even though countObjectives never raises it, so gArrestCount becomes
    // 0.
    model.gArrestCount = r.ArrestCount;
    model.gNeutralizeCount = r.NeutralizeCount;
    model.gRescueCount = r.RescueCount;
    model.gSuspectCount = r.SuspectCount;
    model.gHostageCount = r.HostageCount;
    model.gCivilianCount = r.CivilianCount;
    model.gArrestList = r.ArrestList;
    return r;
}

}  // namespace vh
