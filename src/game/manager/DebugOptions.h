#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

/// The actions that testers can run from the debug console. A mode adds its own when it loads; they
/// must do nothing while that mode is not running.
class DebugOptions {
public:
    struct Entry {
        std::string name;
        std::function<void()> action;
    };

    static DebugOptions& Current();
    DebugOptions();

    void Add(std::string name, std::function<void()> action) {
        entries.push_back({std::move(name), std::move(action)});
    }
    const std::vector<Entry>& Entries() const { return entries; }
    /// False when there is no such entry.
    bool Run(std::string_view name) const;

    static void NoAds();
    static void AddGold();
    /// Flies cups in, as a win does.
    static void AddCup();

    void OnPropertyChanged(std::string_view propertyName) const { PropertyChanged(propertyName); }
    Signal<std::string_view> PropertyChanged;

private:
    std::vector<Entry> entries;
};
