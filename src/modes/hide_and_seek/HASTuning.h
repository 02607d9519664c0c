// What a designer tunes of Hide and Seek, read from content/tables/hide_and_seek.json at launch.
#pragma once

class ContentNode;

struct HASTuning {
    /// Of each round: the hiding time, then the seeking time, in seconds.
    float hidingSeconds = 20, seekingSeconds = 90;
    /// Bots of each side; the maps' spawn points cap them.
    int hiderBots = 6, seekerBots = 2;
    /// Metres a second.
    float hiderSpeed = 3.4f, seekerSpeed = 3.8f;

    static HASTuning Read(const ContentNode& table);
};

/// The tuning of this run, once the mode has loaded it.
HASTuning& HideAndSeekTuning();
