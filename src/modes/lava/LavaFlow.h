#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

/// What the hub does with the lava mode.
std::unique_ptr<ModeFlow> MakeLavaFlow();
