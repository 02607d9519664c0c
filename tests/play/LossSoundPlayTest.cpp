// Every way a round is lost, played to its panel and a while beyond: the loss is heard once, a death once.
#include <functional>

#include "engine/audio/AudioOutput.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "game/profiles/PlayerProfile.h"
#include "modes/toilet_war/ToiletWarController.h"
#include "support/PlayTest.h"

namespace {

/// How long after its panel a second sound would still be heard as the same loss's.
constexpr float kAfterwards = 8;

struct LossCase {
    const char* name;
    GameType mode;
    /// The prison's saved checkpoint, where the round starts.
    int checkPoint;
    /// Played from the mode's loaded scene to its first panel.
    std::function<void(PlayTest&)> lose;
    /// What the player then chooses, if anything.
    const char* then;
    int loses, deaths;
};

class LossSounds : public PlayTest {
public:
    using PlayTest::Do;

    /// Counts each play of the two sounds as it starts, over every frame from now on.
    void Listen() {
        ASSERT_TRUE(AudioOutput::OpenMemory());
        for (Count& count : counts) count.heard = count.before = 0;
        Running().EachFrame([this] {
            AudioOutput::Render(Playtest::kFrame);
            const AudioManager& audio = *AudioManager::Instance;
            for (auto& [name, heard, before] : counts) {
                const int now = audio.sfxSource->Sounding(audio.sfx_sounds.at(name));
                heard += std::max(now - before, 0);
                before = now;
            }
        });
    }
    int Heard(SoundName name) const {
        for (const auto& [each, heard, before] : counts) {
            if (each == name) return heard;
        }
        return 0;
    }

private:
    struct Count {
        SoundName name;
        int heard = 0, before = 0;
    };
    Count counts[2] = {{SoundName::SfxLose}, {SoundName::SfxDie}};
};

void AutoplayLose(PlayTest& game) { static_cast<LossSounds&>(game).Do("autoplay lose 300"); }

TEST_F(LossSounds, EveryLossIsHeardOnceAndEveryDeathOnce) {
    const LossCase cases[] = {
        // A fall in Skyvault costs a life, not the round: the player starts again at the checkpoint.
        {"a Skyvault fall", GameType::Skyvault, 0, AutoplayLose, nullptr, 0, 1},
        {"a fall at the prison's last checkpoint", GameType::Ironward, 18,
         [](PlayTest&) { Game::Player().Die(PopupType::Lose); }, "LoseUi.PlayAgain", 1, 1},
        // The prison's revive offer is silent; its lose popup is heard when the offer is declined.
        {"a catch at the prison's last checkpoint, the revive declined", GameType::Ironward, 18, AutoplayLose,
         "ReviveUi.Nothanks", 1, 1},
        {"a prison catch, the revive declined", GameType::Ironward, 0, AutoplayLose, "ReviveUi.Nothanks", 1, 1},
        {"the lava", GameType::LavaMode, 0, AutoplayLose, nullptr, 1, 1},
        {"a Color Block Run fall", GameType::ColorRun, 0, AutoplayLose, nullptr, 1, 1},
        {"a Toilet War death, the revive declined", GameType::ToiletWar, 0, AutoplayLose, "RevivePanel.NoThankButton",
         1, 1},
        {"Toilet War's time running out", GameType::ToiletWar, 0,
         [](PlayTest& game) {
             static_cast<LossSounds&>(game).Do("wait 4");
             ToiletWarController::Instance->LoseGame(ToiletWarController::TypeLose::OverTime);
         },
         nullptr, 1, 1},
        {"a hider found", GameType::HideAndSeek, 0, AutoplayLose, nullptr, 1, 1},
    };
    for (const LossCase& loss : cases) {
        SCOPED_TRACE(loss.name);
        Running();
        Game::Profile().IronwardProfile.checkPoint = loss.checkPoint;
        Enter(loss.mode);
        Listen();
        loss.lose(*this);
        if (loss.then) Do(fmt::format("until {} 10\ntap {}", loss.then, loss.then));
        Do(fmt::format("wait {}", kAfterwards));
        EXPECT_EQ(Heard(SoundName::SfxLose), loss.loses);
        EXPECT_EQ(Heard(SoundName::SfxDie), loss.deaths);
        Quit();
    }
}

} // namespace
