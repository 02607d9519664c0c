#pragma once

#include "game/manager/UIManager.h"
#include "game/ui/InGameBase.h"

class ShopPanel final : public SeriableBaseUI {
public:
    void SetInfo() {}
};

inline void BuildShopPanel(UIManager& ui, SceneObject&) {
    ui.ShopPanel = AddPanel<ShopPanel>(ui.Object(), "ShopPanel");
}
