#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

/// What the hub does with Bike Master.
std::unique_ptr<ModeFlow> MakeBikeMasterFlow();
