#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

/// What the hub does with Hide and Seek.
std::unique_ptr<ModeFlow> MakeHideAndSeekFlow();
