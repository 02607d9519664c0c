#include "bench/BenchEntry.h"
#include "bench/Yard.h"

// Each mode adds its row here.
std::vector<BenchEntry> BenchEntries() {
    return {
        {.name = "yard", .start = StartYard, .frameBudget = 16.5},
    };
}
