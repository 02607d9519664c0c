// Lays out the hub's panels. Each function adds some below the manager's object and links them in it.
#pragma once

#include "game/Forward.h"

class Image;
class SceneObject;

void BuildHomePanel(UIManager& ui);
/// The gold and rank counters, and the coins and cups that fly into them.
void BuildCounters(UIManager& ui);
void BuildSettingPanel(UIManager& ui);
/// The outfit shop, and below `root` the stage of its preview.
void BuildShopPanel(UIManager& ui, SceneObject& root);
/// Win, lose, revive, ads break and rating.
void BuildRoundPanels(UIManager& ui);
/// Loading, idle, no network, coming soon and the save notice.
void BuildOverlays(UIManager& ui);
/// Opens with F3, in a game started with --debug.
void BuildDebugConsole(UIManager& ui);

/// The game's name in toy letters, `height` units tall.
void AddLogo(SceneObject& parent, float height);
/// Covers the parent; gives its bar.
Image& AddLoadingScreen(SceneObject& parent);
