/*
 * Names positions in the build list; 7 to 13 and 15 to 17 carry no name here.
 */
#pragma once

/// The build list.
namespace SceneIndex {
enum : int {
    Boot = 0,
    Hub = 1,
    Skyvault = 2,
    Ironward = 3,
    ColorDrop = 4,
    ColorRun = 5,
    FirstLavaMap = 6,
    FirstToiletWarArena = 14,
    CraftHaven = 18,
    HideAndSeek = 19,
    BikeMaster = 20,
};
} // namespace SceneIndex
