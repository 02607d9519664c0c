/*
 * Keeps the preferences in a map in memory and copies changes to disk at the Commit step of a
 * frame. Setters change the map and note the key as unsaved; the write later looks up what that
 * key holds by then, or deletes its row if it is gone. A failed write keeps the keys and is tried
 * again after a pause. The Prefs functions at the end are thin doors to one Store, whose
 * construction loads the file.
 */
#include "engine/storage/Prefs.h"

#include <deque>
#include <utility>

#include "engine/base/Faults.h"
#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/storage/PrefsFile.h"

namespace {

constexpr double kRetrySeconds = 5;

class Store {
public:
    Store() {
        const std::string& folder = Engine::Get().Settings().dataDir;
        // Without a folder there is no file and no commit step, and the values live in memory
        // alone.
        if (folder.empty()) return;
        file.emplace(folder);
        Load();
        Engine::Get().AddStep(Phase::Commit, [this] {
            // After a failure at device time 100, retryAt becomes 105 and the frames until then
            // skip the write. Having nothing to write counts as success and sets no pause.
            if (Time::Now(Clock::Device) >= retryAt && !Commit()) retryAt = Time::Now(Clock::Device) + kRetrySeconds;
        });
    }
    // Makes a last attempt regardless of the pause, for changes made since the last commit.
    ~Store() { Commit(); }

    const PrefValue* Find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : &entry->second;
    }

    void Set(std::string_view key, PrefValue value) {
        // Variants are equal only if they hold the same kind, so replacing the int 1 with the
        // float 1 is still a change and is written.
        if (const PrefValue* old = Find(key); old && *old == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved.emplace(key);
    }

    void Delete(std::string_view key) {
        // A key set and deleted in the same frame is noted once, and ends as a deletion because
        // the map no longer has it.
        if (values.erase(std::string(key))) unsaved.emplace(key);
    }

    void DeleteAll() {
        // The names must be noted before the map is cleared, or their rows would stay in the file.
        for (const auto& entry : values) unsaved.insert(entry.first);
        values.clear();
    }

    void RetryNow() { retryAt = 0; }

    std::optional<std::string> TakeNotice() {
        if (notices.empty()) return std::nullopt;
        std::string notice = std::move(notices.front());
        notices.pop_front();
        return notice;
    }

private:
    void Load() {
        try {
            values = file->Read();
        } catch (const StorageError& error) {
            // Starting fresh would end with new progress written over a save that is sound.
            if (!error.isDamage) {
                throw FatalError(fmt::format("The save {} cannot be read ({}): check its permissions, or choose "
                                             "another data folder.",
                                             file->Path(), error.what()));
            }
            // Read threw before anything was assigned, so the map is still empty here.
            StartFresh();
        }
    }

    void StartFresh() {
        constexpr std::string_view kNotice = "Your save was damaged, so the game starts fresh.";
        try {
            // SetAside runs before Tell is entered, so if it throws, the notice has not been given
            // yet and the handler gives it once.
            Tell(kNotice, "It is kept as " + file->SetAside());
        } catch (const StorageError& error) {
            Tell(kNotice, "It stays at " + file->Path());
            TellCannotSave(error);
            // With no file, Commit does nothing and the damaged save is left in place. This comes
            // last because both messages need the path.
            file.reset();
        }
    }

    bool Commit() {
        if (!file || unsaved.empty()) return true;
        try {
            file->Write(values, unsaved);
            // Reached only when the write went through. Otherwise the keys stay and join those of
            // later frames.
            unsaved.clear();
            return true;
        } catch (const StorageError& error) {
            TellCannotSave(error);
            return false;
        }
    }

    void TellCannotSave(const StorageError& error) {
        // Said once in the life of the store, or each failed retry would queue the same message
        // again.
        if (std::exchange(toldCannotSave, true)) return;
        Tell("Progress cannot be saved. Is the disk full or read-only?", file->Path() + ": " + error.what());
    }

    void Tell(std::string_view notice, const std::string& detail) {
        // The log gets the detail, such as the path; the player's message goes without it.
        Log::Notice("{} ({})", notice, detail);
        notices.emplace_back(notice);
    }

    std::optional<PrefsFile> file;
    PrefValues values;
    PrefKeys unsaved;
    double retryAt = 0;
    bool toldCannotSave = false;
    std::deque<std::string> notices;
};

template <class T, class Fallback> T Get(std::string_view key, Fallback fallback) {
    // A missing key gives a null pointer, for which get_if also returns null, so both cases reach
    // the fallback. Kinds are not converted: a key that holds the int 3 gives GetFloat its
    // fallback.
    const T* value = std::get_if<T>(Local<Store>().Find(key));
    return value ? *value : T(fallback);
}

} // namespace

void Prefs::Open() { Local<Store>(); }

int Prefs::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Local<Store>().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Local<Store>().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Local<Store>().Set(key, std::string(value)); }

PrefKind Prefs::KindOf(std::string_view key) {
    const PrefValue* value = Local<Store>().Find(key);
    if (!value) return PrefKind::Missing;
    if (std::holds_alternative<int>(*value)) return PrefKind::Int;
    if (std::holds_alternative<float>(*value)) return PrefKind::Float;
    // What remains is the empty alternative. An integer of 3000000000 in the file does not fit a
    // 32-bit int, is loaded as that and reported as Unreadable, not Missing.
    return std::holds_alternative<std::string>(*value) ? PrefKind::Text : PrefKind::Unreadable;
}

void Prefs::DeleteKey(std::string_view key) { Local<Store>().Delete(key); }
void Prefs::DeleteAll() { Local<Store>().DeleteAll(); }
// Writes nothing itself: it lifts the pause, so the next commit step tries at once.
void Prefs::Flush() { Local<Store>().RetryNow(); }
std::optional<std::string> Prefs::TakeNotice() { return Local<Store>().TakeNotice(); }
