#include "framework/core/Process.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Quoril::Core::Runtime {

namespace {
constexpr std::size_t kRunningRoom = 100;
constexpr std::size_t kQueueRoom = 20;
} // namespace

void Process::Cancel() {
    Log::Info("count down Cancel");
    State = ProcessState::CANCELLED;
}

int Process::AddTerminateCallback(Callback callback) {
    TerminateCallback.push_back({nextCallbackId, std::move(callback)});
    return nextCallbackId++;
}

void Process::RemoveTerminateCallback(int id) {
    std::erase_if(TerminateCallback, [id](const Entry& entry) { return entry.id == id; });
}

void Process::InvokeTerminateCallback() {
    const std::vector<Entry> callbacks = TerminateCallback;
    for (const Entry& entry : callbacks) entry.callback();
}

ProcessManager::ProcessManager() {
    processes.reserve(kRunningRoom);
    toRemove.reserve(kQueueRoom);
    toStart.reserve(kQueueRoom);
}

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
    if (!process) return;
    processes.push_back(process);
    process->Start();
}

void ProcessManager::UpdateProcesses(float dt) {
    for (std::size_t i = 0; i < processes.size(); ++i) {
        const std::shared_ptr<Process> process = processes[i];
        process->Update(dt);
        if (process->State == ProcessState::CANCELLED) CancelProcess(process);
        if (process->State == ProcessState::TERMINATED) TerminateProcess(process);
    }
    for (const std::shared_ptr<Process>& process : toRemove) std::erase(processes, process);
    toRemove.clear();
    const std::vector<std::shared_ptr<Process>> starting = std::move(toStart);
    toStart.clear();
    for (const std::shared_ptr<Process>& process : starting) LaunchProcess(process);
}

void ProcessManager::TerminateProcess(const std::shared_ptr<Process>& process) {
    process->OnTerminate();
    process->InvokeTerminateCallback();
    if (process->State == ProcessState::TERMINATED) toRemove.push_back(process);
    toStart.insert(toStart.end(), process->Attached.begin(), process->Attached.end());
}

void ProcessManager::CancelProcess(const std::shared_ptr<Process>& process) { toRemove.push_back(process); }

void ProcessManager::PauseProcesses(bool isPause) {
    for (const std::shared_ptr<Process>& process : processes) {
        if (process->State != ProcessState::TERMINATED && process->State != ProcessState::CANCELLED) {
            process->Pause(isPause);
        }
    }
}

void ProcessRythmer::OnUpdate() {
    if (useEngineTime) ProcessManager.UpdateProcesses(Time::Delta());
}

} // namespace Quoril::Core::Runtime
