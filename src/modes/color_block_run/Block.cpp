/*
 * Colours, resets and hides the floor's tiles. SetInfo comes first and marks a tile to fall; which
 * colour call then works on a Doubleblock depends on IsDrop: SetColor needs it cleared,
 * SetDoubleBlockColors needs it set. The canDrop flags record which halves may fall, while Drop
 * reads only whether the halves are still shown.
 */
#include "modes/color_block_run/Block.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/WaitUtils.h"
#include "game/data/GameConfig.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"

using ColorBlockRun::Block;
using ColorBlockRun::Doubleblock;

namespace {

void Paint(MeshRenderer* renderer, Color color) {
    if (renderer) renderer->OwnMaterial().color = color;
}

/// A colour of the palette other than `target`. The palette holds at least two (the tables check it).
Color OtherThan(Color target) {
    const std::vector<Color>& colors = Game::Config().colors;
    // Draws again until the colour differs; a palette whose entries all equal `target` would loop
    // for ever.
    for (;;) {
        const Color color = colors[std::size_t(Random::Range(0, int(colors.size())))];
        if (color != target) return color;
    }
}

} // namespace

void Block::SetColor(Color color) { Paint(meshRenderer.Get(), color); }

void Block::SetColor() { SetColor(Game::Config().colors.front()); }

Color Block::CurrentColor() const { return meshRenderer ? meshRenderer->GetColor() : Color{}; }

void Block::SetInfo(BlockType type, int code) {
    blockType = type;
    value = code;
    IsDrop = true;
    Object().SetTag(Tag::Block);
}

void Block::Drop() { StartSequence(IeDrop()); }

Sequence Block::IeDrop() {
    co_await WaitUtils::Wait0p5Sec;
    Object().SetActive(false);
}

Vec3 Block::GetEnd() const { return end->Position(); }
Vec3 Block::GetCenter() const { return center->Position(); }

void Doubleblock::SetColor(Color target) {
    if (IsDrop) return;
    const bool leftStays = Random::Value() > 0.5f;
    const Color other = OtherThan(target);
    leftColor = leftStays ? target : other;
    rightColor = leftStays ? other : target;
    Paint(leftBlockMesh.Get(), leftColor);
    Paint(rightBlockMesh.Get(), rightColor);
    // The half in the called colour must hold, so only the other may fall: when the left stays,
    // left is false and right true.
    canDropLeftPart = !leftStays;
    canDropRightPart = leftStays;
}

void Doubleblock::SetInfo(BlockType type, int code) {
    // The base call sets IsDrop, so a safe tile has to have it cleared before SetColor takes
    // effect.
    Block::SetInfo(type, code);
    isDoubleBlock = true;
    ResetBlockPositions();
}

void Doubleblock::Drop() {
    const bool leftGone = !leftBlockMesh || !leftBlockMesh->Object().IsActiveSelf();
    // A missing mesh counts as fallen, so a tile with one half can still be hidden.
    const bool rightGone = !rightBlockMesh || !rightBlockMesh->Object().IsActiveSelf();
    if (leftGone && rightGone) Object().SetActive(false);
}

void Doubleblock::SetDoubleBlockColors(Color left, Color right) {
    if (!IsDrop) return;
    leftColor = left;
    rightColor = right;
    Paint(leftBlockMesh.Get(), left);
    Paint(rightBlockMesh.Get(), right);
    canDropLeftPart = canDropRightPart = true;
}

void Doubleblock::ResetBlockPositions() {
    for (MeshRenderer* half : {leftBlockMesh.Get(), rightBlockMesh.Get()}) {
        if (!half) continue;
        // A tween still running would go on moving the half after it is put back, so it is killed
        // first.
        Tween::Kill(half->Object());
        half->Object().SetLocalPosition({}).SetActive(true);
    }
    canDropLeftPart = canDropRightPart = true;
}
