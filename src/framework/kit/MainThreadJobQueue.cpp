/*
 * Runs queued jobs one after another in the frame update while other threads may go on adding
 * more. The lock guards only the deque and is released before a job runs, so a job may itself call
 * AddJob; what it adds runs in the same update, since the loop goes on until Take finds nothing.
 */
#include "framework/kit/MainThreadJobQueue.h"

#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace KSLR {

namespace {

constexpr std::string_view kPrefix = "[Mavik3rdLib]";

struct Registered {
    Ref<MainThreadJobQueue> queue;
};

// Follows nested exceptions by rethrowing them one level at a time, so the log shows the root
// cause instead of the outermost wrapper.
std::string InnermostCause(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& inner) {
        return InnermostCause(inner);
    } catch (...) {
        return "an unknown failure";
    }
    return failure.what();
}

} // namespace

MainThreadJobQueue& MainThreadJobQueue::wkr() {
    Ref<MainThreadJobQueue>& queue = Local<Registered>().queue;
    if (!queue) {
        Log::Warning("{} There is no job queue yet, so one is made.", kPrefix);
        SceneObject& object = SceneObject::Create("MainThreadJobQueue");
        object.KeepAcrossScenes();
        queue = &object.Add<MainThreadJobQueue>();
    }
    return *queue;
}

int MainThreadJobQueue::Pending() const {
    const std::lock_guard lock(sync);
    return int(jobs.size());
}

void MainThreadJobQueue::OnCreate() {
    Ref<MainThreadJobQueue>& queue = Local<Registered>().queue;
    // A second queue removes itself and leaves the registered one in place; the comparison lets
    // the registered queue pass here itself.
    if (queue && queue.Get() != this) return RemoveComponent();
    queue = this;
    Object().KeepAcrossScenes();
}

void MainThreadJobQueue::OnUpdate() {
    while (Job job = Take()) {
        currentInvoke = std::move(job);
        try {
            currentInvoke();
        } catch (const std::exception& failure) {
            Log::Error("{}==>: {}<==", kPrefix, InnermostCause(failure));
        }
        // Destroys the job, with whatever it captured, before the next one is taken.
        currentInvoke = nullptr;
    }
}

void MainThreadJobQueue::OnDestroy() {
    const std::lock_guard lock(sync);
    jobs.clear();
}

MainThreadJobQueue::Job MainThreadJobQueue::Take() {
    const std::lock_guard lock(sync);
    if (jobs.empty()) return {};
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

} // namespace KSLR
