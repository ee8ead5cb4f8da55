// The recount of a scenario's objectives from its characters: the counts, the arrest lines and
// the objective text that the main window shows. The scenario reader and the entity screen's
// Mission button share it; they differ only in the line break after each named line.
#pragma once

#include <string>
#include <string_view>

#include "data/model.h"

namespace vh {

// The line break of the scenario reader's recount, and of Mission's (an empty line after each).
inline constexpr std::string_view kReaderLineBreak = "\r\n";
inline constexpr std::string_view kMissionLineBreak = "\r\n\r\n";

struct ObjectiveRecount {
    int ArrestCount = 0;  // stays 0: characters to arrest are named one by one
    int NeutralizeCount = 0;
    int RescueCount = 0;
    int SuspectCount = 0;
    int HostageCount = 0;
    int CivilianCount = 0;
    std::string ArrestList;  // "Arrest <Name>" and the line break, per character to arrest
    std::string ObjStrings;  // the objective text: txtObjStrings
};

// Counts the slots 1 to 40 in use by their objective. The objective text is the neutralize line
// (ended by one CR LF), the rescue line, one "Rescue <Name>" line per "Primary" character, then
// the arrest list; every line but the neutralize line ends in `lineBreak`.
ObjectiveRecount countObjectives(const Model& model, std::string_view lineBreak);

// countObjectives, and the six counters and the arrest list stored into the model.
ObjectiveRecount sRecountObjectives(Model& model, std::string_view lineBreak);

}  // namespace vh
