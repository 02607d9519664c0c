/*
 * Hands the running engine what this game consists of: a builder for each of its two scenes and a
 * flow for each of the eight modes. The content files are checked first and the boot scene is
 * asked for last, so an engine must already exist when this is called.
 */
#include "app/App.h"

#include "engine/base/ContentCheck.h"
#include "engine/scene/Scenes.h"
#include "game/data/SceneIndex.h"
#include "game/hub/HubScenes.h"
#include "game/manager/ModeFlow.h"
#include "modes/bike_master/BikeMasterFlow.h"
#include "modes/color_block_run/ColorBlockRunFlow.h"
#include "modes/craft_haven/CraftHavenFlow.h"
#include "modes/hide_and_seek/HideAndSeekFlow.h"
#include "modes/ironward/IronwardFlow.h"
#include "modes/lava/LavaFlow.h"
#include "modes/skyvault/SkyvaultFlow.h"
#include "modes/toilet_war/ToiletWarFlow.h"

void StartGame() {
    CheckContentFiles();
    Scenes::Register({SceneIndex::Boot, "Boot", BuildBootScene});
    Scenes::Register({SceneIndex::Hub, "Hub", BuildHubScene});
    Modes::Register(GameType::Skyvault, MakeSkyvaultFlow());
    Modes::Register(GameType::Ironward, MakeIronwardFlow());
    Modes::Register(GameType::CraftHaven, MakeCraftHavenFlow());
    Modes::Register(GameType::LavaMode, MakeLavaFlow());
    Modes::Register(GameType::ToiletWar, MakeToiletWarFlow());
    Modes::Register(GameType::ColorRun, MakeColorBlockRunFlow());
    Modes::Register(GameType::HideAndSeek, MakeHideAndSeekFlow());
    Modes::Register(GameType::BikeMaster, MakeBikeMasterFlow());
    // Comes after the registrations, so both scenes and all eight flows are known before any scene
    // is asked for.
    Scenes::Load(SceneIndex::Boot);
}
