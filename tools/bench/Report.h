#pragma once

#include <string>

#include "bench/Measurement.h"

std::string JsonLine(const BenchEntry& entry, const Measurement& measurement);

std::string TableHead();
/// Each figure beside its budget, and marked if it is over.
std::string TableRow(const BenchEntry& entry, const Measurement& measurement);
