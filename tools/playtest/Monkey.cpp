/*
 * Plays at random: it draws weighted pranks from a hat, with a short rest after each, until the
 * device clock reaches the end. Choices come from the playtest's own dice, so the order and number
 * of draws decide the run. Most pranks act through Hands; LookAway and ChangeAds instead change
 * the focus and the ad outcome, which RunMonkey saves first and puts back.
 */
#include "playtest/Monkey.h"

#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Ui.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "playtest/Playtest.h"
#include "services/local/LocalServices.h"

namespace {

constexpr float kLongestRest = 0.5f;
/// How long the monkey holds the stick back or to one side, long enough to walk off whatever is behind.
constexpr float kShortestBackOff = 1, kLongestBackOff = 4;

Vec2 Anywhere(Playtest& game) { return Vec2{game.Dice().Value(), game.Dice().Value()} * Screen::Size(); }

Vec2 AnyControl(Playtest& game) {
    const std::vector<Ui::Tappable> controls = Ui::TappableControls();
    return controls.empty() ? Anywhere(game) : game.Dice().Pick(controls).point;
}

void TapControl(Playtest& game) { game.Hands().TapAt(AnyControl(game)); }
void TapAnywhere(Playtest& game) { game.Hands().TapAt(Anywhere(game)); }
// The stick stays pushed through the pranks that follow until one of them moves it or lets go.
// Where there is no joystick, the prank does nothing.
void PushStick(Playtest& game) { game.Hands().Stick(game.Dice().InsideUnitCircle()); }
void LetGo(Playtest& game) { game.Hands().LetGo(); }

/// Walks backwards or sideways for a while, where a pilot never looks: off the back of a cell, over an edge.
void BackOff(Playtest& game) {
    game.Hands().Stick(game.Dice().Pick(std::array{Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{-0.7f, -0.7f}}));
    game.Wait(game.Dice().Range(kShortestBackOff, kLongestBackOff));
    game.Hands().LetGo();
}
void TapKey(Playtest& game) { game.Hands().TapKey(game.Dice().Pick(std::array{Key::Space, Key::E, Key::Escape})); }

void TapTwice(Playtest& game) {
    // Chosen once, so the second tap lands on the same spot even if the first has opened or closed
    // something there.
    const Vec2 point = AnyControl(game);
    game.Hands().TapAt(point);
    game.Hands().TapAt(point);
}

void TapTwoAtOnce(Playtest& game) { game.Hands().TapTogether({AnyControl(game), AnyControl(game)}); }

void SwipeAnywhere(Playtest& game) {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the same seed must give the same swipe.
    const Vec2 from = Anywhere(game);
    game.Hands().Swipe(from, Anywhere(game));
}

void LookAway(Playtest& game) {
    Device::SetFocus(false);
    game.Wait(game.Dice().Range(0.0f, kLongestRest));
    Device::SetFocus(true);
}

void ChangeAds(Playtest& game) {
    using enum AdOutcome;
    // Watch is in the list twice, which gives it two chances in six.
    LocalServices::Get().ads = game.Dice().Pick(std::array{Watch, Watch, Skip, None, Fail, Manual});
}

struct Prank {
    int weight;
    void (*play)(Playtest&);
};

// The weights add up to 38, so TapControl fills 12 of the 38 places in the hat.
constexpr Prank kPranks[] = {
    {12, TapControl},   {2, TapTwice}, {2, TapTwoAtOnce}, {2, TapAnywhere}, {8, PushStick}, {2, LetGo},
    {3, SwipeAnywhere}, {2, TapKey},   {1, LookAway},     {1, ChangeAds},   {3, BackOff},
};

} // namespace

std::set<GameType> RunMonkey(Playtest& game, float seconds) {
    std::vector<void (*)(Playtest&)> hat;
    for (const Prank& prank : kPranks) hat.insert(hat.end(), prank.weight, prank.play);

    const bool hadFocus = Device::HasFocus();
    const AdOutcome ads = LocalServices::Get().ads;
    const double end = Time::Now(Clock::Device) + seconds;
    std::set<GameType> modes;
    // The time is checked only between pranks, so the last one may run over: BackOff alone can
    // take 4 seconds, and the rest another half.
    while (Time::Now(Clock::Device) < end) {
        game.Dice().Pick(hat)(game);
        game.Wait(game.Dice().Range(0.0f, kLongestRest));
        if (GameController::Instance && Game::Type() != GameType::None) modes.insert(Game::Type());
    }
    game.Hands().LetGo();
    Device::SetFocus(hadFocus);
    LocalServices::Get().ads = ads;
    // Lets the game feel the lifted fingers and the restored focus before the caller goes on.
    game.Frame();
    return modes;
}
