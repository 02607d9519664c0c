/*
 * Declares a factory whose caller comes to own the ModeFlow.
 */
#pragma once

#include <memory>

#include "game/manager/ModeFlow.h"

std::unique_ptr<ModeFlow> MakeColorBlockRunFlow();
