/*
 * Plays animation clips on a character and records the events they send, since the actions are
 * timed by them. The constructor listens to every known event, and Play returns those heard from
 * one state.
 */
#include "engine/animation/Animator.h"
#include "game/player/CharacterModel.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class AnimationEventTest : public EngineTest {
protected:
    AnimationEventTest() : character(AddCharacter(SceneObject::Create("Holder"), CharacterRole::Extra)) {
        for (const std::string_view event : AnimationEvent::kEvents) {
            character.animationEvent->Connect(event, character, [this, event] { heard.emplace_back(event); });
        }
    }

    std::vector<std::string> Play(std::string_view state, int layer) {
        // Clearing first keeps the events of an earlier clip out of the result. The run of 1.5 s
        // has to outlast the clip, or its last events would be missed.
        heard.clear();
        character.animator->SetLayerWeight(layer, 1);
        character.animator->Play(state, layer);
        Run(1.5f);
        return heard;
    }

    CharacterModel& character;
    std::vector<std::string> heard;
};

TEST_F(AnimationEventTest, TheClipsSendEveryEventThatTheActionsAreTimedBy) {
    constexpr int kAction = 3, kHammer = 6;
    EXPECT_THAT(Play("Throw", kAction), ElementsAre("StartShootBasketball", "FinishShootBasketball"));
    EXPECT_THAT(Play("Punch", kAction), ElementsAre("StartAttack", "EndAttack"));
    EXPECT_THAT(Play("Swing", kHammer), ElementsAre("OpenHammer", "ActiveTrail", "StartPlayerAttack", "EndPlayerAttack",
                                                    "DeactiveTrail", "CloseHammer"));
    // Starts with the hammer swing's events, the last ones played; Throw and Punch were cleared
    // from the list and are played again.
    std::vector<std::string> all = heard;
    for (const auto& [state, layer] : {std::pair{"Throw", kAction}, {"Punch", kAction}, {"BotSwing", kHammer}}) {
        const std::vector<std::string> more = Play(state, layer);
        all.insert(all.end(), more.begin(), more.end());
    }
    // Must match one for one, so an event missing or sent by two of these clips fails.
    EXPECT_THAT(all, UnorderedElementsAreArray(AnimationEvent::kEvents));
}

TEST_F(AnimationEventTest, AnEventThatNoClipSendsCannotBeListenedTo) {
    // The misspelt name is deliberate: it must throw at once, not leave a listener that is never
    // called.
    EXPECT_THROW(character.animationEvent->Connect("StartAtack", character, [] {}), std::invalid_argument);
}

} // namespace
