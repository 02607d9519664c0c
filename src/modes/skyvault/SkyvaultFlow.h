#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

/// What the hub does with Skyvault.
std::unique_ptr<ModeFlow> MakeSkyvaultFlow();
