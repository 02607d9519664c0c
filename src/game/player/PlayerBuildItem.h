// The player's builder in Craft Haven: it holds a preview of the furniture chosen in the bag bar where
// the middle of the view meets a floor, green where it may be built and red where not.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class ItemBag;

class PlayerBuildItem final : public Component {
public:
    /// The held preview becomes a placed piece in its own colours; the builder holds none after it.
    void BuildItem();
    /// Turns the held preview a quarter about its up axis.
    void RotateItem();
    /// Stands the preview 0.75 above the point, in the colour that says whether it may be built there.
    void UpdateItemBag(Vec3 hitPoint, bool canBuild, const MaterialPtr& material);
    /// Gives the held preview back to the pool.
    void DropPreview();

    LayerMask layercanBuild = 0, layercanNotBuild = 0;
    float raycastRange = 10;
    MaterialPtr greenMaterial, redMaterial;
    /// The Interior chosen, 0 for none.
    int selectedItem = 0;
    Ref<ItemBag> itembag;
    bool isBuild = false;
    bool isRaycastCheck = false;

    static constexpr float kLift = 0.75f;

private:
    void OnUpdate() override;
};
