// A pilot plays one mode to its end, as a player would: it may read the world and the route that a level
// lists, but it acts only through Steering, which moves the stick, drags, taps and presses keys.
//
// A mode adds one file to pilots/ that registers its pilot by GameType:
//
//   class ToiletWarPilot final : public Pilot {
//       void Win(Steering& steer) override { ... }
//       void Lose(Steering& steer) override { ... }
//   };
//   const bool registered = Pilots::Add<ToiletWarPilot>(GameType::ToiletWar);
#pragma once

#include <memory>

#include "game/data/GameEnums.h"

class Steering;

class Pilot {
public:
    virtual ~Pilot() = default;

    /// After the mode's card is tapped: whatever the way in asks for, such as a map vote. Most need nothing.
    virtual void Enter(Steering&) {}
    /// Ends with the mode's win panel open and untouched.
    virtual void Win(Steering& steer) = 0;
    /// Ends with the mode's lose or revive panel open.
    virtual void Lose(Steering& steer) = 0;
};

namespace Pilots {
using Maker = std::unique_ptr<Pilot> (*)();
/// Gives back the maker that it replaces, or null. A null maker takes the mode's pilot away.
Maker Register(GameType type, Maker make);
/// For a static initializer: `const bool registered = Pilots::Add<MyPilot>(GameType::Skyvault);`
template <class T> bool Add(GameType type) {
    Register(type, []() -> std::unique_ptr<Pilot> { return std::make_unique<T>(); });
    return true;
}
/// A new pilot for the mode, or null if it has none.
std::unique_ptr<Pilot> Make(GameType type);
} // namespace Pilots
