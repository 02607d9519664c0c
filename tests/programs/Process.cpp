/*
 * Runs a program with its standard streams tied to files in a temporary folder, and follows it by
 * polling until it ends. The constructor writes the input before it spawns, as the child opens
 * that file at once. From then on IsRunning is the place where the child is normally reaped and
 * its result stored in `status`; Wait, Signal and the destructor go by that value, because a child
 * can be waited for only once.
 */
#include "programs/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {
// The pointers lead into `words`, which must outlive them unchanged; the closing null ends the
// list for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(const Launch& launch) {
    std::vector<std::string> command = launch.command;
    std::vector<std::string> environment = launch.environment;
    environment.insert(environment.end(),
                       {"HOME=" + folder.Path(), "DBUS_SESSION_BUS_ADDRESS=disabled:", "ALSOFT_DRIVERS=null"});
    environment.push_back(std::string("PATH=") + std::getenv("PATH"));
    folder.Write("in", launch.input);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The actions run in this order, so the relative names below are opened inside the folder.
    posix_spawn_file_actions_addchdir_np(&files, folder.Path().c_str());
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "in", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "out", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "err", O_WRONLY | O_CREAT, 0600);
    const int error =
        posix_spawnp(&id, command[0].c_str(), &files, nullptr, Pointers(command).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (!IsRunning()) return;
    Signal(SIGTERM);
    if (Eventually([this] { return !IsRunning(); })) return;
    Signal(SIGKILL);
    waitpid(id, nullptr, 0);
}

bool Process::IsRunning() {
    // While the child runs, waitpid gives 0 and `status` stays empty. An exit with 3 is kept as 3,
    // a death by SIGKILL as -9.
    if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id) {
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    }
    return !status;
}

void Process::Signal(int signal) const {
    // After the child is reaped its id may be given to another process, so nothing is sent any
    // more.
    if (!status) kill(id, signal);
}

int Process::Wait() {
    if (!Eventually([this] { return !IsRunning(); })) throw std::runtime_error("the program does not end");
    return *status;
}
