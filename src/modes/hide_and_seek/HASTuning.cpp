/*
 * Passes each number of the content table through `Within` with its own bounds, and hands out the
 * one mutable tuning that the mode's load step overwrites and the scene builder later reads.
 */
#include "modes/hide_and_seek/HASTuning.h"

#include "engine/base/Content.h"
#include "engine/base/Local.h"

HASTuning HASTuning::Read(const ContentNode& table) {
    return {.hidingSeconds = table["hidingSeconds"].Within(1.0f, 120.0f),
            .seekingSeconds = table["seekingSeconds"].Within(5.0f, 600.0f),
            .hiderBots = table["hiderBots"].Within(0, 30),
            .seekerBots = table["seekerBots"].Within(0, 10),
            .hiderSpeed = table["hiderSpeed"].Within(0.5f, 15.0f),
            .seekerSpeed = table["seekerSpeed"].Within(0.5f, 15.0f)};
}

HASTuning& HideAndSeekTuning() { return Local<HASTuning>(); }
