// The tuning of Toilet War, read from content/tables/toilet_war.json and checked on load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ToiletAttackType : std::uint8_t;

class ContentNode;

/// What a kind of fighter is made with. Lengths are metres, speeds metres a second.
struct TWFighterTuning {
    int maxHp = 1;
    float rangeAtk = 1.5f;
    float rangeMove = 8;
    float speed = 3;
};

class TWConfig {
public:
    explicit TWConfig(const ContentNode& table);

    /// The arena of the stored level: they take turns. Empty, with an error, when there are none.
    std::string GetSceneByLevel() const;

    /// How many hit points an ally has at the level: the bosses grow tougher with it, and allies that
    /// stayed as they were would win the first levels alone and fall at once in the later ones.
    int BotMaxHp(int level) const;

    /// The arenas' scene names, one a level, in turn.
    std::vector<std::string> listIndexScene;
    std::vector<std::string> listNamesFakePlayer;

    TWFighterTuning meleeBoss, fireBallBoss, bot, cameraMan;
    float fireBallSpeed = 5;
    float missileSpeed = 14;
    /// An ally's hit points at level 1, 2, ...; the last holds for every level beyond.
    std::vector<int> botMaxHpByLevel;
    /// How each boss template of the pool attacks, in the same order; set with the templates.
    std::vector<ToiletAttackType> bossAttackTypes;
};
