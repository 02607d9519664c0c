// The map vote before every lava round: three different maps, each with the bots' votes already on it.
// The player's vote closes it at once, and the map with the most votes is played; a tie goes to the one
// shown first.
#pragma once

#include <functional>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "game/Forward.h"

class Button;
class Image;
class Text;
class UIManager;

namespace LavaMode {

class MapSelector final : public Component {
public:
    /// Shows the map of `indexRandomMap` (0 to 7) with that many votes; `callback` runs after a vote on it.
    void RandomMap(int indexRandomMap, int indexRandomPlayer, std::function<void()> callback);
    /// The votes, as its text shows them.
    int Votes() const;

    Text& TxtVote() const { return *_txtVote; }
    /// 1 to 8.
    int IndexRandomMap() const { return _indexRandomMap; }

    Ref<Image> _avt;
    Ref<Text> _name, _txtVote;
    Ref<Button> _btnVote;

private:
    int _indexRandomMap = 1;
};

class LMMapRandom final : public BaseUI {
public:
    /// Shows the panel with a new deal.
    void SetInfo();
    void RandomMap();
    /// The player has voted: loads the winner.
    void SelectMap();
    /// Back to the home screen.
    void HidePanel();

    Ref<MapSelector> _map1, _map2, _map3;
    Ref<SceneObject> _btnBack;
    /// The entries of the last deal; empty before the first vote of the run.
    std::vector<Ref<MapSelector>> maps;
    int _totalEnemy = 0;

private:
    void OnStart() override;
};

/// Adds the vote below the manager, and links it.
void BuildMapVotePanel(UIManager& ui);

} // namespace LavaMode
