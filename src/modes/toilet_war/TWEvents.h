#pragma once

#include "framework/core/EventManager.h"

/// A camera-man was rescued: the others show whether theirs is still free.
struct TWCameraManFree : GameEvent {};
/// The player was healed: the other boxes show whether theirs is still free.
struct TWUseHealBox : GameEvent {};
