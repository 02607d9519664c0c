/*
 * Holds what the game knows about the device it runs on, and passes vibration, links and the
 * locale between the game and SDL. The settings sit in one DeviceState that starts as a desktop in
 * the United States. Until Detect marks the device as real, vibrations and links are only
 * signalled to listeners and do not reach SDL. Changes of focus and pause go on to the Engine, but
 * just when the value differs from before.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <utility>

#include "engine/base/Content.h"
#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"

namespace {

constexpr float kBuzzStrength = 0.75f;
constexpr Uint32 kBuzzMilliseconds = 200;

struct DeviceState {
    bool real = false;
    int targetFrameRate = 60;
    bool verticalSync = false;
    DevicePlatform platform = DevicePlatform::Desktop;
    Reachability network = Reachability::LocalNetwork;
    std::string language = "en";
    Country region{"US", "United States"};
    bool focus = true;
    bool paused = false;
    Signal<> onVibrate;
    Signal<const std::string&> onOpenLink;
};

DeviceState& State() { return Local<DeviceState>(); }

struct CountryList {
    CountryList() {
        const std::string path = Content::AssetPath("countries.json");
        for (const ContentNode& row : ContentNode::Parse(Content::ReadFile(path), path)["3166-1"].Items()) {
            all.push_back({row["alpha_2"].As<std::string>(), row.Get("common_name", row["name"].As<std::string>())});
        }
        std::ranges::sort(all, {}, &Country::code);
    }
    std::vector<Country> all;
};

struct Vibrator {
    Vibrator() {
        // The motor stays null without a haptic device, or if the first one does not open, so it
        // has to be tested before use.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
        if (motor) SDL_HapticRumbleInit(motor);
    }
    ~Vibrator() {
        if (motor) SDL_HapticClose(motor);
    }
    SDL_Haptic* motor = nullptr;
};

void ReadLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Only the first locale, the most preferred, counts. If it has no country, language and region
    // both stay as they were.
    if (locales && locales->language && locales->country) Device::SetLocale(locales->language, locales->country);
    SDL_free(locales);
}

} // namespace

std::string Country::FlagPath() const {
    std::string file = code;
    for (char& letter : file) letter = char(SDL_tolower(letter));
    return Content::AssetPath("flags/" + file + ".png");
}

void Device::Detect() {
    const std::string_view system = SDL_GetPlatform();
    if (system == "Android") SetPlatform(DevicePlatform::Android);
    if (system == "iOS") SetPlatform(DevicePlatform::Ios);
    State().real = true;
    ReadLocale();
}

std::string Device::PreferencePath(const std::string& program) {
    // SDL allocates the path, so SDL_free releases it, after the return has copied it into a
    // string.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!path) {
        throw FatalError(
            fmt::format("There is no folder to keep progress in ({}). Name one with --data-dir.", SDL_GetError()));
    }
    return path.get();
}

int Device::TargetFrameRate() { return State().targetFrameRate; }
void Device::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = std::max(framesPerSecond, 0); }
bool Device::VerticalSync() { return State().verticalSync; }
void Device::SetVerticalSync(bool on) { State().verticalSync = on; }

DevicePlatform Device::Platform() { return State().platform; }
void Device::SetPlatform(DevicePlatform platform) { State().platform = platform; }
Reachability Device::Network() { return State().network; }
void Device::SetNetwork(Reachability reachability) { State().network = reachability; }

const std::string& Device::Language() { return State().language; }
const Country& Device::Region() { return State().region; }
const std::vector<Country>& Device::Countries() { return Local<CountryList>().all; }

void Device::SetLocale(std::string_view language, std::string_view regionCode) {
    State().language = language;
    // An unknown code leaves the region alone although the language has changed already: fr with
    // XX gives French in the old region. The case of the code has to match.
    const auto country = std::ranges::find(Countries(), regionCode, &Country::code);
    if (country != Countries().end()) State().region = *country;
}

void Device::Vibrate() {
    // The Vibrator is asked for only on a real device; the signal below is sent whether or not a
    // motor runs.
    if (State().real && Local<Vibrator>().motor) {
        SDL_HapticRumblePlay(Local<Vibrator>().motor, kBuzzStrength, kBuzzMilliseconds);
    }
    State().onVibrate();
}

Signal<>& Device::OnVibrate() { return State().onVibrate; }

// The address goes to the device's opener as one argument, never through a shell. That opener would
// also take an option or run a file, which is why the scheme is checked.
bool Device::OpenLink(const std::string& address) {
    const bool allowed = std::ranges::any_of(std::array{"https://", "http://", "market://"},
                                             [&](const char* scheme) { return address.starts_with(scheme); });
    // A refused scheme never gets to SDL, and while the device is not real an allowed link counts
    // as opened.
    if (!allowed || (State().real && SDL_OpenURL(address.c_str()) != 0)) {
        Log::Error("The link {} cannot be opened", address);
        return false;
    }
    State().onOpenLink(address);
    return true;
}

Signal<const std::string&>& Device::OnOpenLink() { return State().onOpenLink; }

bool Device::HasFocus() { return State().focus; }

void Device::SetFocus(bool hasFocus) {
    // The new value is stored before the Engine is told, so whoever then asks HasFocus gets it.
    if (std::exchange(State().focus, hasFocus) == hasFocus) return;
    // Keys held now may be let go in another window, where their release is not seen here.
    if (!hasFocus) Input::ReleaseAll();
    Engine::Get().NotifyFocus(hasFocus);
}

bool Device::IsPaused() { return State().paused; }

void Device::SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) != paused) Engine::Get().NotifyPause(paused);
}
