#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

/// What the hub does with the prison escape.
std::unique_ptr<ModeFlow> MakeIronwardFlow();
