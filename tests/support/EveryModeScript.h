// A short evening in every mode with the stick, drags and taps, for runs that must come out the same.
#pragma once

inline constexpr const char* kEveryModeScript = R"(until HomePanel.OnShop 15
tap HomePanel.OnLeaderBoard
wait 2
home
enter Skyvault
stick 0 1
wait 3
tap SkyvaultPanel.Jump
stick 0.5 1
drag 120 -40
wait 3
tap BtnBooster.OnUse:speedUp
wait 4
stick 0 0
state
home
enter LavaMode
stick 1 0.3
tap LMInGamePanel.Jump
wait 6
drag -200 0
stick -0.5 1
wait 6
state
home
enter CraftHaven
stick 0 1
wait 3
tap IGCraftHavenPanel.PlayerJump
drag 100 30
wait 3
stick 0 0
state
home
enter ToiletWar
stick 0 1
tap ToiletWarPanel.Attack
wait 4
tap ToiletWarPanel.Attack
drag 80 0
wait 6
stick 0 0
state
home
enter HideAndSeek
until FloatingJoystick 30
stick -1 1
wait 8
state
home
enter ColorRun
stick 0 1
tap ColorBlockRunPanel.Jump
wait 12
state
home
enter BikeMaster
stick 0 1
wait 4
tap BikeMasterPanel.Jump
wait 6
state
home
enter Ironward
stick 0 1
wait 4
tap ButtonController.Jump
drag 0 60
wait 6
state
home
monkey 30
state
)";
