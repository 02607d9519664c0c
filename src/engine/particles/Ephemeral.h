#pragma once

#include "engine/render/Drawable.h"

/// Base of particles and trails, which move on after everything else has, and only while they are awake.
class Ephemeral : public Drawable {
protected:
    /// Has Advance called from this frame on, for as long as the component is live.
    void Wake();

private:
    friend class EphemeralList;

    /// Returning false puts it to sleep.
    virtual bool Advance(float seconds) = 0;

    bool awake = false;
};
