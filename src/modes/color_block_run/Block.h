// A tile of the Color Block Run floor. It is taken from the pool of its kind by a round, which owns it in
// its grid until it clears the grid, and gives it back then, once. Positions are metres; the tile's
// origin is the middle of its top.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "modes/color_block_run/ColorBlockData.h"

class MeshRenderer;

// In a namespace of its own, apart from the level pieces' Block.
namespace ColorBlockRun {

class Block : public Component {
public:
    /// Colours its own material, which no other tile shares.
    virtual void SetColor(Color color);
    /// The kind and the cell code of a freshly placed tile; what it showed or was in its last grid is gone.
    virtual void SetInfo(BlockType type, int code);
    /// Hides the tile a moment after it has fallen. It stays in its grid.
    virtual void Drop();
    virtual Sequence IeDrop();
    /// The palette's first colour.
    void SetColor();
    Color CurrentColor() const;

    Vec3 GetEnd() const;
    Vec3 GetCenter() const;

    Ref<SceneObject> center, end;
    Ref<MeshRenderer> meshRenderer;
    ::BlockType blockType = BlockType::Square;
    int value = 0;
    /// Falls at the next drop; a safe tile does not.
    bool IsDrop = true;
    Vec3 cachePosition{};
};

/// A tile of two halves, each with a colour of its own, which can fall apart from each other.
class Doubleblock final : public Block {
public:
    /// On a safe tile: one half, at random, takes the colour called and stays, and the other another colour.
    void SetColor(Color target) override;
    void SetInfo(BlockType type, int code) override;
    /// Hides the whole tile once both halves have fallen.
    void Drop() override;
    /// Only on a tile that falls: both halves fall, each in its colour.
    void SetDoubleBlockColors(Color left, Color right);
    /// Both halves back in place, shown, and set to fall.
    void ResetBlockPositions();

    Ref<MeshRenderer> leftBlockMesh, rightBlockMesh;
    bool isDoubleBlock = true;
    Color leftColor{}, rightColor{};
    bool canDropLeftPart = true, canDropRightPart = true;
};

} // namespace ColorBlockRun
