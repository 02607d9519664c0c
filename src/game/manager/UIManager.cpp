#include "game/manager/UIManager.h"

#include "game/ui/BtnBooster.h"

void UIManager::ResetAllBooster() {
    // A mode's HUD may have gone with its scene.
    for (const Ref<BtnBooster>& button : listBtnBooster) {
        if (button) button->SetInfo();
    }
}

void UIManager::FillListBtnBooster() {
    const std::vector<BtnBooster*> buttons = Object().FindAllInChildren<BtnBooster>(Search::All);
    listBtnBooster.assign(buttons.begin(), buttons.end());
}
