/*
 * Keeps at most one flow for each game type in a shared registry. Of falls back to a flow that
 * does nothing, so callers can call its result without a null test.
 */
#include "game/manager/ModeFlow.h"

#include <map>
#include <stdexcept>

#include "engine/base/Local.h"

namespace {

// The base class throws in OnSkip, so this override is what makes the fallback harmless there too.
struct NoMode final : ModeFlow {
    void OnSkip() override {}
};

struct Registry {
    std::map<GameType, std::unique_ptr<ModeFlow>> flows;
    NoMode noMode;
};

} // namespace

void ModeFlow::OnSkip() { throw std::out_of_range("this mode has nothing to skip"); }

// Registering a type again destroys its earlier flow, so a pointer or reference obtained from All
// or Of before then must not be kept.
void Modes::Register(GameType type, std::unique_ptr<ModeFlow> flow) { Local<Registry>().flows[type] = std::move(flow); }
bool Modes::IsOffered(GameType type) {
    const auto& flows = Local<Registry>().flows;
    const auto found = flows.find(type);
    // A withdrawn mode keeps its key with a null flow, so finding the key is not enough.
    return found != flows.end() && found->second;
}
ModeFlow& Modes::Of(GameType type) {
    return IsOffered(type) ? *Local<Registry>().flows[type] : Local<Registry>().noMode;
}

std::vector<ModeFlow*> Modes::All() {
    std::vector<ModeFlow*> all;
    for (const auto& [type, flow] : Local<Registry>().flows) {
        if (flow) all.push_back(flow.get());
    }
    return all;
}
