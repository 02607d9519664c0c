/*
 * Draws a random id for every accessory slot except Premium each time the component is enabled,
 * and hands it to the linked PlayerOutFit. That link must be set before the first OnEnable, which
 * uses it untested.
 */
#include "game/player/AllyOutFit.h"

#include "engine/base/Local.h"
#include "engine/base/Random.h"
#include "engine/particles/Trail.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/manager/GameManager.h"
#include "game/player/PlayerOutFit.h"

namespace {
// All bots draw from this one generator, seeded from the engine's settings and separate from the
// shared Random.
struct OutfitDraws {
    RandomGenerator random{Engine::Get().Settings().seed};
};
} // namespace

int AllyOutFit::RandomOutFit(AccessoryType type) {
    const std::vector<ShopUnitData>* rows = GameManager::Instance->ShopData.GetShopData(type);
    // The id is a row number: 12 rows give 0 to 11.
    return rows ? Local<OutfitDraws>().random.Range(0, int(rows->size())) : 0;
}

void AllyOutFit::GetAllTrail() {
    const std::vector<Trail*> trails = Scenes::FindAll<Trail>();
    listTrail.assign(trails.begin(), trails.end());
}

void AllyOutFit::OnEnable() {
    for (const AccessoryType type : EnumValues<AccessoryType>()) {
        if (type != AccessoryType::Premium) playerOutFit->SetAllyOutFit(type, RandomOutFit(type));
    }
}
