// The kinds of prop of each map, in the order of their ObjMorph values: the k-th kind of map m is
// ObjMorph 18·m + k. The maps, the hider bots' disguises and the player's forms are all made from it.
#pragma once

#include <array>
#include <string_view>

#include "game/player/PlayerChangeModel.h"

namespace PropKinds {

inline constexpr int kPerMap = 18;
inline constexpr int kMaps = 3;

inline constexpr std::array<std::array<std::string_view, kPerMap>, kMaps> kModels{{
    // The house.
    {"hs_sofa", "hs_armchair", "hs_table", "hs_chair", "hs_lamp", "hs_bookshelf", "hs_tv", "hs_plant", "hs_fridge",
     "hs_stove", "hs_bed", "hs_wardrobe", "hs_crate", "hs_barrel", "hs_bathtub", "hs_clock", "hs_washer", "hs_vase"},
    // The toy school.
    {"hs_desk", "hs_school_chair", "hs_globe", "hs_teddy", "hs_blocks", "hs_toy_car", "hs_rocking_horse", "hs_drum",
     "hs_ball", "hs_piano", "hs_easel", "hs_bin", "hs_cactus", "hs_bookshelf", "hs_clock", "hs_crate", "hs_plant",
     "hs_chair"},
    // The garden.
    {"hs_bush", "hs_rock", "hs_stump", "hs_bench", "hs_mailbox", "hs_hay", "hs_wheelbarrow", "hs_flowerpot", "hs_cone",
     "hs_gnome", "hs_pumpkin", "hs_can", "hs_logs", "hs_lantern", "hs_picnic", "hs_birdbath", "hs_doghouse",
     "hs_barrel"},
}};

/// The kind of the `index`-th prop of the map.
constexpr ObjMorph Kind(MapType map, int index) { return ObjMorph(int(map) * kPerMap + index + 1); }
constexpr std::string_view Model(MapType map, int index) { return kModels[std::size_t(map)][std::size_t(index)]; }

} // namespace PropKinds
