#include "framework/core/TickManager.h"

#include "engine/base/Faults.h"

namespace Quoril::Core::Runtime {

void TickManager::AddTickable(ITickable& tickable) {
    const auto found = std::ranges::find(groups, tickable.GetId(), &Group::id);
    Group& group = found != groups.end() ? *found : groups.emplace_back(Group{tickable.GetId()});
    group.members.emplace_back(tickable);
    tickable.SetListIndex(int(group.members.size()) - 1);
}

void TickManager::RemoveTickable(ITickable& tickable) {
    const auto group = std::ranges::find(groups, tickable.GetId(), &Group::id);
    if (group == groups.end()) return;
    const auto member = std::ranges::find(group->members, &tickable, &Ref<ITickable>::Get);
    if (member != group->members.end()) group->members.erase(member);
}

// By position, because a step may add and remove members.
void TickManager::Walk(void (ITickable::*step)(float)) {
    const float deltaTime = Time::Delta();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = 0; j < groups[i].members.size(); ++j) {
            if (ITickable* member = groups[i].members[j].Get()) Guard(*member, [&] { (member->*step)(deltaTime); });
        }
    }
}

} // namespace Quoril::Core::Runtime
