#include "game/manager/Game.h"

#include "game/manager/AudioManager.h"
#include "game/manager/GameManager.h"

PlayerProfile& Game::Profile() { return *GameManager::Instance->PlayerProfile; }
Pool& Game::Pool() { return *GameManager::Instance->Pool; }
void Game::PlaySfx(SoundName sound) { AudioManager::Instance->PlaySfx(sound); }
