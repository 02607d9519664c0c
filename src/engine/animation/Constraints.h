// Constraints bend the animated pose towards targets. They are solved after the animators, in the
// order in which they woke, so add those for the hips before those for the limbs. A constraint may
// sit on any object.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Constraint : public Component {
public:
    /// Without one the constraint does nothing.
    Ref<SceneObject> target;
    /// From 0, the animated pose, to 1, the solved one.
    float weight = 1;

protected:
    void OnEnable() override;
    /// Changes a bone's pose in the world for this frame only.
    void Bend(SceneObject& bone, Quat rotation, Vec3 offset = {});

private:
    friend class AnimationSystem;
    struct Change {
        Ref<SceneObject> bone;
        Quat rotationBefore, rotationAfter;
        Vec3 positionBefore, positionAfter;
    };

    virtual void Solve() = 0;
    /// Takes back the last frame's changes, so that they do not add up on a bone that no clip moves.
    void Undo();

    std::vector<Change> changes;
};

/// Bends a limb so that its tip reaches the target, or points at one that is out of reach.
class TwoBoneConstraint final : public Constraint {
public:
    Ref<SceneObject> root, middle, tip;
    /// The side to which the middle joint bends, as the root's parent sees it: forward for a knee.
    Vec3 bendDirection = kForward;
    /// Whether the tip also takes the target's rotation.
    bool turnsTip = false;

private:
    void Solve() override;
};

/// Turns a bone's forward axis to the target.
class AimConstraint final : public Constraint {
public:
    Ref<SceneObject> bone;
    /// How far it may turn from the animated pose, in degrees.
    float limit = 180;

private:
    void Solve() override;
};

/// Gives a bone the target's position and rotation, as if it were its child.
class ParentConstraint final : public Constraint {
public:
    Ref<SceneObject> bone;

private:
    void Solve() override;
};
