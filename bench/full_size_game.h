// The full-size game folder that the benchmarks read: the one bench/run generates
// (VORNHOLD_BENCH_GAME), else one generated here in a temporary folder.
#pragma once

#include <string>

#include "data/model.h"

namespace vh::bench {

// A model whose folders are those of the full-size game folder.
const vh::Model& benchModel();

// The map whose cell-group file is the largest in the data folder.
const std::string& biggestCellGroupMap();

}  // namespace vh::bench
