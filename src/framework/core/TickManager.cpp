/*
 * Keeps the registered tickables in groups and walks them for both the frame and the physics step.
 * The map finds a group by its id, while keyList holds the order of the groups, which an unordered
 * map does not keep.
 */
#include "framework/core/TickManager.h"

#include "engine/base/Faults.h"

namespace Quoril::Core::Runtime {

void TickManager::Init() {
    TickableDict.reserve(kGroupRoom);
    keyList.reserve(kGroupRoom);
}

void TickManager::AddTickable(ITickable& tickable) {
    const int id = tickable.GetId();
    auto [group, isNew] = TickableDict.try_emplace(id);
    if (isNew) {
        group->second.reserve(kMemberRoom);
        keyList.push_back(id);
    }
    group->second.emplace_back(tickable);
    tickable.SetListIndex(int(group->second.size()) - 1);
}

void TickManager::RemoveTickable(ITickable& tickable) {
    const auto group = TickableDict.find(tickable.GetId());
    if (group == TickableDict.end()) return;
    std::vector<Ref<ITickable>>& members = group->second;
    // Searches by address, because erasing shifts later members and leaves their stored index
    // stale.
    const auto member = std::ranges::find(members, &tickable, &Ref<ITickable>::Get);
    if (member != members.end()) members.erase(member);
}

// By position, re-reading the lengths, because a step may add and remove members.
void TickManager::Walk(void (ITickable::*step)(float)) {
    const float deltaTime = Time::Delta();
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        // The reference survives groups added during a step, since rehashing an unordered_map does
        // not move its elements.
        const std::vector<Ref<ITickable>>& members = TickableDict[keyList[i]];
        for (std::size_t j = 0; j < members.size(); ++j) {
            if (ITickable* member = members[j].Get()) Guard(*member, [&] { (member->*step)(deltaTime); });
        }
    }
}

} // namespace Quoril::Core::Runtime
