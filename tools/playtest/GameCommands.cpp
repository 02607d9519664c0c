#include <fmt/format.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/AudioManager.h"
#include "game/manager/DebugOptions.h"
#include "game/manager/Game.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/bike_master/BicycleController.h"
#include "playtest/Command.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "playtest/Steering.h"

namespace {

/// Long enough for the boot screen, a load and the ad that follows a card.
constexpr float kTripSeconds = 60;
constexpr float kPanelSeconds = 5;
constexpr int kMostHomeSteps = 12;
constexpr int kSettlingFrames = 10;

/// The names of the handlers that close the popup they are on.
constexpr std::string_view kClosers[] = {".Close",     ".OnHide",        ".Hide",        ".OnClose",
                                         ".OnBack",    ".Back",          ".BackButton",  ".BackShop",
                                         ".HidePanel", ".NoThankButton", ".btRate:false"};

void RunDebugEntry(Playtest& game, const Arguments& arguments, Json&) {
    const DebugOptions& options = DebugOptions::Current();
    std::vector<std::string_view> names;
    for (const DebugOptions::Entry& entry : options.Entries()) names.push_back(entry.name);
    options.Run(names[arguments.OneOf(0, names)]);
    game.Frame();
}

bool AtHome() {
    if (Game::FindPlayer() == nullptr || Game::Type() != GameType::None || Scenes::IsBusy()) return false;
    return Ui::FindTappable("HomePanel.OnSetting").has_value();
}

bool IsModeLoaded(GameType type) {
    return Game::FindPlayer() != nullptr && Game::Type() == type && Scenes::Loaded().size() > 1 && !Scenes::IsBusy();
}

std::optional<std::string> FindControl(const std::function<bool(std::string_view)>& matches) {
    for (const Ui::Tappable& control : Ui::TappableControls()) {
        if (matches(control.id)) return control.id;
    }
    return std::nullopt;
}

bool IsCloser(std::string_view id) {
    return std::ranges::any_of(kClosers, [&](std::string_view closer) { return id.ends_with(closer); });
}

bool IsSettingsButton(std::string_view id) {
    return id.ends_with("OnSetting") || id.ends_with("OpenSetting") || id.ends_with(".SettingButton");
}

/// A home button if there is one; else settings, then home, closing first whatever covers the settings button.
/// Where nothing leads on, as while a roulette spins, it waits as long as the steering lets it.
void GoHome(Steering& steer) {
    // The thumb leaves the stick to reach for home; a stick that it held would take it back when shown again.
    steer.LetGo();
    for (int step = 0; step < kMostHomeSteps && !AtHome(); ++step) {
        // The settings' home button, or one of an end panel's that goes straight home. A HUD's home button
        // (the hider's) may open the settings instead, whose own home button is then the next step.
        if (const auto home = FindControl([](std::string_view id) { return id.ends_with(".OnHome"); })) {
            steer.Tap(*home);
            // Some HUDs' home buttons open the settings, whose own home button then leaves.
            const auto otherHome = [&] {
                return FindControl([&](std::string_view id) { return id.ends_with(".OnHome") && id != *home; });
            };
            steer.WaitFor([&] { return (Game::Type() == GameType::None && !Scenes::IsBusy()) || otherHome(); },
                          "the mode did not end", kTripSeconds);
        } else if (const auto settings = FindControl(IsSettingsButton); settings && Game::Type() != GameType::None) {
            steer.Tap(*settings);
        } else if (const auto closer = FindControl(IsCloser)) {
            steer.Tap(*closer);
        } else if (Game::Type() != GameType::None) {
            steer.Game().Hands().TapKey(Key::Escape);
        } else {
            --step;
        }
        steer.Wait(0.5f);
    }
    steer.WaitFor(AtHome, "the home screen did not come back", kPanelSeconds);
}

void GoHome(Playtest& game, const Arguments&, Json&) {
    Steering steer(game, kTripSeconds);
    steer.WaitFor([] { return Game::FindPlayer() != nullptr && !Scenes::IsBusy(); },
                  "the game did not reach the home screen", kTripSeconds);
    GoHome(steer);
}

void Enter(Playtest& game, const Arguments& arguments, Json& answer) {
    const auto type = arguments.Named<GameType>(0);
    const std::string name(EnumName(type));
    if (type == GameType::None) throw CommandError("None is not a mode");
    if (!Modes::IsOffered(type)) throw CommandError(name + " is not offered yet: its card opens the coming-soon popup");
    Steering steer(game, kTripSeconds);
    if (Game::FindPlayer() && Game::Type() != GameType::None) GoHome(steer);
    steer.TapWhenReady("HomeItem.OnSelect:" + name, kTripSeconds);
    if (const std::unique_ptr<Pilot> pilot = Pilots::Make(type)) pilot->Enter(steer);
    // The loading panel and the ad that the card asked for may come and go after the scene is in.
    int settledFrames = 0;
    steer.WaitFor(
        [&] {
            const bool settled =
                IsModeLoaded(type) && !Steering::IsInterrupted() && !Game::Ui().LoadingInGame->IsVisible();
            settledFrames = settled ? settledFrames + 1 : 0;
            return settledFrames > kSettlingFrames;
        },
        name + " did not load", kTripSeconds);
    Json scenes = Json::List();
    for (const Scene* scene : Scenes::Loaded()) scenes.Add(scene->Name());
    answer.Set("scenes", scenes);
}

void Teleport(Playtest& game, const Arguments& arguments, Json& answer) {
    Player* player = Game::FindPlayer();
    if (!player) throw CommandError("there is no player yet");
    const Vec3 to{arguments.Number(0), arguments.Number(1), arguments.Number(2)};
    // In Bike Master the player rides a bike of its own.
    SceneObject* moved = &player->Object();
    Rigidbody* body = player->rb.Get();
    if (auto* bike = Scenes::FindFirst<PedalkitScripts::BicycleController>()) {
        moved = &bike->Object();
        body = bike->rb.Get();
    }
    moved->SetPosition(to);
    if (body) body->velocity = {};
    game.Frame();
    answer.Set("position", moved->Position());
}

/// Whether the player has died since now: fallen, caught, or in Bike Master thrown off the bike, which then goes.
std::function<bool()> DeathCame() {
    const Ref<PedalkitScripts::BicycleController> bike = Scenes::FindFirst<PedalkitScripts::BicycleController>();
    const bool riding = bool(bike);
    return [bike, riding] {
        const Player* player = Game::FindPlayer();
        return (player && player->IsDie()) || (riding && !bike);
    };
}

void Autoplay(Playtest& game, const Arguments& arguments, Json&) {
    enum { Lose, Win, Die };
    const std::size_t outcome = arguments.OneOf(0, {"lose", "win", "die"});
    const GameType type = Game::FindPlayer() ? Game::Type() : GameType::None;
    if (type == GameType::None) throw CommandError("no mode is being played");
    const std::unique_ptr<Pilot> pilot = Pilots::Make(type);
    if (!pilot) throw CommandError(fmt::format("{} has no pilot", EnumName(type)));
    Steering steer(game, arguments.Seconds(1));
    bool died = false;
    if (outcome == Die) steer.StopWhen(DeathCame());
    try {
        outcome == Win ? pilot->Win(steer) : pilot->Lose(steer);
    } catch (const Steering::Stopped&) {
        died = true;
    }
    steer.StopWhen({});
    steer.LetGo();
    game.Frame();
    if (outcome == Die && !died) throw CommandError(fmt::format("nobody dies in a loss of {}", EnumName(type)));
}

/// Plays as the game does: an effect once, or a tune from its start.
void PlaySound(Playtest& game, const Arguments& arguments, Json&) {
    if (!AudioManager::Instance) throw CommandError("there is no sound yet");
    const std::string& name = arguments.Text(0);
    if (const auto effect = ParseEnum<SoundName>(name)) {
        AudioManager::Instance->PlaySfx(*effect);
    } else if (const auto tune = ParseEnum<MusicType>(name)) {
        AudioManager::Instance->PlayMusic(*tune, arguments.Number(1));
    } else {
        throw CommandError(fmt::format("{} is neither a SoundName nor a MusicType", name));
    }
    game.Frame();
}

} // namespace

std::vector<Command> GameCommands() {
    return {
        {"debug ENTRY", "Run an entry of the debug console", RunDebugEntry},
        {"enter GAMETYPE", "From boot or home, tap through to that mode's loaded scene", Enter},
        {"home", "Tap the way back to the home screen, from anywhere", GoHome},
        {"teleport X Y Z", "Move the player, or the bike, there", Teleport},
        {"sound NAME VOLUME", "Play an effect, or start a tune at that volume (an effect ignores it)", PlaySound},
        {"autoplay win|lose|die S",
         "The mode's pilot plays to a win, a loss, or the moment of a death in a loss; fail after S seconds", Autoplay},
    };
}
