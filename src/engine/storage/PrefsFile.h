// The store's side on disk. Only engine/storage includes this.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

/// The first alternative stands for a value that the game cannot have written.
using PrefValue = std::variant<std::monostate, int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

/// The disk would not do what was asked.
struct StorageError : std::runtime_error {
    explicit StorageError(const std::string& reason, bool isDamage = false)
        : std::runtime_error(reason), isDamage(isDamage) {}
    /// Whether the fault lies in the file itself.
    bool isDamage;
};

/// The save file of a data folder, which it keeps to itself for as long as it lives.
class PrefsFile {
public:
    /// Throws FatalError when another copy of the game holds the folder.
    explicit PrefsFile(std::string folder);
    ~PrefsFile();

    const std::string& Path() const { return path; }

    /// Everything in the file; nothing when there is no file yet. Throws StorageError.
    PrefValues Read();
    /// Writes all of those keys or none, deleting the ones that `values` lacks. Throws StorageError.
    void Write(const PrefValues& values, const PrefKeys& keys);
    /// Moves the file to a name that is not taken, and returns that. Throws StorageError.
    std::string SetAside();

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    enum class Claim { Held, Taken, NoFolder };

    Claim ClaimFolder();
    Connection Connect(const std::string& options) const;
    PrefValues ReadWithoutWriting() const;
    void ConnectWriter();

    std::string folder;
    std::string path;
    int folderLock = -1;
    Connection writer{nullptr, nullptr};
};
