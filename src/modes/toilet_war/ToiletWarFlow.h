#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

/// What the hub does with Toilet War.
std::unique_ptr<ModeFlow> MakeToiletWarFlow();
