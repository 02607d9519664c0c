#pragma once

#include "modes/hide_and_seek/ui/HASMoveUi.h"
