#include "app/App.h"

#include "engine/base/ContentCheck.h"
#include "game/data/SceneIndex.h"
#include "game/manager/GameManager.h"

void StartGame() {
    CheckContentFiles();
    Scenes::Register(
        {SceneIndex::Boot, "Boot", [](SceneObject& root) { root.AddChild("GameManager").Add<GameManager>(); }});
    Scenes::Load(SceneIndex::Boot);
}
