// The preview of a scenario file on any bytes: it never fails, whatever the file holds, and what
// it read goes into the model.
#include "data/model.h"
#include "data/scenario_file.h"
#include "fuzz_input.h"

using vh::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::ScenarioRead read = vh::sReadScenarioDat(vh::fuzz::bytesOf(data, size),
                                                       "Scenarios\\X.kmv", vh::ReadMode::Preview);
    require(read.Characters.empty() && read.VornStartGroups.empty() && read.E2StartGroups.empty(),
            "a preview that read more than the mission and the objectives");
    require(read.Objectives.size() <= vh::kObjectiveLines, "more objective lines than are kept");
    vh::Model model;
    vh::applyScenarioRead(model, read);
    require(model.gScnObjVerb.count() == read.Objectives.size(), "objectives lost on the way");
    return 0;
}
