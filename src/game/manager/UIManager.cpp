#include "game/manager/UIManager.h"

#include "game/ui/BtnBooster.h"

void UIManager::ResetAllBooster() {
    for (const Ref<BtnBooster>& button : listBtnBooster) button->SetInfo();
}

void UIManager::FillListBtnBooster() {
    const std::vector<BtnBooster*> buttons = Object().FindAllInChildren<BtnBooster>(Search::All);
    listBtnBooster.assign(buttons.begin(), buttons.end());
}
