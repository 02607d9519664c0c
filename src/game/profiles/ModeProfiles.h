// Each mode's progress. A profile reads its keys when it is made; a mode changes the fields and
// leaves the writing to the next save. Bringing a number into its course is the mode's business.
#pragma once

#include <string_view>

#include "engine/base/Signal.h"

namespace LavaMode {

struct Profile {
    static constexpr std::string_view Level = "lvm_lv";
};

struct LMProfile {
    static constexpr int kMapCount = 8;

    LMProfile();
    void Save() const;

    /// The map that the last vote chose, from 1.
    int Level;
};

} // namespace LavaMode

struct SkyvaultProfile {
    struct SkyvaultProfileParams {
        static constexpr std::string_view Level = "sv_lv";
    };

    SkyvaultProfile();
    void Save() const;

    int Level;
};

struct PlayerPrefParamater {
    /// Older saves hold the prison's checkpoint under the bike's key.
    static constexpr std::string_view check_point = "c_p_ironward";
    static constexpr std::string_view weapon = "wa";
    static constexpr std::string_view idMap = "i_m";
    static constexpr std::string_view playTime = "p_t";
};

struct IronwardProfile {
    IronwardProfile();
    void Save() const;
    /// Back to the cell, without a weapon. It does not save.
    void Reset();

    int checkPoint;
    /// A WeaponType.
    int weapon;
    int playTime;
    /// The play timer starts again on this.
    Signal<> onReset;
};

struct ToiletWarProfile {
    struct ToiletWarProfileParamater {
        static constexpr std::string_view CurrentLevel = "TWLevel";
        static constexpr std::string_view CameramanFree = "TWCmaMFree";
        static constexpr std::string_view FruitHealthFree = "TWFHFree";
    };

    ToiletWarProfile();
    void Save() const;

    bool CheckCameraManFree() const { return CameramanFree; }
    bool CheckFruitHealthFree() const { return FruitHealthFree; }
    /// Spends the free one, if it is still there, and stores that at once.
    bool UseCameraMan() { return Spend(CameramanFree); }
    bool UseFruitHealth() { return Spend(FruitHealthFree); }

    int currentLevel;
    bool CameramanFree;
    bool FruitHealthFree;

private:
    bool Spend(bool& isFree);
};

struct ColorRunProfiler {
    static constexpr std::string_view k_Level = "crLevel";

    ColorRunProfiler();
    void Save() const;

    int Level;
};

struct BikeMasterProfile {
    struct PlayerPrefParamater {
        static constexpr std::string_view check_point = "c_p";
    };

    BikeMasterProfile();
    void Save() const;
    void Reset();

    int checkPoint;
};
