#include "engine/storage/PrefsFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/base/Faults.h"

namespace {

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kCompanionSuffixes[] = {kLogSuffix, "-shm", "-journal"};

int Check(sqlite3* db, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    // The statements are fixed, so a plain error means that the table is not the one they expect.
    throw StorageError(sqlite3_errmsg(db), code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

void Execute(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) { Check(db, sqlite3_prepare_v2(db, sql, -1, &handle, nullptr)); }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    bool NextRow() { return Check(db, sqlite3_step(handle)) == SQLITE_ROW; }

    /// Runs the statement once with these parameters.
    template <class... Values> void Run(const Values&... values) {
        int index = 0;
        (Check(db, Bind(++index, values)), ...);
        NextRow();
        sqlite3_reset(handle);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(handle, column);
            return std::in_range<int>(value) ? PrefValue(int(value)) : PrefValue();
        }
        case SQLITE_FLOAT: return float(sqlite3_column_double(handle, column));
        case SQLITE_TEXT: return Text(column);
        default: return {};
        }
    }

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(handle, index); }
    int Bind(int index, int value) { return sqlite3_bind_int(handle, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text(handle, index, value.data(), int(value.size()), SQLITE_STATIC);
    }

    sqlite3* db;
    sqlite3_stmt* handle = nullptr;
};

PrefValues ReadAll(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.NextRow() || check.Text(0) != "ok") throw StorageError("its pages do not add up", true);

    PrefValues values;
    // A kill during the very first write leaves a file without the table.
    if (!Statement(db, "SELECT 1 FROM sqlite_master").NextRow()) return values;
    for (Statement rows(db, "SELECT key, value FROM prefs"); rows.NextRow();) values[rows.Text(0)] = rows.Value(1);
    return values;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string AsUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path) uri += fmt::format("%{:02X}", byte);
    return uri;
}

} // namespace

PrefsFile::PrefsFile(std::string dataFolder) : folder(std::move(dataFolder)), path(folder + "/prefs.sqlite") {
    if (ClaimFolder() == Claim::Taken) {
        throw FatalError(
            fmt::format("The game is already running on {}: close that copy, or choose another data folder.", folder));
    }
}

PrefsFile::~PrefsFile() {
    writer.reset();
    if (folderLock >= 0) close(folderLock);
}

// The lock is on the folder itself, which needs no writing and which a killed game lets go of.
PrefsFile::Claim PrefsFile::ClaimFolder() {
    if (folderLock >= 0) return Claim::Held;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock < 0) return Claim::NoFolder;
    // A file system that has no locks is no reason not to save.
    if (flock(folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return Claim::Held;
    close(std::exchange(folderLock, -1));
    return Claim::Taken;
}

PrefsFile::Connection PrefsFile::Connect(const std::string& options) const {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    const int code = sqlite3_open_v2((AsUri(path) + "?" + options).c_str(), &db, flags, nullptr);
    Connection connection(db, sqlite3_close);
    Check(db, code);
    return connection;
}

PrefValues PrefsFile::Read() {
    if (!Exists(path)) return {};
    try {
        const Connection reader = Connect("mode=rw");
        // A file that turns out to be damaged must be left exactly as it is.
        sqlite3_db_config(reader.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return ReadAll(reader.get());
    } catch (const StorageError& error) {
        if (error.isDamage) throw;
        return ReadWithoutWriting();
    }
}

// An ordinary reader makes an index file for the write-ahead log, which a full or read-only disk refuses.
PrefValues PrefsFile::ReadWithoutWriting() const {
    const Connection reader = Connect(Exists(path + kLogSuffix) ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
    sqlite3_db_config(reader.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute(reader.get(), "PRAGMA locking_mode = EXCLUSIVE");
    return ReadAll(reader.get());
}

void PrefsFile::ConnectWriter() {
    if (ClaimFolder() != Claim::Held) throw StorageError("the folder cannot be used");
    writer = Connect("mode=rwc");
    // With a write-ahead log a commit does not wait for the disk, and a power cut still cannot tear the file.
    Execute(writer.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

void PrefsFile::Write(const PrefValues& values, const PrefKeys& keys) {
    try {
        if (!writer) ConnectWriter();
        Statement put(writer.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(writer.get(), "DELETE FROM prefs WHERE key = ?");
        Execute(writer.get(), "BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            if (const auto entry = values.find(key); entry != values.end()) {
                std::visit([&](const auto& value) { put.Run(key, value); }, entry->second);
            } else {
                erase.Run(key);
            }
        }
        Execute(writer.get(), "COMMIT");
    } catch (const StorageError&) {
        // Closing rolls back, and lets the next try find a disk that has become writable.
        writer.reset();
        throw;
    }
}

std::string PrefsFile::SetAside() {
    std::string target;
    for (int number = 1; target.empty() || Exists(target); ++number) {
        target = fmt::format("{}/prefs.damaged-{}.sqlite", folder, number);
    }
    const auto move = [&](const char* suffix) {
        std::error_code error;
        if (Exists(path + suffix)) std::filesystem::rename(path + suffix, target + suffix, error);
        if (error) throw StorageError(error.message());
    };
    for (const char* suffix : kCompanionSuffixes) move(suffix);
    move("");
    return target;
}
