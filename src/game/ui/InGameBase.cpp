/*
 * Opens the shared settings and shop panels; a mode's HUD can override either.
 */
#include "game/ui/InGameBase.h"

#include "game/hub/SettingPanel.h"
#include "game/hub/ShopPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"

void InGameBase::OnSetting() { Game::Ui().SettingPanel->SetInfo(); }
void InGameBase::OnShop() { Game::Ui().ShopPanel->SetInfo(); }
