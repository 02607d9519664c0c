/*
 * Deals three maps with the bots' votes spread over them, takes the player's vote, and loads the
 * winner. A press on an entry raises the number in its text and then calls back into SelectMap,
 * which compares the texts, so the text itself is the tally. Map indexes are zero-based while
 * dealing and one-based in the entries and the saved level.
 */
#include "modes/lava/ui/LMMapRandom.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/hub/HomePanel.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/SettingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/lava/LMConfig.h"

namespace LavaMode {

void MapSelector::RandomMap(int indexRandomMap, int indexRandomPlayer, std::function<void()> callback) {
    LMConfig& config = *Game::Config().LMConfig;
    // Index 4 is stored as 5, which also picks the picture, while the list of names still takes 4.
    _indexRandomMap = indexRandomMap + 1;
    _avt->texture = config.Picture(_indexRandomMap);
    _name->text = config.ListMap()[std::size_t(indexRandomMap)].Name;
    _txtVote->text = std::to_string(indexRandomPlayer);
    // The entries are reused from deal to deal; without this, one press would run the handlers of
    // earlier deals too.
    _btnVote->onClick.Disconnect(*this);
    _btnVote->onClick.Connect(*this, [this, callback = std::move(callback)] {
        _txtVote->text = std::to_string(Votes() + 1);
        if (callback) callback();
    });
}

int MapSelector::Votes() const {
    try {
        return std::stoi(_txtVote->text);
    } catch (const std::logic_error&) {
        // Text that is no number, or one too large for an int, counts as no votes.
        return 0;
    }
}

void LMMapRandom::OnStart() {
    _btnBack->Get<Button>().onClick.Connect(*this, [this] { HidePanel(); });
}

void LMMapRandom::SetInfo() {
    Show();
    RandomMap();
}

void LMMapRandom::RandomMap() {
    std::vector<int> excluded;
    // From the first vote of the run on, the maps on show are left out of the next deal.
    for (const Ref<MapSelector>& entry : maps) excluded.push_back(entry->IndexRandomMap() - 1);
    std::array<int, 3> deal{};
    for (int& index : deal) {
        // Draws again until the index is new. At most five of the eight maps are excluded by the
        // third draw, so the loop can end.
        do {
            index = Random::Range(0, LMConfig::kMapCount);
        } while (std::ranges::count(excluded, index) > 0);
        excluded.push_back(index);
    }
    const int total = _totalEnemy;
    // The three shares always add up to the total: of 10 bots, 4 on the first map leave 0 to 6 for
    // the second, and if that takes 5, the third gets 1.
    const int r1 = Random::Range(0, total + 1);
    const int r2 = Random::Range(0, total - r1 + 1);
    const int r3 = total - r1 - r2;
    const auto select = [this] { SelectMap(); };
    _map1->RandomMap(deal[0], r1, select);
    _map2->RandomMap(deal[1], r2, select);
    _map3->RandomMap(deal[2], r3, select);
}

void LMMapRandom::SelectMap() {
    Game::PlaySfx(SoundName::SfxClickButton);
    maps = {_map1, _map2, _map3};
    const MapSelector* winner = maps.front().Get();
    for (const Ref<MapSelector>& entry : maps) {
        // Strictly more, so that a tie stays with the earlier entry.
        if (entry->Votes() > winner->Votes()) winner = entry.Get();
    }
    LMProfile& profile = Game::Profile().LavaModeProfile;
    profile.Level = winner->IndexRandomMap();
    profile.Save();
    Game::Ui().LoadingInGame->LoadScene(LMConfig::SceneName(profile.Level));
    Hide();
}

void LMMapRandom::HidePanel() {
    // After a round the player still stands frozen in its end pose, and the next mode would inherit that.
    if (Game::Type() == GameType::LavaMode) {
        Game::Ui().SettingPanel->ReturnHome();
    } else {
        Game::Ui().HomePanel->SetInfo();
    }
    Hide();
}

} // namespace LavaMode
