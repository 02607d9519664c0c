#pragma once

class Playtest;

/// Plays as a small child would, by the seed's own dice. Afterwards no finger is down, and the device and the
/// ads are as they were.
void RunMonkey(Playtest& game, float seconds);
