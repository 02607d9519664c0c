#pragma once

#include <utility>
#include <vector>

#include "engine/base/Local.h"
#include "engine/base/Ref.h"

/// The live components of one class, which joins from OnEnable and has a `listed` flag. Leaving costs
/// nothing: those that are no longer live are swept out later.
template <class T> class LiveList {
public:
    static void Join(T& component) {
        if (std::exchange(component.listed, true)) return;
        LiveList& list = Local<LiveList>();
        if (list.members.size() >= list.sweepAt) list.Sweep();
        list.members.emplace_back(component);
    }

    static std::vector<T*> All() {
        LiveList& list = Local<LiveList>();
        list.Sweep();
        std::vector<T*> all;
        all.reserve(list.members.size());
        for (const Ref<T>& member : list.members) all.push_back(member.Get());
        return all;
    }

private:
    void Sweep() {
        std::erase_if(members, [](const Ref<T>& member) { return !member || !(member->listed = member->IsLive()); });
        sweepAt = members.size() * 2 + 64;
    }

    std::vector<Ref<T>> members;
    std::size_t sweepAt = 0;
};
