#pragma once

#include "playtest/Playtest.h"

/// Stores a thousand pieces of furniture over the town's square, and enters it once the traffic is out.
void EnterFurnishedTown(Playtest& game);
