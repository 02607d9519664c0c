#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

/// The kinds of furniture. The value is the piece's place in Pool::listItem; the name is what is stored.
// clang-format off
enum class Interior : std::uint8_t {
    none,
    table_1, table_2, table_3, table_4, table_5, table_6, table_7, table_8, table_9, table_10, table_11, table_12,
    table_13, table_14, table_15, table_16, table_17, table_18, table_19, table_20, table_21,
    bed_1, bed_2, bed_3, bed_4, bed_5, bed_6, bed_7, bed_8, bed_9,
    bedroom_cabinet_1, bedroom_cabinet_2, bedroom_cabinet_3, bedroom_cabinet_4, bedroom_cabinet_5, bedroom_cabinet_6,
    bedroom_cabinet_7, bedroom_cabinet_8, bedroom_cabinet_9, bedroom_cabinet_10, bedroom_cabinet_11, bedroom_cabinet_12,
    bedroom_cabinet_13, bedroom_cabinet_14, bedroom_cabinet_15, bedroom_cabinet_16, bedroom_cabinet_17,
    bedroom_cabinet_18, bedroom_cabinet_19,
    chair_1, chair_2, chair_3, chair_4, chair_5, chair_6, chair_7, chair_8, chair_9, chair_10, chair_11, chair_12,
    chair_13, chair_14,
    kitchen_1, kitchen_2, kitchen_3,
};
// clang-format on

/// The last kind. A new kind goes after it, and takes its place here.
inline constexpr Interior kLastInterior = Interior::kitchen_3;
template <> inline constexpr int kEnumLimit<Interior> = int(kLastInterior) + 1;
