// Work that other threads hand to the main thread. The queue lives on a persistent object; the jobs
// run at the next frame, in the order added, each on its own so that one that throws stops no other.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/Component.h"

namespace KSLR {

class MainThreadJobQueue final : public Component {
public:
    using Job = std::function<void()>;

    /// The queue, made on first use. Make it on the main thread before other threads add to it.
    static MainThreadJobQueue& wkr();

    /// Adds the jobs in order. Any thread may call it.
    template <class... Jobs> static void AddJob(Jobs&&... actions) {
        MainThreadJobQueue& queue = wkr();
        const std::lock_guard lock(queue.sync);
        (queue.jobs.push_back(Job(std::forward<Jobs>(actions))), ...);
    }

    /// How many are waiting.
    int Pending() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// The next job, or an empty one.
    Job Take();

    std::deque<Job> jobs;
    Job currentInvoke;
    mutable std::mutex sync;
};

} // namespace KSLR
