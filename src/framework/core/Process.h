// A process is a small timed task that a ProcessManager steps with the frame's time. The manager
// shares ownership of what it runs; a finished process starts the ones attached to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Quoril::Core::Runtime {

enum class ProcessState : std::int32_t { CREATED = 0, STARTED = 1, TERMINATED = 2, CANCELLED = 3 };

/// A timed task.
class Process {
public:
    using Callback = std::function<void()>;

    virtual ~Process() = default;

    /// One step of `dt` seconds.
    virtual void Update(float dt) = 0;
    virtual void Pause(bool isPause) = 0;
    virtual void OnBegin() = 0;
    /// Runs when the manager sees that it ended, before its callbacks.
    virtual void OnTerminate() = 0;

    void Start() {
        State = ProcessState::STARTED;
        OnBegin();
    }
    void Terminate() { State = ProcessState::TERMINATED; }
    void Cancel();
    /// Starts `process` once this one has terminated.
    void Attach(std::shared_ptr<Process> process) { Attached.push_back(std::move(process)); }
    /// Returns a number by which the callback can be removed.
    int AddTerminateCallback(Callback callback);
    void RemoveTerminateCallback(int id);
    void InvokeTerminateCallback();

    ProcessState State = ProcessState::CREATED;
    std::vector<std::shared_ptr<Process>> Attached;

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> TerminateCallback;
    int nextCallbackId = 0;
};

/// Steps processes in the order they were launched.
class ProcessManager {
public:
    ProcessManager();

    void LaunchProcess(std::shared_ptr<Process> process);
    /// Steps every process, then drops the finished ones and launches what they had attached.
    void UpdateProcesses(float dt);
    void TerminateProcess(const std::shared_ptr<Process>& process);
    void CancelProcess(const std::shared_ptr<Process>& process);
    /// Pauses or resumes every process that has not finished.
    void PauseProcesses(bool isPause);

    int Count() const { return int(processes.size()); }

private:
    std::vector<std::shared_ptr<Process>> processes;
    std::vector<std::shared_ptr<Process>> toRemove;
    std::vector<std::shared_ptr<Process>> toStart;
};

/// Steps one ProcessManager every frame with the game's time, unless its owner steps it.
class ProcessRythmer : public Component {
public:
    bool useEngineTime = true;
    ::Quoril::Core::Runtime::ProcessManager ProcessManager;

private:
    void OnUpdate() override;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::Process;
using Quoril::Core::Runtime::ProcessManager;
using Quoril::Core::Runtime::ProcessRythmer;
using Quoril::Core::Runtime::ProcessState;
