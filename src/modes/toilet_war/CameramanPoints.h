// The slots beside the player where rescued camera-men walk. They sit on the persistent player, which
// keeps them across rounds; a slot holds its camera-man while he follows.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TwCameraManController;

/// Where a rescued camera-man walks beside the player. It sits on the player.
class TWPoint final : public Component {
public:
    Ref<TwCameraManController> cameraManAI;
};

/// The player's follow slots.
class CameramanPoints final : public Component {
public:
    /// The first free slot; 0 when all are taken.
    int GetIDMax() const;
    TWPoint& GetPoint() const { return *points.at(std::size_t(GetIDMax())); }
    /// Finds the slots among the children.
    void GetPointInfo();
    void PlayerMove() {}

    std::vector<Ref<TWPoint>> points;
};
