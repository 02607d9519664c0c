#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

/// The actions that testers can run from the debug console, in the order it lists them. The entries of
/// a mode are there from the start and do nothing until the mode binds them while it runs.
class DebugOptions {
public:
    static constexpr std::string_view NextCheckpointSV = "NextCheckpointSV";
    static constexpr std::string_view ReloadCheckpointSV = "ReloadCheckpointSV";
    static constexpr std::string_view NextCheckPointIronward = "NextCheckPointIronward";
    static constexpr std::string_view NextCheckpointBike = "NextCheckpointBike";
    static constexpr std::string_view BackCheckpointBike = "BackCheckpointBike";

    struct Entry {
        std::string name;
        std::function<void()> action;
    };

    static DebugOptions& Current();
    DebugOptions();

    void Add(std::string name, std::function<void()> action) {
        entries.push_back({std::move(name), std::move(action)});
    }
    /// Gives an entry its action, or with none takes it away again; an unknown name is added.
    void Bind(std::string_view name, std::function<void()> action);
    const std::vector<Entry>& Entries() const { return entries; }
    /// False when there is no such entry. An entry that nothing has bound does nothing.
    bool Run(std::string_view name) const;

    static void NoAds();
    static void AddGold();

    void OnPropertyChanged(std::string_view propertyName) const { PropertyChanged(propertyName); }
    Signal<std::string_view> PropertyChanged;

private:
    std::vector<Entry> entries;
};
