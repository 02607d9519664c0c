/*
 * Each Solve reads the bones' poses in the world, works out new rotations and hands them to Bend,
 * which writes them and records the local pose before and after. Undo walks that record and puts
 * back what nobody else has changed since. It must run before the next Solve, or a bone that
 * nothing else sets would start from its already bent pose.
 */
#include "engine/animation/Constraints.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Local.h"

namespace {

/// Some unit vector at a right angle to a unit vector.
Vec3 AnyAcross(Vec3 direction) {
    // The cross product of parallel vectors is zero, so kUp stands in when the direction lies
    // close to the x axis.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

/// The shortest turn from one direction to another.
Quat TurnBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float closeness = 1 + glm::dot(from, to);
    if (closeness < 1e-6f) return AngleAxis(180, AnyAcross(from));
    // One plus the cosine and the cross product are in the ratio of the half angle's cosine and
    // sine, so normalizing gives the turn without trigonometry. For a right angle, (1, axis)
    // becomes (0.707, 0.707 axis). For opposite directions both parts vanish, hence the half turn
    // above.
    return glm::normalize(Quat{closeness, glm::cross(from, to)});
}

} // namespace

void Constraint::OnEnable() { Local<AnimationSystem>().Add(*this); }

void Constraint::Bend(SceneObject& bone, Quat rotation, Vec3 offset) {
    const Quat rotationBefore = bone.LocalRotation();
    const Vec3 positionBefore = bone.LocalPosition();
    if (offset != Vec3{}) bone.Translate(offset);
    bone.SetRotation(rotation);
    // The pose is read back from the bone, because Undo compares local values while the rotation
    // passed in is one in the world.
    changes.push_back({bone, rotationBefore, bone.LocalRotation(), positionBefore, bone.LocalPosition()});
}

void Constraint::Undo() {
    for (const Change& change : changes) {
        SceneObject* bone = change.bone.Get();
        if (!bone) continue;
        // What something else has set since then stays.
        if (Distance(bone->LocalPosition(), change.positionAfter) == 0) bone->SetLocalPosition(change.positionBefore);
        if (glm::length(bone->LocalRotation() - change.rotationAfter) < 1e-5f)
            bone->SetLocalRotation(change.rotationBefore);
    }
    changes.clear();
}

void TwoBoneConstraint::Solve() {
    const Vec3 start = root->Position();
    const float upper = Distance(start, middle->Position()), lower = Distance(middle->Position(), tip->Position());
    const Vec3 toGoal = Lerp(tip->Position(), target->Position(), weight) - start;
    const Vec3 along = Normalized(toGoal);
    if (along == Vec3{} || upper == 0 || lower == 0) return;
    // Lengths 3 and 2 can span 1 to 5, so a goal 7 away gives 5, a straight limb.
    const float reach = std::clamp(Length(toGoal), std::abs(upper - lower), upper + lower);

    const Vec3 side = root->Parent() ? root->Parent()->Rotation() * bendDirection : bendDirection;
    Vec3 across = Normalized(side - along * glm::dot(side, along));
    if (across == Vec3{}) across = AnyAcross(along);
    // The law of cosines: how far along the line to the goal the joint lies. Lengths 3 and 2 with
    // a reach of 4 give 2.625 ahead and about 1.45 across.
    const float ahead = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const Vec3 joint = along * ahead + across * std::sqrt(std::max(upper * upper - ahead * ahead, 0.0f));

    Bend(*root, TurnBetween(middle->Position() - start, joint) * root->Rotation());
    // The positions are read afresh, as turning the root has moved the joints below it.
    Bend(*middle, TurnBetween(tip->Position() - middle->Position(), along * reach - joint) * middle->Rotation());
    if (turnsTip) Bend(*tip, Slerp(tip->Rotation(), target->Rotation(), weight));
}

void AimConstraint::Solve() {
    const Quat animated = bone->Rotation();
    const Quat aimed = TurnBetween(bone->Forward(), target->Position() - bone->Position()) * animated;
    // The limit applies before the weight: a target 90 degrees off with limit 30 and weight 0.5
    // turns the bone by 15.
    Bend(*bone, Slerp(animated, RotateTowards(animated, aimed, limit), weight));
}

void ParentConstraint::Solve() {
    Bend(*bone, Slerp(bone->Rotation(), target->Rotation(), weight),
         (target->Position() - bone->Position()) * Clamp01(weight));
}
